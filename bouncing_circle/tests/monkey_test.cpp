// SPDX-License-Identifier: MIT
#include "bouncing_circle/bouncingcircle.h"
#include "form_host/testing/invariants.h"
#include "form_host/testing/kit.h"

#include <QTest>
#include <utility>

using namespace form_host;
using namespace form_host::testing;

namespace {

// On a tick of TmrMove the circle either steps by exactly the bar's speed the way it is moving,
// never past the end ahead of it (0 on the left, the form's outer width on the right), or it stands
// and turns, and only where that step would have passed the end; never both. After any other event
// it stands where it was, moving the same way. It is drawn where it stands.
class BouncingCircleCheck final : public MonkeyCheck
{
public:
    void started(Host&) override
    {
        m_left = 120; // as stored, moving right from Load on
        m_moving_right = true;
    }

    QString after(Host& host, const MonkeyEvent& event) override
    {
        if (!event.boxes.empty())
            return QStringLiteral("a box that says '%1'").arg(event.boxes.front().text);
        const Shape& circle = host.get<Shape>("ShpCirc");
        const Twips left_before = std::exchange(m_left, circle.left());
        const bool right_before =
            std::exchange(m_moving_right, host.vars<bouncingcircle::Vars>().moving_right == truth_true);
        const QString broken = event.ticked == "TmrMove"
                                   ? ticked(left_before, right_before, circle.width(),
                                            host.get<ScrollBar>("HsbSpeed").value(), host.width())
                                   : stood(left_before, right_before);
        if (!broken.isEmpty())
            return QStringLiteral("moving %1 at %2 twips, the circle went to %3 moving %4: %5")
                .arg(right_before ? "right" : "left")
                .arg(left_before)
                .arg(m_left)
                .arg(m_moving_right ? "right" : "left")
                .arg(broken);
        const int drawn = control_widget(host, "ShpCirc")->x();
        if (drawn != to_pixels(m_left))
            return QStringLiteral("the circle at %1 twips is drawn at %2 pixels").arg(m_left).arg(drawn);
        return {};
    }

private:
    QString stood(Twips left_before, bool right_before) const
    {
        if (m_left == left_before && m_moving_right == right_before)
            return {};
        return QStringLiteral("it moved or turned without a tick");
    }

    // Empty when the tick did what a tick may, from where the circle stood to where it is now.
    QString ticked(double left_before, bool right_before, double width, double speed, double bound) const
    {
        const double moved = m_left - left_before;
        const double step = right_before ? speed : -speed;
        // The place the step would reach, and whether it passes the end ahead.
        const double reached = left_before + step;
        const bool passes_end = right_before ? reached + width > bound : reached < 0;
        if (m_moving_right != right_before) {
            if (moved != 0)
                return QStringLiteral("it turned and moved");
            return passes_end ? QString() : QStringLiteral("it turned with room for its step");
        }
        if (moved != step)
            return QStringLiteral("it moved by %1 at speed %2").arg(moved).arg(speed);
        return passes_end ? QStringLiteral("its step passed the end") : QString();
    }

    Twips m_left = 0;
    bool m_moving_right = true;
};

} // namespace

class BouncingCircleMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void keeps_its_invariants()
    {
        expect_invariants_kept(bouncingcircle::program, [] { return BouncingCircleCheck(); });
    }
};

QTEST_MAIN(BouncingCircleMonkeyTest)
#include "monkey_test.moc"
