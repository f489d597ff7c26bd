// SPDX-License-Identifier: MIT
#include "host.h"

#include "arithmetic.h"
#include "caret_rest.h"
#include "form_window.h"
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"
#include "run_time_error.h"
#include "table_check.h"
#include "x11_clients.h"

#include <QScopedValueRollback>
#include <iostream>

namespace form_host {

namespace {

// Thrown by end() to leave the handler at once; caught only by the dispatcher.
struct EndRequest
{
};

} // namespace

int report_internal_fault(std::string_view program, std::string_view where)
{
    std::cerr << program << ": internal fault in " << where << ": ";
    try {
        throw;
    } catch (const std::exception& fault) {
        std::cerr << fault.what();
    } catch (...) {
        std::cerr << "an exception of no known type";
    }
    std::cerr << '\n';
    return internal_fault_status;
}

Host::Host(const Program& program, Services& services) : m_program(program), m_services(services)
{
    check_tables(program);
    build();
}

Host::~Host() = default;

void Host::build()
{
    const FormTable& form = m_program.form;
    m_window = std::make_unique<FormWindow>(form, [this] { stop(); });

    for (const ControlRow& row : form.controls) {
        QWidget* parent = m_window.get();
        if (!row.in.frame.empty() && row.in.frame != form.name)
            parent = hosted(row.in.frame)->widget();
        auto& made = m_controls.emplace_back(kind_row(row.kind).make(row, *parent, m_services));
        m_by_name.emplace(std::string(row.name), made.get());
    }

    std::vector<std::pair<int, QWidget*>> stops;
    for (std::size_t i = 0; i < form.controls.size(); ++i)
        if (QWidget* widget = m_controls[i]->widget(); widget != nullptr && form.controls[i].tab)
            stops.emplace_back(form.controls[i].tab->position, widget);
    m_window->order_tabs(std::move(stops));
    m_caret_rest = caret_rest_for(*m_window, m_services);

    for (const Binding& binding : m_program.bindings)
        if (binding.event != Event::Load)
            hosted(binding.control)->on_event([this, &binding] { dispatch(binding); });
}

void Host::start()
{
    if (const Binding* load = binding_for(m_program, m_program.form.name, Event::Load))
        dispatch(*load);
    if (m_ended)
        return;
    m_window->show_at(m_program.form.start_up);
    close_when_destroyed(*m_window);
}

QWidget& Host::window()
{
    return *m_window;
}

void Host::dispatch(const Binding& binding)
{
    // One handler at a time, each to its end. What the running handler's own operations raise (a
    // scroll bar's Change when it sets Value) runs after it, in the order raised; what falls due while
    // a message box is open, a tick included, is dropped rather than queued.
    if (m_ended || m_in_box)
        return;
    m_raised.push_back(&binding);
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    while (!m_raised.empty() && !m_ended) {
        const Binding& next = *m_raised.front();
        m_raised.pop_front();
        run_handler(next);
    }
    m_raised.clear();
    tell_silent_changes(binding);
}

// What a user's action changed without a word from the changed controls is told at its end, in one
// announcement. Load comes before the window shows and a tick is no one's action: theirs are dropped.
void Host::tell_silent_changes(const Binding& acted)
{
    QStringList changes;
    for (const auto& control : m_controls)
        if (QString change = control->take_silent_change(); !change.isEmpty())
            changes.append(change);
    const bool users = acted.event != Event::Load && acted.event != Event::Timer;
    if (users && !changes.isEmpty() && !m_ended)
        announce(*m_window, changes.join(QStringLiteral(", ")));
}

void Host::run_handler(const Binding& binding)
{
    try {
        binding.handler(*this);
    } catch (const EndRequest&) {
        m_window->close();
    } catch (const RunTimeError& error) {
        show_box(error.what());
    } catch (...) {
        stop_at_fault(binding);
    }
}

void Host::show_box(std::string_view text)
{
    const QScopedValueRollback in_box(m_in_box, true);
    m_services.message_box(*m_window, m_program.name, text);
}

// Anything else a handler throws is a defect in the program or the host. Dressed as a run-time
// error it would pass for the program's own message; instead it is said plainly and the program
// ends, with internal_fault_status from run.
void Host::stop_at_fault(const Binding& binding)
{
    report_internal_fault(m_program.name,
                          std::string(binding.control) + ' ' + std::string(event_name(binding.event)));
    m_faulted = true;
    stop();
    m_window->close();
}

void Host::stop()
{
    m_ended = true;
    for (auto& control : m_controls)
        if (auto* timer = dynamic_cast<Timer*>(&control->control()))
            timer->set_enabled(truth_false);
}

HostedControl* Host::hosted(std::string_view name) const
{
    const auto found = m_by_name.find(name);
    return found != m_by_name.end() ? found->second : nullptr;
}

Control* Host::find(std::string_view name)
{
    HostedControl* found = hosted(name);
    return found != nullptr ? &found->control() : nullptr;
}

std::string_view Host::name() const
{
    return m_program.form.name;
}

Twips Host::width() const
{
    return m_window->outer_width();
}

void Host::message_box(std::string_view prompt)
{
    show_box(prompt);
}

void Host::print(std::string_view line)
{
    m_window->print(from_text(line));
    m_services.printed(line);
}

const std::string& Host::clock_text(ClockText which)
{
    return m_clock_texts.text(which, m_services.now());
}

std::string Host::real_to_text(double value) const
{
    return form_host::real_to_text(value, decimal_separator());
}

float Host::text_to_real(std::string_view text) const
{
    return locale_text_to_real(text);
}

void Host::end()
{
    stop();
    throw EndRequest{};
}

} // namespace form_host
