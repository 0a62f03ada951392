// Runs the Qt event loop until a condition holds, at most `ms` of real time.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qx4 {

template <typename F>
bool SpinUntil(F done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace qx4
