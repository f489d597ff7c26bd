#pragma once

#include "form_host/host.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A program's form built from its tables as its main builds it, for a benchmark to work as a user
// would; its services record, so a message box waits for no one.
namespace benchmarks {

class DrivenForm
{
public:
    DrivenForm(const form_host::Program& program, form_host::testing::Ticks ticks,
               form_host::testing::Clock clock = {});
    ~DrivenForm();

    DrivenForm(const DrivenForm&) = delete;
    DrivenForm& operator=(const DrivenForm&) = delete;

    form_host::Host& host() { return *m_host; }
    form_host::testing::RecordingServices& services() { return m_services; }
    QWidget& window() { return m_host->window(); }

    // The control's widget; throws std::runtime_error naming the program and the control.
    template <class W = QWidget> W& widget(std::string_view control)
    {
        return form_host::testing::widget_of<W>(*m_host, control);
    }

    void click(std::string_view button);
    // Delivers all that is pending until nothing is, the repaint that it causes included.
    void settle();

    int paints() const; // paint events that the form's widgets have received
    // The texts of the message boxes that opened: a benchmark opens none.
    QStringList boxes() const;

private:
    class PaintCounter;

    std::string_view m_name;
    form_host::testing::RecordingServices m_services;
    std::unique_ptr<form_host::Host> m_host;
    std::unique_ptr<PaintCounter> m_paints;
};

} // namespace benchmarks
