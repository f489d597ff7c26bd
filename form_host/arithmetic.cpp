// SPDX-License-Identifier: MIT
#include "arithmetic.h"

#include "run_time_error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace form_host {

// Multiplies 16-bit integers with a range check and turns numbers into text, throwing RunTimeError
// rather than passing on an overflowed or non-finite result. The functions share no state.
// real_to_text puts its value through checked_real first, then rebuilds plain notation from the
// digits and exponent of a scientific form.
Int16 checked_product(Int16 a, Int16 b)
{
    // Worked out in int, where even -32768 * -32768 = 1073741824 fits, so the range test sees the
    // true product.
    const int product = int{a} * int{b};
    if (product < std::numeric_limits<Int16>::min() || product > std::numeric_limits<Int16>::max())
        throw RunTimeError("Overflow: " + std::to_string(a) + " * " + std::to_string(b) + " = " +
                           std::to_string(product) + " does not fit in a 16-bit integer (-32768 to 32767).");
    return static_cast<Int16>(product);
}

double checked_real(double value)
{
    if (!std::isfinite(value))
        throw RunTimeError("Invalid real result: the arithmetic gave " +
                           std::string(std::isnan(value) ? "no number" : "an infinite value") + ".");
    return value;
}

std::string int_to_text(int value)
{
    return std::to_string(value);
}

std::string real_to_text(double value, std::string_view decimal_separator)
{
    checked_real(value);
    if (value == 0)
        return "0"; // -0 as well

    // Scientific form with 15 significant digits does the rounding: "-d.dddddddddddddde+XX".
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t mantissa_start = negative ? 1 : 0;
    const std::size_t exponent_mark = scientific.find('e');

    std::string digits;
    for (char c : scientific.substr(mantissa_start, exponent_mark - mantissa_start))
        if (c != '.')
            digits += c;
    // The value is not zero here, so at least one digit stays.
    digits.erase(digits.find_last_not_of('0') + 1);

    int exponent = 0;
    const std::string_view exponent_text = scientific.substr(exponent_mark + 1);
    // from_chars accepts a '-' but not a '+', so the plus is stepped over.
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                    exponent_text.data() + exponent_text.size(), exponent);

    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        // 0.05 is 5e-02: one zero after the separator, then the 5.
        text.append("0").append(decimal_separator).append(static_cast<std::size_t>(-exponent - 1), '0');
        return text.append(digits);
    }
    const auto whole_digits = static_cast<std::size_t>(exponent) + 1;
    // 1500 has digits 15 and exponent 3, so two zeros fill it up to four places.
    if (digits.size() <= whole_digits)
        return text.append(digits).append(whole_digits - digits.size(), '0');
    // 1234.5 has digits 12345 and exponent 3: four go before the separator, the rest after.
    return text.append(digits, 0, whole_digits).append(decimal_separator).append(digits, whole_digits);
}

} // namespace form_host
