// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <utility>

// The list box's view. Qt's list view lays every row out again on each insert and removal, so
// adding to a long list costs its whole length. A list box's rows are all one height, so here a
// row's place is arithmetic: row r stands r row heights down, and no operation walks the rows.
// Keys, mouse, scrolling, painting and the accessibility events are those of Qt's list view in
// its list mode, which the list box always is in: one column, top to bottom, no wrapping, every
// row shown and enabled.
namespace form_host {

class ListView : public QListWidget
{
public:
    explicit ListView(QWidget* parent);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize item_size() const; // every row's: the last item's size hint, as Qt's uniform rows take it
    int row_height() const;  // at least a pixel
    bool per_item() const;   // the vertical scroll bar counts rows rather than pixels
    // The first and last rows that meet an area in content coordinates; first > last for none.
    std::pair<int, int> rows_meeting(const QRect& area) const;
    QRect content_rect(int row) const;
    // The row nearest to from among those that meet the area, from itself excepted; -1 for none.
    int nearest_row(const QRect& area, int from) const;
    QModelIndex row_index(int row) const;
    void tell_accessibility(const QModelIndex& index, QAccessible::Event event);

    mutable QSize m_item; // until the next layout
    QPersistentModelIndex m_hover;
};

} // namespace form_host
