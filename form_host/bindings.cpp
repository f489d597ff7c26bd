// SPDX-License-Identifier: MIT
#include "form_table.h"

namespace form_host {

// Searches the bindings in order; the first match wins, and the result points into the program's
// own table.
const Binding* binding_for(const Program& program, std::string_view control, Event event)
{
    for (const Binding& binding : program.bindings)
        if (binding.control == control && binding.event == event)
            return &binding;
    return nullptr;
}

} // namespace form_host
