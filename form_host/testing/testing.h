// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/host.h"
#include "form_host/qt_convert.h"
#include "recording.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What tests, benchmarks and the pictures need to drive a form as a user would.
namespace form_host::testing {

// The widget of a control of the host's form; nullptr for a timer or an unknown name.
QWidget* control_widget(Host& host, std::string_view control);

// Stops a step that cannot be taken. Inside a test function it fails that test at the caller's line
// and returns, so the test ends on its next check and the binary's other tests still run; anywhere
// else (a benchmark, the pictures) it throws std::runtime_error with the message.
void fail_step(const std::string& message, std::source_location where);

// The control's widget, of type W. A wrong name or type goes to fail_step naming the form, the name
// and W; within a test the lookup then returns a hidden stand-in, so the test cannot crash on it.
template <class W = QWidget>
W& widget_of(Host& host, std::string_view control,
             std::source_location where = std::source_location::current())
{
    static_assert(!std::is_abstract_v<W>, "a missing widget is stood in for by a W");
    if (auto* found = qobject_cast<W*>(control_widget(host, control)))
        return *found;
    fail_step(std::string(host.name()) + " has no " + W::staticMetaObject.className() + " named '" +
                  std::string(control) + "'",
              where);
    auto* stand_in = new W(&host.window()); // goes with the window
    stand_in->hide();
    return *stand_in;
}

// Presses the button as its click() does, which leaves the focus where it is.
void press(Host& host, std::string_view button, std::source_location where = std::source_location::current());

// Makes the window the active one, as the desktop makes a window that the user has clicked.
void activate(QWidget& window);

// Delivers all that is pending until nothing is, the repaint that it causes included.
void settle();

// A program's form on recording services, started and shown as the program starts it, with its
// window active and all that this set off delivered.
class StartedForm
{
public:
    explicit StartedForm(const Program& program, Clock clock = {}, Ticks ticks = Ticks::FromTimers);

    Host& host() { return *m_host; }
    QWidget& window() { return m_host->window(); }
    RecordingServices& services() { return *m_services; }

    template <class W = QWidget>
    W& widget(std::string_view name, std::source_location where = std::source_location::current())
    {
        return widget_of<W>(*m_host, name, where);
    }

private:
    std::unique_ptr<RecordingServices> m_services; // outlives the host that uses them
    std::unique_ptr<Host> m_host;
};

void click(QWidget& widget, QPoint at = {});

// Replaces the field's text as a paste does: keys could not carry a megabyte or control characters.
void paste(QLineEdit& edit, const QString& text);

// The items of a list, in order: as the handlers see them, or as the widget shows them.
QStringList items_of(const ListControl& list);
QStringList items_of(const QListWidget& list);
QStringList items_of(const QComboBox& combo);

// Clicks one part of a scroll bar: an arrow (SC_ScrollBarSubLine, SC_ScrollBarAddLine) or the
// trough on either side of the thumb (SC_ScrollBarSubPage, SC_ScrollBarAddPage).
void click_scroll_bar(QScrollBar& bar, QStyle::SubControl part);

} // namespace form_host::testing
