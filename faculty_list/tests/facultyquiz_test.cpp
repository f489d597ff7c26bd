// SPDX-License-Identifier: MIT
#include "editions.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using faculty_testing::click_item;
using faculty_testing::faculties;
using faculty_testing::quiz_edition;
using faculty_testing::selected;
using form_host::testing::answering_boxes;
using form_host::testing::box_texts;
using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::StartedForm;

// The index quiz, which only the list box edition has; faculty_list_test runs the shared handlers.
class FacultyQuizTest : public QObject
{
    Q_OBJECT

private slots:
    // Until something is typed, a click on any item is therefore answered "Wrong!!", as the row
    // "empty" below shows.
    void starts_with_an_empty_index_field()
    {
        StartedForm quiz(facultyquiz::program);
        QCOMPARE(quiz.widget<QLineEdit>("TxtIndex").text(), QString());
    }

    // The texts " 2", "2 ", "02" and "+2" could all be read as the number 2. Their "Wrong!!" shows
    // that the quiz compares text with text and does not convert what was typed. Indices count
    // from 0, so "0" is right for the first item.
    void the_quiz_compares_the_index_text_exactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the index") << "2" << 2 << "Correct!";
        QTest::newRow("another index") << "3" << 2 << "Wrong!!";
        QTest::newRow("leading blank") << " 2" << 2 << "Wrong!!";
        QTest::newRow("trailing blank") << "2 " << 2 << "Wrong!!";
        QTest::newRow("leading zero") << "02" << 2 << "Wrong!!";
        QTest::newRow("plus sign") << "+2" << 2 << "Wrong!!";
        QTest::newRow("empty") << "" << 2 << "Wrong!!";
        QTest::newRow("first item") << "0" << 0 << "Correct!";
        QTest::newRow("a name, not an index") << "Pha" << 2 << "Wrong!!";
    }

    void the_quiz_compares_the_index_text_exactly()
    {
        QFETCH(QString, typed);
        QFETCH(int, clicked);
        QFETCH(QString, answer);
        StartedForm quiz(facultyquiz::program);
        // Typed before the click, because the click is what runs the quiz.
        QTest::keyClicks(&quiz.widget("TxtIndex"), typed);
        auto& list = quiz.widget<QListWidget>("LstFaculty");

        const auto boxes = answering_boxes([&] { click_item(list, clicked); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, answer);
        QCOMPARE(boxes[0].title, QString("facultyquiz"));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QVERIFY(!boxes[0].has_icon);
        // The answer does not affect the selection: the clicked item stays selected after
        // "Wrong!!" too.
        QCOMPARE(selected(quiz, quiz_edition), clicked);
        QCOMPARE(items_of(list), faculties);
        QCOMPARE(quiz.widget<QLineEdit>("TxtIndex").text(), typed);
    }

    // Item 1 is clicked with an empty field, which is wrong. Typing "1" opens no box, though it
    // makes the field match, and a second click on the same item is then right. Down moves to item
    // 2, which is wrong for "1", and Up returns to item 1.
    void the_quiz_runs_on_every_click_and_keyboard_move_and_only_then()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        QCOMPARE(box_texts([&] { click_item(list, 1); }), QStringList{"Wrong!!"});
        QCOMPARE(box_texts([&] { QTest::keyClicks(&quiz.widget("TxtIndex"), "1"); }), QStringList{});
        // The item was selected already, so the quiz has to run on the click itself and not just
        // on a change of selection.
        QCOMPARE(box_texts([&] { click_item(list, 1); }), QStringList{"Correct!"});

        list.setFocus();
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Down); }), QStringList{"Wrong!!"});
        QCOMPARE(selected(quiz, quiz_edition), 2);
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Up); }), QStringList{"Correct!"});
    }

    // Entering the list marks no item; the first key selects the item it names, and asks once.
    void the_first_key_from_no_selection_selects_the_item_it_names_data()
    {
        QTest::addColumn<bool>("after_removal"); // of the selected "Med": Eng, Pha, Edu, Sci are left
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        const struct
        {
            // With five items, End gives 4 and "s" gives "Sci" at 4. "Eng" and "Edu" both start
            // with "e", and the first of them, at 0, is taken. Once "Med" is removed, "Pha" moves
            // from 2 to 1 and End gives 3.
            const char* name;
            bool after_removal;
            Qt::Key key;
            int index;
        } rows[] = {
            {"Down", false, Qt::Key_Down, 0},
            {"Up", false, Qt::Key_Up, 0},
            {"Home", false, Qt::Key_Home, 0},
            {"PageDown", false, Qt::Key_PageDown, 0},
            {"PageUp", false, Qt::Key_PageUp, 0},
            {"End", false, Qt::Key_End, 4},
            {"Space", false, Qt::Key_Space, 0},
            {"e", false, Qt::Key_E, 0},
            {"s", false, Qt::Key_S, 4},
            {"p", false, Qt::Key_P, 2},
            {"Down after Remove", true, Qt::Key_Down, 0},
            {"Home after Remove", true, Qt::Key_Home, 0},
            {"End after Remove", true, Qt::Key_End, 3},
            {"p after Remove", true, Qt::Key_P, 1},
        };
        // The key passes through the table as an int and is cast back to Qt::Key by the test.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.after_removal << int(row.key) << row.index;
    }

    void the_first_key_from_no_selection_selects_the_item_it_names()
    {
        QFETCH(bool, after_removal);
        QFETCH(int, key);
        QFETCH(int, index);
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        if (after_removal) {
            // Remove needs a selected item, and selecting by click opens a quiz box. It is closed
            // here and its answer ignored.
            answering_boxes([&] { click_item(list, 1); });
            click(quiz.widget("CmdRemove"));
            QCOMPARE(selected(quiz, quiz_edition), -1);
        }
        // With the expected index typed beforehand, one "Correct!" proves that the key reached the
        // right item and that the quiz ran just once, with no box for an item passed on the way.
        QTest::keyClicks(&quiz.widget("TxtIndex"), QString::number(index));
        // An item view that gets the focus by Tab may make its first item current. Here the row
        // must stay -1, or Down would start from item 0 and go to 1.
        list.setFocus(Qt::TabFocusReason);
        QCOMPARE(list.currentRow(), -1);

        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key(key)); }), QStringList{"Correct!"});
        QCOMPARE(selected(quiz, quiz_edition), index);
        // The widget's current row and the index that the handlers read must agree, or the next
        // arrow key would start from another item.
        QCOMPARE(list.currentRow(), index);
    }

    // Only Clear and Remove take the selection away: not a click below the last item, nor Ctrl.
    void clicks_keep_the_selection()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        // Leaves a single "Com" at index 0, so that there is free space under it to click on.
        click(quiz.widget("CmdClear"));
        click(quiz.widget("CmdAdd"));
        QTest::keyClicks(&quiz.widget("TxtIndex"), "0");
        QCOMPARE(box_texts([&] { click_item(list, 0); }), QStringList{"Correct!"});
        // A point 5 pixels right of the item's left edge and 8 below its bottom.
        const QPoint below = list.visualItemRect(list.item(0)).bottomLeft() + QPoint(5, 8);
        // A point outside the viewport would make the next check pass without testing anything.
        QVERIFY(list.viewport()->rect().contains(below));

        QCOMPARE(box_texts([&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below); }),
                 QStringList{});
        QCOMPARE(selected(quiz, quiz_edition), 0);
        const QPoint on_item = list.visualItemRect(list.item(0)).center();
        // In many list views Ctrl with a click toggles the item off. Here it counts as an ordinary
        // click: the item stays selected and the quiz asks.
        QCOMPARE(box_texts([&] {
                     QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, on_item);
                 }),
                 QStringList{"Correct!"});
        QCOMPARE(selected(quiz, quiz_edition), 0);
        // Ctrl with Space is the keyboard's toggle. It neither deselects the item nor runs the
        // quiz.
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }),
                 QStringList{});
        QCOMPARE(selected(quiz, quiz_edition), 0);
    }

    // Three added items take the indices 5, 6 and 7. Items 7 and 5 both read "Com", so the
    // different answers show that the quiz goes by index and not by the item's text.
    void the_quiz_knows_the_indices_of_added_items()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        for (int i = 0; i < 3; ++i)
            click(quiz.widget("CmdAdd"));

        QTest::keyClicks(&quiz.widget("TxtIndex"), "7");
        QCOMPARE(box_texts([&] { click_item(list, 7); }), QStringList{"Correct!"});
        QCOMPARE(box_texts([&] { click_item(list, 5); }), QStringList{"Wrong!!"});
    }

    void clear_then_add_leaves_one_com_at_index_0()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        // Selects "Edu", so that the -1 after Clear shows a selection being dropped.
        answering_boxes([&] { click_item(list, 3); });
        // Typed before Clear and still matching at the end, so Clear leaves the index field alone.
        QTest::keyClicks(&quiz.widget("TxtIndex"), "0");
        click(quiz.widget("CmdClear"));
        QCOMPARE(selected(quiz, quiz_edition), -1);
        click(quiz.widget("CmdAdd"));
        QCOMPARE(items_of(list), QStringList{"Com"});
        QCOMPARE(box_texts([&] { click_item(list, 0); }), QStringList{"Correct!"});
    }
};

QTEST_MAIN(FacultyQuizTest)
#include "facultyquiz_test.moc"
