// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/host.h"
#include "form_host/testing/recording.h"
#include "form_host/testing/testing.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What the desktop tests, the pictures and the benchmarks need to know of each program, kept in the
// program's own folder (tests/<program>_facts.cpp) and gathered by the registry that CMake writes.
namespace form_host::testing {

// The Tab key's round from the first stop back to it; picked is an option button clicked first,
// which leaves the round as it is: every option button is a stop of its own.
struct TabWalk
{
    std::string_view picked{};
    std::vector<std::string_view> stops{};
};

// A state the form is brought to as a user would bring it, and what it is called.
struct State
{
    std::string_view name;
    void (*bring)(Host&, RecordingServices&) = nullptr; // nullptr: the form as it starts
};

// A click whose latency is timed, with what a user changes before each one.
struct TimedClick
{
    std::string_view button;
    void (*vary)(Host&, int sample) = nullptr;
    std::string_view condition{}; // what sets this one apart from the button's other timed clicks
};

// A list that grows while its buttons' operations are timed.
struct GrowingList
{
    std::string_view list;   // its list control
    std::string_view add;    // appends an item
    std::string_view remove; // removes the selected item
    std::string_view print;  // prints a line on the form
    std::string_view show;   // shows the selected item in a message box
};

struct ProgramFacts
{
    const Program& program;
    // What its picture in docs/ shows, brought about on a fixed clock with ticks delivered by hand.
    void (&picture)(Host&, RecordingServices&);
    std::vector<TabWalk> tab_walks{}; // at least the walk as the form starts
    State running{"as started"};      // where CPU while running and latency are taken
    std::vector<TimedClick> timed_clicks{};
    std::optional<GrowingList> growing_list{};
};

// Every program of this build, in the order add_form_program met them. Defined by the generated
// registry (the form_registry library).
std::span<const ProgramFacts* const> registered_programs();

} // namespace form_host::testing
