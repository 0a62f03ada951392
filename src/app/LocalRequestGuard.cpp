#include "app/LocalRequestGuard.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace qx4 {

namespace {

constexpr int kHttpPort = 80;

bool IsThisMachine(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
      host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
    return true;
  const QHostAddress address(host);
  if (address.isNull()) return false;
  if (address.isLoopback() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6)
    return true;
  return QNetworkInterface::allAddresses().contains(address);
}

}  // namespace

void LocalRequestGuard::Allow(const QUrl& shown) {
  allowed = shown;
}

bool LocalRequestGuard::Blocks(const QUrl& url, const QUrl& shown) {
  if (url.host().isEmpty() || !IsThisMachine(url.host())) return false;
  const bool sameHost = url.host().compare(shown.host(), Qt::CaseInsensitive) == 0;
  return !(sameHost && url.port(kHttpPort) == shown.port(kHttpPort));
}

void LocalRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (Blocks(info.requestUrl(), allowed)) info.block(true);
}

}  // namespace qx4
