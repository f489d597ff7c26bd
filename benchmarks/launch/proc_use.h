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
    double dirty_kib = nan;   // Private_Dirty alone
};

// Clean pages of a library count as private only while no other process maps them, so on a shared
// machine Private_Clean moves with what else runs; Private_Dirty does not.
Memory memory(pid_t pid);

struct CpuUse
{
    double cpu_ms = 0;    // utime + stime of all threads
    double on_cpu_ms = 0; // the scheduler's own count of all threads, in nanoseconds underneath
    double wakeups = 0;   // context switches of all threads
};

CpuUse cpu_use(pid_t pid);

} // namespace benchmarks::launch
