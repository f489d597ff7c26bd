// SPDX-License-Identifier: MIT
#include "instructions.h"

#include "measure.h"
#include "process.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace benchmarks::launch {
namespace {

// Instructions each library ran by the first paint, read off a callgrind run that ends there.
std::map<std::string, double> instructions_to_first_paint(Display& display,
                                                          const std::vector<std::string>& command,
                                                          const std::string& directory)
{
    // An extra argument, as the floor with a text field has, gives the profile its own name, so
    // the two floor variants do not overwrite each other in one directory.
    const std::string profile =
        directory + "/" + name_of(command.front()) + (command.size() > 1 ? "-field" : "") + ".callgrind";
    std::vector<std::string> profiled{"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile};
    profiled.insert(profiled.end(), command.begin(), command.end());
    {
        // The block bounds the process's life: on the early return its destructor kills and reaps
        // it.
        Process process(profiled);
        // Far more time than an ordinary run gets, because callgrind slows a program down many
        // times over.
        if (!display.first_paint(process.pid(), process.started() + std::chrono::seconds(120)))
            return {};
        // SIGTERM rather than SIGKILL, so that callgrind can still write its profile. The call
        // also waits for the exit, so the file is complete before it is read below.
        process.end(SIGTERM);
    }
    // The same pause and drain as between measured runs, so that events from this closed window
    // are not left for the next wait for a first paint.
    std::this_thread::sleep_for(milliseconds(100));
    display.drain();
    const std::string listing = profile + ".txt";
    // Exclusive costs count each instruction once, in the function that ran it, so that rows can
    // be summed; inclusive costs would count a callee again in its callers. The threshold of 100
    // keeps the small functions in the listing too.
    if (std::system(("callgrind_annotate --inclusive=no --threshold=100 '" + profile + "' > '" + listing +
                     "' 2>/dev/null")
                        .c_str()) != 0)
        return {};
    // Each function's row: "  1,234,567 (12.34%)  file:function [/usr/lib/libQt6Gui.so.6]"
    std::map<std::string, double> by_library;
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string count, share;
        // The last brackets are taken, as a function's name may hold some itself, such as
        // operator[]. Rows without brackets, a totals row among them, are skipped and so are not
        // added on top of the functions.
        const std::size_t open = line.rfind('['), close = line.rfind(']');
        if (!(fields >> count >> share) || share.front() != '(' || open == std::string::npos || close < open)
            continue;
        std::erase(count, ',');
        if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Keyed by file name alone, so "/usr/lib/libQt6Gui.so.6" adds to "libQt6Gui.so.6", the key
        // by which the floor's and the program's counts are matched.
        by_library[std::filesystem::path(line.substr(open + 1, close - open - 1)).filename().string()] +=
            std::stod(count);
    }
    return by_library;
}

double total_of(const std::map<std::string, double>& by_library)
{
    double total = 0;
    for (const auto& [library, count] : by_library)
        total += count;
    return total;
}

} // namespace

// The steady figure beside the start-up times: a machine shared with other work moves times, not
// instruction counts. Each program's extra over the floor is shown by the libraries that add most.
void print_instructions_figure(Display& display, const Options& options)
{
    // Must be a writable array: mkdtemp replaces the X's in place and returns a pointer to this
    // same buffer.
    char pattern[] = "/tmp/bench_launch_XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (directory == nullptr)
        throw std::runtime_error("cannot make a directory for the profiles");
    // Profiled once and compared with every program.
    const auto floor = instructions_to_first_paint(display, floor_command(options, false), directory);
    Table table("Instructions to the first paint (callgrind, one run each), with the libraries that add most",
                {"program", "million instructions", "floor", "ratio", "most added (million)"});
    for (const std::string& path : options.programs) {
        const auto program = instructions_to_first_paint(display, {path}, directory);
        std::vector<std::pair<double, std::string>> added;
        for (const auto& [library, count] : program) {
            const auto in_floor = floor.find(library);
            // A library the floor never ran counts in full: 5.0 million against 3.0 adds 2.0,
            // against none 5.0. The program's own binary appears this way too.
            added.emplace_back(count - (in_floor != floor.end() ? in_floor->second : 0), library);
        }
        // Sorting through reverse iterators puts the largest addition first; the count leads the
        // pair, so the name only breaks ties.
        std::sort(added.rbegin(), added.rend());
        std::string most;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, added.size()); ++i)
            most += (i > 0 ? ", " : "") + added[i].second + " " + fixed(added[i].first / 1e6, 1);
        table.add({name_of(path), fixed(total_of(program) / 1e6, 1), fixed(total_of(floor) / 1e6, 1),
                   fixed(total_of(program) / total_of(floor), 3), most});
    }
    table.print();
    std::filesystem::remove_all(directory);
}

} // namespace benchmarks::launch
