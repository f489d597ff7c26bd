#include "window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace form_host {
namespace {

void move_frame_to_centre(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // A frame bigger than the area keeps its top-left corner there: the title bar and its close box.
    frame.moveTopLeft(QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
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

// Undoes a maximised or full-screen state as soon as the window has it, and any other size the
// window manager gives it. On X11 the window manager takes the state back. A Wayland compositor does
// not: once the client has acknowledged a maximised state, its next frame must fill the size that
// came with it or the compositor ends the connection, so the window is shown anew, as a new surface
// in the normal state. Newer Qt commits that frame before the state change reaches this filter, and
// a maximum size would hold it at the window's own size: on Wayland the size is kept here alone.
class FixedSize final : public QObject
{
public:
    explicit FixedSize(QWidget& window) : QObject(&window), m_size(window.size())
    {
        window.installEventFilter(this);
        if (on_wayland())
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        constexpr Qt::WindowStates resizing = Qt::WindowMaximized | Qt::WindowFullScreen;
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Resize && window.size() != m_size) {
            // Newer Qt tells of a maximised state only after the size that comes with it.
            QMetaObject::invokeMethod(
                this,
                [&window, this] {
                    if (!(window.windowState() & resizing))
                        window.resize(m_size);
                },
                Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::WindowStateChange || !(window.windowState() & resizing))
            return false;
        const Qt::WindowStates kept = window.windowState() & ~resizing;
        if (on_wayland()) {
            window.hide();
            window.setWindowState(kept);
            window.show();
        } else {
            window.setWindowState(kept);
        }
        return false;
    }

private:
    static bool on_wayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

    const QSize m_size;
};

} // namespace

void centre_frame(QWidget& window)
{
    move_frame_to_centre(window);
    new FrameCentring(window);
}

void keep_fixed(QWidget& window)
{
    new FixedSize(window);
}

} // namespace form_host
