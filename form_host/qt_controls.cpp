#include "qt_controls.h"

#include "run_time_error.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTimer>
#include <cmath>
#include <limits>
#include <map>

namespace form_host {

int to_pixels(double twips)
{
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}
double to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

QRect pixel_rect(const Place& place)
{
    return {to_pixels(place.left), to_pixels(place.top), to_pixels(place.width), to_pixels(place.height)};
}

QString from_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// The system's sans-serif face when it covers Arabic script, else a known sans-serif face that does.
QString arabic_sans_face()
{
    static const QString face = [] {
        const QString system_sans = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
        const QStringList arabic = QFontDatabase::families(QFontDatabase::Arabic);
        if (arabic.contains(system_sans))
            return system_sans;
        for (const QString& known :
             {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("FreeSans")})
            if (arabic.contains(known))
                return known;
        return system_sans;
    }();
    return face;
}

Qt::Alignment horizontal(AlignmentCode code)
{
    switch (code) {
    case align_right:
        return Qt::AlignRight;
    case align_centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

ListIndex to_list_index(std::string_view control, int row)
{
    if (row > std::numeric_limits<ListIndex>::max())
        fail_outside("ListIndex", control, "the selected index " + std::to_string(row), "the 16-bit range",
                     "-32768 to 32767");
    return static_cast<ListIndex>(row);
}

// A field keeps all that is typed or pasted into it, not the toolkit's default 32767 characters.
void keep_all_text(QLineEdit& field)
{
    field.setMaxLength(std::numeric_limits<int>::max());
}

void require_item(std::string_view operation, std::string_view control, ListIndex index, int count)
{
    if (index < 0 || index >= count)
        fail_outside(operation, control, "index " + std::to_string(index), "the list", valid_indices(count));
}

template <class Interface, class Widget> class Adapter : public Interface, public HostedControl
{
public:
    Adapter(const ControlRow& row, Widget* widget) : m_name(row.name), m_widget(widget)
    {
        widget->setObjectName(from_text(row.name));
        widget->setGeometry(pixel_rect(row.place));
        if (row.props.font)
            widget->setFont(table_font(*row.props.font));
        if (row.props.accessible_name)
            widget->setAccessibleName(from_text(*row.props.accessible_name));
    }

    std::string_view name() const final { return m_name; }
    Control& control() final { return *this; }
    QWidget* widget() override { return m_widget; }
    void on_event(Event, std::function<void()>) override {}

protected:
    Widget& w() const { return *m_widget; }

private:
    std::string m_name;
    Widget* m_widget; // owned by its parent widget
};

// An access key presses its button at once, as a click does, rather than after Qt's animated press.
class ButtonWidget final : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return QPushButton::event(event);
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
};

class ButtonAdapter final : public Adapter<CommandButton, ButtonWidget>
{
public:
    ButtonAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new ButtonWidget(&parent))
    {
        w().setText(from_text(row.props.caption.value_or("")));
        w().setAutoDefault(true); // Enter presses the focused button, as Space does
        if (row.props.cancel.value_or(false)) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent.window());
            QObject::connect(escape, &QShortcut::activated, &w(), &QPushButton::click);
        }
    }

    std::string caption() const override { return w().text().toStdString(); }

    void on_event(Event, std::function<void()> raise) override
    {
        QObject::connect(&w(), &QPushButton::clicked, &w(), std::move(raise));
    }
};

class FrameAdapter final : public Adapter<Frame, QGroupBox>
{
public:
    FrameAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new QGroupBox(&parent))
    {
        w().setTitle(from_text(row.props.caption.value_or("")));
    }

    std::string caption() const override { return w().title().toStdString(); }
};

class LabelAdapter final : public Adapter<Label, QLabel>
{
public:
    LabelAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row, new QLabel(&parent)), m_auto_size(row.props.auto_size.value_or(false))
    {
        w().setTextFormat(Qt::PlainText);
        w().setAlignment(horizontal(row.props.alignment.value_or(align_left)) | Qt::AlignTop);
        w().setWordWrap(!m_auto_size);
        if (row.props.border_style.value_or(0) == 1)
            w().setFrameStyle(QFrame::Box | QFrame::Plain);
        w().setText(from_text(row.props.caption.value_or(""))); // at its stored size until the caption changes
    }

    std::string caption() const override { return w().text().toStdString(); }

    void set_caption(std::string_view text) override
    {
        w().setText(from_text(text));
        if (m_auto_size)
            w().resize(w().sizeHint());
    }

private:
    bool m_auto_size;
};

class TextBoxAdapter final : public Adapter<TextBox, QLineEdit>
{
public:
    TextBoxAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new QLineEdit(&parent))
    {
        keep_all_text(w());
        w().setText(from_text(row.props.text.value_or("")));
        apply_alignment(row.props.alignment.value_or(align_left));
    }

    std::string text() const override { return w().text().toStdString(); }

    float font_size() const override { return static_cast<float>(w().font().pointSizeF()); }

    void set_font_size(float points) override
    {
        if (!(points > 0 && points <= max_points))
            fail_outside("FontSize", name(), std::to_string(points), "the font sizes",
                         "above 0 up to " + std::to_string(static_cast<int>(max_points)));
        QFont font = w().font();
        font.setPointSizeF(points);
        w().setFont(font);
    }

    AlignmentCode alignment() const override { return m_alignment; }

    void set_alignment(AlignmentCode code) override
    {
        if (code < align_left || code > align_centre)
            fail_outside("Alignment", name(), std::to_string(code), "the alignment codes",
                         "0 left, 1 right, 2 centred");
        apply_alignment(code);
    }

private:
    static constexpr float max_points = 2048;

    void apply_alignment(AlignmentCode code)
    {
        m_alignment = code;
        w().setAlignment(horizontal(code) | Qt::AlignTop);
    }

    AlignmentCode m_alignment = align_left;
};

// Raises Click on every mouse press on an item, the selected one included, and on every change
// of the selection by mouse or keyboard.
class ListWidget final : public QListWidget
{
public:
    using QListWidget::QListWidget;

    int selected_row() const
    {
        const QListWidgetItem* item = currentItem();
        return item != nullptr && item->isSelected() ? currentRow() : -1;
    }

    std::function<void()> user_click;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int before = selected_row();
        QListWidget::mousePressEvent(event);
        const bool on_item =
            event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr;
        if (on_item || selected_row() != before)
            notify();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        notifying_change([&] { QListWidget::mouseMoveEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        notifying_change([&] { QListWidget::keyPressEvent(event); });
    }

private:
    template <class Input> void notifying_change(Input input)
    {
        const int before = selected_row();
        input();
        if (selected_row() != before)
            notify();
    }

    void notify() const
    {
        if (user_click)
            user_click();
    }
};

class ListBoxAdapter final : public Adapter<ListBox, ListWidget>
{
public:
    ListBoxAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new ListWidget(&parent))
    {
        w().setSelectionMode(QAbstractItemView::SingleSelection);
        w().setUniformItemSizes(true); // keeps long lists cheap to lay out
        for (std::string_view item : row.props.items)
            w().addItem(from_text(item));
    }

    void add_item(std::string_view text) override { w().addItem(from_text(text)); }

    void remove_item(ListIndex index) override
    {
        require_item("RemoveItem", name(), index, list_count());
        const bool was_selected = index == w().selected_row();
        delete w().takeItem(index);
        if (was_selected) // the selection goes with its item, as in the combo box
            w().clearSelection();
    }

    void clear() override { w().clear(); }

    std::string list(ListIndex index) const override
    {
        require_item("List", name(), index, list_count());
        return w().item(index)->text().toStdString();
    }

    ListIndex list_index() const override { return to_list_index(name(), w().selected_row()); }
    int list_count() const override { return w().count(); }

    void on_event(Event, std::function<void()> raise) override { w().user_click = std::move(raise); }
};

// An editable combo box whose typed text is never inserted and never selects an item by itself:
// only a pick from the list (mouse, arrow keys, wheel) selects.
class ComboBoxAdapter final : public Adapter<ComboBox, QComboBox>
{
public:
    ComboBoxAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new QComboBox(&parent))
    {
        w().setEditable(true);
        keep_all_text(*w().lineEdit());
        w().setInsertPolicy(QComboBox::NoInsert);
        w().setCompleter(nullptr);
        // QComboBox selects the item that matches the typed text when editing finishes.
        QObject::disconnect(w().lineEdit(), &QLineEdit::editingFinished, &w(), nullptr);
        QObject::connect(w().lineEdit(), &QLineEdit::textEdited, &w(), [this] { deselect_keeping_text(); });
        // On Linux assistive technologies name a combo box by its text; the field carries the name.
        w().lineEdit()->setAccessibleName(w().accessibleName());
        for (std::string_view item : row.props.items)
            w().addItem(from_text(item));
        w().setCurrentIndex(-1);
        w().setEditText(from_text(row.props.text.value_or("")));
    }

    std::string text() const override { return w().currentText().toStdString(); }

    void add_item(std::string_view text) override
    {
        const bool selected = w().currentIndex() >= 0;
        const QString shown = w().currentText();
        w().addItem(from_text(text));
        if (!selected && w().currentIndex() >= 0) { // QComboBox selects the first item added to an empty list
            w().setCurrentIndex(-1);
            w().setEditText(shown);
        }
    }

    void remove_item(ListIndex index) override
    {
        require_item("RemoveItem", name(), index, list_count());
        const bool was_selected = index == w().currentIndex();
        const QString shown = w().currentText();
        w().removeItem(index);
        if (was_selected) { // the selection goes with its item; the text field keeps its text
            w().setCurrentIndex(-1);
            w().setEditText(shown);
        }
    }

    void clear() override { w().clear(); }

    std::string list(ListIndex index) const override
    {
        require_item("List", name(), index, list_count());
        return w().itemText(index).toStdString();
    }

    ListIndex list_index() const override { return to_list_index(name(), w().currentIndex()); }
    int list_count() const override { return w().count(); }

private:
    void deselect_keeping_text()
    {
        if (w().currentIndex() < 0)
            return;
        QLineEdit& edit = *w().lineEdit();
        const QString text = edit.text();
        const int cursor = edit.cursorPosition();
        w().setCurrentIndex(-1);
        edit.setText(text);
        edit.setCursorPosition(cursor);
    }
};

// Every option button is a tab stop of its own. Qt takes the stop from the other buttons of a group
// whenever one of them takes the focus; they get it back. The arrow keys still move within a group.
class OptionWidget final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QRadioButton::focusInEvent(event);
        for (QRadioButton* option : window()->findChildren<QRadioButton*>())
            option->setFocusPolicy(Qt::StrongFocus);
    }
};

class OptionAdapter final : public Adapter<OptionButton, OptionWidget>
{
public:
    OptionAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new OptionWidget(&parent))
    {
        w().setText(from_text(row.props.caption.value_or("")));
        w().setChecked(row.props.value.value_or(truth_false) == truth_true);
    }

    Truth value() const override { return to_truth(w().isChecked()); }
    void set_value(Truth value) override { w().setChecked(value != truth_false); }
};

// A user's click only toggles between unchecked and checked; greyed is set by code alone.
class CheckWidget final : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

class CheckAdapter final : public Adapter<CheckBox, CheckWidget>
{
public:
    CheckAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new CheckWidget(&parent))
    {
        w().setText(from_text(row.props.caption.value_or("")));
        set_value(row.props.value.value_or(check_unchecked));
    }

    CheckValue value() const override
    {
        switch (w().checkState()) {
        case Qt::Checked:
            return check_checked;
        case Qt::PartiallyChecked:
            return check_greyed;
        default:
            return check_unchecked;
        }
    }

    void set_value(CheckValue value) override
    {
        static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        if (value < check_unchecked || value > check_greyed)
            fail_outside("Value", name(), std::to_string(value), "the check box values",
                         "0 unchecked, 1 checked, 2 greyed");
        w().setCheckState(states[value]);
    }
};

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
    }

    Int16 value() const override { return static_cast<Int16>(w().value()); }
    Int16 min() const override { return static_cast<Int16>(w().minimum()); }
    Int16 max() const override { return static_cast<Int16>(w().maximum()); }

    void set_value(Int16 value) override
    {
        if (value < w().minimum() || value > w().maximum())
            fail_outside("Value", name(), std::to_string(value), "the scroll bar's range",
                         std::to_string(w().minimum()) + " to " + std::to_string(w().maximum()));
        w().setValue(value);
    }

    void on_event(Event, std::function<void()> raise) override
    {
        QObject::connect(&w(), &QScrollBar::valueChanged, &w(), [raise = std::move(raise)](int) { raise(); });
    }
};

class TimerAdapter final : public HostedControl, public Timer
{
public:
    TimerAdapter(const ControlRow& row, Ticks ticks) : m_name(row.name), m_real(ticks == Ticks::FromTimers)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(row.props.interval_ms.value_or(0));
        set_enabled(to_truth(row.props.enabled.value_or(true)));
    }

    std::string_view name() const override { return m_name; }
    Control& control() override { return *this; }
    QWidget* widget() override { return nullptr; }

    Truth enabled() const override { return m_enabled; }
    int interval_ms() const override { return m_timer.interval(); }

    void set_enabled(Truth enabled) override
    {
        m_enabled = to_truth(enabled != truth_false);
        if (m_enabled == truth_false)
            m_timer.stop();
        else if (m_real && !m_timer.isActive()) // a running timer keeps its count
            m_timer.start();
    }

    void on_event(Event, std::function<void()> raise) override
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(raise));
    }

private:
    std::string m_name;
    bool m_real;
    Truth m_enabled = truth_false;
    QTimer m_timer; // not a child of the form: the adapter owns it
};

class ShapeWidget;
QAccessibleInterface* accessible_shape(const QString& class_name, QObject* object);

class ShapeWidget final : public QWidget
{
public:
    ShapeWidget(const Props& props, QWidget& parent)
        : QWidget(&parent), m_circle(props.shape.value_or(0) == 3),
          m_filled(props.back_style.value_or(0) == 1), m_outlined(props.border_style.value_or(1) != 0)
    {
        const Colour colour = props.back_color.value_or(0x00FFFFFF);
        m_colour = QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QAccessible::installFactory(accessible_shape);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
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

private:
    bool m_circle;
    bool m_filled;
    bool m_outlined;
    QColor m_colour;
};

// Assistive technologies see a shape as a graphic rather than a bare widget.
QAccessibleInterface* accessible_shape(const QString&, QObject* object)
{
    if (auto* shape = dynamic_cast<ShapeWidget*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    return nullptr;
}

class ShapeAdapter final : public Adapter<Shape, ShapeWidget>
{
public:
    ShapeAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row, new ShapeWidget(row.props, parent)), m_left(row.place.left), m_top(row.place.top),
          m_width(row.place.width), m_height(row.place.height)
    {}

    Twips left() const override { return m_left; }
    Twips width() const override { return m_width; }
    Twips height() const override { return m_height; }
    void set_left(Twips left) override { place("Left", m_left, left); }
    void set_width(Twips width) override { place("Width", m_width, width); }
    void set_height(Twips height) override { place("Height", m_height, height); }

private:
    // Twips are kept as set; the widget stands at the nearest pixels.
    void place(std::string_view property, Twips& field, Twips value)
    {
        const bool is_size = &field != &m_left;
        if (!std::isfinite(value) || std::abs(value) > max_twips || (is_size && value < 0))
            fail_outside(property, name(), std::to_string(value), "the shape's places and sizes",
                         is_size ? "0 to 491505 twips" : "-491505 to 491505 twips");
        field = value;
        w().setGeometry(to_pixels(m_left), to_pixels(m_top), to_pixels(m_width), to_pixels(m_height));
    }

    static constexpr Twips max_twips = 491505; // 32767 pixels

    Twips m_left, m_top, m_width, m_height;
};

} // namespace

namespace {

// The face a table asks for where it is installed, else the fallback. Each lookup asks fontconfig
// again, and a form's rows mostly share one face, so each face is resolved once.
QString resolved_face(std::string_view face)
{
    static std::map<std::string, QString, std::less<>> resolved;
    auto found = resolved.find(face);
    if (found == resolved.end()) {
        const QString asked = from_text(face);
        found = resolved.emplace(face, QFontDatabase::hasFamily(asked) ? asked : arabic_sans_face()).first;
    }
    return found->second;
}

} // namespace

QFont table_font(const Font& font)
{
    QFont qt_font(resolved_face(font.face));
    qt_font.setPointSizeF(font.points);
    qt_font.setBold(font.bold);
    return qt_font;
}

QFont form_default_font()
{
    QFont font(arabic_sans_face());
    font.setPointSizeF(8);
    return font;
}

std::unique_ptr<HostedControl> make_control(const ControlRow& row, QWidget& parent, Ticks ticks)
{
    switch (row.kind) {
    case Kind::CommandButton:
        return std::make_unique<ButtonAdapter>(row, parent);
    case Kind::Label:
        return std::make_unique<LabelAdapter>(row, parent);
    case Kind::TextBox:
        return std::make_unique<TextBoxAdapter>(row, parent);
    case Kind::ListBox:
        return std::make_unique<ListBoxAdapter>(row, parent);
    case Kind::ComboBox:
        return std::make_unique<ComboBoxAdapter>(row, parent);
    case Kind::Frame:
        return std::make_unique<FrameAdapter>(row, parent);
    case Kind::OptionButton:
        return std::make_unique<OptionAdapter>(row, parent);
    case Kind::CheckBox:
        return std::make_unique<CheckAdapter>(row, parent);
    case Kind::HScrollBar:
    case Kind::VScrollBar:
        return std::make_unique<ScrollAdapter>(row, parent);
    case Kind::Timer:
        return std::make_unique<TimerAdapter>(row, ticks);
    case Kind::Shape:
        return std::make_unique<ShapeAdapter>(row, parent);
    }
    return nullptr;
}

} // namespace form_host
