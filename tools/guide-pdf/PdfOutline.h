#pragma once
// Adds bookmarks (a PDF outline) to a finished PDF as an incremental update:
// the file's own objects stay as they are, a new catalog names the outline.
#include <QByteArray>
#include <QList>
#include <QString>

struct OutlineEntry {
  QString title;
  int level = 0;   // 0: top level, 1: under the entry before it of level 0
  int page = 0;    // from 0
  double top = 0;  // points from the page's top edge
};

// Returns false, with the file unchanged, when the PDF is not one it can read
// (classic cross-reference table, pages in file order).
bool AppendOutline(const QString& pdfPath, double pageHeightPoints,
                   const QList<OutlineEntry>& entries, QString& error);
