#pragma once

#include "form.h"
#include "form_table.h"
#include "qt_controls.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace form_host {

class FormWindow;

// One program's form on Qt widgets: builds it from the tables, delivers its events one handler at
// a time and serves the toolkit's calls.
class Host final : public Form
{
public:
    using Clock = std::function<QDateTime()>;

    // Throws TableError when the tables cannot be built. The clock defaults to the system's.
    explicit Host(const Program& program, Clock clock = {}, Ticks ticks = Ticks::FromTimers);
    ~Host() override;

    // Runs Load, then shows the form at its start-up place with the focus on the first control
    // in tab order that can take it.
    void start();

    QWidget& window();
    QWidget* widget(std::string_view control); // nullptr for a timer or an unknown name
    // A timer's tick, as its own timer delivers it: nothing while the timer is stopped, and
    // dropped while a handler runs.
    void deliver_tick(std::string_view timer);
    const std::vector<QString>& printed_lines() const;
    bool ended() const { return m_ended; }

    std::string_view name() const override;
    Twips width() const override;
    void message_box(std::string_view prompt) override;
    void print(std::string_view line) override;
    std::string clock_text(ClockText which) override;
    std::string real_to_text(double value) const override;
    float text_to_real(std::string_view text) const override;
    [[noreturn]] void end() override;

protected:
    Control* find(std::string_view name) override;

private:
    void build(Ticks ticks);
    void dispatch(Handler handler);
    void show_box(const QString& text);
    void stop();
    Handler bound(std::string_view control, Event event) const;
    HostedControl* hosted(std::string_view name) const;

    const Program& m_program;
    Clock m_clock;
    std::vector<std::unique_ptr<HostedControl>> m_controls; // in table order
    std::map<std::string, HostedControl*, std::less<>> m_by_name;
    std::unique_ptr<FormWindow> m_window; // destroyed before the controls that point into it
    bool m_busy = false;
    bool m_ended = false;
};

} // namespace form_host
