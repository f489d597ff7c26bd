// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMessageBox;

// Services for tests: what the host showed and printed is recorded for the test to read, the
// clock is the test's, and timers tick when the test says.
namespace form_host::testing {

using Clock = std::function<QDateTime()>; // empty: the system clock

// Where timer ticks come from: the timers themselves and deliver_tick, or deliver_tick alone (for
// tests that must be exact and repeatable).
enum class Ticks { FromTimers, Delivered };

struct SeenBox
{
    QString title;
    QString text;
    QStringList buttons;
    bool has_icon = false;
};

// What a user sees of the box.
SeenBox seen(const QMessageBox& box);

class RecordingServices final : public Services
{
public:
    RecordingServices(Clock clock, Ticks ticks);
    ~RecordingServices() override;
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    // The box is made as the Qt services make it and read, then answered with OK at once.
    void message_box(QWidget& window, std::string_view title, std::string_view text) override;
    void printed(std::string_view line) override;
    QDateTime now() override;
    std::unique_ptr<Ticker> ticker(std::string_view timer, int interval_ms,
                                   std::function<void()> tick) override;

    const std::vector<SeenBox>& boxes() const { return m_boxes; }
    const std::vector<QString>& printed_lines() const { return m_printed; }

    // A tick of the timer through the very call its own timer makes: nothing while the timer is
    // stopped, and dropped while a message box is open.
    void deliver_tick(std::string_view timer);

private:
    class RecordedTicker;

    Clock m_clock;
    Ticks m_ticks;
    std::vector<SeenBox> m_boxes;
    std::vector<QString> m_printed;
    std::map<std::string, RecordedTicker*, std::less<>> m_tickers;
};

// Runs the action and returns the boxes that it opened on any recording services; while_open runs
// while each box is open, before it is answered.
std::vector<SeenBox> answering_boxes(const std::function<void()>& action,
                                     const std::function<void()>& while_open = {});

// The texts of the boxes that the action opened.
QStringList box_texts(const std::function<void()>& action);

} // namespace form_host::testing
