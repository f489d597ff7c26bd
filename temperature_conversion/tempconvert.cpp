// SPDX-License-Identifier: MIT
#include "tempconvert.h"

#include "form_host/arithmetic.h"
#include "form_host/form.h"

namespace tempconvert {
namespace {

using namespace form_host;

// A scroll bar from -100 to 100 sets a Celsius reading, and each change of it writes both that
// value and its Fahrenheit equivalent into labels. The stored captions, 0 and 32, already agree
// with a bar at 0, so the form is right before the first change. At -18 the product is -162,
// adding 160 gives -2, and a fifth of that is shown as -0.4. A button ends the program.
void VsbTempC_Change(Form& form)
{
    auto& celsius = form.get<ScrollBar>("VsbTempC");
    form.get<Label>("LblTempC").set_caption(int_to_text(celsius.value()));
    // The bar's range keeps the product between -900 and 900, well within an Int16.
    const Int16 product = checked_product(celsius.value(), 9);
    // 32 goes in as 160 fifths before the one division: dividing first rounds twice.
    const double fahrenheit = checked_real((product + 160.0) / 5);
    form.get<Label>("LblTempF").set_caption(form.real_to_text(fahrenheit));
}

void CmdExit_Click(Form& form)
{
    form.end();
}

// Both fonts come before the form table because its entries use them: heading for the names of the
// scales, reading for the values and the arrow between them.
const Font heading{.face = "MS Sans Serif", .points = 9.75, .bold = true, .charset = arabic_charset};
const Font reading{.face = "MS Sans Serif", .points = 13.5, .bold = true, .charset = arabic_charset};

// clang-format off
const FormTable form{.name = "frmTemp", .caption = "Temperature Conversion", .client = {1470, 1515, 4815, 3480},
    .start_up = StartUp::CentreScreen, .border = FormBorder::FixedSingle, .min_button = false, .max_button = false,
    .controls = {
    {"CmdExit",  Kind::CommandButton, on_form, {1680, 2880, 1215,  495}, Tab{5}, {.caption = "E&xit", .cancel = true}},
    {"VsbTempC", Kind::VScrollBar,    on_form, { 600,  480,  255, 2295}, Tab{0}, {.min = -100, .max = 100, .large_change = 10, .accessible_name = "Celsius"}},
    {"Label2",   Kind::Label,         on_form, {2040, 1440,  615,  375}, Tab{6}, {.caption = "==>", .alignment = align_centre, .font = reading}},
    {"LblTempC", Kind::Label,         on_form, {1200, 1440,  255,  420}, Tab{4}, {.caption = "0", .alignment = align_centre, .border_style = 1, .auto_size = true, .font = reading}},
    {"Label4",   Kind::Label,         on_form, { 720, 1080, 1215,  375}, Tab{3}, {.caption = "Celsius", .alignment = align_centre, .font = heading}},
    {"LblTempF", Kind::Label,         on_form, {3240, 1440,  435,  420}, Tab{2}, {.caption = "32", .alignment = align_centre, .border_style = 1, .auto_size = true, .font = reading, .accessible_name = "Fahrenheit"}},
    {"Label1",   Kind::Label,         on_form, {2880, 1080, 1215,  255}, Tab{1}, {.caption = "Fahrenheit", .alignment = align_centre, .font = heading}},
}};

// Esc and Alt+X arrive at CmdExit_Click as well, through the button's cancel setting and the & in
// its caption.
const Binding bindings[] = {
    {"VsbTempC", Event::Change, VsbTempC_Change},
    {"CmdExit",  Event::Click,  CmdExit_Click},
};
// clang-format on

} // namespace

const Program program{.name = "tempconvert", .form = form, .bindings = bindings};

} // namespace tempconvert
