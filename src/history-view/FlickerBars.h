// Each beam's light-to-dark transitions as a bar along the beam axis, beside
// the scan picture and at its scale: beam 1 at the bottom.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace qx4 {

class FlickerBars : public QWidget {
  Q_OBJECT

 public:
  explicit FlickerBars(QWidget* parent = nullptr);

  // counts[k] for beam k + 1.
  void Show(std::vector<std::uint32_t> counts);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::uint32_t> counts;
};

}  // namespace qx4
