// SPDX-License-Identifier: MIT
#pragma once

#include "form_table.h"

#include <stdexcept>

namespace form_host {

// A program whose tables cannot be built; the message names the faulty row or binding.
class TableError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// Throws TableError for a row that repeats a name or takes the form's, a container that is not a
// frame stored before the row, a shared tab position or one on a kind that takes none; and for a
// binding to a missing control, to the form for an event other than Load, to an event the
// control's kind cannot raise, without a handler, or of an event already bound.
void check_tables(const Program& program);

} // namespace form_host
