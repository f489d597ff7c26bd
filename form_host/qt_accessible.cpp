#include "qt_accessible.h"

#include "form_window.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

namespace form_host {
namespace {

constexpr int announce_gap_ms = 1000;

// Where a character of one line of text stands on the screen.
QRect character_rect(const QWidget& widget, QPoint line_start, int line_height, const QString& line,
                     int column)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const int x = metrics.horizontalAdvance(line.left(column));
    const int width = column < line.size() ? metrics.horizontalAdvance(line.at(column)) : 1;
    return {widget.mapToGlobal(line_start + QPoint(x, 0)), QSize(width, line_height)};
}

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

// A part of the form that has no widget of its own: the print surface or the notice.
class FormPart : public QAccessibleInterface
{
public:
    explicit FormPart(FormWindow& window) : m_window(&window) {}

    bool isValid() const override { return !m_window.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    FormWindow& form() const { return *m_window; }

private:
    QPointer<FormWindow> m_window;
};

// The form's client area, where Print writes its lines: their text, a line each, in order. It shows
// from the first line on.
class PrintSurface final : public FormPart, public ReadOnlyText
{
public:
    using FormPart::FormPart;
    using ReadOnlyText::text;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Printed") : QString();
    }
    QRect rect() const override { return {form().mapToGlobal(QPoint(0, 0)), form().size()}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !form().isVisible() || form().printed().empty(); // flat review skips it
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QRect characterRect(int offset) const override
    {
        const std::vector<QString>& lines = form().printed();
        if (lines.empty())
            return {};
        int row = 0;
        for (; row + 1 < static_cast<int>(lines.size()); ++row) {
            const int length =
                static_cast<int>(lines[static_cast<std::size_t>(row)].size()) + 1; // and its '\n'
            if (offset < length)
                break;
            offset -= length;
        }
        const int height = form().line_height();
        return character_rect(form(), QPoint(0, row * height), height, lines[static_cast<std::size_t>(row)],
                              offset);
    }

private:
    QString all() const override
    {
        QString joined;
        for (const QString& line : form().printed()) {
            if (&line != &form().printed().front())
                joined += u'\n';
            joined += line;
        }
        return joined;
    }
};

// What screen readers present wherever the focus is: an announcement, or on Qts without one a
// notification that shows with its text.
class Notice final : public FormPart
{
public:
    using FormPart::FormPart;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    void say(const QString& text)
    {
        m_text = text;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt's own announcement, which screen readers speak as such; showing the notice as well
        // would have it said twice.
        QAccessibleAnnouncementEvent announced(this, text);
        QAccessible::updateAccessibility(&announced);
#else
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#endif
    }

private:
    QString m_text;
};

// The form's window is a frame, as a desktop window is, named by its caption; its print surface and
// its notice come after its controls.
class AccessibleForm final : public QAccessibleWidget
{
public:
    explicit AccessibleForm(FormWindow& window)
        : QAccessibleWidget(&window, QAccessible::Window), m_surface(new PrintSurface(window)),
          m_notice(new Notice(window)), m_surface_id(QAccessible::registerAccessibleInterface(m_surface)),
          m_notice_id(QAccessible::registerAccessibleInterface(m_notice))
    {}

    ~AccessibleForm() override
    {
        QAccessible::deleteAccessibleInterface(m_surface_id);
        QAccessible::deleteAccessibleInterface(m_notice_id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 2; }

    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index == controls)
            return m_surface;
        if (index == controls + 1)
            return m_notice;
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (child == m_surface)
            return controls;
        if (child == m_notice)
            return controls + 1;
        return QAccessibleWidget::indexOfChild(child);
    }

    // A screen reader can bring the window to the front with the keyboard focus in it.
    QStringList actionNames() const override { return {setFocusAction()}; }

    void doAction(const QString& action) override
    {
        if (action == setFocusAction())
            widget()->activateWindow();
    }

    PrintSurface& surface() const { return *m_surface; }
    Notice& notice() const { return *m_notice; }

private:
    PrintSurface* m_surface; // owned by Qt's registry of interfaces, from registration to our end
    Notice* m_notice;
    QAccessible::Id m_surface_id;
    QAccessible::Id m_notice_id;
};

// Qt names an editable combo box by its text on Linux; here its name is its name, and its text is
// its value.
class AccessibleCombo final : public QAccessibleWidget
{
public:
    explicit AccessibleCombo(QComboBox& combo) : QAccessibleWidget(&combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return combo().accessibleName().isEmpty() ? combo().currentText() : combo().accessibleName();
        case QAccessible::Value:
            return combo().currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return combo().isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo().view());
        if (index == 1 && combo().isEditable())
            return QAccessible::queryAccessibleInterface(combo().lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == combo().view())
            return 0;
        if (combo().isEditable() && child->object() == combo().lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (combo().isEditable() &&
            combo().lineEdit()->rect().contains(combo().lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // The field is the combo box's focus proxy's target: what has the focus is the field.
    QAccessibleInterface* focusChild() const override
    {
        return combo().isEditable() ? child(1) : QAccessibleWidget::focusChild();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo().view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = combo().isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction())
            return QAccessibleWidget::doAction(action);
        if (combo().view()->isVisible())
            combo().hidePopup();
        else
            combo().showPopup();
    }

private:
    QComboBox& combo() const { return *static_cast<QComboBox*>(widget()); }
};

// A label that shows a result is named by what it shows, apart from its text, which is its text.
class AccessibleResult final : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit AccessibleResult(QLabel& label) : QAccessibleWidget(&label, QAccessible::StaticText) {}
    using QAccessibleWidget::text;
    using ReadOnlyText::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QRect characterRect(int offset) const override
    {
        const QLabel& shown = label();
        return character_rect(shown, shown.contentsRect().topLeft(), shown.contentsRect().height(),
                              shown.text(), offset);
    }

private:
    const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
    QString all() const override { return label().text(); }
};

// The kind of interface is chosen when Qt first asks for one, after the adapters have named their
// widgets.
QAccessibleInterface* host_interface(const QString& class_name, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new AccessibleForm(*window);
    if (class_name == QLatin1String("QComboBox"))
        return new AccessibleCombo(*static_cast<QComboBox*>(object));
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && class_name == QLatin1String("QLabel") && !label->accessibleName().isEmpty())
        return new AccessibleResult(*label);
    return nullptr;
}

AccessibleForm* accessible_form(QWidget& widget)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(widget.window()));
}

void unheard(QAccessibleEvent*) {}

} // namespace

void install_accessible_interfaces()
{
    QAccessible::installFactory(host_interface);
}

Unannounced::Unannounced()
{
    m_previous = QAccessible::installUpdateHandler(unheard);
}

Unannounced::~Unannounced()
{
    QAccessible::installUpdateHandler(m_previous);
}

void announce(QWidget& widget, const QString& text)
{
    if (AccessibleForm* form = accessible_form(widget))
        form->notice().say(text);
}

void printed_line(FormWindow& window)
{
    AccessibleForm* form = accessible_form(window);
    if (form == nullptr)
        return;
    const std::vector<QString>& lines = window.printed();
    PrintSurface& surface = form->surface();
    if (lines.size() == 1) {
        QAccessibleEvent shown(&surface, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    const QString added = lines.size() > 1 ? u'\n' + lines.back() : lines.back();
    QAccessibleTextInsertEvent inserted(&surface, surface.characterCount() - static_cast<int>(added.size()),
                                        added);
    QAccessible::updateAccessibility(&inserted);
    form->notice().say(lines.back());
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
    m_pending = text;
    if (m_later.isActive())
        return;
    if (m_since.isValid() && m_since.elapsed() < announce_gap_ms) {
        m_later.start(announce_gap_ms - static_cast<int>(m_since.elapsed()));
        return;
    }
    say();
}

void ChangeAnnouncer::say()
{
    if (m_pending == m_said)
        return;
    m_said = m_pending;
    m_since.start();
    announce(m_widget, m_name + u' ' + m_said);
}

} // namespace form_host
