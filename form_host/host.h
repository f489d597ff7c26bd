// SPDX-License-Identifier: MIT
#pragma once

#include "form.h"
#include "form_table.h"
#include "qt_convert.h"
#include "services.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace form_host {

// The exit status of a program stopped by an internal fault: a defect, not a run-time error.
inline constexpr int internal_fault_status = 70;

// Says the exception being handled plainly on standard error, as an internal fault of the program in
// where, and gives internal_fault_status. Called only from a catch block.
int report_internal_fault(std::string_view program, std::string_view where);

class CaretRest;
class FormWindow;
class HostedControl;

// One program's form on Qt widgets: builds it from the tables, delivers its events one handler at
// a time and serves the toolkit's calls through its services.
class Host final : public Form
{
public:
    // Throws TableError when the tables cannot be built, and anything else only for a defect of the
    // host itself. The services outlive the host.
    explicit Host(const Program& program, Services& services = qt_services());
    ~Host() override;

    // Runs Load, then shows the form at its start-up place with the focus on the first control
    // in tab order that can take it.
    void start();

    QWidget& window();
    bool ended() const { return m_ended; }     // by End, by closing its window or by a fault
    bool faulted() const { return m_faulted; } // a handler threw what no operation throws

    std::string_view name() const override;
    Twips width() const override;
    void message_box(std::string_view prompt) override;
    void print(std::string_view line) override;
    const std::string& clock_text(ClockText which) override;
    std::string real_to_text(double value) const override;
    float text_to_real(std::string_view text) const override;
    [[noreturn]] void end() override;

protected:
    Control* find(std::string_view name) override;

private:
    void build();
    void dispatch(const Binding& binding);
    void run_handler(const Binding& binding);
    void tell_silent_changes(const Binding& acted);
    void show_box(std::string_view text);
    void stop_at_fault(const Binding& binding);
    void stop();
    HostedControl* hosted(std::string_view name) const;

    const Program& m_program;
    Services& m_services;
    std::vector<std::unique_ptr<HostedControl>> m_controls; // in table order
    std::map<std::string, HostedControl*, std::less<>> m_by_name;
    std::unique_ptr<FormWindow> m_window;    // destroyed before the controls that point into it
    std::unique_ptr<CaretRest> m_caret_rest; // null without a text field; goes before the window
    ClockTexts m_clock_texts;
    std::deque<const Binding*> m_raised; // by the running handler's operations, run after it
    bool m_busy = false;
    bool m_in_box = false;
    bool m_ended = false;
    bool m_faulted = false;
};

} // namespace form_host
