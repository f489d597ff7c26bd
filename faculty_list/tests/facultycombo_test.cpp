// SPDX-License-Identifier: MIT
#include "editions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using faculty_testing::combo_edition;
using faculty_testing::faculties;
using faculty_testing::pick;
using faculty_testing::selected;
using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::StartedForm;

// What only the combo box edition has: its text field and drop-down list. faculty_list_test runs
// the shared handlers.
class FacultyComboTest : public QObject
{
    Q_OBJECT

private slots:
    // "Combo1" is not among the items: the field's text and the list's selection are separate, so
    // text can show while nothing is selected.
    void starts_showing_combo1()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        QCOMPARE(box.currentText(), QString("Combo1"));
        QVERIFY(box.hasFocus());
    }

    void a_pick_selects_that_item()
    {
        StartedForm combo(facultycombo::program);
        auto& box = combo.widget<QComboBox>("CmbFaculty");
        // Row 3 counts from 0, so it is "Edu", which then replaces "Combo1" in the field.
        pick(box, 3);
        QCOMPARE(selected(combo, combo_edition), 3);
        QCOMPARE(box.currentText(), QString("Edu"));
        QCOMPARE(items_of(box), faculties);
    }

    // "Pha" equals an item's text, yet typing it must not select that item.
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
        // Empties the field of "Combo1" first; otherwise the typed text would join it, and the
        // empty row would not be empty.
        box.lineEdit()->selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, typed);
        // Return is the key at which an editable QComboBox can insert its text as a new item,
        // depending on its insert policy.
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(items_of(box), faculties);
        QCOMPARE(selected(combo, combo_edition), -1);
        QCOMPARE(box.currentText(), typed);

        // Add appends its own "Com", whatever the field holds.
        click(combo.widget("CmdAdd"));
        QCOMPARE(items_of(box), faculties + QStringList{"Com"});
    }
};

QTEST_MAIN(FacultyComboTest)
#include "facultycombo_test.moc"
