/*
 * Picks a factory by the row's kind and hands the new control to the caller, who owns it. Both
 * scroll bar kinds share one factory, and a timer is made from the services instead of a parent
 * widget.
 */
#include "qt_controls.h"

namespace form_host {

std::unique_ptr<HostedControl> make_control(const ControlRow& row, QWidget& parent, Services& services)
{
    switch (row.kind) {
    case Kind::CommandButton:
        return make_command_button(row, parent);
    case Kind::Label:
        return make_label(row, parent);
    case Kind::TextBox:
        return make_text_box(row, parent);
    case Kind::ListBox:
        return make_list_box(row, parent);
    case Kind::ComboBox:
        return make_combo_box(row, parent);
    case Kind::Frame:
        return make_frame(row, parent);
    case Kind::OptionButton:
        return make_option_button(row, parent);
    case Kind::CheckBox:
        return make_check_box(row, parent);
    case Kind::HScrollBar:
    case Kind::VScrollBar:
        return make_scroll_bar(row, parent);
    case Kind::Timer:
        return make_timer(row, services);
    case Kind::Shape:
        return make_shape(row, parent);
    }
    // Reached when the kind is none of those above, so the caller gets null.
    return nullptr;
}

} // namespace form_host
