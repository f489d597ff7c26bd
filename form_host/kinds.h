#pragma once

#include "form_table.h"

#include <memory>
#include <optional>
#include <string_view>

class QWidget;

// What each kind of control is, in one row per kind: the table check and the host read it.
namespace form_host {

class HostedControl;
class Services;

// A kind's factory: the control of a row with its stored properties and the kind's defaults, in
// parent, the form's window or the frame that holds it.
using MakeControl = std::unique_ptr<HostedControl>(const ControlRow& row, QWidget& parent,
                                                   Services& services);

struct KindRow
{
    std::string_view name;       // as refusals name it
    bool takes_tab;              // has a tab position, even where it takes no focus
    std::optional<Event> raises; // the one event it can raise, if any
    MakeControl* make;
};

// The row of the kind; a kind without one does not build (kinds.cpp).
KindRow kind_row(Kind kind);

std::string_view event_name(Event event);

} // namespace form_host
