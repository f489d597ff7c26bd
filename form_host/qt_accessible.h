// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <typeinfo>

class QWidget;

// What every family of controls shares in telling screen readers more than Qt's own interfaces
// say: interfaces chosen by the class of widget an adapter makes, text that can only be read,
// announcements, and quiet while an operation passes through states nobody should hear.
namespace form_host {

// Makes the interface of one object of the class it was given for.
using MakeInterface = QAccessibleInterface* (*)(QObject& object);

// Objects whose class is exactly widget_class get their interface from make, ahead of Qt's own.
// Give it before making the first such object: Qt keeps the interface it first gets for an object.
// Giving one again does nothing.
void give_interface(const std::type_info& widget_class, MakeInterface make);

// Each Widget, exactly that class and not one derived from it, gets a new Interface(widget).
template <class Interface, class Widget> void give_interface()
{
    give_interface(typeid(Widget), [](QObject& object) -> QAccessibleInterface* {
        return new Interface(static_cast<Widget&>(object));
    });
}

// Where a character of one line of text stands on the screen.
QRect character_rect(const QWidget& widget, QPoint line_start, int line_height, const QString& line,
                     int column);

// Text that screen readers read, and cannot change, select or move a caret in.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(all().size()); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    virtual QString all() const = 0;
};

// A widget's interface whose text is read-only: a label's, a combo box's, a shape's.
class ReadOnlyWidget : public QAccessibleWidget, public ReadOnlyText
{
public:
    ReadOnlyWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    using QAccessibleWidget::text;
    using ReadOnlyText::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// The interface of a window that screen readers hear wherever the focus is in it. It counts what
// the user asks of the window's controls, so that only an answer is said, not a change on its own.
class NoticeBoard
{
public:
    virtual ~NoticeBoard() = default;
    virtual void say(const QString& text) = 0;
    void asked() { ++m_asks; }
    unsigned asks() const { return m_asks; }

private:
    unsigned m_asks = 0;
};

// While one lives, no accessibility event leaves the application: for the steps of an operation
// whose passing states no user should hear, only its end.
class Unannounced
{
public:
    Unannounced();
    ~Unannounced();
    Unannounced(const Unannounced&) = delete;
    Unannounced& operator=(const Unannounced&) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// Says text through the notice board of widget's window, as a polite announcement.
void announce(QWidget& widget, const QString& text);

// The user has just asked something of widget: pressed it, picked it or set its value.
void user_asked(QWidget& widget);

// Announces a control's changing text as the answer to what the user asked of the window, so that
// a clock's ticks are not said; only when its window is active, when the text differs from what
// was last said, and at most once a second: a change within the second is said when the second is
// up, as it then stands. A text the focused control of the same name shows as its value is not
// said: it has said it.
class ChangeAnnouncer
{
public:
    // shown: the text it starts with, which is not said.
    ChangeAnnouncer(QWidget& widget, QString name, QString shown);
    void changed(const QString& text);

private:
    void say();

    QWidget& m_widget;
    QString m_name;
    QString m_said;
    QString m_pending;
    unsigned m_answered = 0; // the asks of the window when it last spoke
    QElapsedTimer m_since;
    QTimer m_later;
};

} // namespace form_host
