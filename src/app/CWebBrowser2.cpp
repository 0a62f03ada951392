#include "app/CWebBrowser2.h"

#include <QVBoxLayout>
#include <QWebEngineView>

#include "app/ProgressDisplay.h"
#include "device/StringTable.h"

namespace qx4 {

CWebBrowser2::CWebBrowser2(ProgressDisplay& display, QWidget* parent)
    : QWidget(parent), progress(display) {
  // The pane is what the "Configuration" tab shows.
  setAccessibleName(QString::fromStdString(LoadText(StringId::ConfigurationTab)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QUrl CWebBrowser2::PageUrl(const QString& text) {
  return QUrl::fromUserInput(text);
}

void CWebBrowser2::ShowPage(const QString& text) {
  if (!view) {
    view = new QWebEngineView(this);
    view->setAccessibleName(accessibleName());
    layout()->addWidget(view);
    connect(view, &QWebEngineView::loadStarted, this, [this] { progress.BeforeNavigate(); });
    connect(view, &QWebEngineView::loadProgress, this,
            [this](int percent) { progress.ProgressChange(percent, 100); });
    connect(view, &QWebEngineView::loadFinished, this, [this] { progress.DocumentComplete(); });
  }
  view->load(PageUrl(text));
}

}  // namespace qx4
