#pragma once

#include "form_table.h"

namespace form_host {

// Names the running application after the program and gives it the project's version.
void name_application(const Program& program);

// Before the application is made: the toolkit's settings that suit these forms. Each frame of their
// small windows goes to the X server with its pixels, rather than through shared memory, which makes
// the next paint of the same place wait for a round trip to the server: ten times a second while a
// timer animates. A setting the user made is kept.
void set_toolkit_environment();

// Builds the program's form, runs its Load, shows it and delivers events until it ends.
int run(int argc, char** argv, const Program& program);

} // namespace form_host
