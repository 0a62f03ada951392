// qx4guide-pdf SOURCE.html OUT.pdf
// Typesets a guide written in the rich-text subset of HTML on A4 pages with
// page numbers. guide.css beside the source is its style sheet; pictures are
// found relative to the source.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

bool ReadText(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  text = QString::fromUtf8(file.readAll());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: qx4guide-pdf SOURCE.html OUT.pdf\n");
    return 2;
  }
  const QFileInfo source(QString::fromLocal8Bit(argv[1]));
  QString html;
  QString css;
  if (!ReadText(source.filePath(), html) || !ReadText(source.dir().filePath("guide.css"), css)) {
    std::fprintf(stderr, "qx4guide-pdf: cannot read %s or its guide.css\n", argv[1]);
    return 1;
  }

  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  document.setDefaultStyleSheet(css);
  document.setMetaInformation(QTextDocument::DocumentUrl,
                              QUrl::fromLocalFile(source.absoluteFilePath()).toString());
  document.setHtml(html);

  const QString out = QString::fromLocal8Bit(argv[2]);
  QPdfWriter pdf(out);
  pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
  pdf.setCreator(QStringLiteral("QX4LAN Host"));
  pdf.setResolution(300);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  document.print(&pdf);
  if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0) {
    std::fprintf(stderr, "qx4guide-pdf: could not write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
