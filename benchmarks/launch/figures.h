// SPDX-License-Identifier: MIT
#pragma once

#include "measure.h"

#include <map>
#include <string>
#include <vector>

// The start-up, memory and idle CPU figures: each program against the floor run beside it.
namespace benchmarks::launch {

struct Pairs
{
    std::vector<Sample> floor; // each run just before the program's run of the same index
    std::vector<Sample> program;
    std::vector<Sample> field_floor; // the floor with a focused text field, for a program focused on one
};

// A figure as measured on both: its column head and how it is read from a sample.
struct Figure
{
    std::string unit;
    int decimals;
    double Sample::*value;
};

// The target is on the first figure; the others stand beside it to explain it.
void print_ratio_figure(const std::string& title, const std::vector<Figure>& figures, const Options& options,
                        const std::map<std::string, Pairs>& results, const std::string& target, double bound);

// CPU while waiting, against the floor, and its targets.
void print_idle_figure(const Options& options, const std::map<std::string, Pairs>& results);

} // namespace benchmarks::launch
