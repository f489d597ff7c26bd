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

// Throws TableError for a duplicate name, an unknown container, a shared tab position, a tab
// position on a kind that takes none, or a binding to a missing control or an event its kind
// cannot raise, or bound twice.
void check_tables(const Program& program);

bool can_raise(Kind kind, Event event);
std::string_view kind_name(Kind kind);
std::string_view event_name(Event event);

} // namespace form_host
