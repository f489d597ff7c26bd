/*
 * Gathers the address of each program's table in one array, so that a test can loop over them.
 */
#pragma once

#include "bouncing_circle/bouncingcircle.h"
#include "clock_display/clockbuttons.h"
#include "clock_display/clocktimers.h"
#include "faculty_list/facultycombo.h"
#include "faculty_list/facultyquiz.h"
#include "shape_sizing/shapesizer.h"
#include "temperature_conversion/tempconvert.h"
#include "text_styling/textstyler.h"

#include <array>

/* Eight must match the entries: with fewer, the rest would be null. */
inline const std::array<const form_host::Program*, 8> all_programs{
    &facultyquiz::program,    &facultycombo::program, &clocktimers::program, &clockbuttons::program,
    &bouncingcircle::program, &tempconvert::program,  &textstyler::program,  &shapesizer::program,
};
