// SPDX-License-Identifier: MIT
#include "tempconvert_facts.h" // declared by add_form_program

#include "temperature_conversion/tempconvert.h"

using namespace form_host;
using namespace form_host::testing;

namespace {

// Sets the form up for its picture at 37 degrees, where the labels read 37 and 98.6, and lists the
// controls Tab stops at.
void shown_in_picture(Host& host, RecordingServices&)
{
    host.get<ScrollBar>("VsbTempC").set_value(37);
}

} // namespace

const ProgramFacts tempconvert::facts{
    .program = tempconvert::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = {"VsbTempC", "CmdExit"}}},
};
