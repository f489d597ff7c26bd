#include "bouncing_circle/bouncingcircle.h"
#include "form_host/testing/monkey.h"

#include <QTest>
#include <cmath>

using namespace form_host;
using namespace form_host::testing;

namespace {

// The circle stands where the tick rule puts it, run on a model of its own: on a tick of TmrMove one
// step at the bar's speed or a turn, after any other event where it was. It is drawn where it stands.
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
        if (event.ticked == "TmrMove")
            tick(circle.width(), host.get<ScrollBar>("HsbSpeed").value(), host.width());
        const bool moving_right = host.vars<bouncingcircle::Vars>().moving_right == truth_true;
        if (circle.left() != m_left || moving_right != m_moving_right)
            return QStringLiteral("the circle is at %1 moving %2, where the rule puts it at %3 moving %4")
                .arg(circle.left())
                .arg(moving_right ? "right" : "left")
                .arg(m_left)
                .arg(m_moving_right ? "right" : "left");
        const int drawn = control_widget(host, "ShpCirc")->x();
        if (drawn != std::lround(m_left / twips_per_pixel))
            return QStringLiteral("the circle at %1 twips is drawn at %2 pixels").arg(m_left).arg(drawn);
        return {};
    }

private:
    // Sums in double, each rounded once to single precision; both bounds inclusive.
    void tick(double width, double speed, double bound)
    {
        const double x = m_left;
        if (m_moving_right && static_cast<Twips>(width + x + speed) <= bound)
            m_left = static_cast<Twips>(x + speed);
        else if (!m_moving_right && static_cast<Twips>(x - speed) >= 0)
            m_left = static_cast<Twips>(x - speed);
        else
            m_moving_right = !m_moving_right;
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
        for (const std::uint64_t seed : monkey_seeds({1, 2})) {
            BouncingCircleCheck check;
            const MonkeyRun run = run_monkey(bouncingcircle::program, seed, monkey_events(20000), check);
            QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        }
    }
};

QTEST_MAIN(BouncingCircleMonkeyTest)
#include "monkey_test.moc"
