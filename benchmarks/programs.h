// SPDX-License-Identifier: MIT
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

// Whether the form's first focus, the first stop of its Tab walk, is a text box or a combo box's
// field: one that takes the text cursor, which blinks.
bool first_focus_is_field(const ProgramFacts& facts);

// Pastes long_text characters into each of the form's text fields; false when it has none.
inline constexpr int long_text = 1000000;
bool fill_text_fields(StartedForm& form);

} // namespace benchmarks
