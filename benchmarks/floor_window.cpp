/*
 * Lays out a bare window and adds, by kind, either a text field or a label redrawn every 100 ms.
 */
#include "floor_window.h"

namespace benchmarks {

// Members are destroyed before the QWidget base, so they leave their parent before it deletes its
// children.
FloorWindow::FloorWindow(FloorKind kind) : m_button(QStringLiteral("Button"), this), m_label(QStringLiteral("Label"), this)
{
    resize(312, 206);
    m_button.setGeometry(24, 64, 97, 25);
    m_label.setGeometry(24, 112, 97, 25);
    if (kind == FloorKind::FocusedField) {
        m_field = std::make_unique<QLineEdit>(this);
        m_field->setGeometry(24, 24, 97, 25);
    }
    if (kind == FloorKind::Redrawing) {
        m_redraw.setTimerType(Qt::PreciseTimer); // as the form host's timers
        m_redraw.setInterval(100);
        QObject::connect(&m_redraw, &QTimer::timeout, this, [this] { m_label.setText(QString::number(++m_redraws)); });
        m_redraw.start();
    }
}

void FloorWindow::show_focused()
{
    show();
    // Null except for FocusedField.
    if (m_field)
        m_field->setFocus();
}

} // namespace benchmarks
