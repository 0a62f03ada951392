// A page of a peer the program does not own, the adapter's: it cannot open
// boxes over the window, windows of its own, downloads or permission prompts,
// read local files, reach this machine except at the address shown, or ask any
// host by a name other than the one shown.
#pragma once

#include <QWebEnginePage>

#include "app/LocalRequestGuard.h"

namespace qx4 {

class UntrustedPage : public QWebEnginePage {
  Q_OBJECT

 public:
  // Made in a profile of its own that keeps nothing on disk.
  explicit UntrustedPage(QObject* parent);

  // Loads `url`, whose host and port stay reachable while it is shown.
  void Show(const QUrl& url);

 signals:
  // The text of the page's alert, shown in the pane instead of a box.
  void Alerted(const QString& text);

 protected:
  void javaScriptAlert(const QUrl& securityOrigin, const QString& text) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& text) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& text, const QString& proposed,
                        QString* result) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  LocalRequestGuard* guard;
};

}  // namespace qx4
