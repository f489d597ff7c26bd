// SPDX-License-Identifier: MIT
#include "bouncing_circle/bouncingcircle.h"
#include "form_host/testing/kit.h"

#include <QScrollBar>
#include <QTest>
#include <cmath>

using form_host::to_pixels;
using form_host::Truth;
using form_host::truth_false;
using form_host::truth_true;
using form_host::Twips;
using form_host::twips_per_pixel;
using form_host::testing::click_scroll_bar;
using form_host::testing::StartedForm;
using form_host::testing::Ticks;

namespace {

// Drives the circle's timer handler with ticks delivered by hand and checks where the circle
// stands and which way it is moving. The small helpers reach the shape, the direction variable and
// the timer, while set_form_width and turn_left bring a started form to the state a case needs.
// Each test starts its own form, so nothing carries over to the next. Only the last test leaves
// the ticking to the running timer.
form_host::Shape& circle(StartedForm& form)
{
    return form.host().get<form_host::Shape>("ShpCirc");
}

Truth moving_right(StartedForm& form)
{
    return form.host().vars<bouncingcircle::Vars>().moving_right;
}

void tick(StartedForm& form)
{
    form.services().deliver_tick("TmrMove");
}

// Resizes the window so that its outer width, frame included, is that many twips.
void set_form_width(StartedForm& form, Twips twips)
{
    QWidget& window = form.window();
    const int frame = window.frameGeometry().width() - window.width();
    // resize takes the width without the frame, while the handler's bound includes it. The cast
    // drops any fraction of a pixel, so twips has to be a whole number of pixels for the
    // comparison below to hold.
    window.resize(static_cast<int>(twips / twips_per_pixel) - frame, window.height());
    QCOMPARE(form.host().width(), twips);
}

// Puts the circle past the right bound so that the next tick turns it to the left.
void turn_left(StartedForm& form)
{
    // With its left edge on the bound, the circle's right edge lies a full width past it, so no
    // step right fits and the tick only flips the direction. The circle stays out there, so a
    // caller places it afterwards.
    circle(form).set_left(form.host().width());
    tick(form);
    QCOMPARE(moving_right(form), truth_false);
}

} // namespace

class BouncingCircleTest : public QObject
{
    Q_OBJECT

private slots:
    void stands_at_120_moving_right_until_the_speed_is_raised()
    {
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        QCOMPARE(form.window().windowTitle(), QString("Form1"));
        QCOMPARE(QApplication::focusWidget(), &form.widget("HsbSpeed"));
        QCOMPARE(form.host().get<form_host::Timer>("TmrMove").enabled(), truth_true);
        QCOMPARE(form.host().get<form_host::Timer>("TmrMove").interval_ms(), 100);
        QCOMPARE(moving_right(form), truth_true);
        // With the bar at 0 each tick takes a step right of 0 twips, which fits, so neither place
        // nor direction changes.
        for (int i = 0; i < 5; ++i)
            tick(form);
        QCOMPARE(circle(form).left(), 120.0f);
        QCOMPARE(moving_right(form), truth_true);
    }

    // Each case sets the form's width, the circle's width and place, the direction and the speed,
    // then delivers one tick.
    void one_tick_steps_or_turns_data()
    {
        QTest::addColumn<Twips>("form_width");
        QTest::addColumn<Twips>("width");
        QTest::addColumn<short>("direction");
        QTest::addColumn<Twips>("left");
        QTest::addColumn<short>("speed");
        QTest::addColumn<Twips>("left_after");
        QTest::addColumn<short>("direction_after");
        const short right = truth_true, left = truth_false;
        // clang-format off
        QTest::newRow("steps right")                       << 4680.f <<  405.f << right <<  120.f << short{10} <<  130.f << right;
        // 405 + 4265 + 10 is exactly 4680, and landing on the bound still fits; in the next row
        // the sum is 4681.
        QTest::newRow("right edge lands on the bound")     << 4680.f <<  405.f << right << 4265.f << short{10} << 4275.f << right;
        QTest::newRow("right edge one twip past: turns")   << 4680.f <<  405.f << right << 4266.f << short{10} << 4266.f << left;
        QTest::newRow("speed raised near the bound")       << 4680.f <<  405.f << right << 4200.f << short{100} << 4200.f << left;
        QTest::newRow("speed 0 stands, keeps right")       << 4680.f <<  405.f << right << 4275.f << short{0} << 4275.f << right;
        QTest::newRow("window narrowed past the circle")   << 3000.f <<  405.f << right << 2800.f << short{10} << 2800.f << left;
        // In double the right edge would reach about 4680.0001, past the bound. Single-precision
        // values near 4680 lie about 0.0005 apart, so the sum rounds to 4680 and the step is
        // taken.
        QTest::newRow("sum rounded to single, then fits")  << 4680.f << 4580.f << right << 0.0001f << short{100} << 100.0001f << right;
        QTest::newRow("steps left")                        << 4680.f <<  405.f << left  <<  500.f << short{10} <<  490.f << left;
        QTest::newRow("left edge lands on 0")              << 4680.f <<  405.f << left  <<   10.f << short{10} <<    0.f << left;
        QTest::newRow("left edge one twip below 0: turns") << 4680.f <<  405.f << left  <<    9.f << short{10} <<    9.f << right;
        QTest::newRow("turns at 20 at speed 50")           << 4680.f <<  405.f << left  <<   20.f << short{50} <<   20.f << right;
        QTest::newRow("speed 0 stands, keeps left")        << 4680.f <<  405.f << left  <<    0.f << short{0} <<    0.f << left;
        // A tick that turns does not also try the other way: 4600 + 50 + 100 passes 4680 and 50 -
        // 100 falls below 0, yet this row and the next flip just once.
        QTest::newRow("neither step fits, moving right")   << 4680.f << 4600.f << right <<   50.f << short{100} <<  50.f << left;
        QTest::newRow("neither step fits, moving left")    << 4680.f << 4600.f << left  <<   50.f << short{100} <<  50.f << right;
        // clang-format on
    }

    void one_tick_steps_or_turns()
    {
        QFETCH(Twips, form_width);
        QFETCH(Twips, width);
        QFETCH(short, direction);
        QFETCH(Twips, left);
        QFETCH(short, speed);
        QFETCH(Twips, left_after);
        QFETCH(short, direction_after);
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        set_form_width(form, form_width);
        circle(form).set_width(width);
        // Load leaves the circle moving right, so only the left-moving cases need a turn. It has
        // to come before set_left, because turn_left moves the circle to the bound.
        if (direction == truth_false)
            turn_left(form);
        circle(form).set_left(left);
        form.widget<QScrollBar>("HsbSpeed").setValue(speed);

        tick(form);

        QCOMPARE(circle(form).left(), left_after);
        QCOMPARE(moving_right(form), direction_after);
        QCOMPARE(form.widget("ShpCirc").x(), to_pixels(left_after));
    }

    void the_bar_sets_the_speed_of_the_next_tick()
    {
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        auto& bar = form.widget<QScrollBar>("HsbSpeed");
        // The speed carries over from row to row, 1, then 11, then 10, and so does the place: 120
        // + 1 = 121, + 11 = 132, + 10 = 142.
        const std::pair<QStyle::SubControl, Twips> steps[] = {
            {QStyle::SC_ScrollBarAddLine, 121}, // an arrow: 1 twip a tick
            {QStyle::SC_ScrollBarAddPage, 132}, // the trough: 10 more
            {QStyle::SC_ScrollBarSubLine, 142},
        };
        for (const auto& [part, left] : steps) {
            click_scroll_bar(bar, part);
            tick(form);
            QCOMPARE(circle(form).left(), left);
        }
    }

    // At speed 100 from 120 in a 4680-twip form the circle turns where its next step no longer
    // fits: at 4220 (right edge 4625) and at 20, standing still for one tick at each.
    void crosses_back_and_forth_turning_where_the_next_step_no_longer_fits()
    {
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        set_form_width(form, 4680);
        auto& bar = form.widget<QScrollBar>("HsbSpeed");
        for (int i = 0; i < 10; ++i)
            click_scroll_bar(bar, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar.value(), 100);

        std::vector<std::pair<int, Twips>> turns;
        Twips before = circle(form).left();
        for (int t = 1; t <= 200; ++t) {
            tick(form);
            const Twips now = circle(form).left();
            if (now == before)
                turns.emplace_back(t, now);
            else
                QCOMPARE(std::abs(now - before), 100.0f);
            before = now;
        }
        // 41 steps lead from 120 to 4220 and tick 42 turns. Each later crossing is 42 steps
        // between 4220 and 20 plus the turning tick, so the entries lie 43 ticks apart.
        const std::vector<std::pair<int, Twips>> expected{{42, 4220}, {85, 20}, {128, 4220}, {171, 20}};
        QCOMPARE(turns, expected);
    }

    void the_real_timer_moves_the_circle_by_itself()
    {
        StartedForm form(bouncingcircle::program);
        click_scroll_bar(form.widget<QScrollBar>("HsbSpeed"), QStyle::SC_ScrollBarAddPage);
        // One click in the trough sets speed 10, so two ticks reach 140; the long timeout only
        // allows for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(circle(form).left() >= 140, 5000);
        QCOMPARE(form.widget("ShpCirc").x(), to_pixels(circle(form).left()));
    }
};

QTEST_MAIN(BouncingCircleTest)
#include "bouncingcircle_test.moc"
