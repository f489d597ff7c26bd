// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_controls.h"
#include "services.h"

#include <utility>

namespace form_host {
namespace {

// Its ticks come from its services: a QTimer for users, or a test's hand.
class TimerAdapter final : public HostedControl, public Timer
{
public:
    TimerAdapter(const ControlRow& row, Services& services)
        : m_name(row.name), m_interval_ms(row.props.interval_ms.value_or(0)),
          m_ticker(services.ticker(row.name, m_interval_ms, [this] { raise(); }))
    {
        set_enabled(to_truth(row.props.enabled.value_or(true)));
    }

    std::string_view name() const override { return m_name; }
    Control& control() override { return *this; }
    QWidget* widget() override { return nullptr; }

    Truth enabled() const override { return m_enabled; }
    int interval_ms() const override { return m_interval_ms; }

    void set_enabled(Truth enabled) override
    {
        const Truth was = std::exchange(m_enabled, to_truth(enabled != truth_false));
        if (m_enabled == was) // a running timer keeps its count
            return;
        if (m_enabled == truth_false)
            m_ticker->stop();
        else
            m_ticker->start();
    }

private:
    std::string m_name;
    int m_interval_ms;
    Truth m_enabled = truth_false;
    std::unique_ptr<Ticker> m_ticker; // destroyed first: no tick reaches a half-destroyed timer
};

} // namespace

std::unique_ptr<HostedControl> make_timer(const ControlRow& row, QWidget&, Services& services)
{
    return std::make_unique<TimerAdapter>(row, services);
}

} // namespace form_host
