// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form_table.h"

namespace clocktimers {

extern const form_host::Program program;

} // namespace clocktimers
