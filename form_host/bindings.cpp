#include "form_table.h"

namespace form_host {

Handler bound_handler(const Program& program, std::string_view control, Event event)
{
    for (const Binding& binding : program.bindings)
        if (binding.control == control && binding.event == event)
            return binding.handler;
    return nullptr;
}

} // namespace form_host
