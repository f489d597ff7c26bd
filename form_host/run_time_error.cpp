#include "run_time_error.h"

namespace form_host {

void fail_outside(std::string_view operation, std::string_view control, std::string_view value,
                  std::string_view what, std::string_view valid)
{
    std::string message;
    message.append(operation).append(" on ").append(control).append(" failed: ");
    message.append(value).append(" is outside ").append(what).append(" (").append(valid).append(").");
    throw RunTimeError(message);
}

std::string valid_indices(int count)
{
    if (count == 0)
        return "the list is empty";
    if (count == 1)
        return "the only valid index is 0";
    return "valid indices: 0 to " + std::to_string(count - 1);
}

} // namespace form_host
