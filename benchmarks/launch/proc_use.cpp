// SPDX-License-Identifier: MIT
#include "proc_use.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace benchmarks::launch {

// Reads a process's memory and CPU counters from the text files under /proc. Memory is a snapshot,
// while the CPU figures are running totals since the start, so a caller measures a span by
// subtracting two readings.
Memory memory(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::optional<double> clean, dirty, shared_dirty;
    for (std::string line; std::getline(rollup, line);) {
        const auto kib = [&] { return std::stod(line.substr(line.find(':') + 1)); };
        if (line.rfind("Private_Clean:", 0) == 0)
            clean = kib();
        else if (line.rfind("Private_Dirty:", 0) == 0)
            dirty = kib();
        else if (line.rfind("Shared_Dirty:", 0) == 0)
            shared_dirty = kib();
    }
    // All three or nothing: a partial sum would pass for a real figure, while the default NaN
    // marks it as not taken.
    if (!clean || !dirty || !shared_dirty)
        return {};
    return {*clean + *dirty, *dirty + *shared_dirty};
}

CpuUse cpu_use(pid_t pid)
{
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    CpuUse use;
    std::ifstream stat(process / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in field 2 stands in parentheses and may hold spaces or a ')' itself, so
    // fields are counted from the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2)); // from field 3, the state
    std::string field;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number == 14 || number == 15) // utime, stime
            use.cpu_ms += std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::error_code error;
    // With the error code, a task directory that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double on_cpu_ns = 0;
        if (schedstat >> on_cpu_ns)
            use.on_cpu_ms += on_cpu_ns / 1e6;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                use.wakeups += std::stod(line.substr(line.find(':') + 1));
    }
    return use;
}

} // namespace benchmarks::launch
