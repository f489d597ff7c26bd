#include "faculty_list/facultyquiz.h"
#include "form_host/testing/testing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using form_host::testing::answering_boxes;
using form_host::testing::box_texts;
using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::StartedForm;

namespace {

void click_item(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(row)).center());
}

int selected(StartedForm& quiz)
{
    return quiz.host().get<form_host::ListBox>("LstFaculty").list_index();
}

const QStringList faculties{"Eng", "Med", "Pha", "Edu", "Sci"};

} // namespace

class FacultyQuizTest : public QObject
{
    Q_OBJECT

private slots:
    void starts_with_the_five_faculties_and_nothing_selected()
    {
        StartedForm quiz(facultyquiz::program);
        QCOMPARE(items_of(quiz.widget<QListWidget>("LstFaculty")), faculties);
        QCOMPARE(selected(quiz), -1);
        QCOMPARE(quiz.widget<QLineEdit>("TxtIndex").text(), QString());
        QCOMPARE(QApplication::focusWidget(), &quiz.widget("CmdAdd"));
        QCOMPARE(quiz.window().windowTitle(), QString("Form1"));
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
        QCOMPARE(selected(quiz), clicked);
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
        QCOMPARE(selected(quiz), 2);
        QCOMPARE(box_texts([&] { QTest::keyClick(&list, Qt::Key_Up); }), QStringList{"Correct!"});
    }

    void add_appends_com_after_the_last_item()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        for (int i = 0; i < 3; ++i)
            click(quiz.widget("CmdAdd"));
        QCOMPARE(items_of(list), faculties + QStringList({"Com", "Com", "Com"}));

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
        QCOMPARE(selected(quiz), -1);
        click(quiz.widget("CmdAdd"));
        QCOMPARE(items_of(list), QStringList{"Com"});
        QCOMPARE(box_texts([&] { click_item(list, 0); }), QStringList{"Correct!"});
    }

    void print_to_form_prints_the_second_item_whichever_is_selected()
    {
        StartedForm quiz(facultyquiz::program);
        answering_boxes([&] { click_item(quiz.widget<QListWidget>("LstFaculty"), 4); });
        for (int i = 0; i < 3; ++i)
            click(quiz.widget("CmdPrintF"));
        QCOMPARE(quiz.services().printed_lines(), (std::vector<QString>{"Med", "Med", "Med"}));
    }

    void remove_takes_the_selected_item_and_later_items_move_up()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        answering_boxes([&] { click_item(list, 0); });
        click(quiz.widget("CmdRemove"));
        QCOMPARE(items_of(list), (QStringList{"Med", "Pha", "Edu", "Sci"}));
        QCOMPARE(selected(quiz), -1);
        click(quiz.widget("CmdPrintF"));
        QCOMPARE(quiz.services().printed_lines(), std::vector<QString>{"Pha"});
    }

    void print_to_msgbox_shows_the_selected_item()
    {
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        answering_boxes([&] { click_item(list, 3); });

        const auto boxes = answering_boxes([&] { click(quiz.widget("CmdPrintM")); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Edu"));
        QCOMPARE(boxes[0].title, QString("facultyquiz"));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QCOMPARE(selected(quiz), 3);
        QCOMPARE(items_of(list), faculties);
    }
};

QTEST_MAIN(FacultyQuizTest)
#include "facultyquiz_test.moc"
