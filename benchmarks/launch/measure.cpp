// SPDX-License-Identifier: MIT
#include "measure.h"

#include "process.h"

#include <filesystem>
#include <thread>

namespace benchmarks::launch {

// One run of a program: to its first paint only, or on until memory and idle CPU are read.
Sample measure(Display& display, const std::vector<std::string>& command, const Options& options, Phase phase,
               bool count_idle)
{
    Sample sample;
    {
        Process process(command);
        const Clock::time_point settled = process.started() + options.settle;
        if (const auto painted =
                display.first_paint(process.pid(), process.started() + std::chrono::seconds(20))) {
            sample.startup_cpu_ms = cpu_use(process.pid()).on_cpu_ms;
            sample.startup_ms = ms_between(process.started(), *painted);
        }
        if (phase == Phase::StartUp)
            return sample;
        std::this_thread::sleep_until(settled);
        const Memory used = memory(process.pid());
        sample.private_kib = used.private_kib;
        sample.dirty_kib = used.dirty_kib;
        if (count_idle) {
            const CpuUse before = cpu_use(process.pid());
            std::this_thread::sleep_for(options.idle);
            const CpuUse after = cpu_use(process.pid());
            sample.idle = CpuUse{after.cpu_ms - before.cpu_ms, after.on_cpu_ms - before.on_cpu_ms,
                                 after.wakeups - before.wakeups};
        }
    }
    return sample;
}

// Runs are apart by a pause that lets the server finish with the closed window.
Sample measure_apart(Display& display, const std::vector<std::string>& command, const Options& options,
                     Phase phase, bool count_idle)
{
    const Sample sample = measure(display, command, options, phase, count_idle);
    std::this_thread::sleep_for(milliseconds(100));
    display.drain();
    return sample;
}

std::string name_of(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace benchmarks::launch
