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
    void starts_with_an_empty_index_field()
    {
        StartedForm quiz(facultyquiz::program);
        QCOMPARE(quiz.widget<QLineEdit>("TxtIndex").text(), QString());
    }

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
        QTest::keyClicks(&quiz.widget("TxtIndex"), typed);
        auto& list = quiz.widget<QListWidget>("LstFaculty");

        const auto boxes = answering_boxes([&] { click_item(list, clicked); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, answer);
        QCOMPARE(boxes[0].title, QString("facultyquiz"));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QVERIFY(!boxes[0].has_icon);
        QCOMPARE(selected(quiz, quiz_edition), clicked);
        QCOMPARE(items_of(list), faculties);
        QCOMPARE(quiz.widget<QLineEdit>("TxtIndex").text(), typed);
    }

    void the_quiz_runs_on_every_click_and_keyboard_move_and_only_then()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        QCOMPARE(box_texts([&] { click_item(list, 1); }), QStringList{"Wrong!!"});
        QCOMPARE(box_texts([&] { QTest::keyClicks(&quiz.widget("TxtIndex"), "1"); }), QStringList{});
        QCOMPARE(box_texts([&] { click_item(list, 1); }), QStringList{"Correct!"});

        list.setFocus();
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Down); }), QStringList{"Wrong!!"});
        QCOMPARE(selected(quiz, quiz_edition), 2);
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Up); }), QStringList{"Correct!"});
    }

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
        answering_boxes([&] { click_item(list, 3); });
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
