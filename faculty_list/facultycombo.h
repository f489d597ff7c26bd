// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form_table.h"

namespace facultycombo {

extern const form_host::Program program;

} // namespace facultycombo
