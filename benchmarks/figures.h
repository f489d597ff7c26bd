// SPDX-License-Identifier: MIT
#pragma once

#include "programs.h"

#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

// The figures taken inside a process that builds the programs' forms with the form host.
namespace benchmarks {

struct Options
{
    std::chrono::seconds running{60};    // how long the timers run
    std::chrono::seconds cpu_window{30}; // CPU is counted over the first part of that
    int samples = 200;                   // per latency event
    int big_list = 100000;               // the long list of the latency figure
    std::vector<int> sizes{10, 1000, 100000};
    int scale_samples = 50;              // per operation and size
    std::chrono::seconds idle_window{5}; // CPU with a focused field, blinking and resting, each
    std::vector<std::string> only;       // these programs alone (chosen_programs); all when empty
    int server_pid = 0;                  // the X server's, whose CPU is counted beside the process's; 0: none
    QStringList given_environment;       // as this process was started, before the host prepared its own
};

// What a process used over the CPU window: its on-CPU time and the X server's meanwhile.
struct CpuWindow
{
    double cpu_ms = 0;
    double server_ms = 0; // NaN when the server is not known
    double window_ms = 0;
    double percent() const { return 100 * cpu_ms / window_ms; }
    double server_percent() const { return 100 * server_ms / window_ms; }
};

// An executable of the build's bin/, started as a user starts a program, in the environment this
// process was given, over the CPU window once it has settled.
CpuWindow process_cpu(const Options& options, const std::string& executable,
                      const std::vector<std::string>& arguments);

// Runs the event loop this long.
void wait_for(std::chrono::milliseconds time);

// The X server's CPU so far (cpu_ms), or NaN when its process is not known.
double server_cpu_ms(const Options& options);

// The programs' timers running as they run for a user: CPU used, and the ticks' count and periods.
void running_figures(const Options& options);
// bouncingcircle's circle moving at speed 50 against the same window written plainly in Qt, each
// with the X server's CPU beside its own.
void animation_figure(const Options& options);
// From a user event's delivery to the end of the repaint it causes, for each bound handler.
void latency_figure(const Options& options);
// The growing lists' operations as the list and the form's printed lines grow.
void scale_figure(const Options& options);
// CPU while the focused field's text cursor blinks and once it rests, with and without a million
// characters in each field.
void resting_figure(const Options& options);

// Each program whose table starts a timer, as "program:timer" lines.
void list_ticking();
// Each program whose first focus is a text field, a line each.
void list_field_focused();

} // namespace benchmarks
