// SPDX-License-Identifier: MIT
#include "caret_rest.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QWidget>

namespace form_host {

CaretRest::CaretRest(QWidget& window, Services& services)
    : m_window(window), m_ticker(services.ticker(ticker_name, rest_ms, [this] { rest(); }))
{
    // Keys go to the focused control and clicks to the one under the pointer: the application sees them all.
    qApp->installEventFilter(this);
    m_ticker->start();
}

CaretRest::~CaretRest()
{
    // The flash time is the application's: a window that goes leaves it as the desktop gave it.
    if (m_desktop_flash_ms)
        QGuiApplication::styleHints()->setCursorFlashTime(*m_desktop_flash_ms);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == &m_window)
            wake();
    }
    return false;
}

void CaretRest::rest()
{
    m_ticker->stop();
    QStyleHints& hints = *QGuiApplication::styleHints();
    m_desktop_flash_ms = hints.cursorFlashTime();
    // Each line edit that blinks hears of the change: it stops its blink timer and shows its cursor.
    hints.setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (m_desktop_flash_ms) {
        QGuiApplication::styleHints()->setCursorFlashTime(*m_desktop_flash_ms);
        m_desktop_flash_ms.reset();
    }
    m_ticker->start(); // from the top
}

std::unique_ptr<CaretRest> caret_rest_for(QWidget& window, Services& services)
{
    if (window.findChild<QLineEdit*>() == nullptr)
        return nullptr;
    return std::make_unique<CaretRest>(window, services);
}

} // namespace form_host
