// SPDX-License-Identifier: MIT
#include "textstyler_facts.h" // declared by add_form_program

#include "text_styling/textstyler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace form_host;
using namespace form_host::testing;

namespace {

const std::vector<std::string_view> tab_stops{"TxtOutput", "OptRight", "OptCenter", "OptLeft",
                                              "CmdExit",   "CmdRun",   "CmbSize"};

// Typed text at 16 points, centred.
void shown_in_picture(Host& host, RecordingServices&)
{
    widget_of<QLineEdit>(host, "TxtOutput").setText("Hello, world");
    widget_of<QComboBox>(host, "CmbSize").setCurrentIndex(5); // "16"
    host.get<OptionButton>("OptCenter").set_value(truth_true);
    press(host, "CmdRun");
}

// Another size and alignment before each Run, so that each one applies a change.
void vary_style(Host& host, int sample)
{
    widget_of<QComboBox>(host, "CmbSize").setCurrentIndex(sample % 7);
    const char* options[] = {"OptLeft", "OptCenter", "OptRight"};
    widget_of<QRadioButton>(host, options[sample % 3]).setChecked(true);
}

} // namespace

const ProgramFacts textstyler::facts{
    .program = textstyler::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = tab_stops}, {.picked = "OptLeft", .stops = tab_stops}},
    // The latency figure times it again with a million characters in the text box, among its loads.
    .timed_clicks = {{"CmdRun", vary_style}},
};
