// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace form_host {

// A failing operation. The handler is abandoned where it throws; the host shows the message in a
// box titled with the program's name and the program goes on. Any other exception out of a handler
// is an internal fault, which ends the program.
class RunTimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Throws "<operation> on <control> failed: <value> is outside <what> (<valid>)."
[[noreturn]] void fail_outside(std::string_view operation, std::string_view control, std::string_view value,
                               std::string_view what, std::string_view valid);

// A real value as a failure states it: its shortest form, "1e-09" rather than "0.000000", and "nan"
// or "inf" where it is not a number.
std::string value_text(double value);

// Throws the failure of an operation that needs the item at index of a list of count items, which
// has none there: what happened and what to do in plain words, counting items from 1 as people do.
// known_as is the list as its user knows it, without an article: "Faculties list". doing is what the
// operation would have done to the item: "remove", "read".
[[noreturn]] void fail_no_item(std::string_view known_as, std::string_view doing, int index, int count);

} // namespace form_host
