// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <string>

// The arithmetic checks and number texts that handlers use.
namespace form_host {

// 16-bit signed multiplication; throws RunTimeError on overflow.
Int16 checked_product(Int16 a, Int16 b);

// The value itself, or RunTimeError when it is not finite.
double checked_real(double value);

// Decimal digits, "-" before a negative value, no blank, no leading zeros, no grouping.
std::string int_to_text(int value);

// Plain decimal notation rounded to at most 15 significant digits, trailing zeros dropped,
// no separator for a whole value, "-" before a negative value.
std::string real_to_text(double value, std::string_view decimal_separator);

} // namespace form_host
