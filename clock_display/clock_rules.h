// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form.h"

// The two clock-text rules, shared by both clock programs. Each reads its group's controls and the
// clock afresh and keeps nothing between runs.
namespace clock_display {

// LblG1 from the option buttons of Frame1; no option selected leaves it as it is.
void ShowG1(form_host::Form& form);

// LblG2 from the check boxes of Frame2; a greyed box leaves it as it is.
void ShowG2(form_host::Form& form);

} // namespace clock_display
