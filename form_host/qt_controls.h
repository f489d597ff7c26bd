#pragma once

#include "controls.h"
#include "form_table.h"
#include "kinds.h"
#include "qt_convert.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// The Qt side of the controls: an adapter per kind, in a file per family of kinds, each
// implementing the control's interface on a Qt widget.
namespace form_host {

// What the host holds for each control of the form.
class HostedControl
{
public:
    virtual ~HostedControl() = default;
    virtual Control& control() = 0;
    virtual QWidget* widget() = 0; // nullptr: never drawn
    // Calls raise each time the control raises the event of its kind's row.
    virtual void on_event(std::function<void()> raise) = 0;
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
    // The table check refuses a binding to a kind that raises nothing, so this means a kind's row
    // names an event its adapter does not raise.
    void on_event(std::function<void()>) override
    {
        throw std::logic_error("control '" + m_name + "' raises no event");
    }

protected:
    Widget& w() const { return *m_widget; }

private:
    std::string m_name;
    Widget* m_widget; // owned by its parent widget
};

// The factories that the kinds' rows name.
MakeControl make_command_button, make_label;                // qt_buttons_labels.cpp
MakeControl make_text_box, make_list_box, make_combo_box;   // qt_text_lists.cpp
MakeControl make_frame, make_option_button, make_check_box; // qt_choices.cpp
MakeControl make_scroll_bar;                                // qt_scroll_bars.cpp, either direction
MakeControl make_timer;                                     // qt_timers.cpp
MakeControl make_shape;                                     // qt_shapes.cpp

} // namespace form_host
