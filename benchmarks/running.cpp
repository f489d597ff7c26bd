// SPDX-License-Identifier: MIT
// The timers of each program that has any, running for a user: the CPU the process uses, and each
// timer's ticks as delivered to its handler.
#include "figures.h"
#include "form_host/testing/testing.h"
#include "report.h"
#include "timing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QProcess>
#include <QTimer>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchmarks {

// NaN stands for "no server to measure". It carries through the later subtractions and percentages
// and ends as a dash in the table, where a 0 would read as a measurement.
double server_cpu_ms(const Options& options)
{
    return options.server_pid > 0 ? cpu_ms("/proc/" + std::to_string(options.server_pid) + "/task") : NAN;
}

// Waits in an event loop rather than sleeping, so that this process's own Qt events are still
// handled meanwhile.
void wait_for(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs a program that lies beside this one and measures it from outside, through its threads'
// entries under /proc. Both CPU counters are cumulative, so each result is a reading after the
// window less one before it. Throws std::runtime_error when the program cannot be started.
CpuWindow process_cpu(const Options& options, const std::string& executable,
                      const std::vector<std::string>& arguments)
{
    QStringList qt_arguments;
    for (const std::string& argument : arguments)
        qt_arguments.append(QString::fromStdString(argument));
    QProcess process;
    // The child gets this environment in place of the one it would inherit from this process.
    process.setEnvironment(options.given_environment);
    process.start(QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(executable),
                  qt_arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + executable);
    const std::string tasks = "/proc/" + std::to_string(process.processId()) + "/task";
    // A second for the child to start up, so that loading and its first paint stay mostly outside
    // the window.
    wait_for(std::chrono::seconds(1));
    const Clock::time_point start = Clock::now();
    const double cpu_at_start = cpu_ms(tasks);
    const double server_at_start = server_cpu_ms(options);
    wait_for(options.cpu_window);
    // The fields of a braced list are evaluated in order: CPU first, clock last. The real length
    // of the window is kept, since a wait can overrun the time asked for. All of this must be read
    // before the kill below, as the child's entries under /proc go with it.
    const CpuWindow used{cpu_ms(tasks) - cpu_at_start, server_cpu_ms(options) - server_at_start,
                         ms_between(start, Clock::now())};
    process.kill();
    process.waitForFinished();
    return used;
}

namespace {

using form_host::Event;

// Handlers are plain function pointers, so each logged timer takes one of these slots, each slot
// its own function.
struct TickLog
{
    form_host::Handler handler = nullptr;
    std::vector<Clock::time_point> ticks;
};
// Shared by all runs, as a plain function has nowhere else to keep its state. Only one
// LoggedProgram can be in use at a time: the next one takes the slots over from 0.
std::array<TickLog, 4> tick_logs;

// The time is taken before the handler runs, so the handler's own duration does not shift the
// logged tick. The slot's handler must have been set by then.
template <std::size_t Slot> void logged_tick(form_host::Form& form)
{
    tick_logs[Slot].ticks.push_back(Clock::now());
    tick_logs[Slot].handler(form);
}
// Indexed by the same slot number as tick_logs, so the two must have the same length; a larger
// array needs more instances here.
constexpr form_host::Handler loggers[] = {logged_tick<0>, logged_tick<1>, logged_tick<2>, logged_tick<3>};

// The program with each Timer handler wrapped to log its tick first.
class LoggedProgram
{
public:
    // Works on a copy of the bindings, leaving the registered program as it was. m_bindings must
    // stay declared before m_program, which is initialised from it.
    explicit LoggedProgram(const form_host::Program& program)
        : m_bindings(program.bindings.begin(), program.bindings.end()), m_program{program.name, program.form,
                                                                                  m_bindings}
    {
        for (form_host::Binding& binding : m_bindings) {
            // Once the four slots are taken, further timers keep their own handlers: they run as
            // usual but are neither logged nor listed in timers.
            if (binding.event != Event::Timer || timers.size() == tick_logs.size())
                continue;
            // timers.size() is the next free slot until the push_back below: the first Timer
            // binding gets slot 0, the second slot 1. The original handler has to be saved here
            // before the next line replaces it. The empty list also drops the ticks of an earlier
            // program.
            tick_logs[timers.size()] = {binding.handler, {}};
            binding.handler = loggers[timers.size()];
            timers.push_back(binding.control);
        }
    }

    LoggedProgram(const LoggedProgram&) = delete;
    LoggedProgram& operator=(const LoggedProgram&) = delete;

    const form_host::Program& program() const { return m_program; }

    std::vector<std::string_view> timers; // in slot order

private:
    std::vector<form_host::Binding> m_bindings;
    form_host::Program m_program;
};

struct Cadence
{
    std::string program;
    std::string timer;
    int interval_ms = 0;
    std::vector<int> per_minute; // ticks in each whole minute of the run
    int total = 0;
    double median_ms = 0;
    double mean_ms = 0;       // first to last tick over the ticks between: the schedule's own period
    double first_tick_ms = 0; // after the timers were started
    double p99_ms = 0;
    double max_ms = 0;
};

// The pixels that paint events ask the window's widgets to paint, each widget's counted apart.
class PaintedArea final : public QObject
{
public:
    // A filter on the application sees the events of every widget in it, children of the window
    // included, without touching the widgets themselves.
    explicit PaintedArea(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintedArea() override { qApp->removeEventFilter(this); }

    PaintedArea(const PaintedArea&) = delete;
    PaintedArea& operator=(const PaintedArea&) = delete;

    double pixels = 0;

protected:
    // Sums the rectangles of each paint event's region: one of 10 by 20 adds 200 pixels. Returning
    // false lets the event go on to its widget, so painting is observed and not changed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        return false;
    }

private:
    QWidget& m_window;
};

// What the process used over a window of time, and what it painted meanwhile.
struct Use
{
    double cpu_ms = 0;
    double server_ms = NAN; // the X server's, over the same window
    double window_ms = 0;
    double painted = 0; // pixels
    int ticks = 0;      // of all its timers
    // Share of one core: 50 ms of CPU in a window of 10,000 ms is 0.5 %. As the CPU time is summed
    // over threads, several busy ones can pass 100 %.
    double percent() const { return 100 * cpu_ms / window_ms; }
    double server_percent() const { return 100 * server_ms / window_ms; }
};

struct CpuFigure
{
    std::string program;
    std::string state;
    Use use;
    Use floor; // the floor redrawing ten times a second, just before
};

// The floor program redrawing its label ten times a second.
Use floor_use(const Options& options)
{
    const CpuWindow used = process_cpu(options, "floor", {"--redraw"});
    // The ticks are worked out, not counted: at one redraw each 100 ms, a window of 10,000 ms has
    // 100. The painted area is NaN because the event filter sees only this process.
    return {used.cpu_ms, used.server_ms, used.window_ms, NAN, static_cast<int>(used.window_ms / 100)};
}

void run_program(const ProgramFacts& facts, const Options& options, std::vector<CpuFigure>& cpu,
                 std::vector<Cadence>& cadences)
{
    const std::string name(facts.program.name);
    // Measured before the form exists, so that the form's own timers do not run alongside the
    // floor program.
    const Use floor = floor_use(options);
    // Declared before the form, and so destroyed after it: the form runs on the wrapped program
    // for its whole life.
    LoggedProgram logged(facts.program);
    StartedForm form(logged.program());
    const std::string state(bring_running_state(form, facts));
    // Drops the ticks that came while the form was started and brought to its state, so that every
    // logged tick lies after the start of the run.
    for (std::size_t slot = 0; slot < logged.timers.size(); ++slot)
        tick_logs[slot].ticks.clear();

    auto painted = std::make_unique<PaintedArea>(form.window());
    double painted_in_window = 0;
    const Clock::time_point start = Clock::now();
    const double cpu_at_start = cpu_ms();
    const double server_at_start = server_cpu_ms(options);
    // Filled in by the first timer below, while the loop runs. That timer has to fire before the
    // loop quits, so the CPU window must fit within the run; these starting values would otherwise
    // leave a window of zero length.
    double cpu_at_window = cpu_at_start;
    double server_at_window = server_at_start;
    Clock::time_point window_end = start;
    // Precise timers: a coarse one, the default for long intervals, may fire 5 % early. The loop runs a
    // little past the window so that a tick due at its very end is seen.
    QEventLoop loop;
    // Two measurements share one run: the CPU window closes here, while the ticks go on being
    // logged until the loop quits. The counters are read before anything else, and destroying the
    // painted area's filter spares the rest of the run its work.
    QTimer::singleShot(options.cpu_window, Qt::PreciseTimer, &loop, [&] {
        cpu_at_window = cpu_ms();
        server_at_window = server_cpu_ms(options);
        window_end = Clock::now();
        painted_in_window = painted->pixels;
        painted.reset();
    });
    QTimer::singleShot(options.running + std::chrono::milliseconds(500), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
    const double window_ms = ms_between(start, window_end);
    int ticks_in_window = 0;
    // The logs cover the whole run, so only ticks up to the end of the CPU window are counted;
    // they are what the painted pixels are divided by.
    for (std::size_t slot = 0; slot < logged.timers.size(); ++slot)
        for (const Clock::time_point tick : tick_logs[slot].ticks)
            ticks_in_window += tick <= window_end ? 1 : 0;
    cpu.push_back({name,
                   state,
                   {cpu_at_window - cpu_at_start, server_at_window - server_at_start, window_ms,
                    painted_in_window, ticks_in_window},
                   floor});

    const double run_ms = std::chrono::duration<double, std::milli>(options.running).count();
    for (std::size_t slot = 0; slot < logged.timers.size(); ++slot) {
        Cadence cadence;
        cadence.program = name;
        cadence.timer = logged.timers[slot];
        cadence.interval_ms = form.host().get<form_host::Timer>(logged.timers[slot]).interval_ms();
        const std::vector<Clock::time_point>& ticks = tick_logs[slot].ticks;
        // One count for each whole minute, and at least one. A run of 150 s gets two, so a tick at
        // 130 s, in minute 2, adds to the total but to neither count.
        cadence.per_minute.assign(static_cast<std::size_t>(std::max(1.0, std::floor(run_ms / 60000))), 0);
        std::vector<double> periods;
        std::size_t last = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const double at = ms_between(start, ticks[i]);
            // Ticks of the extra half second count only if they fall within the run. The log is in
            // time order, so last ends as the index of the final tick inside it.
            if (at > run_ms)
                continue;
            ++cadence.total;
            last = i;
            const auto minute = static_cast<std::size_t>(at / 60000);
            if (minute < cadence.per_minute.size())
                ++cadence.per_minute[minute];
            // A period needs a tick before it; the first tick's delay is reported apart, as
            // first_tick_ms.
            if (i > 0)
                periods.push_back(ms_between(ticks[i - 1], ticks[i]));
        }
        if (run_ms < 60000) // a short run: its whole count stands for the minute
            cadence.per_minute = {cadence.total};
        cadence.median_ms = median(periods);
        if (!ticks.empty()) {
            cadence.first_tick_ms = ms_between(start, ticks.front());
            // With ticks 0 to last there are last periods between them: eleven ticks spread over
            // 10,000 ms give 10,000 / 10 = 1000 ms. Delays that later ticks make up for cancel
            // out, which the median and the percentile do not show. A single tick has no period,
            // hence NaN.
            cadence.mean_ms =
                last > 0 ? ms_between(ticks.front(), ticks[last]) / static_cast<double>(last) : NAN;
        }
        cadence.p99_ms = percentile(periods, 99);
        cadence.max_ms = periods.empty() ? NAN : *std::max_element(periods.begin(), periods.end());
        cadences.push_back(cadence);
    }
}

} // namespace

void running_figures(const Options& options)
{
    std::vector<CpuFigure> cpu;
    std::vector<Cadence> cadences;
    for (const ProgramFacts* facts : chosen_programs(options.only)) {
        const form_host::Program& program = facts->program;
        bool has_timer = false;
        // A Timer control counts only when a handler is bound to its Timer event; programs without
        // such a timer are left out of both tables.
        for (const form_host::ControlRow& row : program.form.controls)
            has_timer = has_timer || (row.kind == form_host::Kind::Timer &&
                                      binding_for(program, row.name, Event::Timer) != nullptr);
        if (has_timer)
            run_program(*facts, options, cpu, cadences);
    }

    const std::string window = std::to_string(options.cpu_window.count()) + " s";
    Table cpu_table(
        "CPU while running: on-CPU time of the process's threads over " + window +
            ", each program just after the floor program redrawing its label at 10 Hz (in-process driver)",
        {"program", "state", "CPU ms", "% of one core", "X server %", "ticks", "px painted/tick",
         "floor CPU ms", "floor X server %", "ratio"});
    // A window without ticks gives NaN, printed as a dash, instead of a division by zero.
    const auto per_tick = [](const Use& use) { return use.ticks > 0 ? use.painted / use.ticks : NAN; };
    for (const CpuFigure& figure : cpu)
        cpu_table.add({figure.program, figure.state, fixed(figure.use.cpu_ms, 0),
                       fixed(figure.use.percent(), 2), fixed(figure.use.server_percent(), 2),
                       std::to_string(figure.use.ticks), fixed(per_tick(figure.use), 0),
                       fixed(figure.floor.cpu_ms, 0), fixed(figure.floor.server_percent(), 2),
                       fixed(figure.use.percent() / figure.floor.percent(), 2)});
    cpu_table.print();
    for (const CpuFigure& figure : cpu) {
        const std::string who = figure.program + " (" + figure.state + ")";
        target_line(figure.use.percent() <= 1.0, "CPU while running <= 1 % of one core over " + window, who,
                    fixed(figure.use.percent(), 2) + " %");
        // Compares shares of a core, not milliseconds, because the two windows may differ a little
        // in length: 0.40 % against 1.00 % is a ratio of 0.4 and meets the target.
        const double ratio = figure.use.percent() / figure.floor.percent();
        target_line(ratio <= 0.5, "CPU while running <= 0.50 x the floor redrawing at 10 Hz", who,
                    fixed(ratio, 3));
    }

    const double run_s = static_cast<double>(options.running.count());
    // The drift target further down is judged only for runs of two minutes or more.
    const bool long_run = run_s >= 120;
    Table table("Timer cadence: ticks delivered to the handler over " + fixed(run_s, 0) +
                    " s (in-process driver)",
                {"program", "timer", "interval ms", "ticks/minute", "total", "first tick ms",
                 "median period ms", "mean period ms", "p99 period ms", "max period ms"});
    for (const Cadence& c : cadences) {
        // The quietest and the busiest minute; a single number is printed when they agree.
        // per_minute is never empty, so both can be dereferenced.
        const auto [low, high] = std::minmax_element(c.per_minute.begin(), c.per_minute.end());
        table.add(
            {c.program, c.timer, std::to_string(c.interval_ms),
             *low == *high ? std::to_string(*low) : std::to_string(*low) + " to " + std::to_string(*high),
             std::to_string(c.total), fixed(c.first_tick_ms, 1), fixed(c.median_ms, 2), fixed(c.mean_ms, 3),
             fixed(c.p99_ms, 2), fixed(c.max_ms, 2)});
    }
    table.print();
    for (const Cadence& c : cadences) {
        const std::string who = c.program + " " + c.timer;
        // An interval of 1000 ms expects 60 ticks a minute and, over a run of 600 s, 600 in total.
        // The interval divides here, so it must not be zero.
        const double expected_per_minute = 60000.0 / c.interval_ms;
        const double expected_total = run_s * 1000 / c.interval_ms;
        const auto [low, high] = std::minmax_element(c.per_minute.begin(), c.per_minute.end());
        // Matches the short-run case in run_program, where the whole count stands in for the
        // minute: 30 s at an interval of 1000 ms expects 60 x 0.5 = 30 ticks.
        const double scale = run_s < 60 ? run_s / 60 : 1; // a short run expects its share of a minute
        // Both extremes have to be within one tick of the expected count, which holds every minute
        // between them to it as well.
        target_line(std::abs(*low - expected_per_minute * scale) <= 1 &&
                        std::abs(*high - expected_per_minute * scale) <= 1,
                    "ticks per minute " + fixed(expected_per_minute * scale, 0) + " +- 1", who,
                    std::to_string(*low) + (*low == *high ? "" : " to " + std::to_string(*high)));
        // With fewer than two ticks the median is NaN, every comparison with it is false, and the
        // line reads MISSED; the p99 target below behaves the same way.
        target_line(std::abs(c.median_ms - c.interval_ms) <= 1,
                    "median period " + std::to_string(c.interval_ms) + " +- 1 ms", who,
                    fixed(c.median_ms, 2) + " ms");
        target_line(c.p99_ms <= c.interval_ms * 1.1, "p99 period <= " + fixed(c.interval_ms * 1.1, 0) + " ms",
                    who, fixed(c.p99_ms, 2) + " ms");
        // Judges the sum over the whole run, so a small delay that repeats with each tick shows
        // here even if each minute passes: a tick or more lost per minute adds up, while the
        // allowance stays at one.
        if (long_run)
            target_line(std::abs(c.total - expected_total) <= 1,
                        "no drift: " + fixed(expected_total, 0) + " +- 1 ticks in " + fixed(run_s, 0) + " s",
                        who, std::to_string(c.total));
    }
}

} // namespace benchmarks
