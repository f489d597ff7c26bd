#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

// The floor's window: the least that any Qt Widgets program pays, one button and one label, the size
// of the programs' forms. Two variants stand beside the programs that do more than wait: one holds a
// focused text field, whose cursor blinks as the desktop asks; one redraws its label ten times a
// second, as an animation does.
namespace benchmarks {

enum class FloorKind { Bare, FocusedField, Redrawing };

class FloorWindow final : public QWidget
{
public:
    explicit FloorWindow(FloorKind kind);
    void show_focused();

private:
    QPushButton m_button;
    QLabel m_label;
    std::unique_ptr<QLineEdit> m_field;
    QTimer m_redraw;
    int m_redraws = 0;
};

} // namespace benchmarks
