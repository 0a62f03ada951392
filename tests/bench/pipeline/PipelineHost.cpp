// The program's main window, started as the program starts it and driven as a
// user would drive it (port typed, Connect pressed), with what the performance
// suite measures written out at the end. Run by scripts/perf, never by CTest.
//   bench_pipeline_host [--port N] [--settle S] [--history 1] --seconds S --stats FILE
// Without --port it stays off line. --history 1 opens the scan history window
// from the File menu once connected. --settle waits that long after the connect
// (or the first turn) before measuring, so that idle figures leave out the
// start. The stats file gets one "name value" a line: the view's place on the
// screen, CPU seconds and context switches of the whole process per second of
// the measured time (wake-ups: voluntary context switches), and the messages
// the link dropped.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <fstream>
#include <string>

#include "ProcessUsage.h"
#include "app/CHostDlg.h"
#include "device/StringTable.h"
#include "host/HostDlgIds.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString port;
  double seconds = 5;
  double settle = 0;
  bool history = false;
  std::string statsPath = "pipeline-stats.txt";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--port") port = argv[i + 1];
    if (name == "--seconds") seconds = std::stod(argv[i + 1]);
    if (name == "--settle") settle = std::stod(argv[i + 1]);
    if (name == "--stats") statsPath = argv[i + 1];
    if (name == "--history") history = std::string(argv[i + 1]) == "1";
  }
  QCoreApplication::setOrganizationName(
      QString::fromStdString(qx4::LoadText(qx4::StringId::SettingsRoot)));
  QCoreApplication::setApplicationName(QStringLiteral("QX4LANHost"));
  qx4::ViewFonts::RegisterApplicationFonts();
  int result = 0;
  {
    qx4::CHostDlg window(QCoreApplication::applicationDirPath());
    window.show();
    ProcessUsage start;
    std::int64_t droppedBefore = 0;
    QElapsedTimer clock;
    QTimer::singleShot(0, &window, [&] {
      if (!port.isEmpty()) {
        // As typed: the window reads the field on an edit, not on setText.
        auto* field = qobject_cast<QLineEdit*>(window.Control(qx4::HostDlgId::kPort));
        field->selectAll();
        field->insert(port);
        // Returns once connected.
        qobject_cast<QAbstractButton*>(window.Control(qx4::HostDlgId::kConnect))->click();
      }
      if (history) window.findChild<QAction*>(QStringLiteral("scanHistory"))->trigger();
      QTimer::singleShot(static_cast<int>(settle * 1000), &window, [&] {
        start = ProcessUsage::Now();
        droppedBefore = window.Device().Link().DropCounts().queueFull;
        clock.start();
        QTimer::singleShot(static_cast<int>(seconds * 1000), &window, [&] {
          const ProcessUsage end = ProcessUsage::Now();
          const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
          const auto* view = window.findChild<qx4::VirtualQX4Ctrl*>();
          const QPoint at = view->mapToGlobal(QPoint(0, 0));
          std::ofstream stats(statsPath);
          stats << "view " << at.x() << ' ' << at.y() << ' ' << view->width() << ' '
                << view->height() << '\n'
                << "seconds " << wall << '\n'
                << "cpu_per_second " << (end.cpu - start.cpu) / wall << '\n'
                << "switches_per_second "
                << static_cast<double>(end.switches - start.switches) / wall << '\n'
                << "dropped " << window.Device().Link().DropCounts().queueFull << '\n'
                << "dropped_while_connecting " << droppedBefore << '\n';
          QCoreApplication::exit(0);
        });
      });
    });
    result = QApplication::exec();
  }
  qx4::ViewFonts::RemoveApplicationFonts();
  return result;
}
