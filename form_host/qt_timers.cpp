#include "qt_controls.h"

#include <QTimer>

namespace form_host {
namespace {

class TimerAdapter final : public HostedControl, public Timer
{
public:
    TimerAdapter(const ControlRow& row, Ticks ticks) : m_name(row.name), m_real(ticks == Ticks::FromTimers)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(row.props.interval_ms.value_or(0));
        set_enabled(to_truth(row.props.enabled.value_or(true)));
    }

    std::string_view name() const override { return m_name; }
    Control& control() override { return *this; }
    QWidget* widget() override { return nullptr; }

    Truth enabled() const override { return m_enabled; }
    int interval_ms() const override { return m_timer.interval(); }

    void set_enabled(Truth enabled) override
    {
        m_enabled = to_truth(enabled != truth_false);
        if (m_enabled == truth_false)
            m_timer.stop();
        else if (m_real && !m_timer.isActive()) // a running timer keeps its count
            m_timer.start();
    }

    void on_event(Event, std::function<void()> raise) override
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(raise));
    }

private:
    std::string m_name;
    bool m_real;
    Truth m_enabled = truth_false;
    QTimer m_timer; // not a child of the form: the adapter owns it
};

} // namespace

std::unique_ptr<HostedControl> make_timer(const ControlRow& row, Ticks ticks)
{
    return std::make_unique<TimerAdapter>(row, ticks);
}

} // namespace form_host
