#pragma once
// Page rules of a guide laid out on pages of a fixed height: a heading stays
// with the start of what follows it, a table that fits on a page is not split,
// and a contents table lists the sections with their pages.
#include <QList>
#include <QString>

#include "PdfOutline.h"

class QTextDocument;

// The paragraph whose whole text is this marker becomes the contents table.
inline constexpr const char* kContentsMarker = "[[contents]]";

// Moves headings and tables to the next page where the rules ask for it, fills
// in the contents and returns the sections (headings of level 2 and 3) with
// their pages. The document must have its page size and paint device set;
// pointsPerUnit converts the layout's units to points, unitsPerFormatPixel the
// formats' lengths to the layout's units.
QList<OutlineEntry> Paginate(QTextDocument& document, double pointsPerUnit,
                             double unitsPerFormatPixel, QString& error);
