// SPDX-License-Identifier: MIT
#pragma once

#include "form_table.h"

namespace form_host {

// Names the running application after the program and gives it the project's version.
void name_application(const Program& program);

// Builds the program's form, runs its Load, shows it and delivers events until it ends.
int run(int argc, char** argv, const Program& program);

} // namespace form_host
