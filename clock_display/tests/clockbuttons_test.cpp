// SPDX-License-Identifier: MIT
#include "clock_display/clockbuttons.h"
#include "clock_testing.h"
#include "form_host/run_time_error.h"

#include <QTest>

using namespace clock_testing;
using form_host::testing::click;

// Checks the button edition of the clock by clicking its controls and reading the two labels. A
// hand-set clock supplies the moment, so the expected texts are exact. The tests fill the labels
// or move the clock on between clicks, which shows that a label changes only when its own Show
// button is clicked and that its rule finds a match.
class ClockButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts are those of the C locale, so the default is set before any form is
    // started.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void starts_with_empty_labels_nothing_chosen_and_no_timers()
    {
        StartedForm clock(clockbuttons::program);
        QCOMPARE(clock.window().windowTitle(), QString("Time/Date Display"));
        QCOMPARE(caption(clock, "LblG1"), QString());
        QCOMPARE(caption(clock, "LblG2"), QString());
        for (const char* option : {"OptTime", "OptDate", "OptBoth"})
            QCOMPARE(clock.host().get<form_host::OptionButton>(option).value(), form_host::truth_false);
        for (const char* box : {"ChkTime", "ChkDate"})
            QCOMPARE(clock.host().get<form_host::CheckBox>(box).value(), form_host::check_unchecked);
        // Tab numbers 0 to 3 belong to the labels and frames, which are no tab stops, so the focus
        // starts on number 4, CmdShowG1.
        QCOMPARE(QApplication::focusWidget(), &clock.widget("CmdShowG1"));
        // This edition passes no rows of its own to clock_form, so the form has no TmrG1 and
        // looking it up throws.
        QVERIFY_THROWS_EXCEPTION(form_host::RunTimeError, clock.host().get<form_host::Timer>("TmrG1"));
    }

    // LblG2 is given a text first, so that "left as it is" and "emptied" differ.
    void show_g1_writes_the_text_of_the_selected_option_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        // With no option selected none of the three tests in ShowG1 matches, so the earlier text
        // stays.
        QTest::newRow("none selected") << QString() << "earlier";
        QTest::newRow("Time") << "OptTime" << time_text;
        QTest::newRow("Date") << "OptDate" << date_text;
        QTest::newRow("Both") << "OptBoth" << both_text;
    }

    void show_g1_writes_the_text_of_the_selected_option()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        // The clock is declared before the form that reads it, so it is destroyed after it.
        ManualClock time;
        StartedForm clock(clockbuttons::program, time.reading());
        clock.host().get<form_host::Label>("LblG1").set_caption("earlier");
        clock.host().get<form_host::Label>("LblG2").set_caption("other");
        if (!option.isEmpty())
            click(clock.widget(option.toStdString()));

        click(clock.widget("CmdShowG1"));

        QCOMPARE(caption(clock, "LblG1"), shown);
        QCOMPARE(caption(clock, "LblG2"), QString("other"));
    }

    void show_g2_writes_the_text_of_the_checked_boxes_data()
    {
        QTest::addColumn<short>("time_box");
        QTest::addColumn<short>("date_box");
        QTest::addColumn<QString>("shown");
        // Two unchecked boxes are a match of their own and empty the label, unlike the greyed rows
        // below.
        QTest::newRow("neither") << short{0} << short{0} << "";
        QTest::newRow("Time") << short{1} << short{0} << time_text;
        QTest::newRow("Date") << short{0} << short{1} << date_text;
        QTest::newRow("both") << short{1} << short{1} << both_text;
        // 2 is the greyed value. ShowG2 compares only with checked and unchecked, so one greyed
        // box is enough to rule out all four pairs, whatever the other box holds.
        QTest::newRow("Time greyed, Date unchecked") << short{2} << short{0} << "earlier";
        QTest::newRow("Time greyed, Date checked") << short{2} << short{1} << "earlier";
        QTest::newRow("Time unchecked, Date greyed") << short{0} << short{2} << "earlier";
        QTest::newRow("Time checked, Date greyed") << short{1} << short{2} << "earlier";
        QTest::newRow("both greyed") << short{2} << short{2} << "earlier";
    }

    void show_g2_writes_the_text_of_the_checked_boxes()
    {
        QFETCH(short, time_box);
        QFETCH(short, date_box);
        QFETCH(QString, shown);
        ManualClock time;
        StartedForm clock(clockbuttons::program, time.reading());
        clock.host().get<form_host::Label>("LblG1").set_caption("other");
        clock.host().get<form_host::Label>("LblG2").set_caption("earlier");
        set_box(clock, "ChkTime", time_box);
        set_box(clock, "ChkDate", date_box);

        click(clock.widget("CmdShowG2"));

        QCOMPARE(caption(clock, "LblG2"), shown);
        QCOMPARE(caption(clock, "LblG1"), QString("other"));
    }

    void a_label_keeps_the_reading_of_its_last_click()
    {
        ManualClock time;
        StartedForm clock(clockbuttons::program, time.reading());
        click(clock.widget("OptTime"));
        click(clock.widget("ChkDate"));
        click(clock.widget("CmdShowG1"));
        click(clock.widget("CmdShowG2"));
        QCOMPARE(caption(clock, "LblG1"), time_text);
        QCOMPARE(caption(clock, "LblG2"), date_text);

        // Seven seconds on, the time is 13:05:16. Handling the pending events gives anything that
        // might rewrite a label its chance before the labels are compared.
        time.now = fixed_moment.addSecs(7);
        QCoreApplication::processEvents();
        // New choices alone write nothing; they take effect at the next click on a Show button.
        click(clock.widget("OptBoth"));
        click(clock.widget("ChkTime"));
        QCOMPARE(caption(clock, "LblG1"), time_text);
        QCOMPARE(caption(clock, "LblG2"), date_text);

        // Only G1 is refreshed here, so LblG2 still shows the bare date although both its boxes
        // are now checked.
        click(clock.widget("CmdShowG1"));
        QCOMPARE(caption(clock, "LblG1"), date_text + " 13:05:16");
        QCOMPARE(caption(clock, "LblG2"), date_text);
        click(clock.widget("CmdShowG2"));
        QCOMPARE(caption(clock, "LblG2"), date_text + " 13:05:16");
    }
};

QTEST_MAIN(ClockButtonsTest)
#include "clockbuttons_test.moc"
