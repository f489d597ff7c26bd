// SPDX-License-Identifier: MIT
#pragma once

#include "display.h"
#include "options.h"
#include "proc_use.h"

#include <optional>
#include <string>
#include <vector>

// One run of a program, as a user starts it, and what is read off it.
namespace benchmarks::launch {

struct Sample
{
    double startup_ms = nan;
    double startup_cpu_ms = nan; // on-CPU time of all its threads by the first paint
    double private_kib = nan;
    double dirty_kib = nan;
    std::optional<CpuUse> idle;
};

enum class Phase { StartUp, Settled };

// One run of a program: to its first paint only, or on until memory and idle CPU are read.
Sample measure(Display& display, const std::vector<std::string>& command, const Options& options, Phase phase,
               bool count_idle);

// Runs are apart by a pause that lets the server finish with the closed window.
Sample measure_apart(Display& display, const std::vector<std::string>& command, const Options& options,
                     Phase phase, bool count_idle);

// The program's name, from the path it is started by.
std::string name_of(const std::string& path);

} // namespace benchmarks::launch
