#include "app/UntrustedPage.h"

#include <QCoreApplication>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace qx4 {

namespace {

// The engine's own text for a page's beforeunload handler.
constexpr const char* kLeavePageQuestion =
    "Are you sure you want to leave this page? Changes that you made may not be saved.";

QWebEngineProfile* OffTheRecordProfile() {
  auto* profile = new QWebEngineProfile;
  QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                   [](QWebEngineDownloadRequest* download) { download->cancel(); });
  return profile;
}

}  // namespace

UntrustedPage::UntrustedPage(QObject* parent)
    : QWebEnginePage(OffTheRecordProfile(), parent), guard(new LocalRequestGuard(this)) {
  // Deleted with the page's children, after the page itself.
  profile()->setParent(this);
  setUrlRequestInterceptor(guard);
  QWebEngineSettings* s = settings();
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
  s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
  s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
  s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
  // Peer connections bypass the request guard: give them no address of this machine's LAN.
  s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
  s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
  connect(this, &QWebEnginePage::featurePermissionRequested, this,
          [this](const QUrl& origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
          });
}

void UntrustedPage::Show(const QUrl& url) {
  guard->Allow(url);
  load(url);
}

void UntrustedPage::javaScriptAlert(const QUrl&, const QString& text) {
  emit Alerted(text);
}

bool UntrustedPage::javaScriptConfirm(const QUrl&, const QString& text) {
  // The engine asks its "leave this page?" through here too: a No would cancel
  // the navigation. Every other question of the page is answered No.
  return text == QCoreApplication::translate("QWebEnginePage", kLeavePageQuestion);
}

bool UntrustedPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
  return false;
}

QWebEnginePage* UntrustedPage::createWindow(WebWindowType) {
  return nullptr;
}

}  // namespace qx4
