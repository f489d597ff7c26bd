// SPDX-License-Identifier: MIT
#include "form.h"

#include "run_time_error.h"

namespace form_host {

// Ends a failed Form::get by throwing: exists tells a control of another kind from a name not
// found. It must not return, as get has no value to give.
void Form::fail_lookup(std::string_view control, std::string_view kind, bool exists) const
{
    std::string message(name());
    if (exists)
        message.append(": control '").append(control).append("' is not a ").append(kind).append(".");
    else
        message.append(" has no control '")
            .append(control)
            .append("' (looked up as a ")
            .append(kind)
            .append(").");
    throw RunTimeError(message);
}

} // namespace form_host
