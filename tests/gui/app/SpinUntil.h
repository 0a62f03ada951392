// Runs the Qt event loop until a condition holds. The `ms` of real time only
// stop a hang; they are no bound on how fast the work must be.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qx4 {

template <typename F>
bool SpinUntil(F done, int ms = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace qx4
