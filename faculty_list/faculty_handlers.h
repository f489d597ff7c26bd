// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/form.h"

// The handlers of the faculty list, written once for the list box and the combo box alike: List is
// the name of the form's list control. No handler tests an index before handing it on.
namespace faculty_list {

template <const char* List> void Form1_Load(form_host::Form& form)
{
    auto& list = form.get<form_host::ListControl>(List);
    for (const char* faculty : {"Eng", "Med", "Pha", "Edu", "Sci"})
        list.add_item(faculty);
}

template <const char* List> void CmdAdd_Click(form_host::Form& form)
{
    form.get<form_host::ListControl>(List).add_item("Com");
}

template <const char* List> void CmdClear_Click(form_host::Form& form)
{
    form.get<form_host::ListControl>(List).clear();
}

template <const char* List> void CmdRemove_Click(form_host::Form& form)
{
    auto& list = form.get<form_host::ListControl>(List);
    list.remove_item(list.list_index());
}

// Always the second item, whichever is selected.
template <const char* List> void CmdPrintF_Click(form_host::Form& form)
{
    form.print(form.get<form_host::ListControl>(List).list(1));
}

template <const char* List> void CmdPrintM_Click(form_host::Form& form)
{
    auto& list = form.get<form_host::ListControl>(List);
    form.message_box(list.list(list.list_index()));
}

} // namespace faculty_list
