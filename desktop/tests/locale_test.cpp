// SPDX-License-Identifier: MIT
#include "clock_display/clockbuttons.h"
#include "clock_display/clocktimers.h"
#include "form_host/testing/kit.h"
#include "temperature_conversion/tempconvert.h"

#include <QLocale>
#include <QTest>
#include <array>

using namespace form_host;
using namespace form_host::testing;

namespace {

// One moment as one regional format writes it. The combined text is not stored: the test joins the
// two, date first.
struct ClockTexts
{
    const char* time;
    const char* date;
};

// The same readings under each regional format: tempconvert at each of celsius_readings, the clocks
// at fixed_moment and in the evening, whose day is past the 12th and whose hour is past 12.
// eu_ES puts the time zone, which the clock texts leave out, in brackets.
struct Regional
{
    const char* name;
    QLocale locale;
    // In the order of celsius_readings, matched by index, so a reading added there needs a text
    // here in every row and a larger array.
    std::array<const char*, 3> fahrenheit;
    ClockTexts at_fixed_moment;
    ClockTexts in_the_evening;
};

// By C * 9 / 5 + 32 these give 33.8, -0.4 and -148: a fraction, a negative one below 1 that keeps
// its leading zero, and a whole number without a separator.
constexpr std::array celsius_readings{1, -18, -100};
// A 14 cannot be a month, so this date shows the order of day and month plainly, where 3/4/26
// could be read either way.
const QDateTime evening(QDate(2026, 3, 14), QTime(21, 5, 9));

// clang-format off
const Regional regional[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), {"33.8", "-0.4", "-148"},
     {"1:05:09 PM", "3/4/26"}, {"9:05:09 PM", "3/14/26"}},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany),       {"33,8", "-0,4", "-148"},
     {"13:05:09", "04.03.26"}, {"21:05:09", "14.03.26"}},
    {"eu_ES", QLocale(QLocale::Basque, QLocale::Spain),         {"33,8", "-0,4", "-148"},
     {"13:05:09", "26/3/4"},   {"21:05:09", "26/3/14"}},
};
// clang-format on

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void tempconvert_writes_the_users_decimal_separator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        // Three formats with three readings each make nine rows.
        for (const Regional& formats : regional)
            for (std::size_t i = 0; i < celsius_readings.size(); ++i)
                QTest::addRow("%s, %d", formats.name, celsius_readings[i])
                    << formats.locale << celsius_readings[i] << formats.fahrenheit[i];
    }

    void tempconvert_writes_the_users_decimal_separator()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, celsius);
        QFETCH(QString, fahrenheit);
        // Set before the form opens and, being declared first, undone only after the form is gone.
        const LocaleScope scope(locale);
        StartedForm form(tempconvert::program);
        form.host().get<ScrollBar>("VsbTempC").set_value(static_cast<Int16>(celsius));
        // Celsius is a whole number, so its text is the same in each of these formats.
        QCOMPARE(caption(form, "LblTempC"), QString::number(celsius));
        QCOMPARE(caption(form, "LblTempF"), fahrenheit);
    }

    void clocks_write_the_users_date_and_time_forms_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // Two programs, three formats and two moments make twelve rows.
        for (const Program* program : {&clocktimers::program, &clockbuttons::program})
            for (const Regional& formats : regional)
                for (const auto& [when, now, texts] :
                     {std::tuple{"at the fixed moment", fixed_moment, formats.at_fixed_moment},
                      std::tuple{"in the evening", evening, formats.in_the_evening}})
                    QTest::addRow("%s, %s, %s", program->name.data(), formats.name, when)
                        << program << formats.locale << now << texts.time << texts.date;
    }

    void clocks_write_the_users_date_and_time_forms()
    {
        QFETCH(const Program*, program);
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, time);
        QFETCH(QString, date);
        const LocaleScope scope(locale);
        StartedForm form(
            *program, [now] { return now; }, Ticks::Delivered);
        RecordingServices& services = form.services();
        // Pressing the button is enough for clockbuttons. In clocktimers the label is written on a
        // tick, so both timers get one after each press.
        const auto show = [&](const char* button) {
            click(form.widget(button));
            if (program == &clocktimers::program) {
                services.deliver_tick("TmrG1");
                services.deliver_tick("TmrG2");
            }
        };

        // The first group picks one form with option buttons, the second with check boxes, so each
        // label shows a single text at first.
        click(form.widget("OptTime"));
        click(form.widget("ChkDate"));
        show("CmdShowG1");
        show("CmdShowG2");
        QCOMPARE(caption(form, "LblG1"), time);
        QCOMPARE(caption(form, "LblG2"), date);

        // OptBoth replaces OptTime, while ChkTime is added to ChkDate, which stays checked. Both
        // ways must give the same text, such as 14.03.26 21:05:09.
        click(form.widget("OptBoth"));
        click(form.widget("ChkTime"));
        show("CmdShowG1");
        show("CmdShowG2");
        QCOMPARE(caption(form, "LblG1"), date + ' ' + time);
        QCOMPARE(caption(form, "LblG2"), date + ' ' + time);
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
