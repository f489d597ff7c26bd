// SPDX-License-Identifier: MIT
// The list box's view keeps no layout of its rows. Qt's own list widget, which lays them out, is
// the measure: built beside it with the same items, font and size, it must agree with the list box
// on every place, scroll bar, key, click, drag, wheel turn, accessibility event and pixel.
#include "form_host/testing/testing.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <vector>

using namespace form_host;
using form_host::testing::StartedForm;

namespace {

// clang-format off
const FormTable lists_form{.name = "Lists", .caption = "Lists", .client = {0, 0, 9000, 4500}, .controls = {
    {"LstShort", Kind::ListBox, on_form, { 120,  120, 1215,  645}, Tab{0}, {}},
    {"LstTall",  Kind::ListBox, on_form, { 120, 1200, 1215, 2505}, Tab{1}, {}},
}};
// clang-format on
const Program lists_program{"lists", lists_form, {}};

// The list box and, 4000 twips to its right on the same window, Qt's list widget as the list box
// was built on it before.
struct Pair
{
    QListWidget& ours;
    QListWidget& theirs;

    void both(const std::function<void(QListWidget&)>& act) const
    {
        act(ours);
        QApplication::processEvents();
        act(theirs);
        QApplication::processEvents();
    }
};

QString rows_of(const QItemSelection& selection)
{
    QStringList rows;
    for (const QModelIndex& index : selection.indexes())
        rows << QString::number(index.row());
    return rows.join(',');
}

QString bar_of(const QScrollBar& bar)
{
    return QString("%1 in %2..%3 step %4 page %5")
        .arg(bar.value())
        .arg(bar.minimum())
        .arg(bar.maximum())
        .arg(bar.singleStep())
        .arg(bar.pageStep());
}

// What a user can tell of the view: the current and selected rows and both scroll bars.
QString state_of(const QListWidget& list)
{
    return QString("viewport %5x%6, current %1, selected [%2], vertical %3, horizontal %4")
        .arg(list.currentRow())
        .arg(rows_of(list.selectionModel()->selection()))
        .arg(bar_of(*list.verticalScrollBar()))
        .arg(bar_of(*list.horizontalScrollBar()))
        .arg(list.viewport()->width())
        .arg(list.viewport()->height());
}

// Each row's place, and which row each point of the viewport and around it finds.
QString places_of(const QListWidget& list)
{
    QStringList places;
    for (int row = 0; row < list.count(); ++row) {
        const QRect rect = list.visualItemRect(list.item(row));
        places << QString("%1:%2,%3 %4x%5")
                      .arg(row)
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height());
    }
    const QRect area = list.viewport()->rect();
    for (int y = -6; y <= area.height() + 40; y += 3)
        for (const int x : {-1, 0, 7, area.width() - 1, area.width(), area.width() + 30})
            if (const QListWidgetItem* item = list.itemAt(x, y))
                places << QString("(%1,%2)->%3").arg(x).arg(y).arg(list.row(item));
    return places.join(' ');
}

QImage picture_of(QListWidget& list)
{
    list.setFocus();
    QApplication::processEvents();
    return list.grab().toImage();
}

void turn_wheel(QListWidget& list, int degrees)
{
    const QPointF at = list.viewport()->rect().center();
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), {}, {0, degrees * 8}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
}

QPoint middle_of_row(const QListWidget& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// What an assistive technology is told, event by event.
std::vector<QString>* heard = nullptr;
void hear(QAccessibleEvent* event)
{
    if (heard != nullptr && event->object() != nullptr && event->object()->inherits("QListWidget"))
        heard->push_back(QString("%1@%2").arg(event->type()).arg(event->child()));
}

} // namespace

class ListViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StartedForm> m_form;
    QListWidget* m_theirs = nullptr;

    Pair pair(const char* list, int items)
    {
        m_form = std::make_unique<StartedForm>(lists_program);
        auto& ours = m_form->widget<QListWidget>(list);
        m_theirs = new QListWidget(&m_form->window());
        m_theirs->setSelectionMode(QAbstractItemView::SingleSelection);
        m_theirs->setUniformItemSizes(true);
        m_theirs->verticalScrollBar()->setStyle(
            ours.verticalScrollBar()->style()); // the thumb of a short bar
        m_theirs->setGeometry(ours.geometry().translated(to_pixels(4000), 0));
        m_theirs->show();
        auto& control = m_form->host().get<ListBox>(list);
        const QStringList names{"Eng", "Med", "Pha", "Edu", "Sci", "Com"};
        for (int i = 0; i < items; ++i) {
            control.add_item(names[i % names.size()].toStdString());
            m_theirs->addItem(names[i % names.size()]);
        }
        QApplication::processEvents();
        return {ours, *m_theirs};
    }

    static void sizes()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("items");
        for (const char* list : {"LstShort", "LstTall"})
            for (const int items : {0, 1, 2, 3, 5, 8, 9, 10, 40})
                QTest::addRow("%s with %d", list, items) << QString(list) << items;
    }

    // Empty when they agree, else what differs.
    static QString difference(const Pair& pair, const QString& after)
    {
        for (const auto& tell : {state_of, places_of})
            if (const QString ours = tell(pair.ours), theirs = tell(pair.theirs); ours != theirs)
                return "after " + after + "\nours:   " + ours + "\ntheirs: " + theirs;
        return {};
    }

private slots:
    void cleanup() { m_form.reset(); }

    void places_and_scroll_bars_agree_data() { sizes(); }
    void places_and_scroll_bars_agree()
    {
        QFETCH(QString, list);
        QFETCH(int, items);
        const Pair lists = pair(qPrintable(list), items);
        QVERIFY2(difference(lists, "filling").isEmpty(), qPrintable(difference(lists, "filling")));
        for (int row = 0; row < items; ++row)
            for (const auto hint :
                 {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                  QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
                lists.both([&](QListWidget& view) { view.scrollTo(view.model()->index(row, 0), hint); });
                QVERIFY2(
                    difference(lists, QString("scrolling to %1 by hint %2").arg(row).arg(hint)).isEmpty(),
                    qPrintable(difference(lists, QString("scrolling to %1 by hint %2").arg(row).arg(hint))));
            }
    }

    void keys_agree_data() { sizes(); }
    void keys_agree()
    {
        QFETCH(QString, list);
        QFETCH(int, items);
        const Pair lists = pair(qPrintable(list), items);
        // From no selection the first key selects the item it names, not the one after Qt's current.
        lists.both([](QListWidget& view) {
            view.setFocus();
            view.setCurrentRow(0);
        });
        const std::vector<int> keys{Qt::Key_Down,     Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown,
                                    Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End,      Qt::Key_Down,
                                    Qt::Key_PageUp,   Qt::Key_Up,   Qt::Key_PageUp,   Qt::Key_PageUp,
                                    Qt::Key_Right,    Qt::Key_Left, Qt::Key_Home,     Qt::Key_Up,
                                    Qt::Key_PageDown, Qt::Key_Up,   Qt::Key_PageDown, Qt::Key_PageUp,
                                    Qt::Key_S,        Qt::Key_M,    Qt::Key_Tab};
        for (const int key : keys) {
            lists.both([&](QListWidget& view) {
                view.setFocus();
                QTest::keyClick(&view, Qt::Key(key));
            });
            QVERIFY2(difference(lists, "key " + QKeySequence(key).toString()).isEmpty(),
                     qPrintable(difference(lists, "key " + QKeySequence(key).toString())));
        }
    }

    void clicks_drags_and_wheel_agree_data() { sizes(); }
    void clicks_drags_and_wheel_agree()
    {
        QFETCH(QString, list);
        QFETCH(int, items);
        const Pair lists = pair(qPrintable(list), items);
        for (int row = 0; row < items; ++row) {
            lists.both([&](QListWidget& view) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle_of_row(view, row));
            });
            QVERIFY2(difference(lists, QString("a click on %1").arg(row)).isEmpty(),
                     qPrintable(difference(lists, QString("a click on %1").arg(row))));
        }
        const int bottom = items * 30;
        for (const int y : {-4, 2, 20, 37, bottom}) {
            const auto click = [y](QListWidget& view) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {5, y});
            };
            if (lists.theirs.indexAt({5, y}).isValid()) {
                lists.both(click);
                QVERIFY2(difference(lists, QString("a click at height %1").arg(y)).isEmpty(),
                         qPrintable(difference(lists, QString("a click at height %1").arg(y))));
            } else { // Qt's widget drops its selection there; the list box keeps everything
                const QString before = state_of(lists.ours);
                click(lists.ours);
                QCOMPARE(state_of(lists.ours), before);
            }
        }
        for (int step = 0; step < 4; ++step) {
            lists.both([](QListWidget& view) { turn_wheel(view, -15); });
            QVERIFY2(difference(lists, "a wheel turn down").isEmpty(),
                     qPrintable(difference(lists, "a wheel turn down")));
        }
        lists.both([](QListWidget& view) { turn_wheel(view, 30); });
        QVERIFY2(difference(lists, "a wheel turn up").isEmpty(),
                 qPrintable(difference(lists, "a wheel turn up")));
        if (items == 0)
            return;
        lists.both([&](QListWidget& view) {
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, middle_of_row(view, 0));
            for (int y = 0; y < view.viewport()->height() + 20; y += 4)
                QTest::mouseMove(view.viewport(), {10, y});
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {10, view.viewport()->height() + 20});
        });
        // Qt's widget drops its selection where the drag leaves the rows; the list box keeps it.
        if (lists.theirs.selectedItems().isEmpty())
            lists.theirs.setCurrentRow(lists.theirs.currentRow());
        QVERIFY2(difference(lists, "a drag down past the bottom").isEmpty(),
                 qPrintable(difference(lists, "a drag down past the bottom")));
    }

    // The short list's bar has no room for the style's arrows and smallest thumb: the thumb stays.
    void a_short_list_shows_where_its_view_is()
    {
        const Pair lists = pair("LstShort", 40);
        QScrollBar& bar = *lists.ours.verticalScrollBar();
        QVERIFY(bar.isVisible());
        const QImage at_top = bar.grab().toImage();
        bar.setValue(bar.maximum());
        QVERIFY(bar.grab().toImage() != at_top);
    }

    void pixels_agree_data() { sizes(); }
    void pixels_agree()
    {
        QFETCH(QString, list);
        QFETCH(int, items);
        const Pair lists = pair(qPrintable(list), items);
        for (int row = -1; row < items; row += 3) {
            if (row < 0 && items > 0)
                continue; // Qt's widget marks an item that is not selected; the list box none
            lists.both([&](QListWidget& view) {
                if (row >= 0)
                    view.setCurrentRow(row);
            });
            QCOMPARE(picture_of(lists.ours), picture_of(lists.theirs));
        }
    }

    void accessibility_events_agree_data() { sizes(); }
    void accessibility_events_agree()
    {
        QFETCH(QString, list);
        QFETCH(int, items);
        const Pair lists = pair(qPrintable(list), items);
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(hear);
        std::vector<QString> ours, theirs;
        // Each list is entered by the focus while heard, with its first row selected: entering a list
        // with nothing selected, Qt's widget makes its first row current and tells it, the list box not.
        for (auto [view, record] : {std::pair{&lists.ours, &ours}, std::pair{&lists.theirs, &theirs}}) {
            view->setCurrentRow(0);
            view->clearFocus();
            QApplication::processEvents();
            heard = record;
            view->setFocus();
            QApplication::processEvents();
            for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
                QTest::keyClick(view, Qt::Key(key));
            if (items > 1)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle_of_row(*view, 1));
            heard = nullptr;
        }
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(ours, theirs);
    }
};

QTEST_MAIN(ListViewTest)
#include "list_view_test.moc"
