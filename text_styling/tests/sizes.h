// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace textstyler_testing {

// The size box's items, in their order: the points Run applies, as text.
inline const QStringList size_items{"6", "8", "10", "12", "14", "16", "18"};

} // namespace textstyler_testing
