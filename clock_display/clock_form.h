// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form_table.h"

#include <vector>

namespace clock_display {

// The form of both clock programs: its line and its controls in stored order, after the rows that
// come first (the timer edition's two timers; none in the button edition).
form_host::FormTable clock_form(std::vector<form_host::ControlRow> first_rows);

} // namespace clock_display
