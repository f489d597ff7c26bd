// SPDX-License-Identifier: MIT
#include "form_host/arithmetic.h"
#include "form_host/run_time_error.h"
#include "form_host/testing/kit.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

using namespace form_host;
using form_host::testing::fixed_moment;
using form_host::testing::LocaleScope;
using form_host::testing::StartedForm;

namespace {

// Checks the conversions between numbers and text, the checked arithmetic, the missing-item
// message and the clock texts that a form's host offers. The plain functions are called directly.
// What depends on the locale or the clock goes through the host of a form started for that one
// test, with the locale set by a scope and the clock passed in as a function. The form has no
// controls and no bindings, so nothing but the call under test plays a part.
const FormTable empty_form{.name = "Form1", .caption = "Form1", .client = {0, 0, 1500, 1500}, .controls = {}};
const Program empty{.name = "services", .form = empty_form, .bindings = {}};

} // namespace

// Qt Test runs each private slot as a test, and runs a slot ending in _data first to supply the
// rows for its namesake. The class has no fields, so no test depends on what another left behind.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void real_to_text_rounds_to_15_digits_in_plain_notation_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 32.0 << "32";
        QTest::newRow("one decimal") << 33.8 << "33.8";
        QTest::newRow("negative") << -148.0 << "-148";
        QTest::newRow("negative fraction") << -0.4 << "-0.4";
        QTest::newRow("negative zero") << -0.0 << "0";
        // The double nearest to -32.4 leaves about -0.3999999999999986 after the addition. Its
        // 15th significant digit, 8, is followed by a 5 and rounds up to 9, so the error stays
        // visible. In the next row the error lies in the 17th digit and disappears.
        QTest::newRow("double rounding shows") << -32.4 + 32 << "-0.399999999999999";
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits kept") << 123456789.012345 << "123456789.012345";
        QTest::newRow("16th digit rounds") << 0.12345678901234567 << "0.123456789012346";
        QTest::newRow("rounds up to a whole") << 99.9999999999999999 << "100";
        QTest::newRow("small, no exponent") << 0.00001 << "0.00001";
        QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    }

    void real_to_text_rounds_to_15_digits_in_plain_notation()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(real_to_text(value, ".")), text);
    }

    void real_to_text_uses_the_locales_decimal_separator()
    {
        StartedForm form(empty);
        QCOMPARE(form.host().real_to_text(33.8), std::string("33.8"));
        // The form is already running when the locale changes, so the host must look up the
        // separator at each call rather than keep the one it started with.
        const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(form.host().real_to_text(33.8), std::string("33,8"));
        QCOMPARE(form.host().real_to_text(-148), std::string("-148"));
    }

    void real_results_that_are_not_finite_fail()
    {
        QVERIFY_THROWS_EXCEPTION(RunTimeError, checked_real(std::numeric_limits<double>::infinity()));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, checked_real(std::nan("")));
        // The conversion to text must refuse such a value by itself, without a prior call to
        // checked_real.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, real_to_text(-std::numeric_limits<double>::infinity(), "."));
        QCOMPARE(checked_real(-0.5), -0.5);
    }

    void int_to_text_is_bare_digits()
    {
        QCOMPARE(int_to_text(0), std::string("0"));
        QCOMPARE(int_to_text(12), std::string("12"));
        QCOMPARE(int_to_text(-1), std::string("-1"));
        QCOMPARE(int_to_text(-32768), std::string("-32768"));
    }

    void sixteen_bit_products_fail_on_overflow()
    {
        QCOMPARE(checked_product(-100, 9), Int16{-900});
        // The lowest 16-bit value is itself a valid result; only what lies beyond it overflows.
        QCOMPARE(checked_product(-32768, 1), Int16{-32768});
        try {
            checked_product(200, 200);
            QFAIL("no overflow");
        } catch (const RunTimeError& error) {
            QCOMPARE(
                QString(error.what()),
                QString("Overflow: 200 * 200 = 40000 does not fit in a 16-bit integer (-32768 to 32767)."));
        }
        // The product is 32768, one more than the highest 16-bit value, although both factors fit.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, checked_product(-32768, -1));
    }

    // The cases no program reaches from its window: an index past the last of several items, and
    // one below -1.
    void a_missing_item_is_counted_as_people_count_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        // Indexes count from 0 and the message from 1: with 5 items the last index is 4, so index
        // 5 is reported as item 6.
        QTest::newRow("one past the last")
            << 5 << "The Faculties list has only 5 items, so there is no item 6 to read.";
        QTest::newRow("far past the last")
            << 40 << "The Faculties list has only 5 items, so there is no item 41 to read.";
        // Adding 1 here would give item -2, which means nothing to a reader, so the message gives
        // no number.
        QTest::newRow("before the first")
            << -3 << "The Faculties list has no item before its first, so there is no item to read.";
    }

    void a_missing_item_is_counted_as_people_count()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        try {
            fail_no_item("Faculties list", "read", index, 5);
        } catch (const RunTimeError& error) {
            QCOMPARE(QString(error.what()), message);
        }
    }

    void text_to_real_reads_numbers_and_refuses_the_rest()
    {
        StartedForm form(empty);
        QCOMPARE(form.host().text_to_real("8"), 8.0f);
        QCOMPARE(form.host().text_to_real("18"), 18.0f);
        QVERIFY_THROWS_EXCEPTION(RunTimeError, form.host().text_to_real("eight"));
        // Empty text is an error too, not zero.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, form.host().text_to_real(""));
    }

    void clock_texts_follow_the_users_regional_format_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // Both rows show the same moment, the fourth day of the third month: the American format
        // puts the month first, without padding, and the German one the day first, padded to two
        // digits.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1:05:09 PM"
                               << "3/4/26";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "13:05:09"
                               << "04.03.26";
    }

    void clock_texts_follow_the_users_regional_format()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, time);
        QFETCH(QString, date);
        const LocaleScope scope(locale);
        StartedForm form(empty, form_host::testing::fixed_clock);
        QCOMPARE(QString::fromStdString(form.host().clock_text(ClockText::Time)), time);
        QCOMPARE(QString::fromStdString(form.host().clock_text(ClockText::Date)), date);
        QCOMPARE(QString::fromStdString(form.host().clock_text(ClockText::DateAndTime)), date + ' ' + time);
    }

    void each_clock_text_is_a_fresh_reading()
    {
        int readings = 0;
        // Each reading is a second later than the one before, starting from the fixed moment
        // itself. The first text therefore matches only if starting the form reads no clock and
        // the call reads it once. The counter is captured by reference and must outlive the form.
        StartedForm form(empty, [&] { return fixed_moment.addSecs(readings++); });
        const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QString::fromStdString(form.host().clock_text(ClockText::Time)), QString("13:05:09"));
        QCOMPARE(QString::fromStdString(form.host().clock_text(ClockText::Time)), QString("13:05:10"));
    }

    // Texts are kept for their second: within it each kind still gives its own text, and a change
    // of the regional format is seen at once.
    void a_clock_text_within_its_second_is_its_kind_in_the_current_format()
    {
        StartedForm form(empty, form_host::testing::fixed_clock);
        const auto text = [&](ClockText which) {
            return QString::fromStdString(form.host().clock_text(which));
        };
        const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(text(ClockText::Time), QString("13:05:09"));
        QCOMPARE(text(ClockText::Date), QString("04.03.26"));
        // Asking for the time again after the date shows that one kind's kept text does not
        // replace another's.
        QCOMPARE(text(ClockText::Time), QString("13:05:09"));
        {
            // The clock has not moved, so a text kept by its second alone would still come out in
            // the German format here.
            const LocaleScope american(QLocale(QLocale::English, QLocale::UnitedStates));
            QCOMPARE(text(ClockText::Time), QString("1:05:09 PM"));
            QCOMPARE(text(ClockText::DateAndTime), QString("3/4/26 1:05:09 PM"));
        }
        // The inner scope has ended and the German format is back, so the American text just made
        // for this same kind and second must not be returned.
        QCOMPARE(text(ClockText::DateAndTime), QString("04.03.26 13:05:09"));
        QCOMPARE(text(ClockText::Date), QString("04.03.26"));
    }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
