// SPDX-License-Identifier: MIT
#include "clockbuttons_facts.h" // declared by add_form_program

#include "clock_display/clockbuttons.h"
#include "clock_display/tests/clock_facts.h"

using namespace form_host::testing;

// Both tab walks expect the same seven stops, one on the form as started and one with OptBoth
// picked, so selecting an option must not change the order.
const ProgramFacts clockbuttons::facts{
    .program = clockbuttons::program,
    .picture = clock_facts::show_time_and_both,
    .tab_walks = {{.stops = clock_facts::tab_stops()},
                  {.picked = "OptBoth", .stops = clock_facts::tab_stops()}},
    .running = {"date and time", clock_facts::pick_date_and_time},
    .timed_clicks = {{"CmdShowG1"}, {"CmdShowG2"}},
};
