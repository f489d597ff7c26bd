// SPDX-License-Identifier: MIT
#include "clocktimers.h"

#include "clock_form.h"
#include "clock_rules.h"

namespace clocktimers {
namespace {

using namespace form_host;
using namespace clock_display;

// A Show button only starts its timer; the label is first written on the timer's first tick.
void CmdShowG1_Click(Form& form)
{
    form.get<Timer>("TmrG1").set_enabled(truth_true);
}

void CmdShowG2_Click(Form& form)
{
    form.get<Timer>("TmrG2").set_enabled(truth_true);
}

void TmrG1_Timer(Form& form)
{
    ShowG1(form);
}

void TmrG2_Timer(Form& form)
{
    ShowG2(form);
}

// clang-format off
const FormTable form = clock_form({
    {"TmrG2", Kind::Timer, on_form, no_place, no_tab, {.enabled = false, .interval_ms = 100}},
    {"TmrG1", Kind::Timer, on_form, no_place, no_tab, {.enabled = false, .interval_ms = 100}},
});

const Binding bindings[] = {
    {"CmdShowG1", Event::Click, CmdShowG1_Click},
    {"CmdShowG2", Event::Click, CmdShowG2_Click},
    {"TmrG1",     Event::Timer, TmrG1_Timer},
    {"TmrG2",     Event::Timer, TmrG2_Timer},
};
// clang-format on

} // namespace

const Program program{.name = "clocktimers", .form = form, .bindings = bindings};

} // namespace clocktimers
