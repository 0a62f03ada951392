// Keeps an untrusted page away from this machine. The host and port that the
// program itself showed stay reachable (the simulated adapter of the demo is on
// loopback). Otherwise a request to a loopback address or to one of this
// machine's own addresses is blocked, and so is every request by a name: the
// page's own name server may answer it with this machine's address when the
// engine connects, whatever the name resolves to now.
#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace qx4 {

class LocalRequestGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  // The page the program is about to show: its host and port stay reachable.
  void Allow(const QUrl& shown);
  // Whether a request for `url` is refused while `allowed` is the page shown.
  static bool Blocks(const QUrl& url, const QUrl& allowed);

  // Qt 6 calls it on the user-interface thread.
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  QUrl allowed;
};

}  // namespace qx4
