#pragma once

#include "form_host/testing/program_facts.h"
#include "timing.h"

#include <string>
#include <string_view>
#include <vector>

namespace benchmarks {

using form_host::testing::ProgramFacts;

// The registered programs named, in the registry's order; all of them when none is named.
// Throws std::invalid_argument for a name that is not registered.
std::vector<const ProgramFacts*> chosen_programs(const std::vector<std::string>& names);

// Brings the form to the state its running and latency figures are taken in, as a user would,
// and says what that state is.
std::string_view bring_running_state(StartedForm& form, const ProgramFacts& facts);

} // namespace benchmarks
