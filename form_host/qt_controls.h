#pragma once

#include "controls.h"
#include "form_table.h"
#include "qt_convert.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// The Qt side of the controls: an adapter per kind, in a file per family of kinds, each
// implementing the control's interface on a Qt widget.
namespace form_host {

class Services;

// What the host holds for each control of the form.
class HostedControl
{
public:
    virtual ~HostedControl() = default;
    virtual Control& control() = 0;
    virtual QWidget* widget() = 0; // nullptr: never drawn
    // Calls raise for each occurrence of the event; only for events the kind can raise.
    virtual void on_event(Event event, std::function<void()> raise) = 0;
};

// A drawn control: its widget takes the row's name, place, font and accessible name.
template <class Interface, class Widget> class Adapter : public Interface, public HostedControl
{
public:
    Adapter(const ControlRow& row, Widget* widget) : m_name(row.name), m_widget(widget)
    {
        widget->setObjectName(from_text(row.name));
        widget->setGeometry(pixel_rect(row.place));
        if (row.props.font)
            widget->setFont(table_font(*row.props.font));
        if (row.props.accessible_name)
            widget->setAccessibleName(from_text(*row.props.accessible_name));
    }

    std::string_view name() const final { return m_name; }
    Control& control() final { return *this; }
    QWidget* widget() override { return m_widget; }
    void on_event(Event, std::function<void()>) override {}

protected:
    Widget& w() const { return *m_widget; }

private:
    std::string m_name;
    Widget* m_widget; // owned by its parent widget
};

// The factories of the kinds: the control of a row with its stored properties and the kind's
// defaults, in parent (the form's window or the frame that holds it).
std::unique_ptr<HostedControl> make_command_button(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_label(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_text_box(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_list_box(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_combo_box(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_frame(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_option_button(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_check_box(const ControlRow& row, QWidget& parent);
std::unique_ptr<HostedControl> make_scroll_bar(const ControlRow& row, QWidget& parent); // either direction
std::unique_ptr<HostedControl> make_timer(const ControlRow& row, Services& services);
std::unique_ptr<HostedControl> make_shape(const ControlRow& row, QWidget& parent);

// Creates the control of a row with its stored properties and the kind's defaults.
// parent is the form window or the frame that holds it.
std::unique_ptr<HostedControl> make_control(const ControlRow& row, QWidget& parent, Services& services);

} // namespace form_host
