// SPDX-License-Identifier: MIT
#include "bouncingcircle_facts.h" // declared by add_form_program

#include "bouncing_circle/bouncingcircle.h"

#include <QScrollBar>

using namespace form_host;
using namespace form_host::testing;

namespace {

// Half-way across at speed 40.
void shown_in_picture(Host& host, RecordingServices& services)
{
    host.get<ScrollBar>("HsbSpeed").set_value(40);
    // Fifty steps of 40 twips take the circle from 120 to 2120. Its right edge is then at 2525,
    // well short of the bound, so no tick is spent on a turn.
    for (int tick = 0; tick < 50; ++tick)
        services.deliver_tick("TmrMove");
}

// 100 is the bar's maximum, so the circle takes its longest steps.
void at_full_speed(Host& host, RecordingServices&)
{
    widget_of<QScrollBar>(host, "HsbSpeed").setValue(100);
}

} // namespace

const ProgramFacts bouncingcircle::facts{
    .program = bouncingcircle::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = {"HsbSpeed"}}},
    .running = {"speed 100", at_full_speed},
};
