// SPDX-License-Identifier: MIT
#include "editions.h"

#include <QApplication>
#include <QTest>

using namespace faculty_testing;
using form_host::testing::answering_boxes;
using form_host::testing::click;

// The handlers both editions share, each rule run on the list box and on the combo box.
class FacultyListTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a data method with its test by the _data suffix, so the two names must change
    // together.
    void starts_with_the_five_faculties_and_nothing_selected_data() { edition_rows(); }

    void starts_with_the_five_faculties_and_nothing_selected()
    {
        QFETCH(const Edition*, edition);
        StartedForm form(edition->program);
        QCOMPARE(shown_items(form, *edition), faculties);
        // -1 is the index when nothing is selected.
        QCOMPARE(selected(form, *edition), -1);
        QCOMPARE(QApplication::focusWidget(), &form.widget(edition->focus));
        QCOMPARE(form.window().windowTitle(), QString("Form1"));
    }

    void add_appends_com_after_the_last_item_data() { edition_rows(); }

    // Five items become eight. Adding the same text again is no error, and duplicates stay as
    // separate items.
    void add_appends_com_after_the_last_item()
    {
        QFETCH(const Edition*, edition);
        StartedForm form(edition->program);
        for (int i = 0; i < 3; ++i)
            click(form.widget("CmdAdd"));
        QCOMPARE(shown_items(form, *edition), faculties + QStringList({"Com", "Com", "Com"}));
        // A new item is not selected by being added.
        QCOMPARE(selected(form, *edition), -1);
    }

    void print_to_form_prints_the_second_item_whichever_is_selected_data() { edition_rows(); }

    // Prints once with nothing selected and twice with item 4, "Sci", selected. "Med" all three
    // times shows that the handler reads index 1 and ignores the selection.
    void print_to_form_prints_the_second_item_whichever_is_selected()
    {
        QFETCH(const Edition*, edition);
        StartedForm form(edition->program);
        click(form.widget("CmdPrintF"));
        select_item(form, *edition, 4);
        for (int i = 0; i < 2; ++i)
            click(form.widget("CmdPrintF"));
        // The parentheses around the vector keep the commas in its braces from splitting the
        // macro's arguments.
        QCOMPARE(form.services().printed_lines(), (std::vector<QString>{"Med", "Med", "Med"}));
    }

    // Two rows per edition, "Edu" at 3 and "Sci" at 4, so a handler that showed one fixed item
    // would fail.
    void print_to_msgbox_shows_the_selected_item_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<int>("row");
        for (const Edition& edition : editions)
            for (const int row : {3, 4})
                QTest::addRow("%s, item %d", edition.program.name.data(), row) << &edition << row;
    }

    void print_to_msgbox_shows_the_selected_item()
    {
        QFETCH(const Edition*, edition);
        QFETCH(int, row);
        StartedForm form(edition->program);
        // In the quiz this click opens a box too. It is closed inside select_item, so the count
        // below covers Print To MsgBox alone.
        select_item(form, *edition, row);

        const auto boxes = answering_boxes([&] { click(form.widget("CmdPrintM")); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, faculties[row]);
        QCOMPARE(boxes[0].title, form_host::from_text(edition->program.name));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QVERIFY(!boxes[0].has_icon);
        // Showing an item changes neither the selection nor the list.
        QCOMPARE(selected(form, *edition), row);
        QCOMPARE(shown_items(form, *edition), faculties);
    }

    // Print To Form afterwards shows which item is second now.
    void remove_takes_the_selected_item_and_later_items_move_up_data()
    {
        // "left" is the whole list after the removal and "second" is what Print To Form then
        // prints. Without item 0, "Pha" moves up to index 1; without item 2 or 4, "Med" stays
        // there.
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("second");
        const struct
        {
            const char* name;
            int row;
            QStringList left;
            const char* second;
        } cases[] = {
            {"first", 0, {"Med", "Pha", "Edu", "Sci"}, "Pha"},
            {"middle", 2, {"Eng", "Med", "Edu", "Sci"}, "Med"},
            {"last", 4, {"Eng", "Med", "Pha", "Edu"}, "Med"},
        };
        for (const Edition& edition : editions)
            for (const auto& removed : cases)
                QTest::addRow("%s, %s", edition.program.name.data(), removed.name)
                    << &edition << removed.row << removed.left << removed.second;
    }

    void remove_takes_the_selected_item_and_later_items_move_up()
    {
        QFETCH(const Edition*, edition);
        QFETCH(int, row);
        QFETCH(QStringList, left);
        QFETCH(QString, second);
        StartedForm form(edition->program);
        // Remove works on the selected item, so the selection has to come first.
        select_item(form, *edition, row);
        click(form.widget("CmdRemove"));
        QCOMPARE(shown_items(form, *edition), left);
        // The item that moves up into the gap does not inherit the selection.
        QCOMPARE(selected(form, *edition), -1);
        click(form.widget("CmdPrintF"));
        // The form is new in each row, so this one line is all that was printed.
        QCOMPARE(form.services().printed_lines(), std::vector<QString>{second});
    }

    void clear_then_add_appends_com_each_time_data() { edition_rows(); }

    // Selects "Pha" first, so that Clear has a selection to drop as well as items.
    void clear_then_add_appends_com_each_time()
    {
        QFETCH(const Edition*, edition);
        StartedForm form(edition->program);
        select_item(form, *edition, 2);
        click(form.widget("CmdClear"));
        QCOMPARE(shown_items(form, *edition), QStringList());
        QCOMPARE(selected(form, *edition), -1);
        // Three items are enough for Print To Form, which needs a second one; after a single Add
        // it would open an error box instead.
        for (int i = 0; i < 3; ++i)
            click(form.widget("CmdAdd"));
        QCOMPARE(shown_items(form, *edition), (QStringList{"Com", "Com", "Com"}));
        QCOMPARE(selected(form, *edition), -1);
        click(form.widget("CmdPrintF"));
        QCOMPARE(form.services().printed_lines(), std::vector<QString>{"Com"});
    }
};

QTEST_MAIN(FacultyListTest)
#include "faculty_list_test.moc"
