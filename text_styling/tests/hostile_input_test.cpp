// SPDX-License-Identifier: MIT
#include "form_host/testing/testing.h"
#include "sizes.h"
#include "text_styling/textstyler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using form_host::from_text;
using form_host::testing::box_texts;
using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::paste;
using form_host::testing::StartedForm;
using textstyler_testing::size_items;

// Whatever lands in the size field, the list keeps its seven sizes and Run takes the size from the
// picked item alone, or 8 with none picked.
class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    // Each text makes two rows. The first picks nothing after the paste and expects the fallback
    // of 8 points; the second picks an item and expects that item's size, whatever was pasted
    // before.
    void pasted_size_text_never_becomes_the_size_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("picked"); // the item picked after the paste, -1 for none
        QTest::addColumn<qreal>("points");
        // Held as an array so that its length comes from std::size: the third character is a null,
        // which would end an ordinary C string after 14.
        const QChar controls[] = {u'1', u'4', QChar(0), QChar(7), u'\n', u'\r', QChar(27), QChar(0x7F)};
        const std::pair<const char*, QString> texts[] = {
            {"empty", QString()},
            {"blanks", QString(" \t  ")},
            {"a megabyte", QString(1 << 20, u'9')},
            {"other digits", QString("١٤ 十四 １４ ¹⁴")},
            {"right to left", QString("\u202E41\u202C")}, // shows as 14
            {"control characters", QString(controls, std::size(controls))},
        };
        for (const auto& [name, text] : texts) {
            QTest::addRow("%s, nothing picked", name) << text << -1 << 8.0;
            // Index 6 is the last of the seven sizes, 18 points.
            QTest::addRow("%s, then 18 picked", name) << text << 6 << 18.0;
        }
    }

    // The order matters: an item is picked first, so that the index of -1 found after the paste
    // shows the pick was cleared and not merely absent from the start.
    void pasted_size_text_never_becomes_the_size()
    {
        QFETCH(QString, text);
        QFETCH(int, picked);
        QFETCH(qreal, points);
        StartedForm form(textstyler::program);
        auto& sizes = form.widget<QComboBox>("CmbSize");
        auto& field = *sizes.lineEdit();
        auto& output = form.widget<QLineEdit>("TxtOutput");
        QTest::keyClicks(&output, "words");
        sizes.setFocus();
        QTest::keyClick(&sizes, Qt::Key_Down); // 6 picked, for the paste to clear

        paste(field, text);
        QCOMPARE(from_text(form.host().get<form_host::ComboBox>("CmbSize").text()), text); // kept whole
        // Return in an editable combo box can add the typed text to the list or select a match.
        // Here it must do neither, which the index shows now and the list of items at the end.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(sizes.currentIndex(), -1);
        // Counts from -1, the state with nothing picked, so index 6 takes seven presses of Down
        // and -1 takes none.
        for (int i = -1; i < picked; ++i)
            QTest::keyClick(&sizes, Qt::Key_Down);
        // The empty list means that Run opened no message box, even with text in the field that is
        // no number.
        QCOMPARE(box_texts([&] { click(form.widget("CmdRun")); }), QStringList());

        QCOMPARE(items_of(sizes), size_items);
        QCOMPARE(sizes.currentIndex(), picked);
        QCOMPARE(output.font().pointSizeF(), points);
        // The size field must affect the font alone; the words in the output stay as typed.
        QCOMPARE(output.text(), QString("words"));
        QVERIFY(!form.host().ended());
    }

    // Past the toolkit's default limit of 32767 characters, pasted and typed text is kept whole.
    void a_million_characters_are_kept_and_styled()
    {
        StartedForm form(textstyler::program);
        auto& output = form.widget<QLineEdit>("TxtOutput");
        const QString million(1000000, u'w');
        paste(output, million);
        output.end(false);
        QTest::keyClicks(&output, "!");
        click(form.widget("OptCenter"));
        click(form.widget("CmdRun"));

        // The text is a million characters and the one typed after them, so both ways of entering
        // text are checked for a limit.
        QCOMPARE(from_text(form.host().get<form_host::TextBox>("TxtOutput").text()), million + u'!');
        // Run still applies the chosen alignment to a text of this length.
        QCOMPARE(form.host().get<form_host::TextBox>("TxtOutput").alignment(), form_host::align_centre);
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
