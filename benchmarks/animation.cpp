// SPDX-License-Identifier: MIT
// bouncingcircle's circle moving at speed 50, the CPU it costs the process and the X server,
// against the same window written plainly in Qt (floor_circle) moving its circle alike.
#include "figures.h"
#include "form_host/testing/testing.h"
#include "report.h"
#include "timing.h"

#include <QScrollBar>

namespace benchmarks {
namespace {

constexpr int speed = 50;

// bouncingcircle in this process, its speed set as a user drags the bar.
CpuWindow program_cpu(const Options& options)
{
    const std::vector<const ProgramFacts*> chosen = chosen_programs({"bouncingcircle"});
    StartedForm form(chosen.front()->program);
    form_host::testing::widget_of<QScrollBar>(form.host(), "HsbSpeed").setValue(speed);
    wait_for(std::chrono::seconds(1));
    const Clock::time_point start = Clock::now();
    const double cpu_at_start = cpu_ms();
    const double server_at_start = server_cpu_ms(options);
    wait_for(options.cpu_window);
    return {cpu_ms() - cpu_at_start, server_cpu_ms(options) - server_at_start,
            ms_between(start, Clock::now())};
}

} // namespace

void animation_figure(const Options& options)
{
    const CpuWindow floor = process_cpu(options, "floor_circle", {"--speed", std::to_string(speed)});
    const CpuWindow program = program_cpu(options);
    Table table("The circle at speed " + std::to_string(speed) + ": on-CPU time over " +
                    std::to_string(options.cpu_window.count()) +
                    " s, the process's threads and the X server's (bouncingcircle in-process; the plain Qt "
                    "window as a process)",
                {"program", "process %", "X server %", "sum %"});
    const auto row = [&](const std::string& name, const CpuWindow& use) {
        table.add({name, fixed(use.percent(), 3), fixed(use.server_percent(), 3),
                   fixed(use.percent() + use.server_percent(), 3)});
    };
    row("bouncingcircle", program);
    row("floor_circle (plain Qt)", floor);
    table.print();
    const double sum = program.percent() + program.server_percent();
    target_line(sum < 0.60, "the circle at speed 50, process + X server < 0.60 % of one core",
                "bouncingcircle", fixed(sum, 3) + " %");
}

} // namespace benchmarks
