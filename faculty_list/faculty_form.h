// SPDX-License-Identifier: MIT
#pragma once

#include "faculty_handlers.h"
#include "form_host/form_table.h"

#include <vector>

// What the two editions' tables share: the list's five buttons, at the same places in both, and
// the bindings of the form's Load and those buttons to the handlers over the list named List.
namespace faculty_list {

// The buttons in their stored order, Add taking the tab stop first_tab and Clear the last.
// clang-format off
inline std::vector<form_host::ControlRow> list_buttons(int first_tab)
{
    using namespace form_host;
    return {
        {"CmdClear",  Kind::CommandButton, on_form, {1560, 2400, 1575, 375}, Tab{first_tab + 4}, {.caption = "Clear"}},
        {"CmdRemove", Kind::CommandButton, on_form, {2760, 1680, 1575, 375}, Tab{first_tab + 3}, {.caption = "Remove"}},
        {"CmdPrintM", Kind::CommandButton, on_form, { 360, 1680, 1455, 375}, Tab{first_tab + 2}, {.caption = "Print To MsgBox"}},
        {"CmdPrintF", Kind::CommandButton, on_form, {2760,  960, 1575, 375}, Tab{first_tab + 1}, {.caption = "Print To Form"}},
        {"CmdAdd",    Kind::CommandButton, on_form, { 360,  960, 1455, 375}, Tab{first_tab},     {.caption = "Add"}},
    };
}

// The form's Load and the buttons' clicks, each to its handler over the list named List.
template <const char* List> std::vector<form_host::Binding> list_bindings()
{
    using namespace form_host;
    return {
        {"Form1",     Event::Load,  Form1_Load<List>},
        {"CmdAdd",    Event::Click, CmdAdd_Click<List>},
        {"CmdRemove", Event::Click, CmdRemove_Click<List>},
        {"CmdClear",  Event::Click, CmdClear_Click<List>},
        {"CmdPrintF", Event::Click, CmdPrintF_Click<List>},
        {"CmdPrintM", Event::Click, CmdPrintM_Click<List>},
    };
}
// clang-format on

// The rows of first, then those of then.
template <class Row> std::vector<Row> joined(std::vector<Row> first, const std::vector<Row>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace faculty_list
