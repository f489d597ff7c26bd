// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "form_table.h"
#include "qt_convert.h"

#include <QWidget>
#include <functional>
#include <string>
#include <utility>

// The Qt side of the controls: an adapter per kind, in a file per family of kinds, each
// implementing the control's interface on a Qt widget. A family's file holds all of its kinds' Qt
// side: their widgets, adapters, accessible interfaces and announcements.
namespace form_host {

// What the host holds for each control of the form.
class HostedControl
{
public:
    virtual ~HostedControl() = default;
    virtual Control& control() = 0;
    virtual QWidget* widget() = 0; // nullptr: never drawn
    // From now on, raise runs each time the control raises the event of its kind's row.
    void on_event(std::function<void()> raise) { m_raise = std::move(raise); }
    // What a listener is to be told of a change a handler made that the widget does not tell by
    // itself (a list's count, a text box's style); empty when there was none. Reading it forgets it.
    QString take_silent_change()
    {
        return std::exchange(m_changed_silently, false) ? silent_change() : QString();
    }

protected:
    // Each adapter calls this where its widget or its ticker does what raises its kind's event.
    void raise() const
    {
        if (m_raise)
            m_raise();
    }
    // Each adapter whose kind tells a silent change calls this when an operation has made one.
    void changed_silently() { m_changed_silently = true; }
    virtual QString silent_change() const { return {}; }

private:
    std::function<void()> m_raise;
    bool m_changed_silently = false;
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

protected:
    Widget& w() const { return *m_widget; }

private:
    std::string m_name;
    Widget* m_widget; // owned by its parent widget
};

} // namespace form_host
