// SPDX-License-Identifier: MIT
#include "monkey.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <array>
#include <memory>
#include <random>

namespace form_host::testing {
namespace {

// Plays a random user against a program and asks a check after each event whether its invariants
// still hold. run_monkey starts the form and has Monkey pick and apply one event at a time; the
// event's description, boxes and printed lines then go to the check. A broken invariant ends the
// run with a message naming seed and event, while a form that has ended is replaced by a fresh
// one. Random choices come from one generator and the form's clock is simulated, so that a seed
// can be played again.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// One entry is drawn by its position, so adding, removing or moving entries changes the run that a
// seed gives.
const std::array keys{
    Key{Qt::Key_Tab, Qt::NoModifier, "Tab"},
    Key{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    Key{Qt::Key_Space, Qt::NoModifier, "Space"},
    Key{Qt::Key_Return, Qt::NoModifier, "Enter"},
    Key{Qt::Key_Escape, Qt::NoModifier, "Esc"},
    Key{Qt::Key_Left, Qt::NoModifier, "Left"},
    Key{Qt::Key_Right, Qt::NoModifier, "Right"},
    Key{Qt::Key_Up, Qt::NoModifier, "Up"},
    Key{Qt::Key_Down, Qt::NoModifier, "Down"},
    Key{Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
    Key{Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    Key{Qt::Key_Home, Qt::NoModifier, "Home"},
    Key{Qt::Key_End, Qt::NoModifier, "End"},
};

// Typed text mixes digits, letters, blanks, signs and a few characters beyond ASCII.
const QString typeable = QStringLiteral("0123456789abcxyzABC -+.,é中ب");

// Each character as one key press, beyond ASCII too (QTest::keyClicks takes ASCII only).
void type_into(QWidget& widget, const QString& text)
{
    // A QChar is one UTF-16 unit. Each character of typeable fits in one; a character that needs
    // two would arrive as two separate presses.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

QString widget_name(const QWidget* widget)
{
    // Qt gives its inner widgets names starting with "qt_". Climbing past them names the control
    // the user sees, such as the list rather than its viewport.
    for (; widget != nullptr; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    return QStringLiteral("?");
}

class Monkey
{
public:
    Monkey(std::uint64_t seed, const Program& program) : m_random(seed), m_program(program) {}

    // Applies one random user event to the form and says what it was.
    QString act(StartedForm& form, MonkeyEvent& event)
    {
        // The functions below write to the event and fall back to the window through these
        // pointers, so both are set before anything is picked.
        m_event = &event;
        m_window = &form.window();
        // While a popup is open it receives the user's mouse and keyboard input, so nothing else
        // is picked until it has closed.
        if (QWidget* popup = QApplication::activePopupWidget())
            return in_popup(*popup);
        // The bounds are cumulative, in percent: 30 click, 25 key, 10 type, 8 wheel, 5 drag, 5
        // resize, and the remaining 17 tick. A pick of 70 is a wheel turn.
        const int pick = below(100);
        if (pick < 30)
            return click(form.window());
        if (pick < 55)
            return key();
        if (pick < 65)
            return type();
        if (pick < 73)
            return wheel(form.window());
        if (pick < 78)
            return drag(form.window());
        if (pick < 83)
            return resize(form.window());
        return tick(form.services());
    }

private:
    // The distribution includes both its ends, so below(10) gives 0 to 9. The bound must be at
    // least 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    // The vector must not be empty, since below needs a bound of at least 1; callers test for that
    // first.
    template <class T> const T& any_of(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    QPoint point_in(const QWidget& widget)
    {
        // A side of zero length counts as 1, which gives coordinate 0. The braces make x be drawn
        // before y; in a parenthesised call the order would be open and a seed could give
        // different points.
        return {below(std::max(1, widget.width())), below(std::max(1, widget.height()))};
    }

    QString click(QWidget& window)
    {
        const QPoint at = point_in(window);
        // childAt finds the innermost visible child there, or null on the bare form, where the
        // window itself takes the click.
        QWidget* target = window.childAt(at);
        if (target == nullptr)
            target = &window;
        const bool twice = below(10) == 0;
        // The child expects its own coordinates: a point at 120,80 in the window is 20,30 in a
        // child placed at 100,50. The description keeps the window's coordinates.
        const QPoint local = target->mapFrom(&window, at);
        m_event->inputs = twice ? 2 : 1;
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        return QStringLiteral("%1 at %2,%3 on %4")
            .arg(twice ? "double click" : "click")
            .arg(at.x())
            .arg(at.y())
            .arg(widget_name(target));
    }

    // Keys go where the keyboard focus is, or to the window while no widget has it.
    QWidget& focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? *focus : *m_window;
    }

    QString key()
    {
        QWidget& target = focused();
        // One key in eight is Alt with a letter, which can reach controls by their mnemonics. A
        // quarter of the rest, 7 in 32, are typed characters, and the other 21 in 32 come from the
        // table of named keys.
        if (below(8) == 0) {
            const QChar letter(u'a' + below(26));
            QTest::keyClick(&target, letter.toLatin1(), Qt::AltModifier);
            return QStringLiteral("Alt+%1 on %2").arg(letter.toUpper()).arg(widget_name(&target));
        }
        if (below(4) == 0) {
            const QChar character = typeable[below(static_cast<int>(typeable.size()))];
            type_into(target, QString(character));
            return QStringLiteral("key '%1' on %2").arg(character).arg(widget_name(&target));
        }
        const Key& chosen = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
        QTest::keyClick(&target, chosen.key, chosen.modifiers);
        return QStringLiteral("%1 on %2").arg(chosen.name).arg(widget_name(&target));
    }

    QString type()
    {
        // Only a line edit gets a run of text; with the focus elsewhere the event becomes a single
        // key.
        auto* edit = qobject_cast<QLineEdit*>(&focused());
        if (edit == nullptr)
            return key();
        QString text;
        // The loop includes 0, so a draw of 0 to 5 types one to six characters.
        for (int i = below(6); i >= 0; --i)
            text += typeable[below(static_cast<int>(typeable.size()))];
        m_event->inputs = static_cast<int>(text.size());
        // The whole text goes to this edit, even if a handler moves the focus partway.
        type_into(*edit, text);
        return QStringLiteral("typed '%1' into %2").arg(text, widget_name(edit));
    }

    // The scrollable controls of the form: scroll bars and the viewports of lists.
    std::vector<QWidget*> scrollables(QWidget& window)
    {
        std::vector<QWidget*> found;
        // Hidden bars and areas are left out, as a user could not reach them. An area receives its
        // mouse and wheel events through its viewport, so that is the target.
        for (QScrollBar* bar : window.findChildren<QScrollBar*>())
            if (bar->isVisible())
                found.push_back(bar);
        for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>())
            if (area->isVisible())
                found.push_back(area->viewport());
        return found;
    }

    QString wheel(QWidget& window)
    {
        const auto targets = scrollables(window);
        // A form with nothing to scroll gets a click instead, so the event is not wasted.
        if (targets.empty())
            return click(window);
        QWidget* target = any_of(targets);
        const QPoint at = point_in(*target);
        // Qt counts 120 for one notch of a wheel; positive is away from the user, which scrolls
        // up.
        const int steps = below(2) == 0 ? -120 : 120;
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return QStringLiteral("wheel %1 on %2").arg(steps).arg(widget_name(target));
    }

    QString drag(QWidget& window)
    {
        const auto targets = scrollables(window);
        if (targets.empty())
            return click(window);
        QWidget* target = any_of(targets);
        // Both ends lie in the same widget, so one target gets the press, the move and the
        // release.
        const QPoint from = point_in(*target);
        const QPoint to = point_in(*target);
        m_event->inputs = 2;
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        // The move reports no button as newly changed but the left one as held, which is what
        // tells a drag from a passing pointer.
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
        return QStringLiteral("drag %1,%2 to %3,%4 on %5")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y())
            .arg(widget_name(target));
    }

    QString resize(QWidget& window)
    {
        // From 1x1 up to 1200x900, so layouts also meet sizes far too small for them. The window's
        // own size limits still apply.
        const QSize size(1 + below(1200), 1 + below(900));
        window.resize(size);
        return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
    }

    QString tick(RecordingServices& services)
    {
        // The names come from the program's table rather than from widgets, as a timer has none.
        std::vector<std::string_view> timers;
        for (const ControlRow& row : m_program.form.controls)
            if (row.kind == Kind::Timer)
                timers.push_back(row.name);
        if (timers.empty())
            return key();
        const std::string_view timer = any_of(timers);
        services.deliver_tick(timer);
        m_event->ticked = timer;
        return QStringLiteral("tick of %1").arg(from_text(timer));
    }

    QString in_popup(QWidget& popup)
    {
        static const std::array popup_keys{
            Key{Qt::Key_Down, Qt::NoModifier, "Down"}, Key{Qt::Key_Up, Qt::NoModifier, "Up"},
            Key{Qt::Key_Return, Qt::NoModifier, "Enter"}, Key{Qt::Key_Escape, Qt::NoModifier, "Esc"}};
        // Half the events click in the popup's list. A popup without an item view, such as a menu,
        // falls through to the keys.
        if (below(2) == 0) {
            if (auto* view = popup.findChild<QAbstractItemView*>()) {
                const QPoint at = point_in(*view->viewport());
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                return QStringLiteral("click at %1,%2 in the popup list").arg(at.x()).arg(at.y());
            }
        }
        const Key& chosen = popup_keys[static_cast<std::size_t>(below(static_cast<int>(popup_keys.size())))];
        // The key goes to the widget with the focus, if there is one, and otherwise to the popup
        // itself.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &popup;
        QTest::keyClick(target, chosen.key, chosen.modifiers);
        return QStringLiteral("%1 in the popup").arg(chosen.name);
    }

    // Each draw advances this generator, so one draw more or less changes everything that follows
    // under the same seed.
    std::mt19937_64 m_random;
    const Program& m_program;
    // Not owned, and set anew by each act, because a restart replaces the window and each event is
    // a new object.
    QWidget* m_window = nullptr;
    MonkeyEvent* m_event = nullptr;
};

} // namespace

MonkeyRun run_monkey(const Program& program, std::uint64_t seed, int events, MonkeyCheck& check)
{
    MonkeyRun run;
    QDateTime now(QDate(2026, 12, 22), QTime(9, 30, 0));
    // Each reading is one second after the last, the first at 9:30:01, whatever the real time. The
    // clock refers to now, which is declared before the form and so outlives it; time runs on
    // across restarts.
    const Clock clock = [&now] { return now = now.addSecs(1); };
    Monkey monkey(seed, program);
    auto form = std::make_unique<StartedForm>(program, clock, Ticks::Delivered);
    check.started(form->host());
    // The count rises only after an event has passed its check, so on a failure it equals that
    // event's index: 0 if the first one broke something.
    for (; run.events < events; ++run.events) {
        MonkeyEvent event;
        event.index = run.events;
        // The services keep every line the form has printed. With 5 lines before the event and 7
        // after it, the event gets the last two.
        const std::size_t printed_before = form->services().printed_lines().size();
        event.boxes = answering_boxes([&] { event.description = monkey.act(*form, event); });
        const auto& printed = form->services().printed_lines();
        event.printed.assign(printed.begin() + static_cast<std::ptrdiff_t>(printed_before), printed.end());
        // Delivers what Qt has queued, such as repaints and layout changes, so that the check sees
        // the form settled.
        QCoreApplication::processEvents();
        // The check comes before the test for an ended form, so it also sees the event that ended
        // it.
        if (const QString broken = check.after(form->host(), event); !broken.isEmpty()) {
            // The last two texts are filled in by one call, so a percent sign and digit inside the
            // description are not taken for a placeholder.
            run.failure = QStringLiteral("seed %1, event %2 (%3): %4")
                              .arg(seed)
                              .arg(event.index)
                              .arg(event.description, broken);
            return run;
        }
        if (form->host().ended()) {
            // A popup left open would still be the active one, and the next event would go to it
            // instead of the new form.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            form = std::make_unique<StartedForm>(program, clock, Ticks::Delivered);
            check.started(form->host());
            ++run.restarts;
        }
    }
    return run;
}

std::vector<std::uint64_t> monkey_seeds(std::vector<std::uint64_t> defaults)
{
    // Seeds are separated by spaces, and extra spaces do not count: "7  9" gives 7 and 9. Unset or
    // blank leaves the defaults.
    const QStringList given = qEnvironmentVariable("FORM_MONKEY_SEEDS").split(u' ', Qt::SkipEmptyParts);
    if (given.isEmpty())
        return defaults;
    std::vector<std::uint64_t> seeds;
    for (const QString& seed : given)
        seeds.push_back(seed.toULongLong());
    return seeds;
}

int monkey_events(int fallback)
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("FORM_MONKEY_EVENTS", &ok);
    // Unset, not a number, zero or negative all give the fallback, so a run has at least one event
    // whenever the fallback is positive.
    return ok && given > 0 ? given : fallback;
}

} // namespace form_host::testing
