// SPDX-License-Identifier: MIT
// CPU of a form whose first focus is a text field, left alone: while its cursor blinks, and once
// the cursor rests, as it does after a while without a key or a click.
#include "figures.h"
#include "form_host/caret_rest.h"
#include "report.h"

#include <QEventLoop>
#include <QTimer>
#include <iostream>
#include <sys/resource.h>

namespace benchmarks {
namespace {

struct Use
{
    double cpu_ms = 0;
    long wakeups = 0; // context switches, all threads
};

Use process_use()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1000.0;
    };
    return {ms(use.ru_utime) + ms(use.ru_stime), use.ru_nvcsw + use.ru_nivcsw};
}

// The event loop left to itself for the window; QTest's waits would add wakeups of their own.
Use left_alone(std::chrono::seconds window)
{
    const Use before = process_use();
    QEventLoop loop;
    QTimer::singleShot(window, &loop, &QEventLoop::quit);
    loop.exec();
    const Use after = process_use();
    return {after.cpu_ms - before.cpu_ms, after.wakeups - before.wakeups - 1}; // less the window's end
}

struct Rested
{
    std::string program;
    std::string load;
    Use blinking{};
    Use resting{};
};

} // namespace

void resting_figure(const Options& options)
{
    std::vector<Rested> results;
    for (const ProgramFacts* facts : chosen_programs(options.only)) {
        if (!first_focus_is_field(*facts))
            continue;
        for (const bool filled : {false, true}) {
            StartedForm form(facts->program);
            bring_running_state(form, *facts);
            if (filled)
                fill_text_fields(form);
            settle();
            Rested rested{.program = std::string(facts->program.name),
                          .load = filled ? "1,000,000 characters in each text field" : ""};
            rested.blinking = left_alone(options.idle_window);
            // Ends the rest period at once: what follows is what every rest period ends in.
            form.services().deliver_tick(form_host::CaretRest::ticker_name);
            settle();
            rested.resting = left_alone(options.idle_window);
            results.push_back(std::move(rested));
        }
    }
    const std::string window = std::to_string(options.idle_window.count()) + " s";
    Table table("CPU while a text cursor blinks and once it rests, the field focused and left alone for " +
                    window + " each (in-process driver)",
                {"program", "with", "blinking CPU ms", "wakeups", "resting CPU ms", "wakeups"});
    for (const Rested& r : results)
        table.add({r.program, r.load, fixed(r.blinking.cpu_ms, 1), std::to_string(r.blinking.wakeups),
                   fixed(r.resting.cpu_ms, 1), std::to_string(r.resting.wakeups)});
    table.print();
    for (const Rested& r : results)
        target_line(r.resting.cpu_ms <= 1 && r.resting.wakeups <= 2,
                    "no CPU once the cursor rests (<= 1 ms, 2 wakeups in " + window + ")",
                    r.program + (r.load.empty() ? "" : " with " + r.load),
                    fixed(r.resting.cpu_ms, 1) + " ms, " + std::to_string(r.resting.wakeups) + " wakeups");
}

} // namespace benchmarks
