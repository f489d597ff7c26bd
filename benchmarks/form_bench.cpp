// SPDX-License-Identifier: MIT
// bench_form FIGURE [options]: the figures taken in-process, each printed as one table with its
// target lines. FIGURE: running, animation, latency, scale, resting, ticking (the programs whose tables
// start a timer) or field-focused (those whose first focus is a text field).
// --program NAME, repeated, takes those programs alone; --server PID counts the X server's CPU too.
#include "figures.h"
#include "form_host/display_check.h"

#include <QApplication>
#include <QProcess>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace benchmarks {

// A timer row that leaves enabled unset counts as started. A program with two such timers gives
// two lines.
void list_ticking()
{
    for (const ProgramFacts* facts : form_host::testing::registered_programs())
        for (const form_host::ControlRow& row : facts->program.form.controls)
            if (row.kind == form_host::Kind::Timer && row.props.enabled.value_or(true))
                std::cout << facts->program.name << ':' << row.name << '\n';
}

void list_field_focused()
{
    for (const ProgramFacts* facts : form_host::testing::registered_programs())
        if (first_focus_is_field(*facts))
            std::cout << facts->program.name << '\n';
}

namespace {

// "10,1000" gives 10 and 1000, and an empty text gives no sizes. An item that does not start with
// a number makes std::stoi throw, which main reports.
std::vector<int> parse_sizes(const std::string& text)
{
    std::vector<int> sizes;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');)
        sizes.push_back(std::stoi(item));
    return sizes;
}

Options parse(int argc, char** argv)
{
    Options options;
    // argv[1] is the figure, so options start at 2. Each takes one value, which the second
    // increment below consumes.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--seconds")
            options.running = std::chrono::seconds(std::stoi(value));
        else if (argument == "--cpu-seconds")
            options.cpu_window = std::chrono::seconds(std::stoi(value));
        else if (argument == "--samples")
            options.samples = std::stoi(value);
        else if (argument == "--big")
            options.big_list = std::stoi(value);
        else if (argument == "--sizes")
            options.sizes = parse_sizes(value);
        else if (argument == "--scale-samples")
            options.scale_samples = std::stoi(value);
        else if (argument == "--idle-seconds")
            options.idle_window = std::chrono::seconds(std::stoi(value));
        else if (argument == "--program")
            options.only.push_back(value);
        else if (argument == "--server")
            options.server_pid = std::stoi(value);
        else
            throw std::invalid_argument("unknown option " + argument);
    }
    // Checked after the loop, so the options may come in either order. The defaults count too:
    // --seconds 20 alone throws, because the CPU window is still 30.
    if (options.cpu_window > options.running)
        throw std::invalid_argument(
            "--cpu-seconds cannot be longer than --seconds, the run it is counted in");
    return options;
}

} // namespace
} // namespace benchmarks

// Exits with 0 when the figure or listing finishes, and with 2 when the application does not open
// or an exception arrives here.
int main(int argc, char** argv)
{
    const std::string figure = argc > 1 ? argv[1] : "";
    try {
        // The two listings only read the registered programs' facts, so they run before any option
        // is parsed or application opened, and further arguments are ignored.
        if (figure == "ticking") {
            benchmarks::list_ticking();
            return 0;
        }
        if (figure == "field-focused") {
            benchmarks::list_field_focused();
            return 0;
        }
        // Parsed before the application sees argv, so a Qt option such as -platform is refused
        // here as unknown.
        benchmarks::Options options = benchmarks::parse(argc, argv);
        // Must be read before open_application, which prepares the environment for this process;
        // programs started for comparison get the one the user had.
        options.given_environment = QProcess::systemEnvironment();
        // Opened as the programs open theirs, so the forms here run as they do there.
        const std::unique_ptr<QApplication> application =
            form_host::open_application(argc, argv, "bench_form");
        if (!application)
            return 2;
        // The figure's name is first checked here, so with a misspelled name and a bad option, the
        // option is what gets reported.
        if (figure == "running")
            benchmarks::running_figures(options);
        else if (figure == "animation")
            benchmarks::animation_figure(options);
        else if (figure == "latency")
            benchmarks::latency_figure(options);
        else if (figure == "scale")
            benchmarks::scale_figure(options);
        else if (figure == "resting")
            benchmarks::resting_figure(options);
        else
            throw std::invalid_argument(
                "usage: bench_form running|animation|latency|scale|resting|ticking [options]");
        return 0;
    } catch (const std::exception& error) {
        // Also reached by what parse and std::stoi throw. The message goes to stderr, apart from
        // the listings on stdout.
        std::cerr << "bench_form: " << error.what() << '\n';
        return 2;
    }
}
