// SPDX-License-Identifier: MIT
#include "clocktimers_facts.h" // declared by add_form_program

#include "clock_display/clocktimers.h"
#include "clock_display/tests/clock_facts.h"

using namespace form_host;
using namespace form_host::testing;

namespace {

// Supplies the facts of the timer edition, including two ways to bring it into a state. Labels are
// written on ticks only, so after the shared steps the picture needs one delivered tick of each
// timer.
void shown_in_picture(Host& host, RecordingServices& services)
{
    clock_facts::show_time_and_both(host, services);
    services.deliver_tick("TmrG1");
    services.deliver_tick("TmrG2");
}

void both_timers_showing_date_and_time(Host& host, RecordingServices& services)
{
    clock_facts::pick_date_and_time(host, services);
    // These clicks only start the timers; no tick is delivered here.
    click(widget_of(host, "CmdShowG1"));
    click(widget_of(host, "CmdShowG2"));
}

} // namespace

const ProgramFacts clocktimers::facts{
    .program = clocktimers::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = clock_facts::tab_stops()}},
    .running = {"both timers started, date and time", both_timers_showing_date_and_time},
};
