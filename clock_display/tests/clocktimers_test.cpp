// SPDX-License-Identifier: MIT
#include "clock_display/clocktimers.h"
#include "clock_testing.h"

#include <QTest>

using namespace clock_testing;
using form_host::check_checked;
using form_host::check_greyed;
using form_host::check_unchecked;
using form_host::truth_false;
using form_host::truth_true;
using form_host::testing::click;

namespace {

// Drives the timer edition through its widgets and checks when each label is rewritten. All tests
// but the last start the form with Ticks::Delivered, so a label can change only where the test
// delivers a tick, and the clock stands still until the test moves it. The last one lets the real
// timer run and counts the clock's readings instead.
form_host::Truth enabled(StartedForm& clock, const char* timer)
{
    return clock.host().get<form_host::Timer>(timer).enabled();
}

void tick_both(StartedForm& clock)
{
    clock.services().deliver_tick("TmrG1");
    clock.services().deliver_tick("TmrG2");
}

} // namespace

class ClockTimersTest : public QObject
{
    Q_OBJECT

private slots:
    // Date and time texts depend on the default locale, so it is fixed before the first form
    // starts.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void both_timers_start_stopped_and_the_labels_stay_empty()
    {
        ManualClock time;
        StartedForm clock(clocktimers::program, time.reading(), form_host::testing::Ticks::Delivered);
        QCOMPARE(clock.window().windowTitle(), QString("Time/Date Display"));
        QCOMPARE(QApplication::focusWidget(), &clock.widget("CmdShowG1"));
        for (const char* timer : {"TmrG1", "TmrG2"}) {
            QCOMPARE(enabled(clock, timer), truth_false);
            QCOMPARE(clock.host().get<form_host::Timer>(timer).interval_ms(), 100);
        }
        // With these choices a run of either rule would write a text, so labels still empty after
        // the ticks show that a stopped timer runs nothing.
        click(clock.widget("OptDate"));
        click(clock.widget("ChkTime"));
        tick_both(clock);
        QCOMPARE(caption(clock, "LblG1"), QString());
        QCOMPARE(caption(clock, "LblG2"), QString());
    }

    void a_show_click_only_starts_its_own_timer()
    {
        ManualClock time;
        StartedForm clock(clocktimers::program, time.reading(), form_host::testing::Ticks::Delivered);
        click(clock.widget("OptTime"));
        click(clock.widget("ChkDate"));
        // A marker: with ChkDate checked, a run of G2's rule would replace it by the date, so its
        // survival shows that the rule did not run.
        clock.host().get<form_host::Label>("LblG2").set_caption("other");

        click(clock.widget("CmdShowG1"));
        QCOMPARE(enabled(clock, "TmrG1"), truth_true);
        QCOMPARE(enabled(clock, "TmrG2"), truth_false);
        QCOMPARE(caption(clock, "LblG1"), QString()); // first written by the first tick
        tick_both(clock);
        QCOMPARE(caption(clock, "LblG1"), time_text);
        QCOMPARE(caption(clock, "LblG2"), QString("other"));

        // A second click neither stops the running timer nor clears the label.
        click(clock.widget("CmdShowG1"));
        QCOMPARE(enabled(clock, "TmrG1"), truth_true);
        QCOMPARE(caption(clock, "LblG1"), time_text);

        click(clock.widget("CmdShowG2"));
        QCOMPARE(caption(clock, "LblG2"), QString("other"));
        tick_both(clock);
        QCOMPARE(caption(clock, "LblG1"), time_text);
        QCOMPARE(caption(clock, "LblG2"), date_text);
    }

    void g1_follows_the_options_and_the_clock_at_each_tick()
    {
        // Declared before the form because the form keeps reading it: the change to time.now
        // further down reaches the next tick.
        ManualClock time;
        StartedForm clock(clocktimers::program, time.reading(), form_host::testing::Ticks::Delivered);
        click(clock.widget("CmdShowG1"));
        clock.services().deliver_tick("TmrG1");
        // The timer runs, but with no option chosen a tick writes nothing.
        QCOMPARE(caption(clock, "LblG1"), QString());

        // OptTime comes again after OptBoth to show that a shorter text fully replaces a longer
        // one.
        const std::pair<const char*, QString> steps[] = {
            {"OptDate", date_text}, {"OptTime", time_text}, {"OptBoth", both_text}, {"OptTime", time_text}};
        for (const auto& [option, shown] : steps) {
            const QString before = caption(clock, "LblG1");
            click(clock.widget(option));
            QCOMPARE(caption(clock, "LblG1"), before); // nothing until the tick
            clock.services().deliver_tick("TmrG1");
            QCOMPARE(caption(clock, "LblG1"), shown);
        }

        time.now = fixed_moment.addSecs(1);
        clock.services().deliver_tick("TmrG1");
        QCOMPARE(caption(clock, "LblG1"), QString("13:05:10"));
    }

    // Each step sets the boxes, then two ticks: the label is rewritten, or left alone, on every one.
    void g2_follows_the_boxes_at_each_tick()
    {
        // A greyed box makes the tick leave the label alone. In the row with ChkTime checked and
        // ChkDate greyed, date_text stays from the row before; counting grey as unchecked would
        // give time_text, as checked both_text.
        struct Step
        {
            form_host::CheckValue time_box, date_box;
            QString shown;
        };
        // clang-format off
        const Step steps[] = {
            {check_unchecked, check_unchecked, ""},
            {check_checked,   check_unchecked, time_text},
            {check_checked,   check_checked,   both_text},
            {check_unchecked, check_checked,   date_text},
            {check_greyed,    check_checked,   date_text},
            {check_checked,   check_greyed,    date_text},
            {check_unchecked, check_unchecked, ""},
        };
        // clang-format on
        ManualClock time;
        StartedForm clock(clocktimers::program, time.reading(), form_host::testing::Ticks::Delivered);
        // Makes the first row count: its empty text must be written by a tick, not left from the
        // start.
        clock.host().get<form_host::Label>("LblG2").set_caption("earlier");
        click(clock.widget("CmdShowG2"));
        for (const Step& step : steps) {
            set_box(clock, "ChkTime", step.time_box);
            set_box(clock, "ChkDate", step.date_box);
            for (int tick = 0; tick < 2; ++tick) {
                clock.services().deliver_tick("TmrG2");
                QCOMPARE(caption(clock, "LblG2"), step.shown);
            }
        }
        QCOMPARE(caption(clock, "LblG1"), QString());
    }

    void the_real_timer_rewrites_the_label_by_itself()
    {
        int readings = 0;
        // Each reading is a second later than the last, so the label's text tells which reading it
        // came from.
        StartedForm clock(clocktimers::program, [&] { return fixed_moment.addSecs(readings++); });
        click(clock.widget("OptTime"));
        click(clock.widget("CmdShowG1"));
        QTRY_VERIFY_WITH_TIMEOUT(readings >= 3, 5000);
        // The count is one past the last offset used: after 3 readings the label shows
        // fixed_moment plus 2 seconds, 13:05:11.
        QCOMPARE(caption(clock, "LblG1"), fixed_moment.addSecs(readings - 1).toString("HH:mm:ss"));
    }
};

QTEST_MAIN(ClockTimersTest)
#include "clocktimers_test.moc"
