/*
 * Sets page breaks in a laid-out text document until headings and tables stand as the rules ask,
 * then reports where the sections landed. Paginate first inserts the contents table with titles
 * only, since its rows take space and push down what follows. MoveOne then sets one break a round
 * and measures the document afresh the next time. Last, the sections are measured again and their
 * page numbers go into the waiting cells. One Pages object, built from the page height and root
 * margins, turns vertical positions into pages throughout.
 */
#include "GuidePagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {

constexpr int kFirstSectionLevel = 2;
constexpr int kLastSectionLevel = 3;
// Lines of a paragraph that must stand on the page of the heading before it.
constexpr int kLinesKeptWithHeading = 2;
// Each rule moves one thing to a later page, so this many rounds end any guide.
constexpr int kMostRounds = 500;

// Ordinary paragraphs have heading level 0 and a level 1 title lies below the range, so neither is
// listed or moved as a section.
bool IsSection(const QTextBlock& block) {
  const int level = block.blockFormat().headingLevel();
  return level >= kFirstSectionLevel && level <= kLastSectionLevel;
}

// What the root frame holds, in order: paragraphs and tables.
struct Item {
  QTextBlock block;  // valid for a paragraph
  QTextTable* table = nullptr;
  QRectF rect;
};

// The rectangles run on down the whole document, not page by page. They are a snapshot: a change
// of format moves things, so the list must be built again after it.
QList<Item> Items(QTextDocument& document) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  QList<Item> items;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    // The iterator stands on either a child frame or a block, so a table is tried first.
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
      items.append({{}, table, layout->frameBoundingRect(table)});
    else if (it.currentBlock().isValid())
      items.append({it.currentBlock(), nullptr, layout->blockBoundingRect(it.currentBlock())});
  }
  return items;
}

// The bottom of what must share a page with the top of the item.
double KeptBottom(const Item& item) {
  // A table, or a paragraph without laid-out lines, counts with its whole height.
  if (item.table || !item.block.layout() || item.block.layout()->lineCount() == 0)
    return item.rect.bottom();
  const QTextLayout* lines = item.block.layout();
  // A paragraph of one line gives index 0, one of five lines index 1.
  const int last = std::min(kLinesKeptWithHeading, lines->lineCount()) - 1;
  // Line rectangles are relative to the paragraph, so its top is added.
  return item.rect.top() + lines->lineAt(last).rect().bottom();
}

class Pages {
 public:
  // The page height is in layout units but the margins are in format pixels, hence the factor on
  // the margins alone.
  Pages(const QTextDocument& document, double unitsPerFormatPixel)
      : height(document.pageSize().height()),
        usable(height - (document.rootFrame()->frameFormat().topMargin() +
                         document.rootFrame()->frameFormat().bottomMargin()) *
                            unitsPerFormatPixel) {}
  // With a height of 1000, position 999 is on page 0 and 1000 on page 1.
  int Of(double y) const { return int(std::floor(y / height)); }
  // The bottom edge is exclusive: an item from 900 to 1000 on pages of 1000 ends at 999 and is not
  // split.
  bool Splits(double top, double bottom) const { return Of(top) != Of(bottom - 1); }
  bool FitsOnOne(double extent) const { return extent <= usable; }
  double Height() const { return height; }

 private:
  double height;
  double usable;
};

// Merging changes just the break policy of a paragraph and leaves its other properties, such as
// the heading level. Either branch makes the rectangles taken earlier out of date.
void BreakBefore(Item& item) {
  if (item.table) {
    QTextTableFormat format = item.table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    item.table->setFormat(format);
  } else {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(item.block).mergeBlockFormat(format);
  }
}

bool BreaksBefore(const Item& item) {
  const auto policy = item.table ? item.table->format().pageBreakPolicy()
                                 : item.block.blockFormat().pageBreakPolicy();
  // The policy is a set of flags, so the bit is tested rather than the whole value compared.
  return policy & QTextFormat::PageBreak_AlwaysBefore;
}

// Applies one rule where the layout breaks it; false when every rule holds.
bool MoveOne(QTextDocument& document, const Pages& pages) {
  QList<Item> items = Items(document);
  for (qsizetype i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    // An item that already starts a page can't gain from another break. Skipping it also means
    // each round marks a new item, so the rounds come to an end.
    if (BreaksBefore(item)) continue;
    if (!item.table && IsSection(item.block) && i + 1 < items.size()) {
      // A heading with what follows it; a heading before a heading keeps both.
      qsizetype next = i + 1;
      while (next + 1 < items.size() && !items[next].table && IsSection(items[next].block)) ++next;
      // For a level 2 heading, a level 3 heading and a paragraph, this is the bottom of the
      // paragraph's second line.
      const double bottom = KeptBottom(items[next]);
      // A group taller than the usable page would be split on the next page too, so it stays where
      // it is.
      if (pages.Splits(item.rect.top(), bottom) && pages.FitsOnOne(bottom - item.rect.top())) {
        BreakBefore(item);
        // Stop after one change, because the remaining items hold positions from before it.
        return true;
      }
    }
    // A table too tall for one page is left to run over several.
    if (item.table && pages.Splits(item.rect.top(), item.rect.bottom()) &&
        pages.FitsOnOne(item.rect.height())) {
      BreakBefore(item);
      return true;
    }
  }
  return false;
}

// Level 2 headings become level 0 and level 3 become 1. On pages 3508 units high at 0.24 points a
// unit, a heading at 3700 is on page 1, 192 units down, which gives 46.08 points.
QList<OutlineEntry> Sections(QTextDocument& document, const Pages& pages, double pointsPerUnit) {
  QList<OutlineEntry> sections;
  for (const Item& item : Items(document)) {
    if (item.table || !IsSection(item.block)) continue;
    const int page = pages.Of(item.rect.top());
    sections.append({item.block.text().simplified(),
                     item.block.blockFormat().headingLevel() - kFirstSectionLevel, page,
                     (item.rect.top() - page * pages.Height()) * pointsPerUnit});
  }
  return sections;
}

// The contents: a table of the sections, page numbers on the right, filled in
// once the pages are known (a number does not change the table's height).
QTextTable* InsertContents(QTextDocument& document, const QList<OutlineEntry>& sections) {
  const QTextBlock marker = document.find(QString::fromLatin1(kContentsMarker)).block();
  // The search also finds the marker inside a longer sentence, so the paragraph's whole text is
  // compared; only the first hit is looked at.
  if (!marker.isValid() || marker.text().trimmed() != QString::fromLatin1(kContentsMarker))
    return nullptr;
  QTextCursor cursor(marker);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  QTextTableFormat format;
  format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  format.setCellPadding(document.defaultFont().pointSizeF() / 4);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                    QTextLength(QTextLength::PercentageLength, 8)});
  QTextTable* table = cursor.insertTable(int(sections.size()), 2, format);
  for (int row = 0; row < sections.size(); ++row) {
    QTextCursor title = table->cellAt(row, 0).firstCursorPosition();
    if (sections[row].level > 0) {
      QTextBlockFormat indent;
      indent.setIndent(1);
      title.mergeBlockFormat(indent);
    }
    title.insertText(sections[row].title);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // The alignment is set while the cell is empty, so that later only the number has to be
    // inserted.
    table->cellAt(row, 1).firstCursorPosition().mergeBlockFormat(right);
  }
  return table;
}

}  // namespace

QList<OutlineEntry> Paginate(QTextDocument& document, double pointsPerUnit,
                             double unitsPerFormatPixel, QString& error) {
  const Pages pages(document, unitsPerFormatPixel);
  // Only the titles and levels of this first measurement are used; its pages are from before the
  // contents table took its space.
  QTextTable* contents = InsertContents(document, Sections(document, pages, pointsPerUnit));
  if (!contents) {
    error = QStringLiteral("no paragraph %1 for the contents").arg(QLatin1String(kContentsMarker));
    return {};
  }
  int rounds = 0;
  // Each call lays the document out with the breaks set so far, so a break may bring a later item
  // into conflict and the next round catches it.
  while (MoveOne(document, pages)) {
    if (++rounds == kMostRounds) {
      error = QStringLiteral("the page rules do not settle");
      return {};
    }
  }
  // The breaks add and remove no headings, so row and section still match by index.
  const QList<OutlineEntry> sections = Sections(document, pages, pointsPerUnit);
  for (int row = 0; row < sections.size(); ++row)
    contents->cellAt(row, 1).firstCursorPosition().insertText(
        QString::number(sections[row].page + 1));
  return sections;
}
