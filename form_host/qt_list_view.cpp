// SPDX-License-Identifier: MIT
#include "qt_list_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>

namespace form_host {
namespace {

// A scroll bar too short for both arrows and the style's smallest thumb shows the thumb without
// the arrows: the style would fill the space between the arrows with a thumb that never moves, so
// that nothing showed where the view is.
class ThumbOverArrowsStyle final : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // Anything but a scroll bar that is too short keeps the base style's places.
        if (control != CC_ScrollBar || bar == nullptr || !too_short(*bar, widget))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const bool across = bar->orientation == Qt::Horizontal;
        const QRect whole = bar->rect;
        const int length = across ? whole.width() : whole.height();
        // In 64 bits, since the distance between two ints can overflow an int.
        const qint64 range = qint64(bar->maximum) - bar->minimum;
        // Held to the bar's length, because std::clamp below needs its lower bound not to exceed
        // its upper one.
        const int smallest = std::min(length, pixelMetric(PM_ScrollBarSliderMin, bar, widget));
        // The thumb's share of the bar is the page's share of range plus page, but not below the
        // smallest size: on a bar of 40 pixels with range 90, page 10 and a smallest thumb of 20,
        // the share is 4 and the thumb gets 20. A range of 0 fills the bar and avoids dividing by
        // zero when the page is 0 too.
        const int thumb =
            range == 0
                ? length
                : std::clamp(int(bar->pageStep * qint64(length) / (range + bar->pageStep)), smallest, length);
        // The thumb's offset runs from 0 to length - thumb, so the last value puts its far end at
        // the bar's end: 0 to 20 in the example above.
        const int at = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                               length - thumb, bar->upsideDown);
        // Turns an offset and a size along the bar into a rectangle. visualRect mirrors it for a
        // right-to-left layout, which changes horizontal bars alone, as a vertical bar's parts
        // take its full width.
        const auto span = [&](int from, int size) {
            const QRect along = across ? QRect(whole.x() + from, whole.y(), size, whole.height())
                                       : QRect(whole.x(), whole.y() + from, whole.width(), size);
            return visualRect(bar->direction, whole, along);
        };
        switch (part) {
        case SC_ScrollBarGroove:
            return whole;
        case SC_ScrollBarSlider:
            return span(at, thumb);
        // The two page areas and the thumb together cover the whole length without overlap, so a
        // press anywhere on the bar lands on one of them.
        case SC_ScrollBarSubPage:
            return span(0, at);
        case SC_ScrollBarAddPage:
            return span(at + thumb, length - at - thumb);
        default:
            return {}; // no arrows, no first and last buttons
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr || !too_short(*bar, widget))
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The option is const, so the arrows are taken out of a copy. A base style that asks its
        // proxy for the parts' places gets the ones worked out above.
        QStyleOptionSlider shown = *bar;
        shown.subControls &= ~(SC_ScrollBarAddLine | SC_ScrollBarSubLine);
        QProxyStyle::drawComplexControl(control, &shown, painter, widget);
    }

private:
    // Both subControlRect and drawComplexControl ask this, so what is drawn and what reacts to the
    // mouse agree. With arrows of 16 pixels and a smallest thumb of 20, a bar of up to 52 pixels
    // is too short.
    bool too_short(const QStyleOptionSlider& bar, const QWidget* widget) const
    {
        const int length = bar.orientation == Qt::Horizontal ? bar.rect.width() : bar.rect.height();
        const int arrows = 2 * pixelMetric(PM_ScrollBarExtent, &bar, widget);
        return length - arrows <= pixelMetric(PM_ScrollBarSliderMin, &bar, widget);
    }
};

} // namespace

ListView::ListView(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    auto* style = new ThumbOverArrowsStyle;
    // A widget does not take ownership of the style it is given; as a child of the scroll bar,
    // this one is deleted with it.
    style->setParent(verticalScrollBar());
    verticalScrollBar()->setStyle(style);
}

// The last row is measured and stands for all rows. The size is kept until doItemsLayout clears
// it; an empty list has nothing to measure and gives an invalid size.
QSize ListView::item_size() const
{
    if (!m_item.isValid() && count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex last = row_index(count() - 1);
        m_item = itemDelegateForIndex(last)->sizeHint(option, last);
    }
    return m_item;
}

// At least 1, because the callers divide by it and the invalid size of an empty list has a height
// of -1.
int ListView::row_height() const
{
    return std::max(1, item_size().height());
}

// Tells the unit of the vertical scroll bar: rows when true, pixels when false. Code that reads or
// sets that bar must ask this first.
bool ListView::per_item() const
{
    return verticalScrollMode() == ScrollPerItem;
}

QModelIndex ListView::row_index(int row) const
{
    return model()->index(row, modelColumn(), rootIndex());
}

// In content coordinates, which start at the top left of row 0 and do not change with scrolling.
// visualRect turns them into viewport coordinates.
QRect ListView::content_rect(int row) const
{
    return {0, row * row_height(), item_size().width(), row_height()};
}

// Takes an area in content coordinates and gives the first and last row it meets, both included;
// {0, -1} means none, so that a loop from first to last does nothing. With five rows of 20 pixels,
// an area from y 25 to 64 gives rows 1 to 3.
std::pair<int, int> ListView::rows_meeting(const QRect& area) const
{
    const int rows = count();
    const int height = row_height();
    if (rows == 0 || area.right() < 0 || area.top() > rows * height || area.bottom() < 0)
        return {0, -1};
    const int first = area.top() < 0 ? 0 : std::min(area.top() / height, rows - 1);
    return {first, std::min(area.bottom() / height, rows - 1)};
}

// The row in the area that is nearest to from but is not from itself, or -1 when there is none.
// For an area over rows 2 to 5, from 1 gives 2, from 7 gives 5, from 4 gives 3 and from 2 gives 3.
int ListView::nearest_row(const QRect& area, int from) const
{
    const auto [first, last] = rows_meeting(area);
    if (first > last || (first == last && first == from))
        return -1;
    if (from < first)
        return first;
    if (from > last)
        return last;
    return from > first ? from - 1 : from + 1; // of two as near, the upper one
}

QRect ListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    // As wide as the view, or as the widest row where that is wider.
    const QRect row = content_rect(index.row());
    return {-horizontalOffset(), row.top() - verticalOffset(), std::max(row.width(), viewport()->width()),
            row.height()};
}

QModelIndex ListView::indexAt(const QPoint& point) const
{
    const auto [first, last] =
        rows_meeting(QRect(point + QPoint(horizontalOffset(), verticalOffset()), QSize(1, 1)));
    if (first > last)
        return {};
    const QModelIndex index = row_index(last);
    // The check is needed: rows_meeting also gives the last row for a point on the first pixel
    // line below it, and does not compare the point with the row's right edge.
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int ListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

// In pixels in both modes: with rows of 20 pixels, a per-item value of 3 is an offset of 60.
int ListView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    return per_item() ? value * row_height() : value;
}

void ListView::scrollContentsBy(int dx, int dy)
{
    // The bar's change is turned from rows into pixels here too. This calls QAbstractItemView
    // directly, passing over QListView's version, which works from a layout of its own.
    QAbstractItemView::scrollContentsBy(dx, per_item() ? dy * row_height() : dy);
}

void ListView::doItemsLayout()
{
    // Forgets the measured size, so that changed items or fonts are measured again when the
    // geometry is next worked out.
    m_item = QSize();
    // Showing a scroll bar resizes the view, which must not lay it out again meanwhile.
    const State was = state();
    setState(ExpandingState);
    QAbstractItemView::doItemsLayout();
    // Puts back what was going on before, such as a drag selection, which a layout must not end.
    setState(was);
}

void ListView::updateGeometries()
{
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    const int rows = count();
    if (geometry().isEmpty() || rows == 0) {
        across.setRange(0, 0);
        down.setRange(0, 0);
    } else {
        const QSize item = item_size();
        const int view_height = viewport()->height();
        const int content_height = rows * row_height();
        across.setSingleStep(item.width());
        across.setPageStep(viewport()->width());
        // The maximum is negative when the row fits; setRange then raises it to the minimum,
        // leaving a range of 0 and nothing to scroll.
        across.setRange(0, item.width() - viewport()->width());
        if (per_item()) {
            // Counts whole rows alone, so the last row can be scrolled fully into view: ten rows
            // of 20 pixels in a view of 90 give a page of 4 and values 0 to 6. When everything
            // fits, the page is one more than the rows and the range comes out as 0.
            const int page = content_height <= view_height ? rows + 1 : view_height / row_height();
            down.setSingleStep(1);
            down.setPageStep(page);
            down.setRange(0, rows - page);
        } else {
            down.setSingleStep(item.height());
            down.setPageStep(view_height);
            down.setRange(0, content_height - view_height);
        }
    }
    // Comes after the ranges are set, since a new range can move a bar's value and with it the
    // place of the view's child widgets.
    QAbstractItemView::updateGeometries();
    // Shows or hides the scroll bars now rather than on the next pass of the event loop, as Qt's list
    // view does: setting the margins lays out the viewport and the bars.
    setViewportMargins(viewportMargins());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    // A row in full view is just repainted, so the view does not jump.
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    // Settles on the edge that moves the view least; a row that overflows both edges goes to the
    // top. A row that sticks out sideways only keeps EnsureVisible, which no branch below acts on.
    if (hint == EnsureVisible && rect.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && rect.bottom() > area.bottom())
        hint = PositionAtBottom;
    QScrollBar& down = *verticalScrollBar();
    if (per_item()) {
        const int row = index.row();
        // The whole rows that fit, at least one, and no more than there are down to this row, so
        // the values below do not go under 0. With room for 4, row 7 at the bottom gives value 4,
        // and centred gives 5.
        const int fitting = std::min(row + 1, std::max(1, area.height() / row_height()));
        if (hint == PositionAtTop)
            down.setValue(row);
        else if (hint == PositionAtBottom)
            down.setValue(row - fitting + 1);
        else if (hint == PositionAtCenter)
            down.setValue(row - fitting / 2);
    } else if (hint == PositionAtTop) {
        down.setValue(down.value() + rect.top());
    } else if (hint == PositionAtBottom) {
        // The smaller distance wins, so a row taller than the view shows its top. In a view of 90,
        // a row from 100 to 119 scrolls by 30; one from 50 to 169 scrolls by 50, not 80.
        down.setValue(down.value() + std::min(rect.top(), rect.bottom() - area.height() + 1));
    } else if (hint == PositionAtCenter) {
        down.setValue(down.value() + rect.top() - (area.height() - rect.height()) / 2);
    }
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    const int rows = count();
    if (!current.isValid()) // End goes to the last row from nowhere too; every other move to the first
        return rows > 0 ? row_index(action == MoveEnd ? rows - 1 : 0) : QModelIndex();
    const int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        return row > 0 ? row_index(row - 1) : current;
    case MoveDown:
    case MoveNext:
        return row + 1 < rows ? row_index(row + 1) : current;
    case MoveHome:
        return row_index(0);
    case MoveEnd:
        return row_index(rows - 1);
    case MovePageUp: {
        // A page less one row up, then on up to the first row that meets the area moved to.
        QRect area = content_rect(row);
        // Starts one row too low because the loop moves up before it looks. With rows of 20 and a
        // view of 90, row 10 starts at 200, the area goes to 150 and then 130, meets rows 6 and 7,
        // and the cursor lands on 7.
        area.moveTop(area.top() - viewport()->height() + 2 * area.height());
        // Keeps the first look from going above row 0, so a page up near the top ends there.
        if (area.top() < area.height())
            area.moveTop(area.height());
        while (true) {
            area.translate(0, -area.height());
            if (area.bottom() <= 0)
                return current;
            area.setTop(std::max(area.top(), 0));
            // When the view is about one row high, the first area can meet just the current row;
            // the loop then moves on, so the key still moves the cursor.
            if (const int found = nearest_row(area, row); found >= 0)
                return row_index(found);
        }
    }
    case MovePageDown: {
        const int content_height = rows * row_height();
        QRect area = content_rect(row);
        // The mirror of a page up: row 10 gives an area at 250, then 270, which meets rows 13 and
        // 14, and the cursor lands on 13.
        area.moveTop(area.top() + viewport()->height() - 2 * area.height());
        // Keeps the first look on the last row at the furthest.
        if (area.bottom() > content_height - area.height())
            area.moveBottom(content_height - area.height());
        while (true) {
            area.translate(0, area.height());
            if (area.top() >= content_height)
                return current;
            area.setBottom(std::min(area.bottom(), content_height));
            if (const int found = nearest_row(area, row); found >= 0)
                return row_index(found);
        }
    }
    case MoveLeft:
    case MoveRight:
        return current; // one column
    }
    return current;
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (selectionModel() == nullptr)
        return;
    const QPoint offset(horizontalOffset(), verticalOffset());
    const auto row_at = [&](QPoint point) { return rows_meeting(QRect(point + offset, QSize(1, 1))).second; };
    std::pair<int, int> rows{0, -1};
    // A single pixel stands for one point, such as a click. Where no row is, row_at gives -1 and
    // the test below leaves the selection empty.
    if (rect.width() == 1 && rect.height() == 1) {
        const int row = row_at(rect.topLeft());
        rows = {row, row};
    } else if (state() == DragSelectingState) {
        // The drag may have gone up or left, hence normalized; the offset takes it to content
        // coordinates.
        rows = rows_meeting(rect.normalized().translated(offset));
    } else { // from the item at one corner to the item at the other
        const int from = row_at(rect.topLeft());
        const int to = row_at(rect.bottomRight());
        if (from >= 0 && to >= 0)
            rows = std::minmax(from, to);
    }
    QItemSelection selection;
    if (rows.first >= 0 && rows.first <= rows.second)
        selection.select(row_index(rows.first), row_index(rows.second));
    // Passed on even when empty: with a command that clears, a click on blank space then
    // deselects.
    selectionModel()->select(selection, command);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        // A range's rows follow each other without gaps, so one rectangle from its first row to
        // its last covers them.
        const QRect rect(visualRect(row_index(range.top())).topLeft(),
                         visualRect(row_index(range.bottom())).bottomRight());
        if (area.intersects(rect))
            region += rect;
    }
    return region;
}

void ListView::paintEvent(QPaintEvent* event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QPainter painter(viewport());
    // Just the rows that the area to repaint meets are drawn, which keeps the cost of a long list
    // down.
    const auto [first, last] = rows_meeting(event->rect().translated(horizontalOffset(), verticalOffset()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = row_index(row);
        option.rect = visualRect(index);
        // One option serves all rows, so the state is reset here, or one row's selection and focus
        // would carry over to the next.
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        if (index == m_hover)
            option.state |= QStyle::State_MouseOver;
        else
            option.state &= ~QStyle::State_MouseOver;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool ListView::viewportEvent(QEvent* event)
{
    const bool handled = QListWidget::viewportEvent(event);
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
        m_hover = QPersistentModelIndex();
    return handled;
}

void ListView::tell_accessibility(const QModelIndex& index, QAccessible::Event event)
{
    QAccessibleEvent told(this, event);
    told.setChild(index.row());
    QAccessible::updateAccessibility(&told);
}

// Qt's list view finds an item's place in its own layout for these events, which is not kept here.
void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // An unfocused list keeps quiet, so a current row set by code does not make a screen reader
    // jump to it.
    if (QAccessible::isActive() && current.isValid() && hasFocus())
        tell_accessibility(current, QAccessible::Focus);
    QAbstractItemView::currentChanged(current, previous);
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        // Tells of the first index alone, however many were added. value(0) gives an invalid index
        // for an empty list, where at(0) would be out of range.
        if (const QModelIndex added = selected.indexes().value(0); added.isValid())
            tell_accessibility(added, QAccessible::SelectionAdd);
        if (const QModelIndex removed = deselected.indexes().value(0); removed.isValid())
            tell_accessibility(removed, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace form_host
