// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

// What bench_launch is asked to measure, from its command line.
namespace benchmarks::launch {

using std::chrono::milliseconds;

struct Options
{
    int startup_pairs = 21;    // start-up runs end at the first paint, so they come cheap
    int pairs = 7;             // the runs that memory and idle CPU are read from
    milliseconds settle{2000}; // memory is read this long after the start
    milliseconds idle{2000};   // then CPU is counted over this long
    std::string floor;
    std::vector<std::string> programs;
    std::map<std::string, std::string> ticking; // program: the timer its table starts
    std::set<std::string> field_focused;        // programs whose first focus is a text field
    bool instructions = false;                  // count them to the first paint under callgrind
    bool start_up_only = false;                 // no memory or idle CPU
    double bound = 1.05;                        // the start-up target: the median ratio at most this
};

// Throws std::invalid_argument, with the usage, for a command line it cannot read.
Options parse(int argc, char** argv);

// The floor as it stands beside a program waiting for input: with a focused text field where the
// program's first focus is one, whose cursor blinks as the desktop asks.
std::vector<std::string> floor_command(const Options& options, bool with_field);

} // namespace benchmarks::launch
