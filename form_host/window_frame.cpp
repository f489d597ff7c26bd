#include "window_frame.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace form_host {
namespace {

void move_frame_to_centre(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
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

} // namespace

void centre_frame(QWidget& window)
{
    move_frame_to_centre(window);
    new FrameCentring(window);
}

} // namespace form_host
