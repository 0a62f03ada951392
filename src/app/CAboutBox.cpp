#include "app/CAboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

#include "app/DialogUnits.h"

// Outside any namespace, as the resource's initialiser is.
static void InitShellResources() {
  Q_INIT_RESOURCE(qx4shell);
}

namespace qx4 {

namespace {
const QSize kPictureSize(192, 80);

QPixmap RenderSvg(const QString& path, QSize size) {
  QPixmap pixmap(size);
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
  InitShellResources();
  setWindowTitle(tr("About QX4 Host"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  const DialogUnits du(font());
  setFixedSize(du.X(250), du.Y(150));

  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setAccessibleName(tr("About QX4 Host"));
  frame->setGeometry(du.Rect(7, 67, 236, 53));

  auto* icon = new QLabel(this);
  icon->setPixmap(RenderSvg(QStringLiteral(":/qx4app/QX4LANHost.svg"), QSize(32, 32)));
  icon->setAlignment(Qt::AlignCenter);
  icon->setAccessibleName(QStringLiteral("QX4LAN Host"));
  icon->setGeometry(du.Rect(24, 83, 20, 20));

  CentredText(this, tr("Korvex QX4 series - QX4LAN Host Interface"), du.Rect(45, 75, 160, 8));
  CentredText(this, QStringLiteral("Copyright \u00A9 MORVANE"), du.Rect(65, 101, 119, 8));
  CentredText(this, tr("Version 1.0.0.10"), du.Rect(65, 88, 119, 8));

  ok = new QPushButton(tr("OK"), this);
  ok->setAccessibleName(ok->text());
  ok->setDefault(true);
  ok->setGeometry(du.Rect(100, 129, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  picture = new QLabel(this);
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(RenderSvg(QStringLiteral(":/qx4app/about.svg"), kPictureSize));
  picture->setAccessibleName(tr("Korvex QX4 series - QX4LAN Host Interface"));
  // Never smaller than the bitmap and its border, whatever the font; centred
  // across the box, which the template's position only roughly is.
  QRect place = du.Rect(63, 7, 123, 50);
  place.setSize(place.size().expandedTo(kPictureSize + QSize(2, 2)));
  place.moveLeft((width() - place.width()) / 2);
  picture->setGeometry(place);
}

}  // namespace qx4
