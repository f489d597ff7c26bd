// SPDX-License-Identifier: MIT
#include "window_frame.h"

#include "x11_clients.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace form_host {
namespace {

// The screen the user is working on: the one with the pointer, else the window's own.
QScreen* working_screen(const QWidget& window)
{
    QScreen* pointed = QGuiApplication::screenAt(QCursor::pos());
    return pointed != nullptr ? pointed : window.screen();
}

// The logical coordinate whose device pixel, as the toolkit rounds it, comes nearest to the given one.
int nearest_logical(qreal device, qreal origin, qreal scale)
{
    const auto lands_at = [&](int logical) { return qRound((logical - origin) * scale) + origin; };
    const int below = qFloor((device - origin) / scale + origin);
    return std::abs(lands_at(below + 1) - device) < std::abs(lands_at(below) - device) ? below + 1 : below;
}

// Where a frame centred at centred stands in the area: one bigger than the area keeps its top-left
// corner there, with the title bar and its close box.
QPointF kept_in(QPointF centred, QPointF area_top_left)
{
    return {std::max(centred.x(), area_top_left.x()), std::max(centred.y(), area_top_left.y())};
}

// At a fractional scale a logical pixel is one and a half device pixels, and the frame's sides,
// rounded to logical ones, are off by as much: once the window manager has said what its frame is,
// the frame is centred in device pixels and the client put where that comes nearest.
bool centre_in_device_pixels(QWidget& window, const QScreen& screen)
{
    QWindow* handle = window.windowHandle();
    const std::optional<QMargins> sides = frame_extents(window);
    if (handle == nullptr || !sides)
        return false;
    const qreal scale = screen.devicePixelRatio();
    const QPointF origin = screen.geometry().topLeft(); // the same in logical and device pixels
    const QRect available = screen.availableGeometry();
    const QRectF area((QPointF(available.topLeft()) - origin) * scale + origin,
                      QSizeF(available.size()) * scale);
    const QSizeF frame = QSizeF(window.size()) * scale +
                         QSizeF(sides->left() + sides->right(), sides->top() + sides->bottom());
    const QPointF centred = area.center() - QPointF(frame.width(), frame.height()) / 2;
    const QPointF client = kept_in(centred, area.topLeft()) + QPointF(sides->left(), sides->top());
    const QPoint position(nearest_logical(client.x(), origin.x(), scale),
                          nearest_logical(client.y(), origin.y(), scale));
    if (position != handle->position())
        handle->setPosition(position);
    return true;
}

void move_frame_to_centre(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || centre_in_device_pixels(window, *screen))
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    frame.moveTopLeft(kept_in(frame.topLeft(), area.topLeft()).toPoint());
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}

// Waits for the first geometry change that shows a frame, centres by it and goes: one move at most,
// none when the frame was known from the start.
class FrameCentring final : public QObject
{
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            m_window.frameGeometry().size() != m_window.size()) {
            m_window.removeEventFilter(this);
            move_frame_to_centre(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

// Keeps the window at the form's size. A fixed window returns to it at once whatever asked for
// another: the window manager, a maximised or full-screen state, another client. Any window keeps its
// size in the toolkit's pixels from screen to screen, so that on one of another scale it is the form's
// size at that scale rather than the same device pixels showing part of the form.
//
// On X11 the window manager takes a maximised state back. A Wayland compositor does not: once the
// client has acknowledged a maximised state, its next frame must fill the size that came with it or
// the compositor ends the connection, so the window is shown anew, as a new surface in the normal state.
// Newer Qt commits that frame before the state change reaches this filter, and a maximum size would
// hold it at the window's own size: on Wayland a fixed size is kept here alone.
class FormSize final : public QObject
{
public:
    FormSize(QWidget& window, bool fixed)
        : QObject(&window), m_window(window), m_fixed(fixed), m_size(window.size()),
          m_ratio(window.devicePixelRatioF())
    {
        window.installEventFilter(this);
        if (fixed && on_wayland())
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A screen of another scale may tell of its scale after the size that comes with it, and
        // newer Qt tells of a maximised state after its size: both are known once these are through.
        if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal)
            settle_later();
        else if (m_fixed && event->type() == QEvent::WindowStateChange)
            take_state_back();
        return false;
    }

private:
    static constexpr Qt::WindowStates resizing = Qt::WindowMaximized | Qt::WindowFullScreen;

    static bool on_wayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

    void settle_later()
    {
        if (m_settling)
            return;
        m_settling = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_settling = false;
                settle();
            },
            Qt::QueuedConnection);
    }

    void settle()
    {
        const qreal ratio = m_window.devicePixelRatioF();
        const bool rescaled = ratio != m_ratio;
        m_ratio = ratio;
        if (m_window.size() == m_size || (m_window.windowState() & resizing))
            return;
        if (m_fixed || rescaled)
            m_window.resize(m_size);
        else
            m_size = m_window.size();
    }

    void take_state_back()
    {
        if (!(m_window.windowState() & resizing))
            return;
        const Qt::WindowStates kept = m_window.windowState() & ~resizing;
        if (on_wayland()) {
            m_window.hide();
            m_window.setWindowState(kept);
            m_window.show();
        } else {
            m_window.setWindowState(kept);
        }
    }

    QWidget& m_window;
    const bool m_fixed;
    QSize m_size;
    qreal m_ratio;
    bool m_settling = false;
};

} // namespace

void centre_frame(QWidget& window)
{
    if (QScreen* screen = working_screen(window))
        window.setScreen(screen); // shown there, at that screen's scale
    move_frame_to_centre(window);
    new FrameCentring(window);
}

void keep_form_size(QWidget& window, bool fixed)
{
    new FormSize(window, fixed);
}

} // namespace form_host
