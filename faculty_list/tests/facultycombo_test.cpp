#include "faculty_list/facultycombo.h"
#include "form_host/testing/testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using form_host::testing::answering_boxes;
using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::StartedForm;

namespace {

// As a user picks: opens the drop-down list and clicks the item.
void pick(QComboBox& combo, int row)
{
    combo.showPopup();
    QAbstractItemView& view = *combo.view();
    QVERIFY(QTest::qWaitForWindowExposed(view.window()));
    const QRect item = view.visualRect(view.model()->index(row, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QVERIFY(!view.isVisible());
}

int selected(StartedForm& combo)
{
    return combo.host().get<form_host::ComboBox>("CmbFaculty").list_index();
}

const QStringList faculties{"Eng", "Med", "Pha", "Edu", "Sci"};

} // namespace

class FacultyComboTest : public QObject
{
    Q_OBJECT

private slots:
    void starts_showing_combo1_over_the_five_faculties_and_nothing_selected()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        QCOMPARE(box.currentText(), QString("Combo1"));
        QCOMPARE(items_of(box), faculties);
        QCOMPARE(selected(combo), -1);
        QVERIFY(box.hasFocus());
        QCOMPARE(combo.window().windowTitle(), QString("Form1"));
    }

    void a_pick_selects_that_item()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        pick(box, 3);
        QCOMPARE(selected(combo), 3);
        QCOMPARE(box.currentText(), QString("Edu"));
        QCOMPARE(items_of(box), faculties);
    }

    void typed_text_never_enters_the_list_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a new text") << "Law";
        QTest::newRow("an item's text") << "Pha";
        QTest::newRow("empty") << "";
    }

    void typed_text_never_enters_the_list()
    {
        QFETCH(QString, typed);
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        box.lineEdit()->selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(items_of(box), faculties);
        QCOMPARE(selected(combo), -1);
        QCOMPARE(box.currentText(), typed);

        click(combo.widget("CmdAdd"));
        QCOMPARE(items_of(box), faculties + QStringList{"Com"});
    }

    void print_to_form_prints_the_second_item_whichever_is_picked()
    {
        StartedForm combo(facultycombo::program);
        click(combo.widget("CmdPrintF"));
        pick(combo.widget<QComboBox>("CmbFaculty"), 4);
        click(combo.widget("CmdPrintF"));
        QCOMPARE(combo.services().printed_lines(), (std::vector<QString>{"Med", "Med"}));
    }

    void print_to_msgbox_shows_the_picked_item()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        pick(box, 4);

        const auto boxes = answering_boxes([&] { click(combo.widget("CmdPrintM")); });

        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Sci"));
        QCOMPARE(boxes[0].title, QString("facultycombo"));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QVERIFY(!boxes[0].has_icon);
        QCOMPARE(selected(combo), 4);
        QCOMPARE(items_of(box), faculties);
    }

    void remove_takes_the_picked_item_and_later_items_move_up()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        pick(box, 0);
        click(combo.widget("CmdRemove"));
        QCOMPARE(items_of(box), (QStringList{"Med", "Pha", "Edu", "Sci"}));
        QCOMPARE(selected(combo), -1);
        click(combo.widget("CmdPrintF"));
        QCOMPARE(combo.services().printed_lines(), std::vector<QString>{"Pha"});
    }

    void clear_then_add_appends_com_each_time()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        pick(box, 2);
        click(combo.widget("CmdClear"));
        QCOMPARE(selected(combo), -1);
        for (int i = 0; i < 3; ++i)
            click(combo.widget("CmdAdd"));
        QCOMPARE(items_of(box), (QStringList{"Com", "Com", "Com"}));
        QCOMPARE(selected(combo), -1);
        click(combo.widget("CmdPrintF"));
        QCOMPARE(combo.services().printed_lines(), std::vector<QString>{"Com"});
    }
};

QTEST_MAIN(FacultyComboTest)
#include "facultycombo_test.moc"
