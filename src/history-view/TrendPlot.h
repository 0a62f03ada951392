// Measure 1 and measure 2 as lines under the scan picture, on its time axis:
// one value per column, from 0 at the bottom to the curtain's beam count, with
// the seconds marked along the bottom edge.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace qx4 {

class TrendPlot : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoValue = -1;
  // A mark of the time axis: its column and its text.
  struct Tick {
    int x;
    QString text;
  };

  explicit TrendPlot(QWidget* parent = nullptr);

  // Per column the two values (kNoValue where the column has none), the
  // largest value the axis shows, and the names of the two lines.
  void Show(std::vector<int> values1, std::vector<int> values2, int top, const QString& name1,
            const QString& name2);
  // The marks of the time axis along the bottom edge.
  void ShowTicks(std::vector<Tick> ticks);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> values[2];
  int top = 1;
  QString names[2];
  std::vector<Tick> ticks;
};

}  // namespace qx4
