// The embedded web browser: the local start page or the adapter's own pages.
// The browser engine is started by the first page, not with the window.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace qx4 {

class ProgressDisplay;

class CWebBrowser2 : public QWidget {
  Q_OBJECT

 public:
  // `progress` follows every load.
  CWebBrowser2(ProgressDisplay& progress, QWidget* parent = nullptr);

  // A URL, a file path, a dotted address or "host:port" (both shown over http).
  void ShowPage(const QString& text);
  static QUrl PageUrl(const QString& text);

  // Null until the first page.
  QWebEngineView* View() const { return view; }

 private:
  ProgressDisplay& progress;
  QWebEngineView* view = nullptr;
};

}  // namespace qx4
