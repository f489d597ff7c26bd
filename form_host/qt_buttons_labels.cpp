// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <optional>

namespace form_host {
namespace {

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
        QObject::connect(&w(), &QPushButton::clicked, &w(), [this] {
            user_asked(w());
            raise();
        });
    }
};

// A label that shows a result: named by what it shows, apart from its text, which is its text, and
// heard when its text changes.
class ResultLabel final : public QLabel
{
public:
    using QLabel::QLabel;
};

class AccessibleResult final : public ReadOnlyWidget
{
public:
    explicit AccessibleResult(ResultLabel& label) : ReadOnlyWidget(&label, QAccessible::StaticText) {}

    QRect characterRect(int offset) const override
    {
        const QLabel& shown = label();
        return character_rect(shown, shown.contentsRect().topLeft(), shown.contentsRect().height(),
                              shown.text(), offset);
    }

private:
    const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
    QString all() const override { return label().text(); }
};

class LabelAdapter final : public Adapter<Label, QLabel>
{
public:
    LabelAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row, row.props.accessible_name ? new ResultLabel(&parent) : new QLabel(&parent)),
          m_auto_size(row.props.auto_size.value_or(false))
    {
        w().setTextFormat(Qt::PlainText);
        w().setAlignment(horizontal(row.props.alignment.value_or(align_left)) | Qt::AlignTop);
        w().setWordWrap(!m_auto_size);
        if (row.props.border_style.value_or(0) == 1)
            w().setFrameStyle(QFrame::Box | QFrame::Plain);
        w().setText(
            from_text(row.props.caption.value_or(""))); // at its stored size until the caption changes
        if (row.props.accessible_name)
            m_announcer.emplace(w(), from_text(*row.props.accessible_name), w().text());
    }

    std::string caption() const override { return w().text().toStdString(); }

    void set_caption(std::string_view text) override
    {
        // A clock's label is given the caption it shows nine times in ten: that costs a comparison.
        if (!QAnyStringView::equal(w().text(),
                                   QUtf8StringView(text.data(), static_cast<qsizetype>(text.size()))))
            w().setText(from_text(text));
        if (m_auto_size)
            w().resize(w().sizeHint());
        if (m_announcer)
            m_announcer->changed(w().text());
    }

private:
    bool m_auto_size;
    std::optional<ChangeAnnouncer> m_announcer;
};

} // namespace

std::unique_ptr<HostedControl> make_command_button(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<ButtonAdapter>(row, parent);
}

// An interface is given before a widget of its class is made: the adapter's first settings already
// ask Qt for the widget's interface, which Qt then keeps.
std::unique_ptr<HostedControl> make_label(const ControlRow& row, QWidget& parent, Services&)
{
    give_interface<AccessibleResult, ResultLabel>();
    return std::make_unique<LabelAdapter>(row, parent);
}

} // namespace form_host
