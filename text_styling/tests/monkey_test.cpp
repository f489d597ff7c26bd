// SPDX-License-Identifier: MIT
#include "form_host/testing/invariants.h"
#include "sizes.h"
#include "text_styling/textstyler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <optional>

using namespace form_host;
using namespace form_host::testing;
using textstyler_testing::size_items;

namespace {

// Checks the form's rules while events are played on it, by keeping a small model of what Run
// should have done. started hooks signals that record each Run click and count text changes; after
// then replays the recorded clicks into an expected size and alignment and compares them with the
// real widgets. A non-empty string from after names the broken rule, and an empty one means they
// all hold.
struct Option
{
    const char* name;
    Qt::Alignment alignment;
};
// AlignHCenter rather than AlignCenter, since after compares horizontal bits only and a vertical
// bit here would never match.
const std::array options{Option{"OptLeft", Qt::AlignLeft}, Option{"OptCenter", Qt::AlignHCenter},
                         Option{"OptRight", Qt::AlignRight}};

// What Run saw when it was clicked.
struct Run
{
    int picked;                             // -1: no item
    std::optional<Qt::Alignment> alignment; // none: no option chosen
};

// The list holds the seven sizes, and a picked item is the one the field shows. TxtOutput stays
// bold; its size (12 at start) and alignment (left) change only on Run, to the picked item's size
// or 8, and to the chosen option's alignment or as they were. Its text changes only by the user's
// editing.
class TextStylerCheck final : public MonkeyCheck
{
public:
    void started(Host& host) override
    {
        m_points = 12;
        m_alignment = Qt::AlignLeft;
        m_runs.clear();
        m_changes = m_edits = 0;
        auto* output = qobject_cast<QLineEdit*>(control_widget(host, "TxtOutput"));
        auto* sizes = qobject_cast<QComboBox*>(control_widget(host, "CmbSize"));
        std::array<QAbstractButton*, options.size()> buttons{};
        for (std::size_t o = 0; o < options.size(); ++o)
            buttons[o] = qobject_cast<QAbstractButton*>(control_widget(host, options[o].name));
        auto* run = qobject_cast<QAbstractButton*>(control_widget(host, "CmdRun"));
        // Records the choices at the moment of the click, because later input in the same event
        // could change them. CmdRun_Click changes neither the list nor the options, so the record
        // is the same whichever slot runs first. The lambda holds this, so the check must outlive
        // the button's clicks.
        QObject::connect(run, &QAbstractButton::clicked, run, [this, sizes, buttons] {
            Run seen{sizes->currentIndex(), {}};
            for (std::size_t o = 0; o < options.size(); ++o)
                if (buttons[o]->isChecked())
                    seen.alignment = options[o].alignment;
            m_runs.push_back(seen);
        });
        QObject::connect(output, &QLineEdit::textChanged, output, [this] { ++m_changes; });
        QObject::connect(output, &QLineEdit::textEdited, output, [this] { ++m_edits; });
    }

    QString after(Host& host, const MonkeyEvent& event) override
    {
        if (!event.boxes.empty())
            return QStringLiteral("a box that says '%1'").arg(event.boxes.front().text);
        const auto& sizes = *qobject_cast<QComboBox*>(control_widget(host, "CmbSize"));
        const QStringList items = items_of(sizes);
        if (items != size_items)
            return QStringLiteral("the list holds %1").arg(items.join(','));
        // With no item picked the field may hold any text, such as the "6" at start or something
        // typed, so only a real index is compared.
        if (sizes.currentIndex() >= 0 && sizes.currentText() != sizes.itemText(sizes.currentIndex()))
            return QStringLiteral("item %1 is picked while the field shows '%2'")
                .arg(sizes.currentIndex())
                .arg(sizes.currentText());

        // Taking the list out empties it, so each click counts once. The clicks are replayed in
        // order because a Run without an option keeps the alignment of the one before. Picked 3
        // gives "12" and so 12 points; picked -1 gives 8.
        for (const Run& run : std::exchange(m_runs, {})) {
            m_points = run.picked < 0 ? 8 : size_items.at(run.picked).toDouble();
            m_alignment = run.alignment.value_or(m_alignment);
        }
        const auto& output = *qobject_cast<QLineEdit*>(control_widget(host, "TxtOutput"));
        if (output.font().pointSizeF() != m_points || !output.font().bold())
            return QStringLiteral("the text is %1 points%2, not %3 bold")
                .arg(output.font().pointSizeF())
                .arg(output.font().bold() ? " bold" : "")
                .arg(m_points);
        // The mask drops the vertical bits, which a line edit also carries and the model doesn't
        // track.
        if ((output.alignment() & Qt::AlignHorizontal_Mask) != m_alignment)
            return QStringLiteral("the text is aligned %1, not %2")
                .arg(static_cast<int>(output.alignment() & Qt::AlignHorizontal_Mask))
                .arg(static_cast<int>(m_alignment));
        // textChanged fires on every change, textEdited only on the user's. A typed letter counts
        // 1 and 1, a setText by the program 1 and 0. Both counters are zeroed here for the next
        // event.
        if (std::exchange(m_changes, 0) != std::exchange(m_edits, 0))
            return QStringLiteral("the text became '%1' without the user's editing").arg(output.text());
        return {};
    }

private:
    qreal m_points = 12;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    std::vector<Run> m_runs;
    int m_changes = 0; // of TxtOutput's text during the event
    int m_edits = 0;   // the changes the user made
};

} // namespace

class TextStylerMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void keeps_its_invariants()
    {
        expect_invariants_kept(textstyler::program, [] { return TextStylerCheck(); });
    }
};

QTEST_MAIN(TextStylerMonkeyTest)
#include "monkey_test.moc"
