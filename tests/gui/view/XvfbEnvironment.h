// A private X server (Xvfb on a free display) for the whole test binary, with
// a QApplication on it, and the screen as the X server holds it. When Xvfb or
// the tools are missing the tests skip and say which. The screen is 1024 by
// 1024 pixels, or the QX4_XVFB_SIZE the binary is built with, and has 24 bits a
// pixel, or the QX4_XVFB_DEPTH the run sets.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace qx4 {

class XvfbEnvironment {
 public:
  // Empty while the server runs; otherwise why the screen tests cannot run.
  static const std::string& Unavailable();
  // The whole screen, grabbed by a separate X client; null when that failed.
  static QImage GrabScreen();
  // Grabs the screen until `seen` holds for it (the X server draws when it gets
  // to it), running the event loop between grabs; false only when it never does.
  static bool ScreenShows(const std::function<bool(const QImage&)>& seen);
  // Runs an X client tool (such as xdotool) on the private display.
  static bool Run(const QString& program, const QStringList& arguments);
};

}  // namespace qx4
