// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"
#include "qt_list_view.h"
#include "run_time_error.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <limits>

namespace form_host {
namespace {

ListIndex to_list_index(std::string_view control, int row)
{
    if (row > std::numeric_limits<ListIndex>::max())
        fail_outside("ListIndex", control, "the selected index " + std::to_string(row), "the 16-bit range",
                     "-32768 to 32767");
    return static_cast<ListIndex>(row);
}

// A list's count, as told once a handler has added, removed or cleared items.
QString count_told(const QWidget& list, int count)
{
    const QString items = count == 0   ? QStringLiteral("no items")
                          : count == 1 ? QStringLiteral("1 item")
                                       : QStringLiteral("%1 items").arg(count);
    return list.accessibleName() + u' ' + items;
}

// doing: what the operation does to the item, as its error message says. The message names the
// list as its user knows it, by its accessible name and what it is ("Faculties list"), never by
// the name the program's code gives it.
void require_item(std::string_view doing, const QWidget& list, std::string_view what, ListIndex index,
                  int count)
{
    if (index >= 0 && index < count)
        return;
    const std::string name = list.accessibleName().toStdString();
    fail_no_item(name.empty() ? std::string(what) : name + ' ' + std::string(what), doing, index, count);
}

// A field keeps all that is typed or pasted into it, not the toolkit's default 32767 characters.
void keep_all_text(QLineEdit& field)
{
    field.setMaxLength(std::numeric_limits<int>::max());
}

// A text field selects all its text when Tab enters it, and that selection is heard: it is how a
// screen reader says the field's content. It drops the selection when the focus leaves, after
// which the focus is announced elsewhere: no news, which a screen reader would say as "unselected"
// for the control it is leaving.
class TextField final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        const Unannounced quiet;
        QLineEdit::focusOutEvent(event);
    }
};

class TextBoxAdapter final : public Adapter<TextBox, TextField>
{
public:
    TextBoxAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new TextField(&parent))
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
            fail_outside("FontSize", name(), value_text(points), "the font sizes",
                         "above 0 up to " + std::to_string(static_cast<int>(max_points)));
        QFont font = w().font();
        font.setPointSizeF(points);
        w().setFont(font);
        changed_silently();
    }

    AlignmentCode alignment() const override { return m_alignment; }

    void set_alignment(AlignmentCode code) override
    {
        if (code < align_left || code > align_centre)
            fail_outside("Alignment", name(), std::to_string(code), "the alignment codes",
                         "0 left, 1 right, 2 centred");
        apply_alignment(code);
        changed_silently();
    }

private:
    // The style the text is shown in, as told once a handler has set it.
    QString silent_change() const override
    {
        const QString aligned = m_alignment == align_right    ? QStringLiteral("aligned right")
                                : m_alignment == align_centre ? QStringLiteral("centred")
                                                              : QStringLiteral("aligned left");
        return QStringLiteral("%1 %2 points, %3")
            .arg(w().accessibleName(), QString::number(font_size()), aligned);
    }

    static constexpr float max_points = 2048;

    void apply_alignment(AlignmentCode code)
    {
        m_alignment = code;
        w().setAlignment(horizontal(code) | Qt::AlignTop);
    }

    AlignmentCode m_alignment = align_left;
};

// Raises Click on every mouse press on an item, the selected one included, and on every change
// of the selection by mouse or keyboard, after the toolkit has told the newly current item: a
// handler's message box takes the focus at once. Whenever the list takes the focus, its current
// item is told again after the list itself, so that the item is what a screen reader says.
// The current item is the selected one, or none while nothing is selected: the first key then
// selects the item it names (Home, Down, Up, PageDown, PageUp and Space the first, End the last, a
// letter the first item it begins), and a focus mark or a screen reader never names an item that
// is not selected. The mouse and the keys only ever select: a click on no item or with Ctrl keeps
// the selection, which only Clear and Remove take away.
class ListWidget final : public ListView
{
public:
    // clicked: runs on each Click.
    ListWidget(std::function<void()> clicked, QWidget* parent)
        : ListView(parent), m_clicked(std::move(clicked))
    {}

    // Through the model's index rather than the item: finding an item's row walks the list once rows
    // before it have gone.
    int selected_row() const
    {
        const QModelIndex current = currentIndex();
        return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
    }

    // Nothing selected and nothing current, with nothing told: neither is news to a screen reader.
    void forget_current()
    {
        const Unannounced quiet;
        selectionModel()->clear();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int before = selected_row();
        ListView::mousePressEvent(event);
        const bool on_item =
            event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr;
        if (on_item || selected_row() != before)
            m_clicked();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        notifying_change([&] { ListView::mouseMoveEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        notifying_change([&] {
            const bool selecting = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
            if (selecting && !currentIndex().isValid() && count() > 0)
                setCurrentRow(0);
            else
                ListView::keyPressEvent(event);
        });
    }
    // The toolkit tells the current item before the list's own focus, which then hides it: the item
    // is told from the event loop, once the list's focus has gone out.
    void focusInEvent(QFocusEvent* event) override
    {
        if (selected_row() >= 0) {
            ListView::focusInEvent(event);
        } else { // the toolkit makes the first item current, and tells it, though it is not selected
            const Unannounced quiet;
            ListView::focusInEvent(event);
            forget_current();
        }
        if (QAccessible::isActive())
            QMetaObject::invokeMethod(
                this, [this] { tell_current(); }, Qt::QueuedConnection);
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const QItemSelectionModel::SelectionFlags command = ListView::selectionCommand(index, event);
        if (!index.isValid() ||
            command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }

private:
    template <class Input> void notifying_change(Input input)
    {
        const int before = selected_row();
        input();
        if (selected_row() != before)
            m_clicked();
    }

    void tell_current()
    {
        const int row = selected_row();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
        if (!hasFocus() || row < 0 || list == nullptr || row >= list->childCount())
            return; // the focus moved on, or there is no item
        QAccessibleEvent focus(list->child(row), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    std::function<void()> m_clicked;
};

class ListBoxAdapter final : public Adapter<ListBox, ListWidget>
{
public:
    ListBoxAdapter(const ControlRow& row, QWidget& parent)
        : Adapter(row, new ListWidget([this] { raise(); }, &parent))
    {
        w().setSelectionMode(QAbstractItemView::SingleSelection);
        for (std::string_view item : row.props.items)
            w().addItem(from_text(item));
    }

    void add_item(std::string_view text) override
    {
        w().addItem(from_text(text));
        changed_silently();
    }

    void remove_item(ListIndex index) override
    {
        require_item("remove", w(), "list", index, list_count());
        if (index != w().selected_row()) {
            delete w().takeItem(index);
        } else {
            // The selection goes with its item, as in the combo box; the toolkit would move it on to
            // the next item first, which is not news either.
            const Unannounced quiet;
            delete w().takeItem(index);
            w().forget_current();
        }
        changed_silently();
    }

    void clear() override
    {
        w().clear();
        changed_silently();
    }

    std::string list(ListIndex index) const override
    {
        require_item("read", w(), "list", index, list_count());
        return w().item(index)->text().toStdString();
    }

    ListIndex list_index() const override { return to_list_index(name(), w().selected_row()); }
    int list_count() const override { return w().count(); }

private:
    QString silent_change() const override { return count_told(w(), list_count()); }
};

// The combo box's own class, by which it gets its accessible interface.
class ComboWidget final : public QComboBox
{
public:
    using QComboBox::QComboBox;
};

// Qt names an editable combo box by its text on Linux; here its name is its name, and its text is
// its value and the text it reads as: what it shows, which a screen reader's review reads.
class AccessibleCombo final : public ReadOnlyWidget
{
public:
    explicit AccessibleCombo(ComboWidget& combo) : ReadOnlyWidget(&combo, QAccessible::ComboBox) {}

    // Where the field shows the character.
    QRect characterRect(int offset) const override
    {
        QAccessibleInterface* field = child(1);
        return field != nullptr ? field->textInterface()->characterRect(offset) : QRect();
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return combo().accessibleName().isEmpty() ? combo().currentText() : combo().accessibleName();
        case QAccessible::Value:
            return combo().currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return combo().isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo().view());
        if (index == 1 && combo().isEditable())
            return QAccessible::queryAccessibleInterface(combo().lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == combo().view())
            return 0;
        if (combo().isEditable() && child->object() == combo().lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (combo().isEditable() &&
            combo().lineEdit()->rect().contains(combo().lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // The field is the combo box's focus proxy's target: what has the focus is the field.
    QAccessibleInterface* focusChild() const override
    {
        return combo().isEditable() ? child(1) : QAccessibleWidget::focusChild();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo().view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = combo().isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction())
            return QAccessibleWidget::doAction(action);
        if (combo().view()->isVisible())
            combo().hidePopup();
        else
            combo().showPopup();
    }

private:
    QComboBox& combo() const { return *static_cast<QComboBox*>(widget()); }
    QString all() const override { return combo().currentText(); }
};

// An editable combo box whose typed text is never inserted and never selects an item by itself:
// only a pick from the list (mouse, arrow keys, wheel) selects.
class ComboBoxAdapter final : public Adapter<ComboBox, ComboWidget>
{
public:
    ComboBoxAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new ComboWidget(&parent))
    {
        w().setLineEdit(new TextField(&w())); // editable
        keep_all_text(*w().lineEdit());
        w().setInsertPolicy(QComboBox::NoInsert);
        w().setCompleter(nullptr);
        // QComboBox selects the item that matches the typed text when editing finishes.
        QObject::disconnect(w().lineEdit(), &QLineEdit::editingFinished, &w(), nullptr);
        QObject::connect(w().lineEdit(), &QLineEdit::textEdited, &w(), [this] { deselect_keeping_text(); });
        // The drop-down list carries the combo box's name too; the field does not, so that an empty
        // one is not heard as holding it.
        w().view()->setAccessibleName(w().accessibleName());
        for (std::string_view item : row.props.items)
            w().addItem(from_text(item));
        w().setCurrentIndex(-1);
        w().setEditText(from_text(row.props.text.value_or("")));
    }

    std::string text() const override { return w().currentText().toStdString(); }

    // Neither adding nor removing passes, for a screen reader, through the item QComboBox selects
    // on the way.
    void add_item(std::string_view text) override
    {
        const Unannounced quiet;
        const bool selected = w().currentIndex() >= 0;
        const QString shown = w().currentText();
        w().addItem(from_text(text));
        if (!selected && w().currentIndex() >= 0) { // QComboBox selects the first item added to an empty list
            w().setCurrentIndex(-1);
            w().setEditText(shown);
        }
        changed_silently();
    }

    void remove_item(ListIndex index) override
    {
        require_item("remove", w(), "combo box", index, list_count());
        const Unannounced quiet;
        const bool was_selected = index == w().currentIndex();
        const QString shown = w().currentText();
        w().removeItem(index);
        if (was_selected) { // the selection goes with its item; the text field keeps its text
            w().setCurrentIndex(-1);
            w().setEditText(shown);
        }
        changed_silently();
    }

    void clear() override
    {
        w().clear();
        changed_silently();
    }

    std::string list(ListIndex index) const override
    {
        require_item("read", w(), "combo box", index, list_count());
        return w().itemText(index).toStdString();
    }

    ListIndex list_index() const override { return to_list_index(name(), w().currentIndex()); }
    int list_count() const override { return w().count(); }

private:
    QString silent_change() const override { return count_told(w(), list_count()); }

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

} // namespace

std::unique_ptr<HostedControl> make_text_box(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<TextBoxAdapter>(row, parent);
}

std::unique_ptr<HostedControl> make_list_box(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<ListBoxAdapter>(row, parent);
}

std::unique_ptr<HostedControl> make_combo_box(const ControlRow& row, QWidget& parent, Services&)
{
    give_interface<AccessibleCombo, ComboWidget>(); // before the widget, whose settings ask for it
    return std::make_unique<ComboBoxAdapter>(row, parent);
}

} // namespace form_host
