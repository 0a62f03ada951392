/*
 * Shows a PDF document with its bookmark tree on the left and its pages on the right. The
 * constructor ties both views to one document, so opening another guide only loads that document
 * again and refits the panes. Choosing a bookmark moves the page navigator, and the navigator's
 * page changes in turn refresh the text offered to screen readers.
 */
#include "app/GuideWindow.h"

#include <QAccessible>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace qx4 {

namespace {
// Of the screen's available area, so that an A4 page is readable at its width.
constexpr double kScreenShare = 0.8;
constexpr int kContentsStretch = 1;
constexpr int kPagesStretch = 3;
// The pages keep at least this share of the window's width.
constexpr double kLeastPagesShare = 0.5;
}  // namespace

// Qt::Window keeps this a window of its own despite the owner, and the objects made here are
// deleted as its children.
GuideWindow::GuideWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      document(new QPdfDocument(this)),
      bookmarks(new QPdfBookmarkModel(this)),
      pages(new QPdfView(this)),
      contents(new QTreeView(this)),
      splitter(new QSplitter(this)) {
  setObjectName(QStringLiteral("guide"));
  bookmarks->setDocument(document);
  pages->setDocument(document);
  pages->setPageMode(QPdfView::PageMode::MultiPage);
  pages->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  pages->setAccessibleName(tr("Guide pages"));
  contents->setModel(bookmarks);
  contents->setHeaderHidden(true);
  contents->setAccessibleName(tr("Contents"));
  connect(contents, &QTreeView::activated, this, &GuideWindow::JumpTo);
  connect(contents, &QTreeView::clicked, this, &GuideWindow::JumpTo);
  connect(pages->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
          &GuideWindow::TellPage);

  splitter->addWidget(contents);
  splitter->addWidget(pages);
  splitter->setStretchFactor(0, kContentsStretch);
  splitter->setStretchFactor(1, kPagesStretch);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  if (const QScreen* shownOn = owner ? owner->screen() : screen())
    resize(shownOn->availableSize() * kScreenShare);
}

// The pages' navigator still reports while the children are deleted, when this is no
// longer a GuideWindow.
GuideWindow::~GuideWindow() {
  disconnect(pages->pageNavigator(), nullptr, this, nullptr);
}

bool GuideWindow::Open(const QString& path) {
  // The path and title change only after a successful load.
  if (document->load(path) != QPdfDocument::Error::None) return false;
  filePath = path;
  const QString title = tr("Guide");
  setWindowTitle(QStringLiteral("%1 - %2").arg(title, QFileInfo(path).fileName()));
  setAccessibleName(title);
  // Expanded before the fit, because the tree measures laid-out rows and leaves out those in
  // collapsed branches.
  contents->expandAll();
  FitContents();
  pages->pageNavigator()->jump(0, {}, 0);
  // The navigator signals only a change of page, so a guide opened while it is already on page 0
  // needs this direct call.
  TellPage(0);
  show();
  raise();
  activateWindow();
  return true;
}

// sizeHintForColumn is protected in QTreeView but public and virtual in its base class, hence the
// cast; the tree's own version still runs.
void GuideWindow::FitContents() {
  const int total = width() - splitter->handleWidth();
  // The tree view's own measure, with the indentation of each level.
  const int wanted = static_cast<QAbstractItemView*>(contents)->sizeHintForColumn(0) +
                     2 * contents->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents);
  // With a total of 1000, a wanted width of 300 gives 300 and 700, while 700 is cut to 500 and
  // 500.
  const int side = std::min(wanted, static_cast<int>(total * (1.0 - kLeastPagesShare)));
  splitter->setSizes({side, total - side});
}

void GuideWindow::JumpTo(const QModelIndex& bookmark) {
  const int page = bookmark.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt();
  const QPointF at = bookmark.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF();
  pages->pageNavigator()->jump(page, at, 0);
}

void GuideWindow::TellPage(int page) {
  pages->setAccessibleDescription(document->getAllText(page).text());
  QAccessibleEvent changed(pages, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace qx4
