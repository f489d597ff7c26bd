// SPDX-License-Identifier: MIT
#include "shapesizer_facts.h" // declared by add_form_program

#include "shape_sizing/shapesizer.h"

using namespace form_host;
using namespace form_host::testing;

namespace {

// The rectangle at 1500 by 1200 twips.
void shown_in_picture(Host& host, RecordingServices&)
{
    host.get<ScrollBar>("HsbWidth").set_value(1500);
    host.get<ScrollBar>("VsbHeight").set_value(1200);
}

} // namespace

const ProgramFacts shapesizer::facts{
    .program = shapesizer::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = {"VsbHeight", "HsbWidth"}}},
};
