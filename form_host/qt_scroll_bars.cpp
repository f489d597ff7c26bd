// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"
#include "run_time_error.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace form_host {
namespace {

// A click in the trough pages by LargeChange under every style, never jumping to the click.
class TroughPagesStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// QScrollBar turns its arrow keys around to suit vertical bars, which makes Right move a horizontal
// bar towards Min; here Right moves towards Max (towards Min in right-to-left layouts).
class ScrollBarWidget final : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (orientation() != Qt::Horizontal || !sideways)
            return QScrollBar::keyPressEvent(event);
        const bool towards_max = (event->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towards_max ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
    }

    // Styles mark no focus on a scroll bar, or only after a key moved it there, yet a form may
    // start with the focus on one: a focused bar wears a ring of the palette's highlight around
    // its edge, two pixels wide, which stands out in light and dark schemes alike.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), focus_ring_width, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        const int inset = focus_ring_width / 2; // the pen straddles its line
        painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    }

private:
    static constexpr int focus_ring_width = 2;
};

class ScrollAdapter final : public Adapter<ScrollBar, ScrollBarWidget>
{
public:
    ScrollAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row,
                  new ScrollBarWidget(row.kind == Kind::VScrollBar ? Qt::Vertical : Qt::Horizontal, &parent))
    {
        static TroughPagesStyle* const style =
            new TroughPagesStyle; // shared by every scroll bar, lives to the end
        const Props& props = row.props;
        w().setStyle(style);
        w().setFocusPolicy(Qt::StrongFocus);
        w().setRange(props.min.value_or(0), props.max.value_or(32767));
        w().setSingleStep(props.small_change.value_or(1));
        w().setPageStep(props.large_change.value_or(1));
        w().setValue(props.value.value_or(0));
        QObject::connect(&w(), &QScrollBar::valueChanged, &w(), [this] {
            if (!m_set_by_code)
                user_asked(w());
            raise();
        });
    }

    Int16 value() const override { return static_cast<Int16>(w().value()); }

    void set_value(Int16 value) override
    {
        if (value < w().minimum() || value > w().maximum())
            fail_outside("Value", name(), std::to_string(value), "the scroll bar's range",
                         std::to_string(w().minimum()) + " to " + std::to_string(w().maximum()));
        const QScopedValueRollback by_code(m_set_by_code, true);
        w().setValue(value);
    }

private:
    bool m_set_by_code = false;
};

} // namespace

std::unique_ptr<HostedControl> make_scroll_bar(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<ScrollAdapter>(row, parent);
}

} // namespace form_host
