// The module that holds the browser engine (see BrowserEngine.h).
#include "app/BrowserEngine.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QWebEngineView>

#include "app/UntrustedPage.h"

namespace {

constexpr char kEngineFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kPageAccessibility[] = "--force-renderer-accessibility";

// The engine builds no accessibility tree of its pages unless told to at its
// start, and a screen reader would find the pane empty: told so whenever one
// is listening. The engine reads its flags once, as its first view is made.
void AskForPageAccessibility() {
  if (!QAccessible::isActive()) return;
  const QByteArray flags = qgetenv(kEngineFlags);
  if (!flags.contains(kPageAccessibility))
    qputenv(kEngineFlags, (flags + ' ' + kPageAccessibility).trimmed());
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* Qx4CreateBrowserView(QWidget* parent,
                                                       const qx4::BrowserEvents& events) {
  // The engine composes its pages with OpenGL; the scene graph must use it too.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  AskForPageAccessibility();
  auto* view = new QWebEngineView(parent);
  auto* page = new qx4::UntrustedPage(view);
  view->setPage(page);
  QObject::connect(page, &qx4::UntrustedPage::Alerted, view, events.alerted);
  QObject::connect(view, &QWebEngineView::urlChanged, view, events.urlChanged);
  QObject::connect(view, &QWebEngineView::loadStarted, view, events.started);
  QObject::connect(view, &QWebEngineView::loadProgress, view, events.progress);
  QObject::connect(view, &QWebEngineView::loadFinished, view, events.finished);
  return view;
}

extern "C" Q_DECL_EXPORT void Qx4LoadBrowserPage(QWidget* view, const QUrl& url) {
  if (auto* web = qobject_cast<QWebEngineView*>(view)) {
    if (auto* page = qobject_cast<qx4::UntrustedPage*>(web->page())) page->Show(url);
  }
}
