// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form_table.h"
#include "form_host/values.h"

namespace bouncingcircle {

// The form-level variable: true while the circle travels to the right.
struct Vars
{
    form_host::Truth moving_right = form_host::truth_false;
};

extern const form_host::Program program;

} // namespace bouncingcircle
