// SPDX-License-Identifier: MIT
#pragma once

#include "form_table.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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
    bool shows_text;             // draws text in the form's font: a form of none resolves no face
    MakeControl* make;
};

// The row of the kind; a kind without one does not build (kinds.cpp).
KindRow kind_row(Kind kind);

// Every kind, in the order they are declared.
std::vector<Kind> all_kinds();

// The factories that the kinds' rows name, each in the file of its family of kinds.
MakeControl make_command_button, make_label;                // qt_buttons_labels.cpp
MakeControl make_text_box, make_list_box, make_combo_box;   // qt_text_lists.cpp
MakeControl make_frame, make_option_button, make_check_box; // qt_choices.cpp
MakeControl make_scroll_bar;                                // qt_scroll_bars.cpp, either direction
MakeControl make_timer;                                     // qt_timers.cpp
MakeControl make_shape;                                     // qt_shapes.cpp

std::string_view event_name(Event event);

} // namespace form_host
