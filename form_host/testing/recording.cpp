// SPDX-License-Identifier: MIT
#include "recording.h"

#include "form_host/qt_convert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <stdexcept>

namespace form_host::testing {
namespace {

// The innermost answering_boxes under way, if any.
struct Answering
{
    std::vector<SeenBox> seen;
    // Held by reference, so the caller's function has to live until answering_boxes returns.
    const std::function<void()>& while_open;
};
// One pointer for all recording services, which is how answering_boxes collects boxes without
// being handed the services. While it is null, a box is kept in m_boxes alone.
Answering* answering = nullptr;

} // namespace

// Keeps its own running flag, since with Ticks::Delivered there is no real ticker behind it to
// start or stop. The services must outlive it: its destructor takes its name out of their map.
class RecordingServices::RecordedTicker final : public Ticker
{
public:
    RecordedTicker(RecordingServices& services, std::string_view timer, std::function<void()> tick,
                   std::unique_ptr<Ticker> real)
        : m_services(services), m_timer(timer), m_tick(std::move(tick)), m_real(std::move(real))
    {
        // emplace leaves an existing entry alone, and a constructor that throws runs no
        // destructor, so the first timer of that name stays registered.
        if (!m_services.m_tickers.emplace(m_timer, this).second)
            throw std::logic_error("a second timer '" + m_timer + "' on the same recording services");
    }

    ~RecordedTicker() override { m_services.m_tickers.erase(m_timer); }

    void start() override
    {
        m_running = true;
        if (m_real)
            m_real->start();
    }

    void stop() override
    {
        m_running = false;
        if (m_real)
            m_real->stop();
    }

    void tick() const
    {
        if (m_running)
            m_tick();
    }

private:
    RecordingServices& m_services;
    std::string m_timer;
    std::function<void()> m_tick;
    std::unique_ptr<Ticker> m_real; // null when ticks are delivered only
    bool m_running = false;
};

SeenBox seen(const QMessageBox& box)
{
    SeenBox read{box.windowTitle(), box.text(), {}, box.icon() != QMessageBox::NoIcon};
    // The ampersand that marks an access key is dropped: "&OK" reads "OK".
    for (const QAbstractButton* button : box.buttons())
        read.buttons << button->text().remove(u'&');
    return read;
}

RecordingServices::RecordingServices(Clock clock, Ticks ticks) : m_clock(std::move(clock)), m_ticks(ticks) {}

RecordingServices::~RecordingServices() = default;

void RecordingServices::message_box(QWidget& window, std::string_view title, std::string_view text)
{
    const SeenBox box = seen(*message_box_for(window, title, text));
    m_boxes.push_back(box);
    if (answering != nullptr) {
        // Recorded before while_open runs, so a nested answering_boxes in it can swap the pointer
        // and put it back: a box opened there goes to the inner list and to m_boxes, not to the
        // outer list. A box that while_open opens without nesting runs while_open again, so that
        // function must end the recursion itself.
        answering->seen.push_back(box);
        if (answering->while_open)
            answering->while_open();
    }
}

void RecordingServices::printed(std::string_view line)
{
    m_printed.push_back(from_text(line));
}

QDateTime RecordingServices::now()
{
    return m_clock ? m_clock() : qt_services().now();
}

std::unique_ptr<Ticker> RecordingServices::ticker(std::string_view timer, int interval_ms,
                                                  std::function<void()> tick)
{
    std::unique_ptr<Ticker> real;
    // The real ticker gets its own copy of tick, because the original is moved into the wrapper
    // below.
    if (m_ticks == Ticks::FromTimers)
        real = qt_services().ticker(timer, interval_ms, tick);
    return std::make_unique<RecordedTicker>(*this, timer, std::move(tick), std::move(real));
}

void RecordingServices::deliver_tick(std::string_view timer)
{
    const auto found = m_tickers.find(timer);
    if (found == m_tickers.end())
        throw std::invalid_argument("no timer '" + std::string(timer) + "' on these services");
    found->second->tick();
}

std::vector<SeenBox> answering_boxes(const std::function<void()>& action,
                                     const std::function<void()>& while_open)
{
    Answering mine{{}, while_open};
    // Puts the outer call's pointer back even when the action throws.
    const QScopedValueRollback innermost(answering, &mine);
    action();
    return mine.seen;
}

QStringList box_texts(const std::function<void()>& action)
{
    QStringList texts;
    for (const SeenBox& box : answering_boxes(action))
        texts << box.text;
    return texts;
}

} // namespace form_host::testing
