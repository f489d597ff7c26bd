// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/testing/program_facts.h"
#include "timing.h"

#include <string_view>
#include <vector>

// The growing lists of the programs that have one, as the latency and scale figures drive them.
namespace benchmarks {

// Grows the list to size items, as a program would, and settles the form.
void grow_list(StartedForm& form, std::string_view list, int size);

// Add, Remove of item 0, Print, the message box of the selected item and, where the list raises
// Click, a click on its first item; each undone after, so that the list keeps its size.
std::vector<TimedStep> list_steps(StartedForm& form, const form_host::Program& program,
                                  const form_host::testing::GrowingList& grown);

} // namespace benchmarks
