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

constexpr qsizetype million = 1000000;

// Another size and alignment before each Run, so that each one applies a change.
void vary_style(Host& host, int sample)
{
    widget_of<QComboBox>(host, "CmbSize").setCurrentIndex(sample % 7);
    const char* options[] = {"OptLeft", "OptCenter", "OptRight"};
    widget_of<QRadioButton>(host, options[sample % 3]).setChecked(true);
}

// The same, with a million characters in the text box for Run to restyle.
void vary_style_of_a_million(Host& host, int sample)
{
    auto& output = widget_of<QLineEdit>(host, "TxtOutput");
    if (output.text().size() != million)
        output.setText(QString(million, u'w'));
    vary_style(host, sample);
}

} // namespace

const ProgramFacts textstyler::facts{
    .program = textstyler::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = tab_stops}, {.picked = "OptLeft", .stops = tab_stops}},
    .timed_clicks = {{"CmdRun", vary_style},
                     {"CmdRun", vary_style_of_a_million, "with 1,000,000 characters in TxtOutput"}},
};
