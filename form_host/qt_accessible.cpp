// SPDX-License-Identifier: MIT
#include "qt_accessible.h"

#include <QApplication>
#include <QWidget>
#include <typeindex>
#include <unordered_map>

namespace form_host {
namespace {

constexpr int announce_gap_ms = 1000;

// A local static is built on the first call, so a class can be registered even while the statics
// of other files are being initialised.
std::unordered_map<std::type_index, MakeInterface>& given_interfaces()
{
    static std::unordered_map<std::type_index, MakeInterface> given;
    return given;
}

// Qt asks once for each class from the object's own up to QObject; the object's own class decides.
QAccessibleInterface* given_interface(const QString&, QObject* object)
{
    const auto& given = given_interfaces();
    const auto found = given.find(typeid(*object));
    return found != given.end() ? found->second(*object) : nullptr;
}

// Drops each event it is handed. A null handler would not do: Qt would then deliver the events as
// usual.
void unheard(QAccessibleEvent*) {}

// Null when the window's interface is no NoticeBoard; the callers then say and count nothing.
NoticeBoard* board_of(QWidget& widget)
{
    return dynamic_cast<NoticeBoard*>(QAccessible::queryAccessibleInterface(widget.window()));
}

// Whether the focused control, named name, shows value as its own: it has said it itself.
bool focus_shows(const QString& name, const QString& value)
{
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* shown =
        focused != nullptr ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    if (shown == nullptr || shown->text(QAccessible::Name) != name)
        return false;
    QAccessibleValueInterface* number = shown->valueInterface();
    return (number != nullptr ? number->currentValue().toString() : shown->text(QAccessible::Value)) == value;
}

} // namespace

void give_interface(const std::type_info& widget_class, MakeInterface make)
{
    auto& given = given_interfaces();
    if (given.empty())
        QAccessible::installFactory(given_interface);
    given.emplace(widget_class, make);
}

QRect character_rect(const QWidget& widget, QPoint line_start, int line_height, const QString& line,
                     int column)
{
    const QFontMetrics metrics = widget.fontMetrics();
    // In "abc", column 2 starts after the width of "ab" and is as wide as "c"; column 3, just past
    // the end, starts after the whole text and is one pixel wide.
    const int x = metrics.horizontalAdvance(line.left(column));
    const int width = column < line.size() ? metrics.horizontalAdvance(line.at(column)) : 1;
    return {widget.mapToGlobal(line_start + QPoint(x, 0)), QSize(width, line_height)};
}

Unannounced::Unannounced()
{
    m_previous = QAccessible::installUpdateHandler(unheard);
}

Unannounced::~Unannounced()
{
    // Puts back the handler found at construction, so nested ones must end in the reverse order of
    // their making.
    QAccessible::installUpdateHandler(m_previous);
}

void announce(QWidget& widget, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    if (NoticeBoard* board = board_of(widget))
        board->say(text);
}

void user_asked(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    if (NoticeBoard* board = board_of(widget))
        board->asked();
}

ChangeAnnouncer::ChangeAnnouncer(QWidget& widget, QString name, QString shown)
    : m_widget(widget), m_name(std::move(name)), m_said(std::move(shown))
{
    m_later.setSingleShot(true);
    QObject::connect(&m_later, &QTimer::timeout, &widget, [this] { say(); });
}

void ChangeAnnouncer::changed(const QString& text)
{
    if (!QAccessible::isActive())
        return;
    const NoticeBoard* board = board_of(m_widget);
    if (board == nullptr || board->asks() == m_answered)
        return; // nobody asked: a clock's tick
    // While the timer runs only the newest text is kept, and say() reads it when the time is up.
    m_pending = text;
    if (m_later.isActive())
        return;
    // A change 300 ms after the last announcement waits the remaining 700 ms. Before the first one
    // m_since is not valid, and the text is said at once.
    if (m_since.isValid() && m_since.elapsed() < announce_gap_ms) {
        m_later.start(announce_gap_ms - static_cast<int>(m_since.elapsed()));
        return;
    }
    say();
}

void ChangeAnnouncer::say()
{
    // Taken before the checks below, so that an ask is used up even when nothing is said and a
    // later tick does not pass for its answer.
    if (const NoticeBoard* board = board_of(m_widget))
        m_answered = board->asks();
    if (m_pending == m_said || !m_widget.window()->isActiveWindow())
        return;
    // Kept even when the focused control has said it, so that the same text is not repeated; the
    // gap, though, starts only with a real announcement.
    m_said = m_pending;
    if (focus_shows(m_name, m_said)) // a bar and its label of one name: the bar has said the value
        return;
    m_since.start();
    announce(m_widget, m_name + u' ' + m_said);
}

} // namespace form_host
