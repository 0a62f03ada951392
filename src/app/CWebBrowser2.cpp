#include "app/CWebBrowser2.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include "app/ProgressDisplay.h"
#include "device/StringTable.h"

// Qt's own hook for the context that every later context shares; the engine
// needs one, and asking for it at start-up would load the graphics driver then.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace qx4 {
namespace {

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
}

QUrl CWebBrowser2::PageUrl(const QString& text) {
  return QUrl::fromUserInput(text);
}

QString CWebBrowser2::DefaultPage(const QString& programFolder) {
  return QDir(programFolder).filePath(QStringLiteral("Default/index.htm"));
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
                       [this](bool) { progress.DocumentComplete(); }});
  view->setAccessibleName(accessibleName());
  layout()->addWidget(view);
  return true;
}

void CWebBrowser2::ShowPage(const QString& text) {
  if (StartEngine()) loadPage(view, PageUrl(text));
}

}  // namespace qx4
