// qx4guide-pdf GUIDE.html FOLDER OUT.pdf
// Typesets a guide written in the rich-text subset of HTML on A4 pages with
// page numbers, a contents table and bookmarks. FOLDER holds guide.css, the
// guide's style sheet, and the pictures the guide names.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <cstdio>

#include "GuidePagination.h"
#include "PdfOutline.h"

namespace {

// One layout unit is one dot, so the writer, the page size and the conversions passed on must all
// use this value.
constexpr int kDotsPerInch = 300;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kSideMarginMm = 20;
constexpr double kTopMarginMm = 18;
constexpr double kBottomMarginMm = 22;  // the page number stands in it
constexpr double kPageNumberFromEdgeMm = 10;
constexpr double kBodyPointSize = 10;
constexpr double kPageNumberPointSize = 8;

// Lengths in formats count in pixels of the screen's standard resolution; the
// layout scales them to the device.
constexpr double kFormatPixelsPerInch = 96;

// For sizes drawn straight onto the page: 20 mm is about 236 dots.
double Dots(double millimetres) {
  return millimetres / kMillimetresPerInch * kDotsPerInch;
}
// For sizes put into text formats: 20 mm is about 75.6 pixels, which the layout scales by 300 / 96
// to the same 236 dots.
double FormatPixels(double millimetres) {
  return millimetres / kMillimetresPerInch * kFormatPixelsPerInch;
}

// On failure the caller's text is left as it was.
bool ReadText(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  text = QString::fromUtf8(file.readAll());
  return true;
}

// The document is one tall strip; each page shows a window of it, moved up to the page's origin,
// with the footer drawn over it.
void DrawPages(QTextDocument& document, QPdfWriter& pdf) {
  QPainter painter(&pdf);
  const QSizeF page = document.pageSize();
  QFont numberFont(document.defaultFont());
  numberFont.setPointSizeF(kPageNumberPointSize);
  const int count = document.pageCount();
  for (int p = 0; p < count; ++p) {
    // Starting the painter already opens the first page, so a new one is asked for from the second
    // on.
    if (p > 0) pdf.newPage();
    painter.save();
    painter.translate(0, -p * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    // The clip is in document coordinates, as the painter is shifted: with pages of 3508 dots,
    // page index 2 shows 7016 to 10524.
    context.clip = QRectF(0, p * page.height(), page.width(), page.height());
    // Text without a colour of its own prints black, whatever palette the desktop has.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    // Undoes the shift, so the footer is placed from the top of this page.
    painter.restore();
    painter.setFont(numberFont);
    painter.setPen(Qt::darkGray);
    // The box reaches from 21 mm to 10 mm above the paper's edge, inside the 22 mm bottom margin.
    const QRectF footer(0, page.height() - Dots(kPageNumberFromEdgeMm) - Dots(kBottomMarginMm / 2),
                        page.width(), Dots(kBottomMarginMm / 2));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(p + 1).arg(count));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and text layout need the application object, even without a window.
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: qx4guide-pdf GUIDE.html FOLDER OUT.pdf\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  const QString out = QString::fromLocal8Bit(argv[3]);
  QString html;
  QString css;
  if (!ReadText(source, html) || !ReadText(folder.filePath(QStringLiteral("guide.css")), css)) {
    std::fprintf(stderr, "qx4guide-pdf: cannot read %s or %s/guide.css\n", argv[1], argv[2]);
    return 1;
  }

  QPdfWriter pdf(out);
  pdf.setCreator(QStringLiteral("QX4LAN Host"));
  pdf.setResolution(kDotsPerInch);
  // The writer has no margins, so its origin is the paper's corner; the margins come from the
  // document's root frame.
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

  QTextDocument document;
  // Makes the layout measure text at the writer's resolution instead of the screen's.
  document.documentLayout()->setPaintDevice(&pdf);
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), kBodyPointSize));
  // Must come before setHtml, since the style sheet is applied while the HTML is parsed.
  document.setDefaultStyleSheet(css);
  // Pictures are named relative to the folder.
  document.setMetaInformation(
      QTextDocument::DocumentUrl,
      QUrl::fromLocalFile(folder.absoluteFilePath(QFileInfo(source).fileName())).toString());
  document.setHtml(html);
  // The title is known only once the HTML has been parsed.
  pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
  document.setPageSize(pdf.pageLayout().fullRectPixels(kDotsPerInch).size());
  // Set after setHtml, which replaces the content, and before Paginate, which reads these margins
  // for the usable height.
  QTextFrameFormat margins = document.rootFrame()->frameFormat();
  margins.setLeftMargin(FormatPixels(kSideMarginMm));
  margins.setRightMargin(FormatPixels(kSideMarginMm));
  margins.setTopMargin(FormatPixels(kTopMarginMm));
  margins.setBottomMargin(FormatPixels(kBottomMarginMm));
  document.rootFrame()->setFrameFormat(margins);

  QString error;
  const QList<OutlineEntry> sections =
      Paginate(document, kPointsPerInch / kDotsPerInch, kDotsPerInch / kFormatPixelsPerInch, error);
  // The message is the sign of failure; an empty list alone would not tell why.
  if (!error.isEmpty()) {
    std::fprintf(stderr, "qx4guide-pdf: %s: %s\n", argv[1], qPrintable(error));
    return 1;
  }
  DrawPages(document, pdf);  // the file is complete once its painter has ended
  // The page height goes along in points because PDF measures positions from the bottom edge.
  if (!AppendOutline(out, pdf.pageLayout().fullRect(QPageLayout::Point).height(), sections,
                     error)) {
    std::fprintf(stderr, "qx4guide-pdf: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
