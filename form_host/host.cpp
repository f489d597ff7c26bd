#include "host.h"

#include "arithmetic.h"
#include "qt_controls.h"
#include "run_time_error.h"
#include "table_check.h"
#include "window_frame.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace form_host {

// The form's own window: its client area holds the controls and the printed lines.
class FormWindow final : public QWidget
{
public:
    explicit FormWindow(std::function<void()> closing) : m_closing(std::move(closing)) {}

    const std::vector<QString>& printed() const { return m_printed; }

    void print(QString line)
    {
        m_printed.push_back(std::move(line));
        const int height = line_height();
        update(0, static_cast<int>(m_printed.size() - 1) * height, width(), height);
    }

protected:
    void paintEvent(QPaintEvent* event) override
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

    void closeEvent(QCloseEvent* event) override
    {
        m_closing();
        event->accept();
    }

private:
    int line_height() const { return fontMetrics().lineSpacing(); }

    std::function<void()> m_closing;
    std::vector<QString> m_printed;
};

namespace {

// Thrown by end() to leave the handler at once; caught only by the dispatcher.
struct EndRequest
{
};

// The locale's long time form, which has the seconds, without its time zone and the brackets some
// locales put round it.
QString time_format_with_seconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result += c;
    }
    return result.remove(QStringLiteral("()")).remove(QStringLiteral("[]")).simplified();
}

} // namespace

Host::Host(const Program& program, Clock clock, Ticks ticks) : m_program(program), m_clock(std::move(clock))
{
    check_tables(program);
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
    build(ticks);
}

Host::~Host() = default;

void Host::build(Ticks ticks)
{
    const FormTable& form = m_program.form;
    m_window = std::make_unique<FormWindow>([this] { stop(); });
    m_window->setObjectName(from_text(form.name));
    m_window->setWindowTitle(from_text(form.caption));
    m_window->setFont(form_default_font());
    const QRect client = pixel_rect(form.client);
    m_window->resize(client.size());

    const bool fixed = form.border == FormBorder::FixedSingle;
    if (fixed) {
        m_window->setFixedSize(client.size());
        keep_fixed(*m_window);
    }
    if (fixed || !form.min_button || !form.max_button) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.min_button)
            flags |= Qt::WindowMinimizeButtonHint;
        if (form.max_button && !fixed)
            flags |= Qt::WindowMaximizeButtonHint;
        m_window->setWindowFlags(flags);
    }

    for (const ControlRow& row : form.controls) {
        QWidget* parent = m_window.get();
        if (!row.in.frame.empty() && row.in.frame != form.name)
            parent = hosted(row.in.frame)->widget();
        auto& made = m_controls.emplace_back(make_control(row, *parent, ticks));
        m_by_name.emplace(std::string(row.name), made.get());
    }

    std::vector<std::pair<int, QWidget*>> tabbed;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        QWidget* widget = m_controls[i]->widget();
        if (form.controls[i].tab && widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0)
            tabbed.emplace_back(form.controls[i].tab->position, widget);
    }
    std::sort(tabbed.begin(), tabbed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, widget] : tabbed)
        m_tab_order.push_back(widget);
    for (std::size_t i = 1; i < m_tab_order.size(); ++i)
        QWidget::setTabOrder(m_tab_order[i - 1], m_tab_order[i]);

    for (const Binding& binding : m_program.bindings)
        if (binding.event != Event::Load)
            hosted(binding.control)->on_event(binding.event, [this, handler = binding.handler] {
                dispatch(handler);
            });
}

void Host::start()
{
    if (Handler load = bound(m_program.form.name, Event::Load))
        dispatch(load);
    if (m_ended)
        return;
    if (m_program.form.start_up == StartUp::CentreScreen)
        centre_frame(*m_window);
    m_window->show();
    const auto first = std::find_if(m_tab_order.begin(), m_tab_order.end(),
                                    [](const QWidget* widget) { return widget->isEnabled(); });
    if (first != m_tab_order.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

QWidget& Host::window()
{
    return *m_window;
}

QWidget* Host::widget(std::string_view control)
{
    HostedControl* found = hosted(control);
    return found != nullptr ? found->widget() : nullptr;
}

void Host::deliver_tick(std::string_view timer)
{
    if (get<Timer>(timer).enabled() == truth_false)
        return;
    if (Handler handler = bound(timer, Event::Timer))
        dispatch(handler);
}

const std::vector<QString>& Host::printed_lines() const
{
    return m_window->printed();
}

void Host::dispatch(Handler handler)
{
    // One handler at a time, each to its end: what falls due meanwhile, a tick while a message
    // box is open included, is dropped rather than queued.
    if (m_busy || m_ended)
        return;
    const QScopedValueRollback busy(m_busy, true);
    try {
        handler(*this);
    } catch (const EndRequest&) {
        m_window->close();
    } catch (const std::exception& error) {
        show_box(QString::fromUtf8(error.what()));
    }
}

void Host::stop()
{
    m_ended = true;
    for (auto& control : m_controls)
        if (auto* timer = dynamic_cast<Timer*>(&control->control()))
            timer->set_enabled(truth_false);
}

Handler Host::bound(std::string_view control, Event event) const
{
    for (const Binding& binding : m_program.bindings)
        if (binding.control == control && binding.event == event)
            return binding.handler;
    return nullptr;
}

HostedControl* Host::hosted(std::string_view name) const
{
    const auto found = m_by_name.find(name);
    return found != m_by_name.end() ? found->second : nullptr;
}

Control* Host::find(std::string_view name)
{
    HostedControl* found = hosted(name);
    return found != nullptr ? &found->control() : nullptr;
}

std::string_view Host::name() const
{
    return m_program.form.name;
}

Twips Host::width() const
{
    return static_cast<Twips>(to_twips(m_window->frameGeometry().width()));
}

void Host::show_box(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, from_text(m_program.name), text, QMessageBox::Ok, m_window.get());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Host::message_box(std::string_view prompt)
{
    show_box(from_text(prompt));
}

void Host::print(std::string_view line)
{
    m_window->print(from_text(line));
}

std::string Host::clock_text(ClockText which)
{
    const QLocale locale;
    const QDateTime now = m_clock();
    const QString time = locale.toString(now.time(), time_format_with_seconds(locale));
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    switch (which) {
    case ClockText::Time:
        return time.toStdString();
    case ClockText::Date:
        return date.toStdString();
    case ClockText::DateAndTime:
        return (date + u' ' + time).toStdString();
    }
    return {};
}

std::string Host::real_to_text(double value) const
{
    return form_host::real_to_text(value, QLocale().decimalPoint().toStdString());
}

float Host::text_to_real(std::string_view text) const
{
    bool ok = false;
    const float value = QLocale().toFloat(from_text(text), &ok);
    if (!ok || !std::isfinite(value))
        throw RunTimeError("Type mismatch: text to real failed: '" + std::string(text) +
                           "' is not a number.");
    return value;
}

void Host::end()
{
    stop();
    throw EndRequest{};
}

} // namespace form_host
