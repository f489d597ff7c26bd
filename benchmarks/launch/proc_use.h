// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <sys/types.h>

// What /proc tells of a running process.
namespace benchmarks::launch {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN(); // a figure not taken

struct Memory
{
    double private_kib = nan; // Private_Clean + Private_Dirty
    double dirty_kib = nan;   // Private_Dirty + Shared_Dirty: every page the process wrote
};

// Clean pages of a library count as private only while no other process maps them, so on a shared
// machine Private_Clean moves with what else runs; dirty pages do not. A freshly started program's
// only shared dirty pages are its window's image where that is in memory shared with the X server:
// counted, since whether an image is shared or sent changes where it is counted, not what it costs.
Memory memory(pid_t pid);

struct CpuUse
{
    double cpu_ms = 0;    // utime + stime of all threads
    double on_cpu_ms = 0; // the scheduler's own count of all threads, in nanoseconds underneath
    double wakeups = 0;   // context switches of all threads
};

CpuUse cpu_use(pid_t pid);

} // namespace benchmarks::launch
