/*
 * Builds the whole About box in its constructor: a fixed-size dialog whose positions are given in
 * dialog units and whose pictures are SVG resources drawn into pixmaps. The widgets are children
 * of the dialog, which deletes them, and the two members serve the accessors. OK ends the box
 * through accept.
 */
#include "app/CAboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

#include "controls/CGradientButton.h"
#include "controls/DialogUnits.h"

// Outside any namespace, as the resource's initialiser is.
static void InitShellResources() {
  // Resources linked in from a static library do not register themselves; this call does it and
  // may be repeated.
  Q_INIT_RESOURCE(qx4shell);
}

namespace qx4 {

namespace {
const QSize kPictureSize(192, 80);

QPixmap RenderSvg(const QString& path, QSize size) {
  QPixmap pixmap(size);
  // A new pixmap has undefined content, which would show wherever the drawing leaves gaps.
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QLabel* CentredText(QWidget* parent, const QString& text, QRect where) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setAccessibleName(text);
  label->setGeometry(where);
  return label;
}
}  // namespace

CAboutBox::CAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  // Comes before the pictures are loaded from their resource paths.
  InitShellResources();
  setWindowTitle(tr("About QX4 Host"));
  setFont(DialogUnits::DialogFont());
  setFixedSize(DialogUnits::ToPixels(250, 150));

  // Made before the icon and the text lines, so that these siblings lie above it.
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setAccessibleName(tr("About QX4 Host"));
  frame->setGeometry(DialogUnits::ToPixels(7, 67, 236, 53));

  auto* icon = new QLabel(this);
  icon->setPixmap(RenderSvg(QStringLiteral(":/qx4app/QX4LANHost.svg"), QSize(32, 32)));
  icon->setAlignment(Qt::AlignCenter);
  icon->setAccessibleName(QStringLiteral("QX4LAN Host"));
  icon->setGeometry(DialogUnits::ToPixels(24, 83, 20, 20));

  CentredText(this, tr("Korvex QX4 series - QX4LAN Host Interface"),
              DialogUnits::ToPixels(45, 75, 160, 8));
  CentredText(this, QStringLiteral("Copyright \u00A9 MORVANE"),
              DialogUnits::ToPixels(65, 101, 119, 8));
  CentredText(this, tr("Version 1.0.0.10"), DialogUnits::ToPixels(65, 88, 119, 8));

  ok = new CGradientButton(tr("OK"), this);
  ok->setAccessibleName(ok->text());
  ok->setDefault(true);
  ok->setGeometry(DialogUnits::ToPixels(100, 129, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  picture = new QLabel(this);
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(RenderSvg(QStringLiteral(":/qx4app/about.svg"), kPictureSize));
  picture->setAccessibleName(tr("Korvex QX4 series - QX4LAN Host Interface"));
  // Never smaller than the bitmap and its border, whatever the font; centred
  // across the box, which the template's position only roughly is.
  QRect place = DialogUnits::ToPixels(63, 7, 123, 50);
  // The picture and a border of one pixel on each side need 194 x 82; expandedTo raises only a
  // side that is smaller.
  place.setSize(place.size().expandedTo(kPictureSize + QSize(2, 2)));
  // moveLeft keeps the width. In a box 400 pixels wide, a 194 pixel label starts at 103.
  place.moveLeft((width() - place.width()) / 2);
  picture->setGeometry(place);
}

}  // namespace qx4
