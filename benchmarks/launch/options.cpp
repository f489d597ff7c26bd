// SPDX-License-Identifier: MIT
#include "options.h"

#include <stdexcept>

namespace benchmarks::launch {

// Reads the command line from left to right into Options, whose defaults stand for whatever is not
// given, and checks the result once at the end. Options that take a value consume the following
// argument, and an argument that matches no option is taken as a program to measure. The floor's
// command is built from the parsed options, with or without its text field.
Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Advances the loop's own index, so the value is not read again as an argument. It must be
        // called once per option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--pairs")
            options.pairs = std::stoi(value());
        else if (argument == "--startup-pairs")
            options.startup_pairs = std::stoi(value());
        else if (argument == "--settle-ms")
            options.settle = milliseconds(std::stoi(value()));
        else if (argument == "--idle-ms")
            options.idle = milliseconds(std::stoi(value()));
        else if (argument == "--floor")
            options.floor = value();
        else if (argument == "--field-focused")
            options.field_focused.insert(value());
        else if (argument == "--instructions")
            options.instructions = true;
        else if (argument == "--start-up-only")
            options.start_up_only = true;
        else if (argument == "--bound")
            options.bound = std::stod(value());
        else if (argument == "--ticking") {
            // Split at the first colon: "quiz:clock:1" gives program "quiz" and timer "clock:1".
            // The program is later looked up by its file name, so it is given here without a
            // directory.
            const std::string pair = value(); // program:timer
            options.ticking[pair.substr(0, pair.find(':'))] = pair.substr(pair.find(':') + 1);
        } else
            options.programs.push_back(argument);
    }
    // Checked after the loop, so options and programs may come in any order. Both pair counts must
    // be at least 1, even when only start-up is measured.
    if (options.floor.empty() || options.programs.empty() || options.pairs < 1 || options.startup_pairs < 1)
        throw std::invalid_argument(
            "usage: bench_launch [--startup-pairs N] [--pairs N] [--settle-ms MS] [--idle-ms MS] "
            "[--ticking PROGRAM:TIMER]... [--field-focused PROGRAM]... [--instructions] [--start-up-only] "
            "[--bound RATIO] --floor FLOOR "
            "PROGRAM...");
    return options;
}

// The floor as it stands beside a program waiting for input: with a focused text field where the
// program's first focus is one, whose cursor blinks as the desktop asks.
std::vector<std::string> floor_command(const Options& options, bool with_field)
{
    if (with_field)
        return {options.floor, "--text-field"};
    return {options.floor};
}

} // namespace benchmarks::launch
