// Start-up, private memory and idle CPU of each program against the floor, taken from outside: the
// programs run unchanged as processes on an X display, and this client watches the display and /proc.
#include "report.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace benchmarks {
namespace {

using std::chrono::milliseconds;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The display, watched for a new window's first paint: the root's substructure shows each top-level
// window as it is mapped, and a damage object on the root reports all drawing, its children's included.
class Display
{
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0)
            throw std::runtime_error("cannot open the X display");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            throw std::runtime_error("the X display has no DAMAGE extension");
        m_damage_notify = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                            nullptr));

        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        m_pid_atom = atom("_NET_WM_PID");
        drain();
    }

    ~Display() { xcb_disconnect(m_connection); }

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // When the first drawing into a mapped window of the process reached the screen. The window is
    // given the input focus once mapped, as a window manager gives it, so that it waits for input as
    // it would on a desktop: with its focused control's cursor shown.
    std::optional<Clock::time_point> first_paint(pid_t pid, Clock::time_point deadline)
    {
        std::optional<xcb_rectangle_t> window; // in root coordinates, once mapped
        while (true) {
            xcb_generic_event_t* event = next_event(deadline);
            if (event == nullptr)
                return std::nullopt;
            const Clock::time_point at = Clock::now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!window && window_pid(map->window) == pid) {
                    window = geometry(map->window);
                    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, map->window,
                                        XCB_CURRENT_TIME);
                    xcb_flush(m_connection);
                }
            } else if (type == m_damage_notify && window) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (overlap(damage->area, *window)) {
                    free(event);
                    return at;
                }
            }
            free(event);
        }
    }

    // Drops what is queued, such as the damage a closed window leaves on the root.
    void drain()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    xcb_generic_event_t* next_event(Clock::time_point deadline)
    {
        while (true) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return event;
            if (xcb_connection_has_error(m_connection) != 0)
                throw std::runtime_error("lost the X display");
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return found;
    }

    std::optional<pid_t> window_pid(xcb_window_t window)
    {
        const auto cookie = xcb_get_property(m_connection, 0, window, m_pid_atom, XCB_ATOM_CARDINAL, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        std::optional<pid_t> pid;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4)
            pid = static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
        free(reply);
        return pid;
    }

    xcb_rectangle_t geometry(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        xcb_rectangle_t area{};
        if (reply != nullptr)
            area = {reply->x, reply->y, static_cast<std::uint16_t>(reply->width + 2 * reply->border_width),
                    static_cast<std::uint16_t>(reply->height + 2 * reply->border_width)};
        free(reply);
        return area;
    }

    static bool overlap(const xcb_rectangle_t& a, const xcb_rectangle_t& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pid_atom = XCB_ATOM_NONE;
    std::uint8_t m_damage_notify = 0;
};

// A program started as a user starts it, its output discarded; ended and reaped when it goes.
class Process
{
public:
    explicit Process(std::vector<std::string> command) : m_command(std::move(command))
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& argument : m_command)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        m_started = Clock::now();
        const int error = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + m_command.front());
    }

    ~Process() { end(SIGKILL); }

    // A process ended by SIGTERM has its exit handlers run, such as a profiler's.
    void end(int signal)
    {
        if (m_pid == 0)
            return;
        kill(m_pid, signal);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

private:
    std::vector<std::string> m_command;
    pid_t m_pid = 0;
    Clock::time_point m_started;
};

struct Memory
{
    double private_kib = nan; // Private_Clean + Private_Dirty
    double dirty_kib = nan;   // Private_Dirty alone
};

// Clean pages of a library count as private only while no other process maps them, so on a shared
// machine Private_Clean moves with what else runs; Private_Dirty does not.
Memory memory(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::optional<double> clean, dirty;
    for (std::string line; std::getline(rollup, line);) {
        const auto kib = [&] { return std::stod(line.substr(line.find(':') + 1)); };
        if (line.rfind("Private_Clean:", 0) == 0)
            clean = kib();
        else if (line.rfind("Private_Dirty:", 0) == 0)
            dirty = kib();
    }
    if (!clean || !dirty)
        return {};
    return {*clean + *dirty, *dirty};
}

struct CpuUse
{
    double cpu_ms = 0;    // utime + stime of all threads
    double on_cpu_ms = 0; // the scheduler's own count of all threads, in nanoseconds underneath
    double wakeups = 0;   // context switches of all threads
};

CpuUse cpu_use(pid_t pid)
{
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    CpuUse use;
    std::ifstream stat(process / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2)); // from field 3, the state
    std::string field;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number == 14 || number == 15) // utime, stime
            use.cpu_ms += std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double on_cpu_ns = 0;
        if (schedstat >> on_cpu_ns)
            use.on_cpu_ms += on_cpu_ns / 1e6;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                use.wakeups += std::stod(line.substr(line.find(':') + 1));
    }
    return use;
}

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
};

// The floor as it stands beside a program waiting for input: with a focused text field where the
// program's first focus is one, whose cursor blinks as the desktop asks.
std::vector<std::string> floor_command(const Options& options, bool with_field)
{
    if (with_field)
        return {options.floor, "--text-field"};
    return {options.floor};
}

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
               bool count_idle)
{
    Sample sample;
    {
        Process process(command);
        const Clock::time_point settled = process.started() + options.settle;
        if (const auto painted =
                display.first_paint(process.pid(), process.started() + std::chrono::seconds(20))) {
            sample.startup_cpu_ms = cpu_use(process.pid()).on_cpu_ms;
            sample.startup_ms = ms_between(process.started(), *painted);
        }
        if (phase == Phase::StartUp)
            return sample;
        std::this_thread::sleep_until(settled);
        const Memory used = memory(process.pid());
        sample.private_kib = used.private_kib;
        sample.dirty_kib = used.dirty_kib;
        if (count_idle) {
            const CpuUse before = cpu_use(process.pid());
            std::this_thread::sleep_for(options.idle);
            const CpuUse after = cpu_use(process.pid());
            sample.idle = CpuUse{after.cpu_ms - before.cpu_ms, after.on_cpu_ms - before.on_cpu_ms,
                                 after.wakeups - before.wakeups};
        }
    }
    return sample;
}

// Runs are apart by a pause that lets the server finish with the closed window.
Sample measure_apart(Display& display, const std::vector<std::string>& command, const Options& options,
                     Phase phase, bool count_idle)
{
    const Sample sample = measure(display, command, options, phase, count_idle);
    std::this_thread::sleep_for(milliseconds(100));
    display.drain();
    return sample;
}

std::string name_of(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

struct Pairs
{
    std::vector<Sample> floor; // each run just before the program's run of the same index
    std::vector<Sample> program;
    std::vector<Sample> field_floor; // the floor with a focused text field, for a program focused on one
};

struct Compared
{
    double program = nan;
    double floor = nan;
    double ratio = nan; // the median of the pairs' ratios
    double lowest = nan;
    double highest = nan;
};

Compared compare(const Pairs& pairs, double Sample::*figure)
{
    std::vector<double> program, floor, ratios;
    for (std::size_t i = 0; i < pairs.program.size(); ++i) {
        const double a = pairs.floor[i].*figure;
        const double b = pairs.program[i].*figure;
        if (!std::isnan(b))
            program.push_back(b);
        if (!std::isnan(a))
            floor.push_back(a);
        if (!std::isnan(a) && !std::isnan(b) && a > 0)
            ratios.push_back(b / a);
    }
    Compared compared{median(program), median(floor), median(ratios), nan, nan};
    if (!ratios.empty()) {
        compared.lowest = *std::min_element(ratios.begin(), ratios.end());
        compared.highest = *std::max_element(ratios.begin(), ratios.end());
    }
    return compared;
}

// A figure as measured on both: its column head and how it is read from a sample.
struct Figure
{
    std::string unit;
    int decimals;
    double Sample::*value;
};

// The target is on the first figure; the others stand beside it to explain it.
void print_ratio_figure(const std::string& title, const std::vector<Figure>& figures, const Options& options,
                        const std::map<std::string, Pairs>& results, const std::string& target, double bound)
{
    std::vector<std::string> columns{"program"};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        columns.insert(columns.end(), {figures[i].unit, "floor " + figures[i].unit, "ratio"});
        if (i == 0)
            columns.push_back("pair ratios");
    }
    Table table(title, columns);
    std::vector<std::pair<std::string, double>> decisive;
    for (const std::string& path : options.programs) {
        const std::string name = name_of(path);
        std::vector<std::string> cells{name};
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Compared c = compare(results.at(name), figures[i].value);
            cells.insert(cells.end(), {fixed(c.program, figures[i].decimals),
                                       fixed(c.floor, figures[i].decimals), fixed(c.ratio, 2)});
            if (i == 0) {
                cells.push_back(fixed(c.lowest, 2) + " to " + fixed(c.highest, 2));
                decisive.emplace_back(name, c.ratio);
            }
        }
        table.add(cells);
    }
    table.print();
    for (const auto& [name, ratio] : decisive)
        target_line(ratio <= bound, target, name, fixed(ratio, 3));
}

CpuUse total_idle(const std::vector<Sample>& samples, int& runs)
{
    CpuUse total;
    runs = 0;
    for (const Sample& sample : samples)
        if (sample.idle) {
            total.cpu_ms += sample.idle->cpu_ms;
            total.on_cpu_ms += sample.idle->on_cpu_ms;
            total.wakeups += sample.idle->wakeups;
            ++runs;
        }
    return total;
}

void print_idle_figure(const Options& options, const std::map<std::string, Pairs>& results)
{
    std::vector<Sample> floor_runs;
    for (const auto& [name, pairs] : results)
        floor_runs.insert(floor_runs.end(), pairs.floor.begin(), pairs.floor.end());
    int floor_count = 0;
    const CpuUse floor = total_idle(floor_runs, floor_count);
    const double seconds = std::chrono::duration<double>(options.idle).count();

    Table table("CPU while waiting for input: " + fixed(seconds, 1) + " s from " +
                    fixed(std::chrono::duration<double>(options.settle).count(), 1) +
                    " s after start, summed over runs",
                {"program", "runs", "utime+stime ms", "on-CPU ms", "wakeups", "floor utime+stime ms",
                 "floor on-CPU ms", "floor wakeups"});
    std::vector<std::pair<std::string, CpuUse>> uses;
    for (const std::string& path : options.programs) {
        const std::string name = name_of(path);
        int count = 0;
        const CpuUse use = total_idle(results.at(name).program, count);
        table.add({name, std::to_string(count), fixed(use.cpu_ms, 0), fixed(use.on_cpu_ms, 3),
                   fixed(use.wakeups, 0), fixed(floor.cpu_ms * count / std::max(floor_count, 1), 0),
                   fixed(floor.on_cpu_ms * count / std::max(floor_count, 1), 3),
                   fixed(floor.wakeups * count / std::max(floor_count, 1), 0)});
        uses.emplace_back(name, use);
    }
    table.print();
    std::cout << "(floor columns: the floor's " << floor_count
              << " idle runs, scaled to the program's runs)\n";
    for (const auto& [name, use] : uses) {
        if (const auto ticking = options.ticking.find(name); ticking != options.ticking.end()) {
            std::cout << "n/a     no CPU while waiting: " << name << " is never waiting, its table starts "
                      << ticking->second << " (see the running figure)\n";
            continue;
        }
        if (!options.field_focused.contains(name)) {
            target_line(use.cpu_ms == 0 && use.wakeups == 0, "no CPU while waiting (0 ms, 0 wakeups)", name,
                        fixed(use.cpu_ms, 0) + " ms, " + fixed(use.wakeups, 0) + " wakeups");
            continue;
        }
        // The cursor of a focused field blinks as the desktop asks: that is the toolkit's, and only
        // what goes beyond the floor with a focused field counts.
        int runs = 0, field_runs = 0;
        total_idle(results.at(name).program, runs);
        const CpuUse floor_use = total_idle(results.at(name).field_floor, field_runs);
        const double scale = static_cast<double>(runs) / std::max(field_runs, 1);
        const double beyond_ms = (use.on_cpu_ms - floor_use.on_cpu_ms * scale) / std::max(runs, 1);
        const double beyond_wakeups = (use.wakeups - floor_use.wakeups * scale) / std::max(runs, 1);
        std::cout << "(" << name << ": its first focus is a text field; the floor with a focused field used "
                  << fixed(floor_use.on_cpu_ms / std::max(field_runs, 1), 3) << " ms on-CPU and "
                  << fixed(floor_use.wakeups / std::max(field_runs, 1), 1) << " wakeups a run)\n";
        target_line(
            beyond_ms <= 1 && beyond_wakeups <= 2,
            "no CPU while waiting beyond the floor with a focused text field (<= 1 ms, 2 wakeups a run)",
            name, fixed(beyond_ms, 3) + " ms, " + fixed(beyond_wakeups, 1) + " wakeups a run");
    }
}

// Instructions each library ran by the first paint, read off a callgrind run that ends there.
std::map<std::string, double> instructions_to_first_paint(Display& display,
                                                          const std::vector<std::string>& command,
                                                          const std::string& directory)
{
    const std::string profile =
        directory + "/" + name_of(command.front()) + (command.size() > 1 ? "-field" : "") + ".callgrind";
    std::vector<std::string> profiled{"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile};
    profiled.insert(profiled.end(), command.begin(), command.end());
    {
        Process process(profiled);
        if (!display.first_paint(process.pid(), process.started() + std::chrono::seconds(120)))
            return {};
        process.end(SIGTERM);
    }
    std::this_thread::sleep_for(milliseconds(100));
    display.drain();
    const std::string listing = profile + ".txt";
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
        const std::size_t open = line.rfind('['), close = line.rfind(']');
        if (!(fields >> count >> share) || share.front() != '(' || open == std::string::npos || close < open)
            continue;
        std::erase(count, ',');
        if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
            continue;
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

// The steady figure beside the start-up times: a machine shared with other work moves times, not
// instruction counts. Each program's extra over the floor is shown by the libraries that add most.
void print_instructions_figure(Display& display, const Options& options)
{
    char pattern[] = "/tmp/bench_launch_XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (directory == nullptr)
        throw std::runtime_error("cannot make a directory for the profiles");
    const auto floor = instructions_to_first_paint(display, floor_command(options, false), directory);
    Table table("Instructions to the first paint (callgrind, one run each), with the libraries that add most",
                {"program", "million instructions", "floor", "ratio", "most added (million)"});
    for (const std::string& path : options.programs) {
        const auto program = instructions_to_first_paint(display, {path}, directory);
        std::vector<std::pair<double, std::string>> added;
        for (const auto& [library, count] : program) {
            const auto in_floor = floor.find(library);
            added.emplace_back(count - (in_floor != floor.end() ? in_floor->second : 0), library);
        }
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

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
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
        else if (argument == "--ticking") {
            const std::string pair = value(); // program:timer
            options.ticking[pair.substr(0, pair.find(':'))] = pair.substr(pair.find(':') + 1);
        } else
            options.programs.push_back(argument);
    }
    if (options.floor.empty() || options.programs.empty() || options.pairs < 1 || options.startup_pairs < 1)
        throw std::invalid_argument(
            "usage: bench_launch [--startup-pairs N] [--pairs N] [--settle-ms MS] [--idle-ms MS] "
            "[--ticking PROGRAM:TIMER]... [--field-focused PROGRAM]... [--instructions] --floor FLOOR "
            "PROGRAM...");
    return options;
}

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
    for (int round = 0; round < options.pairs; ++round)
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
    print_ratio_figure("Start-up: process start to the window's first paint, median of " +
                           std::to_string(options.startup_pairs) + " interleaved pairs (on-CPU: all threads)",
                       {{"ms", 1, &Sample::startup_ms}, {"on-CPU ms", 1, &Sample::startup_cpu_ms}}, options,
                       started, "start-up median ratio <= 1.05", 1.05);
    if (options.instructions)
        print_instructions_figure(display, options);
    print_ratio_figure("Private memory " + fixed(std::chrono::duration<double>(options.settle).count(), 1) +
                           " s after start (private: Private_Clean + Private_Dirty), median of " +
                           std::to_string(options.pairs) + " interleaved pairs",
                       {{"dirty KiB", 0, &Sample::dirty_kib}, {"private KiB", 0, &Sample::private_kib}},
                       options, settled, "private dirty memory median ratio <= 1.05", 1.05);
    print_idle_figure(options, settled);
    return 0;
}

} // namespace
} // namespace benchmarks

int main(int argc, char** argv)
{
    try {
        return benchmarks::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bench_launch: " << error.what() << '\n';
        return 2;
    }
}
