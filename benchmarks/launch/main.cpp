// SPDX-License-Identifier: MIT
// Start-up, private memory and idle CPU of each program against the floor, taken from outside: the
// programs run unchanged as processes on an X display, and this client watches the display and /proc.
#include "figures.h"
#include "instructions.h"

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace benchmarks::launch {
namespace {

int run(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    Display display;
    // Floor and program alternate, so that whatever else the machine does falls on both alike. The
    // floor's idle CPU is counted on its first run of each round.
    std::map<std::string, Pairs> started, settled;
    for (int round = 0; round < options.startup_pairs; ++round)
        for (const std::string& program : options.programs) {
            Pairs& pairs = started[name_of(program)];
            pairs.floor.push_back(
                measure_apart(display, floor_command(options, false), options, Phase::StartUp, false));
            pairs.program.push_back(measure_apart(display, {program}, options, Phase::StartUp, false));
        }
    for (int round = 0; round < (options.start_up_only ? 0 : options.pairs); ++round)
        for (std::size_t i = 0; i < options.programs.size(); ++i) {
            const std::string name = name_of(options.programs[i]);
            Pairs& pairs = settled[name];
            pairs.floor.push_back(
                measure_apart(display, floor_command(options, false), options, Phase::Settled, i == 0));
            if (options.field_focused.contains(name))
                pairs.field_floor.push_back(
                    measure_apart(display, floor_command(options, true), options, Phase::Settled, true));
            pairs.program.push_back(
                measure_apart(display, {options.programs[i]}, options, Phase::Settled, true));
        }
    print_ratio_figure(
        "Start-up: process start to the window's first paint, median of " +
            std::to_string(options.startup_pairs) + " interleaved pairs (on-CPU: all threads)",
        {{"ms", 1, &Sample::startup_ms}, {"on-CPU ms", 1, &Sample::startup_cpu_ms}}, options, started,
        "start-up median ratio <= " + fixed(options.bound, 2) + " against " + name_of(options.floor),
        options.bound);
    if (options.instructions)
        print_instructions_figure(display, options);
    if (options.start_up_only)
        return 0;
    print_ratio_figure(
        "Memory " + fixed(std::chrono::duration<double>(options.settle).count(), 1) +
            " s after start (dirty: Private_Dirty + Shared_Dirty, the window's image where "
            "it is shared with the X server; private: Private_Clean + Private_Dirty), median of " +
            std::to_string(options.pairs) + " interleaved pairs",
        {{"dirty KiB", 0, &Sample::dirty_kib}, {"private KiB", 0, &Sample::private_kib}}, options, settled,
        "dirty memory median ratio <= 1.05", 1.05);
    print_idle_figure(options, settled);
    return 0;
}

} // namespace
} // namespace benchmarks::launch

int main(int argc, char** argv)
{
    try {
        return benchmarks::launch::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bench_launch: " << error.what() << '\n';
        return 2;
    }
}
