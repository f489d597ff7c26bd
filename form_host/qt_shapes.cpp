// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"
#include "run_time_error.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace form_host {
namespace {

class ShapeWidget final : public QWidget
{
public:
    ShapeWidget(const Props& props, QWidget& parent)
        : QWidget(&parent), m_circle(props.shape.value_or(0) == 3),
          m_filled(props.back_style.value_or(0) == 1), m_outlined(props.border_style.value_or(1) != 0),
          m_colour(qt_colour(props.back_color.value_or(0x00FFFFFF)))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // A moving shape is painted ten times a second at one size: it is drawn once for its size and
    // outline colour, and each paint copies that drawing.
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QColor outline = palette().windowText().color();
        if (m_drawn.size() != size() * ratio || m_drawn.devicePixelRatio() != ratio ||
            m_drawn_outline != outline) {
            m_drawn = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            m_drawn.setDevicePixelRatio(ratio);
            m_drawn.fill(Qt::transparent);
            m_drawn_outline = outline;
            QPainter drawing(&m_drawn);
            draw(drawing);
        }
        QPainter(this).drawImage(0, 0, m_drawn);
    }

private:
    void draw(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_outlined ? QPen(palette().windowText(), 1) : QPen(Qt::NoPen));
        painter.setBrush(m_filled ? QBrush(m_colour) : QBrush(Qt::NoBrush));
        // The 1-pixel outline is centred half a pixel in from the edge; a fill alone covers the whole box.
        const qreal inset = m_outlined ? 0.5 : 0;
        const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (m_circle) {
            const qreal side = std::min(area.width(), area.height()); // a circle, centred in the shape's box
            painter.drawEllipse(QRectF(0, 0, side, side).translated(area.center() - QPointF(side, side) / 2));
        } else {
            painter.drawRect(area);
        }
    }

    bool m_circle;
    bool m_filled;
    bool m_outlined;
    QColor m_colour;
    QImage m_drawn;
    QColor m_drawn_outline;
};

// Assistive technologies see a shape as a graphic rather than a bare widget, whose text is its
// description: a screen reader's review of the window reads text, and of a graphic only its name.
class AccessibleShape final : public ReadOnlyWidget
{
public:
    explicit AccessibleShape(ShapeWidget& shape) : ReadOnlyWidget(&shape, QAccessible::Graphic) {}

    // The words stand on one line from the shape's top left corner, as a label's would.
    QRect characterRect(int offset) const override
    {
        return character_rect(*widget(), QPoint(0, 0), widget()->fontMetrics().height(), all(), offset);
    }

private:
    QString all() const override { return widget()->accessibleDescription(); }
};

class ShapeAdapter final : public Adapter<Shape, ShapeWidget>
{
public:
    ShapeAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row, new ShapeWidget(row.props, parent)), m_left(row.place.left), m_top(row.place.top),
          m_width(row.place.width), m_height(row.place.height)
    {
        describe();
    }

    Twips left() const override { return m_left; }
    Twips width() const override { return m_width; }
    Twips height() const override { return m_height; }
    void set_left(Twips left) override
    {
        if (left != m_left)
            m_heading = left > m_left ? Heading::Right : Heading::Left;
        place("Left", m_left, left);
    }
    void set_width(Twips width) override { place("Width", m_width, width); }
    void set_height(Twips height) override { place("Height", m_height, height); }

private:
    enum class Heading { Still, Left, Right };

    // Twips are kept as set; the widget stands at the nearest pixels.
    void place(std::string_view property, Twips& field, Twips value)
    {
        const bool is_size = &field != &m_left;
        if (!std::isfinite(value) || std::abs(value) > max_twips || (is_size && value < 0)) {
            const std::string largest = value_text(max_twips);
            fail_outside(property, name(), value_text(value), "the shape's places and sizes",
                         (is_size ? "0" : "-" + largest) + " to " + largest + " twips");
        }
        field = value;
        w().setGeometry(to_pixels(m_left), to_pixels(m_top), to_pixels(m_width), to_pixels(m_height));
        describe();
    }

    // Screen readers tell the shape's size in pixels, and where it stands across the window and
    // which way it last moved, in tenths: a shape moving each tick is described anew only when the
    // words change, never announced.
    void describe()
    {
        const QWidget& window = *w().window();
        const int centre = w().mapTo(&window, QPoint(w().width() / 2, 0)).x();
        const long across =
            std::clamp(10 * std::lround(10.0 * centre / std::max(window.width(), 1)), 0L, 100L);
        QString words = QStringLiteral("%1 pixels wide, %2 pixels high, %3 percent across the form")
                            .arg(w().width())
                            .arg(w().height())
                            .arg(across);
        if (m_heading != Heading::Still)
            words += m_heading == Heading::Right ? QStringLiteral(", moving right")
                                                 : QStringLiteral(", moving left");
        const QString said = w().accessibleDescription();
        if (words == said)
            return;
        w().setAccessibleDescription(words);
        // The words are its text too: a reader that kept the old text's length would cut the new.
        QAccessibleTextUpdateEvent updated(&w(), 0, said, words);
        QAccessible::updateAccessibility(&updated);
    }

    static constexpr Twips max_twips = 491505; // 32767 pixels

    Twips m_left, m_top, m_width, m_height;
    Heading m_heading = Heading::Still;
};

} // namespace

std::unique_ptr<HostedControl> make_shape(const ControlRow& row, QWidget& parent, Services&)
{
    give_interface<AccessibleShape, ShapeWidget>(); // before the widget, whose settings ask for it
    return std::make_unique<ShapeAdapter>(row, parent);
}

} // namespace form_host
