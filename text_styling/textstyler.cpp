// SPDX-License-Identifier: MIT
#include "textstyler.h"

#include "form_host/form.h"

namespace textstyler {
namespace {

using namespace form_host;

// Styles a text box on request: Run reads the picked size and option and writes them to TxtOutput,
// and Exit ends the program. The tables below describe the controls and bind these two handlers to
// their clicks, and program joins both for the host. With no option chosen, Run leaves the
// alignment as it was.
void CmdRun_Click(Form& form)
{
    auto& sizes = form.get<ComboBox>("CmbSize");
    ListIndex i = sizes.list_index();
    if (i == no_selection)
        i = 1; // "8", not the "6" the text field shows at start
    auto& output = form.get<TextBox>("TxtOutput");
    // The item's text is turned into the number, so index 5 gives "16" and 16 points. Every item
    // must therefore read as a number.
    output.set_font_size(form.text_to_real(sizes.list(i)));
    if (form.get<OptionButton>("OptRight").value() == truth_true)
        output.set_alignment(align_right);
    if (form.get<OptionButton>("OptCenter").value() == truth_true)
        output.set_alignment(align_centre);
    if (form.get<OptionButton>("OptLeft").value() == truth_true)
        output.set_alignment(align_left);
}

void CmdExit_Click(Form& form)
{
    form.end();
}

// Shared by all the controls, so it also sets the bold 12 points TxtOutput has until the first
// Run.
const Font bold_12{.face = "MS Sans Serif", .points = 12, .bold = true, .charset = arabic_charset};

// clang-format off
const FormTable form{.name = "Form1", .caption = "Text Alignment", .client = {120, 450, 5745, 3720},
    .start_up = StartUp::SystemDefault, .controls = {
    {"CmbSize",   Kind::ComboBox,      on_form, {4560, 1560,  735,  420}, Tab{6}, {.text = "6", .items = {"6", "8", "10", "12", "14", "16", "18"}, .font = bold_12, .accessible_name = "Size"}},
    {"CmdRun",    Kind::CommandButton, on_form, {1920, 2880, 1215,  495}, Tab{5}, {.caption = "Run", .font = bold_12}},
    {"CmdExit",   Kind::CommandButton, on_form, { 480, 2880, 1215,  495}, Tab{4}, {.caption = "Exit", .font = bold_12}},
    {"OptLeft",   Kind::OptionButton,  on_form, { 360, 1680, 1215,  495}, Tab{3}, {.caption = "Left", .font = bold_12}},
    {"OptCenter", Kind::OptionButton,  on_form, {1800, 1680, 1215,  495}, Tab{2}, {.caption = "Center", .font = bold_12}},
    {"OptRight",  Kind::OptionButton,  on_form, {3240, 1680, 1215,  495}, Tab{1}, {.caption = "Right", .font = bold_12}},
    {"TxtOutput", Kind::TextBox,       on_form, { 480,  240, 3615, 1335}, Tab{0}, {.font = bold_12, .accessible_name = "Text"}},
}};

// The names must match those in the form table. The list and the options have no handler, so
// picking has no effect on the text until Run.
const Binding bindings[] = {
    {"CmdRun",  Event::Click, CmdRun_Click},
    {"CmdExit", Event::Click, CmdExit_Click},
};
// clang-format on

} // namespace

// Stays below form and bindings, which have to be initialised before it uses them.
const Program program{.name = "textstyler", .form = form, .bindings = bindings};

} // namespace textstyler
