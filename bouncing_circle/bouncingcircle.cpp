// SPDX-License-Identifier: MIT
#include "bouncingcircle.h"

#include "form_host/form.h"

namespace bouncingcircle {
namespace {

using namespace form_host;

void Form1_Load(Form& form)
{
    form.vars<Vars>().moving_right = truth_true;
}

// One step at the bar's speed, or, when that step would cross a bound, a turn that moves nothing.
// Each sum is carried in double and rounded once to single precision before it is compared.
void TmrMove_Timer(Form& form)
{
    auto& circle = form.get<Shape>("ShpCirc");
    const double w = circle.width();
    const double v = static_cast<Twips>(form.get<ScrollBar>("HsbSpeed").value());
    // The bound is the form's outer width, frame included, not its client width.
    const double bound = form.width();
    const double x = circle.left();
    Truth& moving_right = form.vars<Vars>().moving_right;

    if (static_cast<Twips>(w + x + v) <= bound && moving_right == truth_true)
        circle.set_left(static_cast<Twips>(x + v));
    else if (static_cast<Twips>(x - v) >= 0 && moving_right == truth_false)
        circle.set_left(static_cast<Twips>(x - v));
    else
        moving_right = flipped(moving_right);
}

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = {
    {"TmrMove",  Kind::Timer,      on_form, no_place,               no_tab, {.interval_ms = 100}},
    {"HsbSpeed", Kind::HScrollBar, on_form, {1320, 1920, 1815, 255}, Tab{0}, {.max = 100, .large_change = 10, .accessible_name = "Speed"}},
    {"ShpCirc",  Kind::Shape,      on_form, { 120,  720,  405, 405}, no_tab,
        {.border_style = 0, .shape = 3, .back_color = colour_red, .back_style = 1, .accessible_name = "Circle"}},
}};

const Binding bindings[] = {
    {"Form1",   Event::Load,  Form1_Load},
    {"TmrMove", Event::Timer, TmrMove_Timer},
};
// clang-format on

} // namespace

const Program program{.name = "bouncingcircle", .form = form, .bindings = bindings};

} // namespace bouncingcircle
