// SPDX-License-Identifier: MIT
#include "clock_display/clockbuttons.h"
#include "clock_display/clocktimers.h"
#include "form_host/testing/invariants.h"

#include <QAbstractButton>
#include <QLocale>
#include <QTest>
#include <array>
#include <optional>
#include <vector>

using namespace form_host;
using namespace form_host::testing;

namespace {

// What a run of a group's rule writes into its label, for the state of the group's controls.
enum class Writes { Nothing, Empty, Time, Date, Both };

struct OptionWrites
{
    const char* option;
    Writes writes;
};

// G1 by the option of Frame1 that is on; with none on, nothing.
const std::array g1_table{OptionWrites{"OptTime", Writes::Time}, OptionWrites{"OptDate", Writes::Date},
                          OptionWrites{"OptBoth", Writes::Both}};

// G2 by the values of ChkTime (rows) and ChkDate (columns): unchecked, checked, greyed.
// clang-format off
constexpr Writes g2_table[3][3] = {
    {Writes::Empty,   Writes::Date,    Writes::Nothing},
    {Writes::Time,    Writes::Both,    Writes::Nothing},
    {Writes::Nothing, Writes::Nothing, Writes::Nothing},
};
// clang-format on

// The options of one frame exclude each other: two of them on is a state no user can reach.
std::optional<Writes> g1_writes(Host& host)
{
    std::vector<Writes> on;
    for (const OptionWrites& row : g1_table)
        if (host.get<OptionButton>(row.option).value() == truth_true)
            on.push_back(row.writes);
    if (on.size() > 1)
        return std::nullopt;
    return on.empty() ? Writes::Nothing : on.front();
}

std::optional<Writes> g2_writes(Host& host)
{
    const CheckValue time = host.get<CheckBox>("ChkTime").value();
    const CheckValue date = host.get<CheckBox>("ChkDate").value();
    const auto in_range = [](CheckValue value) { return value >= 0 && value < 3; };
    if (!in_range(time) || !in_range(date))
        return std::nullopt;
    return g2_table[time][date];
}

struct Group
{
    const char* label;
    const char* show;
    std::string_view timer;                 // the timer edition's
    std::optional<Writes> (*writes)(Host&); // none: the controls are in a state no user can reach
};

const std::array groups{Group{"LblG1", "CmdShowG1", "TmrG1", g1_writes},
                        Group{"LblG2", "CmdShowG2", "TmrG2", g2_writes}};

// The C locale's texts, which the test sets; its date form is the one of the Qt it runs on.
const QString time_format = "HH:mm:ss";
const QString date_format = QLocale::c().dateFormat(QLocale::ShortFormat);

enum class Edition { Timers, Buttons };

// A label changes only when its group's rule runs: in the timer edition on a tick of the group's
// timer once its Show button was clicked, in the button edition on a click of Show. Each run writes
// what the group's controls choose, from a fresh reading of the clock, which advances a second per
// reading: a text with the time differs from the last, dates never go back, date-and-time texts
// always go forward.
class ClockCheck final : public MonkeyCheck
{
public:
    explicit ClockCheck(Edition edition) : m_edition(edition) {}

    void started(Host& host) override
    {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            m_shown[g] = "";
            m_clicked[g] = false;
            m_clicks[g] = 0;
            auto* show = qobject_cast<QAbstractButton*>(control_widget(host, groups[g].show));
            QObject::connect(show, &QAbstractButton::clicked, show, [this, g] { ++m_clicks[g]; });
        }
    }

    QString after(Host& host, const MonkeyEvent& event) override
    {
        if (!event.boxes.empty())
            return QStringLiteral("a box that says '%1'").arg(event.boxes.front().text);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            const bool clicked = std::exchange(m_clicks[g], 0) > 0;
            const bool runs =
                m_edition == Edition::Buttons ? clicked : event.ticked == group.timer && m_clicked[g];
            m_clicked[g] = m_clicked[g] || clicked;
            const QString before =
                std::exchange(m_shown[g], from_text(host.get<Label>(group.label).caption()));
            const std::optional<Writes> writes = group.writes(host);
            if (!writes)
                return QStringLiteral("the controls of %1's group are in a state no user can reach")
                    .arg(group.label);
            const QString broken =
                runs ? written(*writes, before, m_shown[g])
                     : (m_shown[g] == before ? QString() : QStringLiteral("its rule did not run"));
            if (!broken.isEmpty())
                return QStringLiteral("%1 went from '%2' to '%3': %4")
                    .arg(group.label, before, m_shown[g], broken);
        }
        return {};
    }

private:
    // Empty when the text is what a run of the rule writes over the text before.
    QString written(Writes writes, const QString& before, const QString& text)
    {
        switch (writes) {
        case Writes::Nothing:
            return text == before ? QString() : QStringLiteral("no choice, yet it changed");
        case Writes::Empty:
            return text.isEmpty() ? QString() : QStringLiteral("both boxes unchecked, yet not empty");
        case Writes::Time:
            if (!QTime::fromString(text, time_format).isValid())
                return QStringLiteral("not a time");
            return text != before ? QString() : QStringLiteral("the clock was not read afresh");
        case Writes::Date: {
            const QDate date = QDate::fromString(text, date_format);
            if (!date.isValid())
                return QStringLiteral("not a date");
            return date >= m_latest.date() ? QString() : QStringLiteral("a date before an earlier reading");
        }
        case Writes::Both: {
            const QDateTime moment = QDateTime::fromString(text, date_format + ' ' + time_format);
            if (!moment.isValid())
                return QStringLiteral("not a date and time");
            if (moment <= m_latest)
                return QStringLiteral("not after an earlier reading");
            m_latest = moment;
            return {};
        }
        }
        return {};
    }

    Edition m_edition;
    std::array<QString, groups.size()> m_shown;
    std::array<bool, groups.size()> m_clicked{};        // Show clicked since the start
    std::array<int, groups.size()> m_clicks{};          // Show clicks during the event
    QDateTime m_latest{QDate(2000, 1, 1), QTime(0, 0)}; // the run's clock reads later
};

} // namespace

Q_DECLARE_METATYPE(Edition)

class ClockMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void both_editions_keep_their_invariants_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<Edition>("edition");
        QTest::newRow("clocktimers") << &clocktimers::program << Edition::Timers;
        QTest::newRow("clockbuttons") << &clockbuttons::program << Edition::Buttons;
    }

    void both_editions_keep_their_invariants()
    {
        QFETCH(const Program*, program);
        QFETCH(Edition, edition);
        expect_invariants_kept(*program, [&] { return ClockCheck(edition); });
    }
};

QTEST_MAIN(ClockMonkeyTest)
#include "monkey_test.moc"
