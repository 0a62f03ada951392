// The guide inside the program: a window of its own that shows a PDF document
// page after page, with its bookmarks beside the pages. One for the main window,
// reused for every Help > Guide.
#pragma once

#include <QWidget>

#include "app/DocumentOpener.h"

class QPdfBookmarkModel;
class QPdfDocument;
class QPdfView;
class QSplitter;
class QTreeView;

namespace qx4 {

class GuideWindow : public QWidget, public DocumentOpener {
  Q_OBJECT

 public:
  explicit GuideWindow(QWidget* owner);
  ~GuideWindow() override;

  // Loads `path` and shows it in front; false when it is no readable PDF.
  bool Open(const QString& path) override;

  const QString& FilePath() const { return filePath; }
  QPdfDocument& Document() const { return *document; }

 private:
  void JumpTo(const QModelIndex& bookmark);
  // The page's drawing says nothing to a screen reader: its text does.
  void TellPage(int page);
  // Widens the contents pane so that no bookmark is cut short.
  void FitContents();

  QPdfDocument* document;
  QPdfBookmarkModel* bookmarks;
  QPdfView* pages;
  QTreeView* contents;
  QSplitter* splitter;
  QString filePath;
};

}  // namespace qx4
