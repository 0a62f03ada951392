// The embedded web browser: the local start page or the adapter's own pages.
// The browser engine is started by the first page, not with the window.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;

#include "app/BrowserEngine.h"

namespace qx4 {

class ProgressDisplay;

class CWebBrowser2 : public QWidget {
  Q_OBJECT

 public:
  // `progress` follows every load; the engine's module is loaded from `programFolder`.
  CWebBrowser2(ProgressDisplay& progress, const QString& programFolder, QWidget* parent = nullptr);

  // A URL, a file path, a dotted address or "host:port" (both shown over http).
  void ShowPage(const QString& text);
  static QUrl PageUrl(const QString& text);
  // The local start page beside the program in the language `languageId`;
  // the English one for a language without a page of its own.
  static QString DefaultPage(const QString& programFolder, int languageId);

  // The engine's view; null until the first page, and for good if the module
  // cannot be loaded.
  QWidget* View() const { return view; }
  // The line above the page: which host it comes from, and its last alert.
  QLabel* Origin() const { return origin; }

 private:
  bool StartEngine();
  void ShowOrigin(const QUrl& url);
  void ShowAlert(const QString& text);

  ProgressDisplay& progress;
  const QString programFolder;
  bool engineTried = false;
  LoadBrowserPageFn loadPage = nullptr;
  QWidget* view = nullptr;
  QLabel* origin = nullptr;
  QString host;
};

}  // namespace qx4
