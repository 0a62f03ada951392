/*
 * Gives a PDF nested bookmarks by appending objects to it instead of rewriting it. AppendOutline
 * finds the pages, the catalog and the trailer by pattern, then checks the bookmarks' pages before
 * it builds anything. New objects are numbered from the trailer's /Size upward, while the catalog
 * is written again under its old number. Everything gathers in one buffer along with the offsets,
 * from which the new cross-reference section is made. The buffer is appended in a single write at
 * the end, so an earlier failure leaves the file untouched.
 */
#include "PdfOutline.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A text string as PDF writes any Unicode: UTF-16BE with its byte order mark, in hex.
QByteArray PdfText(const QString& text) {
  // "Aé" becomes <FEFF004100E9>. A character beyond 16 bits is already two units in the string,
  // which is just what UTF-16 needs.
  QByteArray hex = "<FEFF";
  for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
  return hex.toUpper() + ">";
}

// A cross-reference entry must be exactly 20 bytes: ten digits, then ten more with the space
// before the line end.
QByteArray Offset(qsizetype at) {
  return QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
}

}  // namespace

bool AppendOutline(const QString& pdfPath, double pageHeightPoints,
                   const QList<OutlineEntry>& entries, QString& error) {
  QFile file(pdfPath);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(pdfPath);
    return false;
  }
  // Latin-1 maps each byte to one character, so positions and lengths in the string are those in
  // the file, compressed streams included.
  const QString pdf = QString::fromLatin1(file.readAll());
  file.close();

  QList<int> pageObjects;
  static const QRegularExpression pageObject(
      QStringLiteral(R"((\d+) 0 obj\s*<<\s*/Type /Page\b(?!s))"));
  // The list's index serves as the page number, which holds only while the page objects stand in
  // page order.
  for (auto it = pageObject.globalMatch(pdf); it.hasNext();)
    pageObjects << it.next().captured(1).toInt();
  static const QRegularExpression catalog(
      QStringLiteral(R"((\d+) 0 obj\s*(<<\s*/Type /Catalog.*?)>>\s*endobj)"),
      QRegularExpression::DotMatchesEverythingOption);
  // Anchored to the end of the file; the second group is the offset of the present cross-reference
  // table.
  static const QRegularExpression trailer(
      QStringLiteral(R"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression size(QStringLiteral(R"(/Size (\d+))"));
  static const QRegularExpression info(QStringLiteral(R"(/Info (\d+) 0 R)"));
  const auto catalogMatch = catalog.match(pdf);
  const auto trailerMatch = trailer.match(pdf);
  const auto sizeMatch = size.match(trailerMatch.captured(1));
  if (pageObjects.isEmpty() || !catalogMatch.hasMatch() || !trailerMatch.hasMatch() ||
      !sizeMatch.hasMatch()) {
    error = QStringLiteral("%1: no pages, catalog or trailer found").arg(pdfPath);
    return false;
  }
  for (const OutlineEntry& e : entries) {
    // These numbers index pageObjects below, so one out of range must stop here.
    if (e.page < 0 || e.page >= pageObjects.size()) {
      error = QStringLiteral("%1: bookmark \"%2\" on page %3 of %4")
                  .arg(pdfPath, e.title)
                  .arg(e.page + 1)
                  .arg(pageObjects.size());
      return false;
    }
  }

  // Object numbers: the root of the outline, then one for each entry.
  const int root = sizeMatch.captured(1).toInt();
  const int count = int(entries.size());
  // /Size is one more than the highest number in use, so it is free. With /Size 40 the root is 40
  // and the first entry 41.
  auto object = [root](int entry) { return root + 1 + entry; };
  // -1 stands for the root. The nearest earlier entry of a lower level is the parent: levels 0, 1,
  // 1, 0 give -1, 0, 0, -1.
  QList<int> parent(count, -1);
  for (int i = 0; i < count; ++i)
    for (int j = i - 1; j >= 0 && entries[i].level > 0; --j)
      if (entries[j].level < entries[i].level) {
        parent[i] = j;
        break;
      }
  // Keeps document order, on which the first, last, previous and next links rest.
  auto children = [&](int of) {
    QList<int> list;
    for (int i = 0; i < count; ++i)
      if (parent[i] == of) list << i;
    return list;
  };
  // An entry without children gets no link keys at all.
  auto links = [&](const QList<int>& list) {
    return list.isEmpty() ? QByteArray()
                          : "/First " + QByteArray::number(object(list.first())) + " 0 R /Last " +
                                QByteArray::number(object(list.last())) + " 0 R /Count " +
                                QByteArray::number(list.size()) + " ";
  };

  QByteArray update = "\n";
  qsizetype at = pdf.size();
  QList<std::pair<int, qsizetype>> offsets;
  // The offset is taken before the object is added. In a file of 1000 bytes the leading line break
  // is at 1000 and the root object at 1001.
  auto write = [&](int number, const QByteArray& body) {
    offsets.append({number, at + update.size()});
    update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  write(root, "<< /Type /Outlines " + links(children(-1)) + ">>");
  for (int i = 0; i < count; ++i) {
    const QList<int> siblings = children(parent[i]);
    const auto here = siblings.indexOf(i);
    QByteArray body = "<< /Title " + PdfText(entries[i].title) + " /Parent " +
                      QByteArray::number(parent[i] < 0 ? root : object(parent[i])) + " 0 R ";
    // The first sibling has no /Prev and the last no /Next.
    if (here > 0) body += "/Prev " + QByteArray::number(object(siblings[here - 1])) + " 0 R ";
    if (here + 1 < siblings.size())
      body += "/Next " + QByteArray::number(object(siblings[here + 1])) + " 0 R ";
    body += links(children(i));
    // Turns the distance from the top into one from the bottom: on a page of 842 points, 46.1
    // becomes 795.9. The null keeps the viewer's zoom.
    body += "/Dest [" + QByteArray::number(pageObjects[entries[i].page]) + " 0 R /XYZ 0 " +
            QByteArray::number(pageHeightPoints - entries[i].top, 'f', 1) + " null] >>";
    write(object(i), body);
  }
  const int catalogNumber = catalogMatch.captured(1).toInt();
  // The captured catalog lacks its closing brackets, so the new keys go in before they are put
  // back. Under the same number, this later copy replaces the old one for a reader.
  write(catalogNumber, catalogMatch.captured(2).toLatin1() + "/Outlines " +
                           QByteArray::number(root) + " 0 R\n/PageMode /UseOutlines\n>>");

  const qsizetype xref = at + update.size();
  // The catalog was written last but has an older, lower number, and the sections should rise by
  // number.
  std::sort(offsets.begin(), offsets.end());
  update += "xref\n";
  // Each object gets a section of its own, so the numbers need not be consecutive.
  for (const auto& [number, offset] : offsets)
    update += QByteArray::number(number) + " 1\n" + Offset(offset);
  // object(count) is one past the last entry: root 40 with four entries ends at 44, so /Size is
  // 45.
  update += "trailer\n<< /Size " + QByteArray::number(object(count)) + " /Root " +
            QByteArray::number(catalogNumber) + " 0 R ";
  // Readers take the newest trailer, so the document's title and creator would be lost without
  // this.
  if (const auto infoMatch = info.match(trailerMatch.captured(1)); infoMatch.hasMatch())
    update += "/Info " + infoMatch.captured(1).toLatin1() + " 0 R ";
  // /Prev leads to the older table, where the unchanged objects are still looked up.
  update += "/Prev " + trailerMatch.captured(2).toLatin1() + " >>\nstartxref\n" +
            QByteArray::number(xref) + "\n%%EOF\n";

  // A short write counts as failure too.
  if (!file.open(QIODevice::Append) || file.write(update) != update.size()) {
    error = QStringLiteral("cannot write %1").arg(pdfPath);
    return false;
  }
  return true;
}
