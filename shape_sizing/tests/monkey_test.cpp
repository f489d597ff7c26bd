// SPDX-License-Identifier: MIT
#include "form_host/testing/invariants.h"
#include "form_host/testing/kit.h"
#include "shape_sizing/shapesizer.h"

#include <QScrollBar>
#include <QTest>
#include <array>

using namespace form_host;
using namespace form_host::testing;

namespace {

// Checks the shapesizer form after each event of a monkey run. Both dimensions go through the same
// test, driven by a table that pairs a bar with its label and with the getter of the side it sets.
// What is right depends on history as well as on the bar's value, so started must run before
// after: it clears the flags and connects the signals that set them.
struct Dimension
{
    const char* bar;
    const char* label;
    // A pointer to a const getter of Shape, so that one loop can read the width and the height.
    Twips (Shape::*size)() const;
};

const std::array dimensions{Dimension{"HsbWidth", "LblWidth", &Shape::width},
                            Dimension{"VsbHeight", "LblHeight", &Shape::height}};

// A bar that has changed since the start gives its dimension its value and its label the value's
// digits; one that has not stands at 0 and leaves its dimension at the stored 1995 and its label
// empty. The rectangle is drawn at its stored corner at its size.
class ShapeSizerCheck final : public MonkeyCheck
{
public:
    void started(Host& host) override
    {
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
            m_changed[d] = false;
            auto* bar = qobject_cast<QScrollBar*>(control_widget(host, dimensions[d].bar));
            // The bar is also the context object, so the connection goes when the bar does. The
            // lambda writes to this check, which must therefore stay in place for as long as the
            // bar can signal.
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, d] { m_changed[d] = true; });
        }
    }

    QString after(Host& host, const MonkeyEvent& event) override
    {
        if (!event.boxes.empty())
            return QStringLiteral("a box that says '%1'").arg(event.boxes.front().text);
        const Shape& rectangle = host.get<Shape>("ShpRect");
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
            const Dimension& dimension = dimensions[d];
            const int value = host.get<ScrollBar>(dimension.bar).value();
            const Twips size = (rectangle.*dimension.size)();
            const QString caption = from_text(host.get<Label>(dimension.label).caption());
            // The flag tells apart two states with the bar at 0. Untouched, the size is 1995 and
            // the label empty; moved to 10 and back, the size is 0 and the label says 0.
            const bool agrees = m_changed[d]
                                    ? size == static_cast<Twips>(value) && caption == QString::number(value)
                                    : value == 0 && size == 1995 && caption.isEmpty();
            if (!agrees)
                return QStringLiteral("%1 %2 at %3, the size is %4 and %5 shows '%6'")
                    .arg(dimension.bar, m_changed[d] ? "changed" : "unchanged")
                    .arg(value)
                    .arg(size)
                    .arg(dimension.label, caption);
        }
        const QRect drawn = control_widget(host, "ShpRect")->geometry();
        // At the stored corner, 840 and 240 twips.
        const QRect expected(56, 16, to_pixels(rectangle.width()), to_pixels(rectangle.height()));
        if (drawn != expected)
            return QStringLiteral("the rectangle is drawn at %1,%2 %3x%4")
                .arg(drawn.x())
                .arg(drawn.y())
                .arg(drawn.width())
                .arg(drawn.height());
        // An empty string means that no rule was broken; the returns above describe the first one
        // that was.
        return {};
    }

private:
    // Once set, a flag stays set until started runs again, even if its bar goes back to 0.
    std::array<bool, dimensions.size()> m_changed{};
};

} // namespace

class ShapeSizerMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void keeps_its_invariants()
    {
        expect_invariants_kept(shapesizer::program, [] { return ShapeSizerCheck(); });
    }
};

QTEST_MAIN(ShapeSizerMonkeyTest)
#include "monkey_test.moc"
