#include "form_window.h"

#include "qt_accessible.h"
#include "qt_convert.h"
#include "window_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace form_host {

FormWindow::FormWindow(const FormTable& form, std::function<void()> closing) : m_closing(std::move(closing))
{
    setObjectName(from_text(form.name));
    setWindowTitle(from_text(form.caption));
    setFont(form_default_font());
    const QRect client = pixel_rect(form.client);
    resize(client.size());

    const bool fixed = form.border == FormBorder::FixedSingle;
    if (fixed) {
        setFixedSize(client.size());
        keep_fixed(*this);
    }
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
    const int height = line_height();
    const auto row = static_cast<int>(m_printed.size());
    if (row >= visible_rows(height))
        return;
    // Only where the line's text is: a control it passes under is not repainted for nothing.
    update(0, row * height,
           std::max(fontMetrics().horizontalAdvance(line), fontMetrics().boundingRect(line).right()) + 2,
           height);
    m_printed.push_back(std::move(line));
    printed_line(*this);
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
