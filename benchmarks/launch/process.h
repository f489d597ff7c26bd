// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/report.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace benchmarks::launch {

// A program started as a user starts it, its output discarded; ended and reaped when it goes.
class Process
{
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // A process ended by SIGTERM has its exit handlers run, such as a profiler's.
    void end(int signal);

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

private:
    std::vector<std::string> m_command;
    pid_t m_pid = 0;
    Clock::time_point m_started;
};

} // namespace benchmarks::launch
