// SPDX-License-Identifier: MIT
#include "clock_display/clocktimers.h"
#include "clock_testing.h"
#include "form_host/testing/soak.h"

#include <QTest>

using namespace clock_testing;
using namespace form_host;
using namespace form_host::testing;

class ClockTimersSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Both timers read the clock on each of their ticks, so it advances 50 ms a reading: an hour.
    void an_hour_of_both_timers_keeps_the_heap_flat_and_the_labels_current()
    {
        QDateTime now = fixed_moment;
        StartedForm clock(
            clocktimers::program, [&now] { return now = now.addMSecs(50); }, Ticks::Delivered);
        click(clock.widget("OptTime"));
        set_box(clock, "ChkTime", check_checked);
        set_box(clock, "ChkDate", check_checked);
        click(clock.widget("CmdShowG1"));
        click(clock.widget("CmdShowG2"));

        const Soak run = soak(clock.services(), {"TmrG1", "TmrG2"}, 36000);

        QVERIFY2(heap_kept_within_bound("clocktimers", run), "the heap grew past its bound");
        QCOMPARE(caption(clock, "LblG1"), QString("14:05:08")); // 50 ms before the last reading
        QCOMPARE(caption(clock, "LblG2"), date_text + " 14:05:09");
    }
};

QTEST_MAIN(ClockTimersSoakTest)
#include "soak_test.moc"
