/*
 * Refuses page requests by comparing each URL with the one last given to Allow, which therefore
 * has to be called before that page is loaded.
 */
#include "app/LocalRequestGuard.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace qx4 {

namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

// A URL without a port gets its scheme's default, so plain http equals http on port 80.
int PortOf(const QUrl& url) {
  const bool secure =
      url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("wss");
  return url.port(secure ? kHttpsPort : kHttpPort);
}

bool IsThisMachine(const QHostAddress& address) {
  if (address.isLoopback() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6)
    return true;
  return QNetworkInterface::allAddresses().contains(address);
}

}  // namespace

void LocalRequestGuard::Allow(const QUrl& shown) {
  allowed = shown;
}

bool LocalRequestGuard::Blocks(const QUrl& url, const QUrl& shown) {
  if (url.host().isEmpty()) return false;
  if (url.host().compare(shown.host(), Qt::CaseInsensitive) == 0 && PortOf(url) == PortOf(shown))
    return false;
  // Only a literal address parses; a name gives a null address and is refused without a lookup.
  const QHostAddress address(url.host());
  return address.isNull() || IsThisMachine(address);
}

void LocalRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (Blocks(info.requestUrl(), allowed)) info.block(true);
}

}  // namespace qx4
