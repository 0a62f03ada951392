// The start-up and idle reference: the least a Qt Widgets program does, one
// window of the program's size, shown and left alone.
//   bench_bare_widget [--settle S] [--seconds S --stats FILE]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <string>

#include "ProcessUsage.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  double seconds = 0;
  double settle = 0;  // after the show, before measuring
  std::string statsPath = "bare-stats.txt";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--seconds") seconds = std::stod(argv[i + 1]);
    if (name == "--settle") settle = std::stod(argv[i + 1]);
    if (name == "--stats") statsPath = argv[i + 1];
  }
  QWidget window;
  window.resize(1020, 712);  // the program's main window, frame included
  window.show();
  // Outlive the timers below, which run inside exec().
  ProcessUsage start;
  QElapsedTimer clock;
  if (seconds > 0) {
    QTimer::singleShot(static_cast<int>(settle * 1000), [&] {
      start = ProcessUsage::Now();
      clock.start();
      QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
        const ProcessUsage end = ProcessUsage::Now();
        const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        std::ofstream stats(statsPath);
        stats << "seconds " << wall << '\n'
              << "cpu_per_second " << (end.cpu - start.cpu) / wall << '\n'
              << "switches_per_second " << static_cast<double>(end.switches - start.switches) / wall
              << '\n';
        QCoreApplication::exit(0);
      });
    });
  }
  return QApplication::exec();
}
