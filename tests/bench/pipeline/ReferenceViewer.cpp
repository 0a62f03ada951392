// The reference of the pipeline measurement: what a plain Qt program does to
// show the same beam arrays. One socket read by Qt's own loop, a byte-at-a-time
// framer, and every changed array drawn as one row per beam on the next paint.
//   bench_reference_viewer --port N [--settle S] --seconds S --stats FILE
// The stats file has the same lines as bench_pipeline_host's.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "ProcessUsage.h"

namespace {

constexpr int kBeams = 336;

class BeamWidget : public QWidget {
 public:
  BeamWidget() { setFixedSize(618, 670); }

  void Take(const std::uint8_t* bytes, int length) {
    // 336 beams take 42 bytes. A shorter array is ignored whole, leaving the last picture; bytes
    // beyond the 42 are not read.
    if (length < kBeams / 8) return;
    bool changed = false;
    for (int i = 0; i < kBeams / 8; ++i) {
      // Once a difference is found the comparison is skipped, but the copying goes on for the
      // remaining bytes.
      changed = changed || beams[static_cast<std::size_t>(i)] != bytes[i];
      beams[static_cast<std::size_t>(i)] = bytes[i];
    }
    // Qt merges update requests made before the next paint, so several changed arrays may cost one
    // paint, which shows the newest.
    if (changed) update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(230, 230, 255));
    for (int k = 0; k < kBeams; ++k) {
      // Beams are packed lowest bit first, and a set bit means dark: beam 10 is bit 2 of byte 1.
      // Its row lies at y = 640, as rows climb from 660 in steps of two pixels, with one pixel
      // left between them.
      const bool dark = (beams[static_cast<std::size_t>(k / 8)] >> (k % 8) & 1) != 0;
      p.fillRect(160, 660 - 2 * k, 300, 1, dark ? QColor(140, 80, 40) : QColor(240, 180, 180));
    }
  }

 private:
  std::array<std::uint8_t, kBeams / 8> beams{};
};

// Takes frames of 0x02, length, letter, data, 0x03 and checksum, where the length counts the
// letter and the data. The checksum is the inverted low byte of the sum of length, letter and
// data: for 02 01 41 03 BD, 01 + 41 gives 42, whose inverse is BD. State is kept between calls, so
// a frame may be split over several reads.
class Framer {
 public:
  explicit Framer(BeamWidget& w) : widget(w) {}
  void Push(std::uint8_t b) {
    switch (state) {
      case 0:
        if (b == 0x02) state = 1;
        break;
      case 1:
        left = b;
        sum = b;
        length = 0;
        // A length of zero leaves no room for the letter, so the framer goes back to waiting for a
        // start byte.
        state = b != 0 ? 2 : 0;
        break;
      case 2:
        letter = b;
        sum = static_cast<std::uint8_t>(sum + b);
        state = --left != 0 ? 3 : 4;
        break;
      case 3:
        // The length byte may announce up to 254 data bytes, more than the buffer holds; the frame
        // is dropped before a 129th byte could be written.
        if (length == 128) {
          state = 0;
          break;
        }
        data[static_cast<std::size_t>(length++)] = b;
        sum = static_cast<std::uint8_t>(sum + b);
        if (--left == 0) state = 4;
        break;
      case 4:
        state = b == 0x03 ? 5 : 0;
        break;
      default:
        // The cast matters: ~ works on an int and gives a negative value, which would never equal
        // the byte.
        if (b == static_cast<std::uint8_t>(~sum) && letter == 'A') widget.Take(data.data(), length);
        state = 0;
        break;
    }
  }

 private:
  BeamWidget& widget;
  int state = 0;
  int left = 0;
  int length = 0;
  std::uint8_t sum = 0;
  std::uint8_t letter = 0;
  std::array<std::uint8_t, 128> data{};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quint16 port = 0;
  double seconds = 5;
  double settle = 0;  // before measuring, after the connect
  std::string statsPath = "reference-stats.txt";
  // Arguments are read as name and value pairs; a last name without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--port") port = static_cast<quint16>(std::stoi(argv[i + 1]));
    if (name == "--seconds") seconds = std::stod(argv[i + 1]);
    if (name == "--settle") settle = std::stod(argv[i + 1]);
    if (name == "--stats") statsPath = argv[i + 1];
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("reference"));
  // The window becomes the owner through setParent and deletes the widget. The framer, declared
  // later, is destroyed first, so its reference stays valid.
  auto* beams = new BeamWidget;
  beams->setParent(&window);
  beams->move(11, 39);
  window.resize(640, 720);
  window.show();
  Framer framer(*beams);
  QTcpSocket socket;
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
    char chunk[4096];
    // Reads until nothing is left or an error is returned, as one signal may stand for more data
    // than one chunk holds.
    for (qint64 n; (n = socket.read(chunk, sizeof chunk)) > 0;) {
      for (qint64 i = 0; i < n; ++i) framer.Push(static_cast<std::uint8_t>(chunk[i]));
    }
  });
  if (port != 0) socket.connectToHost(QStringLiteral("127.0.0.1"), port);
  ProcessUsage start;
  QElapsedTimer clock;
  QTimer::singleShot(0, [&] {
    // Blocks for up to five seconds, so that the settling time starts after the connection attempt
    // and not during it.
    if (port != 0) socket.waitForConnected(5000);
    QTimer::singleShot(static_cast<int>(settle * 1000), [&] {
      start = ProcessUsage::Now();
      clock.start();
      QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
        const ProcessUsage end = ProcessUsage::Now();
        const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const QPoint at = beams->mapToGlobal(QPoint(0, 0));
        std::ofstream stats(statsPath);
        // The dropped count is a fixed 0, since arrays go straight from the framer to the widget
        // with no message queue between them.
        stats << "view " << at.x() << ' ' << at.y() << ' ' << beams->width() << ' '
              << beams->height() << '\n'
              << "seconds " << wall << '\n'
              << "cpu_per_second " << (end.cpu - start.cpu) / wall << '\n'
              << "switches_per_second " << static_cast<double>(end.switches - start.switches) / wall
              << '\n'
              << "dropped 0\n";
        // Only asks the loop to end; the stats file is closed as this function returns.
        QCoreApplication::exit(0);
      });
    });
  });
  return QApplication::exec();
}
