#include "controls/CGradientButton.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include "view/ViewDrawing.h"

namespace qx4 {

namespace {
constexpr int kIconGap = 4;

// A bevel line: a short gradient along one edge, `percent` lighter or darker
// than the face at its start and half that at its end.
void BevelLine(QPainter& p, QPoint from, QPoint to, QColor face, int percent) {
  QLinearGradient g(from, to);
  g.setColorAt(0, ShadeColour(face, percent));
  g.setColorAt(1, ShadeColour(face, percent / 2));
  p.setPen(QPen(QBrush(g), 1));
  p.drawLine(from, to);
}
}  // namespace

CGradientButton::CGradientButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent),
      face(palette().color(QPalette::Button)),
      lowColour(LowColourScreen(QGuiApplication::primaryScreen())) {}

void CGradientButton::paintEvent(QPaintEvent* event) {
  if (lowColour) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.drawImage(0, 0, Compose());
}

QImage CGradientButton::Compose() const {
  // Sized in device pixels but painted in logical ones: at a ratio of 2, an 80 by 24 button gets a
  // 160 by 48 image.
  QImage image(size() * devicePixelRatio(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio());
  QPainter p(&image);
  const QRect r = rect();
  const bool pressed = isDown() || isChecked();
  const QColor top = hasFocus() ? QColor(kFocusTop) : face;
  FillVerticalGradient(p, r, ShadeColour(top, 10), ShadeColour(face, -10));

  // Outline, then the bevel just inside it: lighter while up, darker while pressed.
  p.setPen(ShadeColour(face, -50));
  // A one-pixel pen covers one pixel more than the rectangle's size, hence the -1 to stay inside.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  const int bevel = pressed ? -25 : 40;
  const QRect in = r.adjusted(1, 1, -1, -1);
  BevelLine(p, in.topLeft(), in.topRight(), face, bevel);
  BevelLine(p, in.topLeft(), in.bottomLeft(), face, bevel);
  // While up this pair starts at 40 / 2 - 20 = 0 percent, while pressed at -25 / 2 - 20 = -32, as
  // the division drops the fraction.
  BevelLine(p, in.bottomRight(), in.bottomLeft(), face, bevel / 2 - 20);
  BevelLine(p, in.bottomRight(), in.topRight(), face, bevel / 2 - 20);

  QRect content = r.adjusted(3, 3, -3, -3);
  if (pressed) content.translate(1, 1);
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  const QPixmap pixmap = icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), mode);
  const int textWidth =
      text().isEmpty() ? 0
                       : fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
  const int iconWidth = pixmap.isNull() ? 0 : iconSize().width();
  const int gap = iconWidth > 0 && textWidth > 0 ? kIconGap : 0;
  // With 74 pixels of content, a 16-pixel icon, the gap of 4 and a 30-pixel text, the block starts
  // 12 pixels in.
  int x = content.left() + (content.width() - iconWidth - gap - textWidth) / 2;
  if (iconWidth > 0) {
    const int y = content.top() + (content.height() - iconSize().height()) / 2;
    p.drawPixmap(QRect(QPoint(x, y), iconSize()), pixmap);
    x += iconWidth + gap;
  }
  if (textWidth > 0) {
    QPalette pal = palette();
    // Enabled text takes the active colours even when the window is inactive.
    pal.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    p.setFont(font());
    style()->drawItemText(&p, QRect(x, content.top(), content.right() - x + 1, content.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, pal, isEnabled(),
                          text(), QPalette::ButtonText);
  }
  return image;
}

}  // namespace qx4
