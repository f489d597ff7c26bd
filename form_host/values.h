// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The value domains that handlers and form tables work in.
namespace form_host {

using Int16 = std::int16_t;

using Truth = Int16; // -1 true, 0 false
inline constexpr Truth truth_true = -1;
inline constexpr Truth truth_false = 0;
inline constexpr Truth flipped(Truth t)
{
    return static_cast<Truth>(~t);
} // 16-bit NOT: -1 <-> 0
inline constexpr Truth to_truth(bool b)
{
    return b ? truth_true : truth_false;
}

using ListIndex = Int16; // items from 0; -1: nothing selected
inline constexpr ListIndex no_selection = -1;

using CheckValue = Int16; // 0 unchecked, 1 checked, 2 greyed
inline constexpr CheckValue check_unchecked = 0;
inline constexpr CheckValue check_checked = 1;
inline constexpr CheckValue check_greyed = 2;

using AlignmentCode = Int16; // 0 left, 1 right, 2 centred
inline constexpr AlignmentCode align_left = 0;
inline constexpr AlignmentCode align_right = 1;
inline constexpr AlignmentCode align_centre = 2;

using Twips = float;    // 1/1440 inch; places and sizes read or written at run time
using TableTwips = int; // places and sizes as a form table stores them

using Colour = std::uint32_t; // 0x00BBGGRR
inline constexpr Colour colour_red = 0x000000FF;

} // namespace form_host
