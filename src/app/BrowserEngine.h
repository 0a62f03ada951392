// The browser engine lives in a module of its own, loaded from the program's
// folder when the first page is shown: linked into the program, the engine
// and the graphics driver it needs would load before the window's first paint.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

namespace qx4 {

// What the engine's view reports of each load.
struct BrowserEvents {
  std::function<void()> started;
  std::function<void(int percent)> progress;
  std::function<void(bool ok)> finished;
  std::function<void(const QUrl& url)> urlChanged;
  // An alert of the page, shown in the pane instead of a box.
  std::function<void(const QString& text)> alerted;
};

// The module's two entry points, looked up by these names.
inline constexpr const char* kBrowserModule = "qx4browser";
inline constexpr const char* kCreateBrowserView = "Qx4CreateBrowserView";
inline constexpr const char* kLoadBrowserPage = "Qx4LoadBrowserPage";
// The view, a child of `parent`, reporting its loads to `events`.
using CreateBrowserViewFn = QWidget* (*)(QWidget* parent, const BrowserEvents& events);
// `view` is one the module made.
using LoadBrowserPageFn = void (*)(QWidget* view, const QUrl& url);

}  // namespace qx4
