// SPDX-License-Identifier: MIT
#include "form_host/testing/testing.h"
#include "sizes.h"
#include "text_styling/textstyler.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using form_host::testing::click;
using form_host::testing::items_of;
using form_host::testing::StartedForm;
using textstyler_testing::size_items;

namespace {

// Drives the form through its widgets, with keys and clicks, and checks both what Qt shows and
// what the host's controls report. Styler starts a form with text already typed and wraps the
// steps the tests share: pick a size, click an option, then run. A function ending in _data
// supplies the rows for the test of the same name. Several tests also check just before Run that
// picking alone has changed nothing.
const QString typed_text = "Some words";

// A fresh form with text typed into the text box.
struct Styler
{
    // The form member is declared last but is still built before this body runs, so output() is
    // ready to use.
    Styler() { QTest::keyClicks(&output(), typed_text); }

    QLineEdit& output() { return form.widget<QLineEdit>("TxtOutput"); }
    QComboBox& sizes() { return form.widget<QComboBox>("CmbSize"); }
    // The host's index, -1 while nothing is picked, even if the field shows text.
    int selected() { return form.host().get<form_host::ComboBox>("CmbSize").list_index(); }
    // The form's own codes, 0 left, 1 right and 2 centre, which are not Qt's flag values.
    int alignment_code() { return form.host().get<form_host::TextBox>("TxtOutput").alignment(); }
    Qt::Alignment alignment() { return output().alignment() & Qt::AlignHorizontal_Mask; }
    qreal points() { return output().font().pointSizeF(); }

    // As a user picks from the keyboard: Down steps through the list from the top.
    void pick(int row)
    {
        sizes().setFocus();
        // Sends row + 1 key presses: none for -1, one for 0, seven for 6. This lands on the row
        // only if nothing is picked yet, so call it once per fresh form.
        for (int i = -1; i < row; ++i)
            QTest::keyClick(&sizes(), Qt::Key_Down);
    }

    void run() { click(form.widget("CmdRun")); }

    StartedForm form{textstyler::program};
};

} // namespace

class TextStylerTest : public QObject
{
    Q_OBJECT

private slots:
    void starts_with_6_shown_and_nothing_picked()
    {
        StartedForm form(textstyler::program);
        auto& sizes = form.widget<QComboBox>("CmbSize");
        // This text comes from the form table, not from a pick, which is why the index below is
        // still -1.
        QCOMPARE(sizes.currentText(), QString("6"));
        QCOMPARE(form.host().get<form_host::ComboBox>("CmbSize").list_index(), -1);
        QCOMPARE(items_of(sizes), size_items);
        for (const char* option : {"OptLeft", "OptCenter", "OptRight"})
            QVERIFY(!form.widget<QRadioButton>(option).isChecked());
        auto& output = form.widget<QLineEdit>("TxtOutput");
        QCOMPARE(QApplication::focusWidget(), &output);
        QCOMPARE(output.text(), QString());
        QCOMPARE(output.font().pointSizeF(), 12.0);
        QVERIFY(output.font().bold());
        QCOMPARE(output.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    void run_applies_the_picked_size_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qreal>("points");
        // Falls back to the item at index 1, so the result equals that of picking "8". The shown
        // "6" is not used.
        QTest::newRow("nothing picked") << -1 << 8.0;
        QTest::newRow("6") << 0 << 6.0;
        QTest::newRow("8") << 1 << 8.0;
        QTest::newRow("10") << 2 << 10.0;
        QTest::newRow("18") << 6 << 18.0;
    }

    void run_applies_the_picked_size()
    {
        QFETCH(int, row);
        QFETCH(qreal, points);
        Styler styler;
        styler.pick(row);
        // Makes sure the keys reached the wanted row, so that a wrong size further down points to
        // Run.
        QCOMPARE(styler.selected(), row);
        QCOMPARE(styler.points(), 12.0); // picking alone changes nothing

        styler.run();

        QCOMPARE(styler.points(), points);
        QVERIFY(styler.output().font().bold());
        QCOMPARE(styler.alignment_code(), 0); // no option picked: not written
        QCOMPARE(styler.output().text(), typed_text);
    }

    // Each case starts from another alignment applied by an earlier Run.
    void run_applies_the_picked_alignment_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("code");
        QTest::addColumn<Qt::AlignmentFlag>("alignment");
        QTest::addColumn<QString>("applied_before");
        QTest::newRow("Center") << "OptCenter" << 2 << Qt::AlignHCenter << "";
        QTest::newRow("Right after Center") << "OptRight" << 1 << Qt::AlignRight << "OptCenter";
        // Left is also the alignment at start, so the case needs Right applied first to show a
        // change: the code is 1 before Run and 0 after.
        QTest::newRow("Left after Right") << "OptLeft" << 0 << Qt::AlignLeft << "OptRight";
    }

    void run_applies_the_picked_alignment()
    {
        QFETCH(QString, option);
        QFETCH(int, code);
        QFETCH(Qt::AlignmentFlag, alignment);
        QFETCH(QString, applied_before);
        Styler styler;
        if (!applied_before.isEmpty()) {
            click(styler.form.widget(applied_before.toStdString()));
            styler.run();
        }
        // Read after the earlier Run, so it is that Run's result: 2 in the "Right after Center"
        // row.
        const int code_before = styler.alignment_code();
        click(styler.form.widget(option.toStdString()));
        QCOMPARE(styler.alignment_code(), code_before); // picking alone changes nothing

        styler.run();

        QCOMPARE(styler.alignment_code(), code);
        QCOMPARE(styler.alignment(), Qt::Alignment(alignment));
        QCOMPARE(styler.points(), 8.0); // no size picked
        QCOMPARE(styler.output().text(), typed_text);
    }

    // The combo box's text field takes typing, but only a picked item sets the size.
    void typed_size_text_never_becomes_the_size_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("enter");
        QTest::newRow("typed") << -1 << false;
        QTest::newRow("typed, then Enter") << -1 << true;
        QTest::newRow("typed over a pick of 18, then Enter") << 6 << true;
    }

    void typed_size_text_never_becomes_the_size()
    {
        QFETCH(int, picked);
        QFETCH(bool, enter);
        Styler styler;
        styler.pick(picked);
        styler.sizes().setFocus();
        // Selected so that the typed digits replace the shown text instead of adding to it.
        styler.sizes().lineEdit()->selectAll();
        // "14" is also an item of the list, so matching the field's text to an item would give 14
        // points, while the expected 8 shows that only the index counts.
        QTest::keyClicks(&styler.sizes(), "14");
        if (enter)
            QTest::keyClick(&styler.sizes(), Qt::Key_Return);
        QCOMPARE(styler.sizes().currentText(), QString("14"));
        // Enter in an editable combo box can add the text as an item or select a matching one. The
        // count and the index below rule out both, and in the last row the index must also fall
        // from 6 back to -1.
        QCOMPARE(styler.sizes().count(), 7);
        QCOMPARE(styler.selected(), -1);

        styler.run();

        QCOMPARE(styler.points(), 8.0);
    }

    void exit_ends_the_program()
    {
        StartedForm form(textstyler::program);
        click(form.widget("CmdExit"));
        QVERIFY(form.host().ended());
        QVERIFY(!form.window().isVisible());
    }
};

QTEST_MAIN(TextStylerTest)
#include "textstyler_test.moc"
