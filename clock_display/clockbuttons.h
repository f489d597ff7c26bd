// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form_table.h"

namespace clockbuttons {

extern const form_host::Program program;

} // namespace clockbuttons
