#include "kinds.h"

#include "controls.h"
#include "qt_controls.h"

#include <stdexcept>
#include <string>

namespace form_host {

KindRow kind_row(Kind kind)
{
    constexpr bool tab = true;
    constexpr std::optional<Event> silent{};
    // No default: form_host builds with -Werror=switch, so a kind without a row fails to compile.
    switch (kind) {
    case Kind::CommandButton:
        return {CommandButton::kind_name, tab, Event::Click, make_command_button};
    case Kind::Label:
        return {Label::kind_name, tab, silent, make_label};
    case Kind::TextBox:
        return {TextBox::kind_name, tab, silent, make_text_box};
    case Kind::ListBox:
        return {ListBox::kind_name, tab, Event::Click, make_list_box};
    case Kind::ComboBox:
        return {ComboBox::kind_name, tab, silent, make_combo_box};
    case Kind::Frame:
        return {Frame::kind_name, tab, silent, make_frame};
    case Kind::OptionButton:
        return {OptionButton::kind_name, tab, silent, make_option_button};
    case Kind::CheckBox:
        return {CheckBox::kind_name, tab, silent, make_check_box};
    case Kind::HScrollBar:
        return {"horizontal scroll bar", tab, Event::Change, make_scroll_bar};
    case Kind::VScrollBar:
        return {"vertical scroll bar", tab, Event::Change, make_scroll_bar};
    case Kind::Timer:
        return {Timer::kind_name, !tab, Event::Timer, make_timer};
    case Kind::Shape:
        return {Shape::kind_name, !tab, silent, make_shape};
    }
    throw std::logic_error("no row for control kind " + std::to_string(static_cast<int>(kind)));
}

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
