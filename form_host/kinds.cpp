// SPDX-License-Identifier: MIT
#include "kinds.h"

#include "controls.h"

#include <stdexcept>
#include <string>

namespace form_host {

namespace {

// Gives nothing for a number that names no kind and leaves the meaning to the caller: kind_row
// throws on it, all_kinds takes it as the end of the kinds.
std::optional<KindRow> row_of(Kind kind)
{
    // These constants let the rows below read as words: !tab and !text are the plain no, and
    // silent marks a kind that raises no event.
    constexpr bool tab = true;
    constexpr std::optional<Event> silent{};
    constexpr bool text = true;
    // No default: this file builds with -Werror=switch, so a kind without a row fails to compile.
    switch (kind) {
    case Kind::CommandButton:
        return KindRow{CommandButton::kind_name, tab, Event::Click, text, make_command_button};
    case Kind::Label:
        return KindRow{Label::kind_name, tab, silent, text, make_label};
    case Kind::TextBox:
        return KindRow{TextBox::kind_name, tab, silent, text, make_text_box};
    case Kind::ListBox:
        return KindRow{ListBox::kind_name, tab, Event::Click, text, make_list_box};
    case Kind::ComboBox:
        return KindRow{ComboBox::kind_name, tab, silent, text, make_combo_box};
    case Kind::Frame:
        return KindRow{Frame::kind_name, tab, silent, text, make_frame};
    case Kind::OptionButton:
        return KindRow{OptionButton::kind_name, tab, silent, text, make_option_button};
    case Kind::CheckBox:
        return KindRow{CheckBox::kind_name, tab, silent, text, make_check_box};
    case Kind::HScrollBar:
        // Both directions share one factory, which gets the whole ControlRow, its kind included;
        // only the names in these two rows differ.
        return KindRow{"horizontal scroll bar", tab, Event::Change, !text, make_scroll_bar};
    case Kind::VScrollBar:
        return KindRow{"vertical scroll bar", tab, Event::Change, !text, make_scroll_bar};
    case Kind::Timer:
        return KindRow{Timer::kind_name, !tab, Event::Timer, !text, make_timer};
    case Kind::Shape:
        return KindRow{Shape::kind_name, !tab, silent, !text, make_shape};
    }
    return std::nullopt;
}

} // namespace

KindRow kind_row(Kind kind)
{
    if (const std::optional<KindRow> row = row_of(kind))
        return *row;
    throw std::logic_error("no row for control kind " + std::to_string(static_cast<int>(kind)));
}

// The kinds are numbered from 0 on, as declared, and each has its row: the first number without a
// row is past the last kind.
std::vector<Kind> all_kinds()
{
    std::vector<Kind> kinds;
    // With the twelve kinds above numbered 0 to 11, row_of gives nothing for 12 and the loop ends.
    // A gap in the numbering would end it early and leave out the kinds after the gap.
    for (int number = 0; row_of(static_cast<Kind>(number)); ++number)
        kinds.push_back(static_cast<Kind>(number));
    return kinds;
}

// The views are of string literals, so a caller may keep them for as long as the program runs.
std::string_view event_name(Event event)
{
    switch (event) {
    case Event::Load:
        return "Load";
    case Event::Click:
        return "Click";
    case Event::Change:
        return "Change";
    case Event::Timer:
        return "Timer";
    }
    throw std::logic_error("no name for event " + std::to_string(static_cast<int>(event)));
}

} // namespace form_host
