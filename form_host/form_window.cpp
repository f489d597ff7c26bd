// SPDX-License-Identifier: MIT
#include "form_window.h"

#include "kinds.h"
#include "qt_accessible.h"
#include "qt_convert.h"
#include "window_frame.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace form_host {
namespace {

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
// with its window, empty until the first line: a screen reader keeps the state it first read.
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
        state.invisible = !form().isVisible();
        return state;
    }

    // A line ends before its '\n': a line's place on the screen then stays on its row, where a screen
    // reader's review reads it apart from the next line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        return line_at(offset, start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        line_at(offset, start, end);
        if (*start <= 0) {
            *start = *end = -1;
            return {};
        }
        return line_at(*start - 1, start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        line_at(offset, start, end);
        if (*end < 0 || *end >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        return line_at(*end + 1, start, end);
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
    // The line that holds offset, its '\n' included, from start to end; the last one past the text.
    QString line_at(int offset, int* start, int* end) const
    {
        const std::vector<QString>& lines = form().printed();
        int line_start = 0;
        for (const QString& line : lines) {
            const int line_end = line_start + static_cast<int>(line.size());
            if (offset <= line_end || &line == &lines.back()) {
                *start = line_start;
                *end = line_end;
                return line;
            }
            line_start = line_end + 1;
        }
        *start = *end = -1;
        return {};
    }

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
class AccessibleForm final : public QAccessibleWidget, public NoticeBoard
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

    void say(const QString& text) override { m_notice->say(text); }

    // Tells screen readers that the print surface has a new last line, and says it.
    void printed_line(const std::vector<QString>& lines)
    {
        const QString added = lines.size() > 1 ? u'\n' + lines.back() : lines.back();
        QAccessibleTextInsertEvent inserted(
            m_surface, m_surface->characterCount() - static_cast<int>(added.size()), added);
        QAccessible::updateAccessibility(&inserted);
        say(lines.back());
    }

private:
    PrintSurface* m_surface; // owned by Qt's registry of interfaces, from registration to our end
    Notice* m_notice;
    QAccessible::Id m_surface_id;
    QAccessible::Id m_notice_id;
};

} // namespace

FormWindow::FormWindow(const FormTable& form, std::function<void()> closing) : m_closing(std::move(closing))
{
    give_interface<AccessibleForm, FormWindow>(); // before the title, whose setting asks for it
    setObjectName(from_text(form.name));
    setWindowTitle(from_text(form.caption));
    if (std::ranges::any_of(form.controls,
                            [](const ControlRow& row) { return kind_row(row.kind).shows_text; }))
        use_form_font();
    const QRect client = pixel_rect(form.client);
    resize(client.size());

    const bool fixed = form.border == FormBorder::FixedSingle;
    if (fixed)
        setFixedSize(client.size());
    keep_form_size(*this, fixed);
    if (fixed || !form.min_button || !form.max_button) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.min_button)
            flags |= Qt::WindowMinimizeButtonHint;
        if (form.max_button && !fixed)
            flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
    }
}

Twips FormWindow::outer_width() const
{
    // The platform's frame as it is now: the widget's copy of it can lag behind a title bar drawn
    // by the toolkit itself (Wayland), which newer Qt adds after the window is first shown.
    const QWindow* shown = windowHandle();
    return static_cast<Twips>(
        to_twips(shown != nullptr ? shown->frameGeometry().width() : frameGeometry().width()));
}

void FormWindow::order_tabs(std::vector<std::pair<int, QWidget*>> stops)
{
    std::erase_if(stops, [](const auto& stop) { return (stop.second->focusPolicy() & Qt::TabFocus) == 0; });
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_tab_order.clear();
    for (const auto& [position, widget] : stops)
        m_tab_order.push_back(widget);
    for (std::size_t i = 1; i < m_tab_order.size(); ++i)
        QWidget::setTabOrder(m_tab_order[i - 1], m_tab_order[i]);
}

void FormWindow::show_at(StartUp start_up)
{
    if (start_up == StartUp::CentreScreen)
        centre_frame(*this);
    show();
    const auto first = std::find_if(m_tab_order.begin(), m_tab_order.end(),
                                    [](const QWidget* widget) { return widget->isEnabled(); });
    if (first != m_tab_order.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

// A line below the tallest window the screens allow can never be seen: it moves the print position
// on and is not kept.
void FormWindow::print(QString line)
{
    use_form_font();
    const int height = line_height();
    const auto row = static_cast<int>(m_printed.size());
    if (row >= visible_rows(height))
        return;
    // Only where the line's text is: a control it passes under is not repainted for nothing.
    update(0, row * height,
           std::max(fontMetrics().horizontalAdvance(line), fontMetrics().boundingRect(line).right()) + 2,
           height);
    m_printed.push_back(std::move(line));
    if (!QAccessible::isActive())
        return;
    if (auto* accessible = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(this)))
        accessible->printed_line(m_printed);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    if (m_printed.empty())
        return;
    // Only the lines that meet the damaged area are drawn, however many there are.
    const int height = line_height();
    const QRect area = event->rect();
    const auto last_line = static_cast<int>(m_printed.size()) - 1;
    const int first = std::clamp(area.top() / height, 0, last_line);
    const int last = std::clamp(area.bottom() / height, 0, last_line);
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    for (int i = first; i <= last; ++i)
        painter.drawText(QRect(0, i * height, width(), height),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         m_printed[static_cast<std::size_t>(i)]);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    m_closing();
    event->accept();
}

void FormWindow::use_form_font()
{
    if (m_form_font)
        return;
    setFont(form_default_font());
    m_form_font = true;
}

int FormWindow::line_height() const
{
    return std::max(1, fontMetrics().lineSpacing()); // at a very low font resolution it rounds to 0
}

int FormWindow::visible_rows(int line_height)
{
    int tallest = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        tallest = std::max(tallest, screen->virtualGeometry().height());
    return tallest / line_height + 1;
}

} // namespace form_host
