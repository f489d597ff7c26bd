// SPDX-License-Identifier: MIT
#include "editions.h"

#include <QTest>

using namespace faculty_testing;
using namespace form_host;
using namespace form_host::testing;

namespace {

// Brings a fresh window of an edition to one of three list states, clicks a button that has no
// item to work on there, and checks the error box. The data method crosses its 8 cases with both
// editions, which gives 16 rows. For a row, the test method records the items and printed lines
// once the state is reached, so that what it compares after the box is closed shows the effect of
// that one click.
enum class State { Started, Cleared, DownToOne };

void bring_to(StartedForm& form, const Edition& edition, State state)
{
    if (state == State::Cleared)
        click(form.widget("CmdClear"));
    // Remove takes the selection away with the item, so item 0 is selected anew in each pass. From
    // five faculties the loop runs four times and leaves "Sci", with nothing selected. For Started
    // neither branch runs.
    while (state == State::DownToOne && form.host().get<ListControl>(edition.list).list_count() > 1) {
        select_item(form, edition, 0);
        click(form.widget("CmdRemove"));
    }
}

} // namespace

// Stands outside the unnamed namespace because the macro specializes a Qt template at global
// scope. It makes State a type that the data table can carry.
Q_DECLARE_METATYPE(State)

// Every run-time error a user can reach from the window: the box names the program, says in plain
// words what happened to which control, named as the user knows it, and what to do, counting items
// from 1; afterwards nothing is lost and the program goes on.
class ErrorMatrixTest : public QObject
{
    Q_OBJECT

private slots:
    void each_reachable_error_shows_a_clear_box_and_loses_nothing_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const struct
        {
            const char* name;
            State state;
            const char* button;
            const char* message;
        } cases[] = {
            {"after start, Remove", State::Started, "CmdRemove",
             "Nothing is selected in the %1, so there is no item to remove. Select an item first."},
            {"after start, Print To MsgBox", State::Started, "CmdPrintM",
             "Nothing is selected in the %1, so there is no item to read. Select an item first."},
            {"after Clear, Remove", State::Cleared, "CmdRemove",
             "The %1 is empty, so there is no item to remove. Add an item first."},
            {"after Clear, Print To MsgBox", State::Cleared, "CmdPrintM",
             "The %1 is empty, so there is no item to read. Add an item first."},
            {"after Clear, Print To Form", State::Cleared, "CmdPrintF",
             "The %1 is empty, so there is no item to read. Add an item first."},
            {"down to one, Remove", State::DownToOne, "CmdRemove",
             "Nothing is selected in the %1, so there is no item to remove. Select an item first."},
            {"down to one, Print To MsgBox", State::DownToOne, "CmdPrintM",
             "Nothing is selected in the %1, so there is no item to read. Select an item first."},
            {"down to one, Print To Form", State::DownToOne, "CmdPrintF",
             "The %1 has only 1 item, so there is no item 2 to read."},
        };
        // The loop takes references because the row stores the address: a copy's address would
        // dangle once the test runs. For the quiz, %1 becomes "Faculties list".
        for (const Edition& edition : editions)
            for (const auto& row : cases)
                QTest::addRow("%s: %s", edition.program.name.data(), row.name)
                    << &edition << row.state << row.button << QString(row.message).arg(edition.known_as);
    }

    void each_reachable_error_shows_a_clear_box_and_loses_nothing()
    {
        QFETCH(const Edition*, edition);
        QFETCH(State, state);
        QFETCH(QString, button);
        QFETCH(QString, message);
        const Edition& faculty = *edition;
        StartedForm form(faculty.program);
        click(form.widget("CmdPrintF")); // one printed line, to see that it survives
        // The list may shrink only after the print above, which needs a second item: on a cleared
        // list it would open a box of its own.
        bring_to(form, faculty, state);
        auto& list = form.host().get<ListControl>(faculty.list);
        const auto items = items_of(list);
        const auto printed = form.services().printed_lines();

        const auto boxes = answering_boxes([&] { click(form.widget(button.toStdString())); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, from_text(faculty.program.name));
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QCOMPARE(items_of(list), items);
        // None of the three states has a selection, so the error must not make one either.
        QCOMPARE(list.list_index(), no_selection);
        QCOMPARE(form.services().printed_lines(), printed);
        // Add still works after the error: 5 items become 6, none become 1, and 1 becomes 2.
        click(form.widget("CmdAdd"));
        QCOMPARE(list.list_count(), static_cast<int>(items.size()) + 1);
    }
};

QTEST_MAIN(ErrorMatrixTest)
#include "error_matrix_test.moc"
