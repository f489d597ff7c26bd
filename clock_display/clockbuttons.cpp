// SPDX-License-Identifier: MIT
#include "clockbuttons.h"

#include "clock_form.h"
#include "clock_rules.h"

namespace clockbuttons {
namespace {

using namespace form_host;
using namespace clock_display;

// Each click runs its group's rule once; nothing rewrites a label between clicks.
void CmdShowG1_Click(Form& form)
{
    ShowG1(form);
}

void CmdShowG2_Click(Form& form)
{
    ShowG2(form);
}

const FormTable form = clock_form({});

// clang-format off
const Binding bindings[] = {
    {"CmdShowG1", Event::Click, CmdShowG1_Click},
    {"CmdShowG2", Event::Click, CmdShowG2_Click},
};
// clang-format on

} // namespace

const Program program{.name = "clockbuttons", .form = form, .bindings = bindings};

} // namespace clockbuttons
