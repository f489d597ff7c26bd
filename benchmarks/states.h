#pragma once

#include <string_view>

namespace benchmarks {

class DrivenForm;

// Brings the form to the state its running and latency figures are taken in, as a user would, and
// says what that state is: the clocks showing date and time on running timers, the circle at full
// speed; "as started" for the other programs.
std::string_view bring_running_state(DrivenForm& form, std::string_view program);

} // namespace benchmarks
