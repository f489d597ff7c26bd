// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/testing/testing.h"
#include "report.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// How the in-process figures time what they time.
namespace benchmarks {

using form_host::testing::click;
using form_host::testing::settle;
using form_host::testing::StartedForm;

// One timed step: what is set up before each sample, the step itself, and what puts the form back.
struct TimedStep
{
    std::string name;
    std::function<void(int sample)> prepare = [](int) {};
    std::function<void()> act;
    std::function<void()> restore = [] {};
    bool opens_box = false; // a message box is what the step shows
};

struct Timings
{
    std::vector<double> us;             // each sample's, from the step's start to the end of what it caused
    int painted = 0;                    // samples whose step was followed by a paint
    qsizetype longest_painted_text = 0; // of the text fields any sample repainted
};

// The scheduler's own count of the time all the threads of a process ran (by default this one's),
// in nanoseconds underneath: utime and stime come in whole clock ticks, too coarse for a few
// milliseconds over seconds.
double cpu_ms(const std::string& tasks = "/proc/self/task");

// Events are settled after each part, so that a sample holds the step and all it causes, the
// window's repaint included, and nothing of the setting up or putting back.
Timings time_step(QWidget& window, const TimedStep& step, int samples);

} // namespace benchmarks
