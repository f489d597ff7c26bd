// SPDX-License-Identifier: MIT
#include "services.h"

#include "qt_convert.h"
#include "x11_clients.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>

namespace form_host {
namespace {

class QtTicker final : public Ticker
{
public:
    QtTicker(int interval_ms, std::function<void()> tick)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval_ms);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
    }

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer; // not a child of the form: the ticker owns it
};

class QtServices final : public Services
{
public:
    void message_box(QWidget& window, std::string_view title, std::string_view text) override
    {
        const std::unique_ptr<QMessageBox> box = message_box_for(window, title, text);
        accept_when_withdrawn(*box);
        box->exec();
    }

    void printed(std::string_view) override {}

    QDateTime now() override { return QDateTime::currentDateTime(); }

    std::unique_ptr<Ticker> ticker(std::string_view, int interval_ms, std::function<void()> tick) override
    {
        return std::make_unique<QtTicker>(interval_ms, std::move(tick));
    }
};

// The width a box needs for the window manager to show its whole title: the title in the platform's
// title-bar font made bold, as window managers often draw it, beside room for four buttons as tall
// as the bar; at most the screen's available width.
int box_width_for_title(const QString& title, const QScreen& screen)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int title_bar_height = metrics.height() * 3 / 2;
    return std::min(metrics.horizontalAdvance(title) + 4 * title_bar_height,
                    screen.availableGeometry().width());
}

} // namespace

Services& qt_services()
{
    static QtServices services;
    return services;
}

std::unique_ptr<QMessageBox> message_box_for(QWidget& window, std::string_view title, std::string_view text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, from_text(title), from_text(text),
                                             QMessageBox::Ok, &window);
    box->setTextFormat(Qt::PlainText);
    // The box sizes itself to its layout's minimum width, so a row that wide widens it whatever
    // its text.
    auto& grid = *qobject_cast<QGridLayout*>(box->layout());
    const QMargins margins = grid.contentsMargins();
    const int row_width =
        box_width_for_title(box->windowTitle(), *window.screen()) - margins.left() - margins.right();
    grid.addItem(new QSpacerItem(row_width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid.rowCount(), 0,
                 1, grid.columnCount());
    return box;
}

} // namespace form_host
