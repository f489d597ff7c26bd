// SPDX-License-Identifier: MIT
#include "run_time_error.h"

#include <cstdio>

namespace form_host {

// Builds the texts of run-time failures and throws them as RunTimeError. Both fail functions put
// the whole sentence together first and throw it last, so neither returns to its caller. A caller
// with a real value to report can turn it into text here and pass that to fail_outside.
std::string value_text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void fail_outside(std::string_view operation, std::string_view control, std::string_view value,
                  std::string_view what, std::string_view valid)
{
    std::string message;
    message.append(operation).append(" on ").append(control).append(" failed: ");
    message.append(value).append(" is outside ").append(what).append(" (").append(valid).append(").");
    throw RunTimeError(message);
}

void fail_no_item(std::string_view known_as, std::string_view doing, int index, int count)
{
    std::string message;
    // The empty list is tested first: its index may be -1 as well, and advice to select an item
    // would not help there.
    if (count == 0) {
        message.append("The ").append(known_as).append(" is empty, so there is no item to ").append(doing);
        message.append(". Add an item first.");
    } else if (index == -1) { // what a list's ListIndex is while nothing is selected
        message.append("Nothing is selected in the ").append(known_as).append(", so there is no item to ");
        message.append(doing).append(". Select an item first.");
    } else if (index < 0) {
        message.append("The ").append(known_as).append(
            " has no item before its first, so there is no item to ");
        message.append(doing).append(".");
    } else {
        // Reached with an index of 0 or more: index 5 of 3 items gives "has only 3 items, so there
        // is no item 6 to remove".
        message.append("The ").append(known_as).append(" has only ").append(std::to_string(count));
        message.append(count == 1 ? " item" : " items").append(", so there is no item ");
        message.append(std::to_string(index + 1)).append(" to ").append(doing).append(".");
    }
    throw RunTimeError(message);
}

} // namespace form_host
