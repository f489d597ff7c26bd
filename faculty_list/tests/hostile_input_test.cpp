// SPDX-License-Identifier: MIT
#include "editions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using faculty_testing::click_item;
using namespace form_host;
using namespace form_host::testing;

namespace {

// None of them is the text "2", so each earns "Wrong!!" on item 2.
void hostile_texts()
{
    // Both tests use these rows. For the combo box they are simply texts that must stay out of the
    // list.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QString("   \t ");
    // 1 << 20 is 1,048,576 digits.
    QTest::newRow("a megabyte") << QString(1 << 20, u'2');
    QTest::newRow("beyond ASCII") << QString("٢ 二 ²");
    // The "2" stands between two invisible direction marks, so it can look like the right answer
    // while being three characters long.
    QTest::newRow("right to left") << QString("\u202E2\u202C");
    QTest::newRow("markup") << QString("<b>2</b>&amp;");
    // The length is passed along because the second character is a null, which would end a C
    // string after "2". All six characters reach the field.
    const QChar controls[] = {u'2', QChar(0), QChar(7), u'\n', u'\r', QChar(27)};
    QTest::newRow("control characters") << QString(controls, std::size(controls));
}

} // namespace

// Pastes unusual texts into each edition's field, checks that the field holds them unchanged, and
// then that they affect neither the answers nor the items.
class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void the_quiz_answers_correct_only_to_the_exact_index_text_data() { hostile_texts(); }

    void the_quiz_answers_correct_only_to_the_exact_index_text()
    {
        QFETCH(QString, text);
        StartedForm quiz(facultyquiz::program);
        auto& list = quiz.widget<QListWidget>("LstFaculty");
        paste(quiz.widget<QLineEdit>("TxtIndex"), text);
        QCOMPARE(from_text(quiz.host().get<TextBox>("TxtIndex").text()), text); // kept whole

        const QStringList answers = box_texts([&] { click_item(list, 2); });

        QCOMPARE(answers, QStringList{"Wrong!!"});
        // A plain "2" on the same form is right again, so the text before it left no trace.
        paste(quiz.widget<QLineEdit>("TxtIndex"), "2");
        QCOMPARE(box_texts([&] { click_item(list, 2); }), QStringList{"Correct!"});
    }

    void typed_text_never_enters_the_combo_list_data() { hostile_texts(); }

    void typed_text_never_enters_the_combo_list()
    {
        QFETCH(QString, text);
        StartedForm combo(facultycombo::program);
        auto& field = *combo.widget<QComboBox>("CmbFaculty").lineEdit();
        auto& list = combo.host().get<ListControl>("CmbFaculty");
        const auto items = items_of(list);

        paste(field, text);
        QCOMPARE(from_text(combo.host().get<ComboBox>("CmbFaculty").text()), text); // kept whole
        // Return gives the combo box its chance to take the text over as an item; the comparison
        // below allows just the "Com" from Add.
        QTest::keyClick(&field, Qt::Key_Return);
        click(combo.widget("CmdAdd"));

        QCOMPARE(items_of(list), items + QStringList{"Com"});
        QCOMPARE(list.list_index(), no_selection);
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
