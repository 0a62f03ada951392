#include "app/CWebBrowser2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include "app/LanguageTable.h"
#include "app/ProgressDisplay.h"
#include "device/StringTable.h"

// Qt's own hook for the context that every later context shares; the engine
// needs one, and asking for it at start-up would load the graphics driver then.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace qx4 {
namespace {

constexpr int kAlertLength = 200;

QString HostAndPort(const QUrl& url) {
  return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

void MakeSharedContext() {
  if (QOpenGLContext::globalShareContext()) return;
  auto* context = new QOpenGLContext;
  // A failed create leaves an invalid context, which the engine takes as
  // drawing without the graphics card.
  context->create();
  qt_gl_set_global_share_context(context);
  qAddPostRoutine([] {
    delete QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
  });
}

}  // namespace

CWebBrowser2::CWebBrowser2(ProgressDisplay& display, const QString& folder, QWidget* parent)
    : QWidget(parent), progress(display), programFolder(folder) {
  // The pane is what the "Configuration" tab shows.
  setAccessibleName(QString::fromStdString(LoadText(StringId::ConfigurationTab)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  origin = new QLabel(this);
  origin->setTextFormat(Qt::PlainText);
  origin->setFocusPolicy(Qt::TabFocus);
  origin->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  origin->hide();
  layout->addWidget(origin);
}

void CWebBrowser2::ShowOrigin(const QUrl& url) {
  host = url.isLocalFile() ? tr("this computer") : HostAndPort(url);
  origin->setText(tr("Page from %1").arg(host));
  origin->setAccessibleName(origin->text());
  origin->show();
}

void CWebBrowser2::ShowAlert(const QString& text) {
  // One line: the page's text may hold line breaks and be of any length.
  const QString line =
      QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(kAlertLength);
  origin->setText(tr("Page from %1 says: %2").arg(host, line));
  origin->setAccessibleName(origin->text());
}

QUrl CWebBrowser2::PageUrl(const QString& text) {
  return QUrl::fromUserInput(text);
}

QString CWebBrowser2::DefaultPage(const QString& programFolder, int languageId) {
  const QDir folder(programFolder);
  const QString english = folder.filePath(QStringLiteral("Default/index.htm"));
  const LanguageRow* row = LanguageTable::Find(languageId);
  if (row == nullptr || row->id == LanguageTable::kEnglish) return english;
  const QString page =
      folder.filePath(QStringLiteral("Default/index%1.htm").arg(QLatin1String(row->suffix)));
  return QFileInfo::exists(page) ? page : english;
}

bool CWebBrowser2::StartEngine() {
  if (engineTried) return view != nullptr;
  engineTried = true;
  // The engine looks for the shared context as its module loads.
  MakeSharedContext();
  QLibrary module(QDir(programFolder).filePath(QString::fromLatin1(kBrowserModule)));
  auto create = reinterpret_cast<CreateBrowserViewFn>(module.resolve(kCreateBrowserView));
  loadPage = reinterpret_cast<LoadBrowserPageFn>(module.resolve(kLoadBrowserPage));
  if (!create || !loadPage) return false;
  view = create(this, {[this] { progress.BeforeNavigate(); },
                       [this](int percent) { progress.ProgressChange(percent, 100); },
                       [this](bool) { progress.DocumentComplete(); },
                       [this](const QUrl& url) { ShowOrigin(url); },
                       [this](const QString& text) { ShowAlert(text); }});
  view->setAccessibleName(accessibleName());
  layout()->addWidget(view);
  return true;
}

void CWebBrowser2::ShowPage(const QString& text) {
  if (StartEngine()) loadPage(view, PageUrl(text));
}

}  // namespace qx4
