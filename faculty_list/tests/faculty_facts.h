// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/testing/program_facts.h"

#include <string_view>

// What both editions' facts share: the faculty list's buttons, whose handlers are written once.
namespace faculty_testing {

inline form_host::testing::GrowingList growing_list(std::string_view list)
{
    return {.list = list, .add = "CmdAdd", .remove = "CmdRemove", .print = "CmdPrintF", .show = "CmdPrintM"};
}

} // namespace faculty_testing
