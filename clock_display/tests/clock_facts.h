// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"

#include <string_view>
#include <vector>

// What the facts of both clock programs share: their controls are the same.
namespace clock_facts {

inline std::vector<std::string_view> tab_stops()
{
    return {"CmdShowG1", "CmdShowG2", "OptTime", "OptDate", "OptBoth", "ChkTime", "ChkDate"};
}

// The time in G1, date and time in G2, each shown once.
inline void show_time_and_both(form_host::Host& host, form_host::testing::RecordingServices&)
{
    host.get<form_host::OptionButton>("OptTime").set_value(form_host::truth_true);
    host.get<form_host::CheckBox>("ChkTime").set_value(form_host::check_checked);
    host.get<form_host::CheckBox>("ChkDate").set_value(form_host::check_checked);
    form_host::testing::press(host, "CmdShowG1");
    form_host::testing::press(host, "CmdShowG2");
}

// Both clocks to show date and time, the longest of their texts, picked with the mouse.
inline void pick_date_and_time(form_host::Host& host, form_host::testing::RecordingServices&)
{
    for (const char* choice : {"OptBoth", "ChkTime", "ChkDate"})
        form_host::testing::click(form_host::testing::widget_of(host, choice));
}

} // namespace clock_facts
