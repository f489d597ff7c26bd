// SPDX-License-Identifier: MIT
#include "fahrenheit_text.h"
#include "form_host/testing/kit.h"
#include "temperature_conversion/tempconvert.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using form_host::testing::caption;
using form_host::testing::click;
using form_host::testing::click_scroll_bar;
using form_host::testing::StartedForm;

namespace {

// Works the temperature form by mouse and keyboard and compares the two labels with known texts.
// Literal Fahrenheit values are checked first against both the form and fahrenheit_text, which
// then serves as the reference for all 201 values of the bar. Other tests cover the fixed window,
// dragging, the resizing of the labels and the ways to exit. Each test or data row starts its own
// form, so the bar begins at 0 every time.
QStringList readings(StartedForm& form)
{
    return {caption(form, "LblTempC"), caption(form, "LblTempF")};
}

// From the top end down, one key press at a time.
void move_to(QScrollBar& bar, int celsius)
{
    // Home goes to the minimum, -100, at the top of the bar. From there the number of presses is
    // the distance to the target: 137 of them for 37.
    QTest::keyClick(&bar, Qt::Key_Home);
    for (int c = bar.minimum(); c < celsius; ++c)
        QTest::keyClick(&bar, Qt::Key_Down);
}

} // namespace

class TempConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void starts_at_0_and_32_in_a_fixed_window()
    {
        StartedForm temp(tempconvert::program);
        QCOMPARE(readings(temp), (QStringList{"0", "32"}));
        auto& bar = temp.widget<QScrollBar>("VsbTempC");
        QCOMPARE(bar.value(), 0);
        QCOMPARE(QApplication::focusWidget(), &bar);
        QWidget& window = temp.window();
        QCOMPARE(window.windowTitle(), QString("Temperature Conversion"));
        // Equal minimum and maximum sizes are what stops the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void arrows_step_by_1_and_the_trough_by_10_data()
    {
        QTest::addColumn<QStyle::SubControl>("part");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("lower arrow") << QStyle::SC_ScrollBarAddLine << QStringList{"1", "33.8"};
        QTest::newRow("trough below") << QStyle::SC_ScrollBarAddPage << QStringList{"10", "50"};
        // Up on the bar is colder, since the minimum is at the top: one step gives -1, and (-9 +
        // 160) / 5 is 30.2.
        QTest::newRow("upper arrow") << QStyle::SC_ScrollBarSubLine << QStringList{"-1", "30.2"};
        QTest::newRow("trough above") << QStyle::SC_ScrollBarSubPage << QStringList{"-10", "14"};
    }

    void arrows_step_by_1_and_the_trough_by_10()
    {
        QFETCH(QStyle::SubControl, part);
        QFETCH(QStringList, shown);
        StartedForm temp(tempconvert::program);
        click_scroll_bar(temp.widget<QScrollBar>("VsbTempC"), part);
        QCOMPARE(readings(temp), shown);
    }

    // The thumb starts in the middle: pressing the bar's centre takes hold of it.
    void the_thumb_dragged_past_either_end_stops_there_data()
    {
        QTest::addColumn<bool>("upwards");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("top") << true << QStringList{"-100", "-148"};
        QTest::newRow("bottom") << false << QStringList{"100", "212"};
    }

    void the_thumb_dragged_past_either_end_stops_there()
    {
        QFETCH(bool, upwards);
        QFETCH(QStringList, shown);
        StartedForm temp(tempconvert::program);
        auto& bar = temp.widget<QScrollBar>("VsbTempC");
        const QPoint centre = bar.rect().center();
        // A full bar height outside the bar, above or below, so the thumb is pulled well past its
        // end and the value has to stop at -100 or 100.
        const QPoint beyond(centre.x(), upwards ? -bar.height() : 2 * bar.height());
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(&bar, beyond);
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, beyond);
        QCOMPARE(readings(temp), shown);
    }

    void shows_the_fahrenheit_texts_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        QTest::newRow("-100") << -100 << "-148";
        QTest::newRow("-40") << -40 << "-40";
        // The one value here between -1 and 0. It comes to -4 tenths, whose whole part is 0, so
        // the minus sign would be lost if it were taken from the whole part.
        QTest::newRow("-18") << -18 << "-0.4";
        QTest::newRow("-1") << -1 << "30.2";
        QTest::newRow("0") << 0 << "32";
        QTest::newRow("1") << 1 << "33.8";
        QTest::newRow("5") << 5 << "41";
        QTest::newRow("10") << 10 << "50";
        QTest::newRow("37") << 37 << "98.6";
        QTest::newRow("100") << 100 << "212";
    }

    void shows_the_fahrenheit_texts()
    {
        QFETCH(int, celsius);
        QFETCH(QString, fahrenheit);
        StartedForm temp(tempconvert::program);
        move_to(temp.widget<QScrollBar>("VsbTempC"), celsius);
        QCOMPARE(readings(temp), (QStringList{QString::number(celsius), fahrenheit}));
        // Checks the reference function against the literals too, since the test of the whole
        // range relies on it.
        QCOMPARE(fahrenheit_text(celsius), fahrenheit);
    }

    void every_value_of_the_range_shows_its_exact_decimal()
    {
        StartedForm temp(tempconvert::program);
        auto& bar = temp.widget<QScrollBar>("VsbTempC");
        QStringList shown;
        QStringList expected;
        QTest::keyClick(&bar, Qt::Key_Home);
        // The reading is taken before the key press, so the first is at -100 and the last at 100.
        // The press after that finds the bar at its maximum and changes nothing.
        for (int c = -100; c <= 100; ++c) {
            shown << readings(temp).join(" -> ");
            expected << QString::number(c) + " -> " + fahrenheit_text(c);
            QTest::keyClick(&bar, Qt::Key_Down);
        }
        // One comparison of whole lists: a failure then names the first value that differs, and
        // the loop is not cut short.
        QCOMPARE(shown, expected);
    }

    void the_value_labels_resize_with_their_text()
    {
        StartedForm temp(tempconvert::program);
        auto& celsius = temp.widget<QLabel>("LblTempC");
        auto& fahrenheit = temp.widget<QLabel>("LblTempF");
        QCOMPARE(celsius.geometry(), QRect(80, 96, 17, 28)); // as stored until the first change
        QCOMPARE(fahrenheit.geometry(), QRect(216, 96, 29, 28));
        const int narrow_c = celsius.width();
        const int narrow_f = fahrenheit.width();
        // Home makes the texts -100 and -148, both longer than the stored 0 and 32, so both labels
        // have to widen.
        QTest::keyClick(&temp.widget("VsbTempC"), Qt::Key_Home);
        QVERIFY(celsius.width() > narrow_c);
        QVERIFY(fahrenheit.width() > narrow_f);
        QCOMPARE(fahrenheit.size(), fahrenheit.sizeHint());
        QCOMPARE(celsius.pos(), QPoint(80, 96)); // they grow to the right, from where they stand
        QCOMPARE(fahrenheit.pos(), QPoint(216, 96));
    }

    void exit_esc_and_alt_x_end_the_program_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // An empty key sequence stands for a click on the button; the test below branches on it.
        QTest::newRow("Exit clicked") << QKeySequence();
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Alt+X") << QKeySequence(Qt::ALT | Qt::Key_X);
    }

    void exit_esc_and_alt_x_end_the_program()
    {
        QFETCH(QKeySequence, keys);
        StartedForm temp(tempconvert::program);
        // Keys go to the widget with the focus, the scroll bar at the start, so Esc and Alt+X must
        // work without the button being focused.
        if (keys.isEmpty())
            click(temp.widget("CmdExit"));
        else
            QTest::keySequence(QApplication::focusWidget(), keys);
        // Waits, running the event loop, because the end need not have come by the time the click
        // or key press returns.
        QTRY_VERIFY(temp.host().ended());
        QVERIFY(!temp.window().isVisible());
    }
};

QTEST_MAIN(TempConvertTest)
#include "tempconvert_test.moc"
