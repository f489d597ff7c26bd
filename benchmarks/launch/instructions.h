// SPDX-License-Identifier: MIT
#pragma once

#include "display.h"
#include "options.h"

// Instructions to the first paint, counted under callgrind.
namespace benchmarks::launch {

// The steady figure beside the start-up times: a machine shared with other work moves times, not
// instruction counts. Each program's extra over the floor is shown by the libraries that add most.
void print_instructions_figure(Display& display, const Options& options);

} // namespace benchmarks::launch
