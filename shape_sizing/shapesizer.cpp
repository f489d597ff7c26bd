// SPDX-License-Identifier: MIT
#include "shapesizer.h"

#include "form_host/arithmetic.h"
#include "form_host/form.h"

namespace shapesizer {
namespace {

using namespace form_host;

// Two scroll bars size a red rectangle, one its width and the other its height, and each writes
// its value into a label of its own. A bar's value is used directly as twips, so a bar at 1500
// gives a side of 1500. Nothing here runs until a bar changes: at the start the rectangle has its
// stored 1995 by 1995 and the labels are empty, though both bars stand at 0.
void HsbWidth_Change(Form& form)
{
    form.get<Shape>("ShpRect").set_width(static_cast<Twips>(form.get<ScrollBar>("HsbWidth").value()));
    form.get<Label>("LblWidth").set_caption(int_to_text(form.get<ScrollBar>("HsbWidth").value()));
}

void VsbHeight_Change(Form& form)
{
    form.get<Shape>("ShpRect").set_height(static_cast<Twips>(form.get<ScrollBar>("VsbHeight").value()));
    form.get<Label>("LblHeight").set_caption(int_to_text(form.get<ScrollBar>("VsbHeight").value()));
}

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = {
    {"HsbWidth",  Kind::HScrollBar, on_form, { 840, 2400, 2000,  255}, Tab{1}, {.max = 2000, .small_change = 10, .large_change = 100, .accessible_name = "Width"}},
    {"VsbHeight", Kind::VScrollBar, on_form, {3000,  240,  255, 2000}, Tab{0}, {.max = 2000, .small_change = 10, .large_change = 100, .accessible_name = "Height"}},
    {"LblWidth",  Kind::Label,      on_form, {1560, 2760,  615,  255}, Tab{3}, {.border_style = 1, .accessible_name = "Width"}},
    {"LblHeight", Kind::Label,      on_form, {3480, 1200,  615,  255}, Tab{2}, {.border_style = 1, .accessible_name = "Height"}},
    {"ShpRect",   Kind::Shape,      on_form, { 840,  240, 1995, 1995}, no_tab, {.border_style = 0, .back_color = colour_red, .back_style = 1, .accessible_name = "Rectangle"}},
}};

// The names here and in the handlers must match those in the form table, since the controls are
// found by name.
const Binding bindings[] = {
    {"HsbWidth",  Event::Change, HsbWidth_Change},
    {"VsbHeight", Event::Change, VsbHeight_Change},
};
// clang-format on

} // namespace

// Defined after form and bindings because it is built from both, and objects in one source file
// are initialised in order.
const Program program{.name = "shapesizer", .form = form, .bindings = bindings};

} // namespace shapesizer
