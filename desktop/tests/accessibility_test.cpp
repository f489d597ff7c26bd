// SPDX-License-Identifier: MIT
#include "form_host/kinds.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace form_host;
using namespace form_host::testing;

namespace {

struct ExpectedRole
{
    Kind kind;
    QAccessible::Role role;
};

// What screen readers are told that each kind of control is. A timer is never drawn.
const ExpectedRole expected_roles[] = {
    {Kind::CommandButton, QAccessible::Button},
    {Kind::Label, QAccessible::StaticText},
    {Kind::TextBox, QAccessible::EditableText},
    {Kind::ListBox, QAccessible::List},
    {Kind::ComboBox, QAccessible::ComboBox},
    {Kind::Frame, QAccessible::Grouping},
    {Kind::OptionButton, QAccessible::RadioButton},
    {Kind::CheckBox, QAccessible::CheckBox},
    {Kind::HScrollBar, QAccessible::ScrollBar},
    {Kind::VScrollBar, QAccessible::ScrollBar},
    {Kind::Timer, QAccessible::NoRole},
    {Kind::Shape, QAccessible::Graphic},
};

// nullptr for a kind whose role no test expects.
const ExpectedRole* expected_role(Kind kind)
{
    const auto found = std::find_if(std::begin(expected_roles), std::end(expected_roles),
                                    [kind](const ExpectedRole& expected) { return expected.kind == kind; });
    return found != std::end(expected_roles) ? found : nullptr;
}

// Captions name their controls without the access key mark, a label is named by its text unless its
// row names it (it shows a result); the rest are named in their row.
QString expected_name(const ControlRow& row, const QWidget& widget)
{
    if (row.kind == Kind::Label && !row.props.accessible_name)
        return qobject_cast<const QLabel*>(&widget)->text();
    if (row.kind == Kind::Label)
        return from_text(*row.props.accessible_name);
    if (row.props.caption)
        return from_text(*row.props.caption).remove(u'&');
    return from_text(row.props.accessible_name.value_or(""));
}

void collect(QAccessibleInterface* node, QSet<QObject*>& reached)
{
    reached.insert(node->object());
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), reached);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void every_control_has_its_role_and_a_name_data()
    {
        QTest::addColumn<const Program*>("program");
        for (const ProgramFacts* facts : registered_programs())
            QTest::newRow(facts->program.name.data()) << &facts->program;
    }

    void every_control_has_its_role_and_a_name()
    {
        QFETCH(const Program*, program);
        StartedForm form(*program);
        QSet<QObject*> reached;
        collect(QAccessible::queryAccessibleInterface(&form.window()), reached);

        for (const ControlRow& row : program->form.controls) {
            if (row.kind == Kind::Timer)
                continue;
            QWidget& widget = form.widget(row.name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
            const QByteArray where = QByteArray(row.name.data(), static_cast<qsizetype>(row.name.size()));
            QVERIFY2(reached.contains(&widget), where);
            QVERIFY2(expected_role(row.kind) != nullptr, where);
            QCOMPARE(accessible->role(), expected_role(row.kind)->role);
            const QString name = expected_name(row, widget);
            QVERIFY2(!name.isEmpty() || row.kind == Kind::Label, where);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            // A combo box's drop-down list carries its name, and its field none, so that an empty
            // field is not heard as holding the name; its text is its value and what it reads as.
            if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
                QCOMPARE(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
                         QString());
                QCOMPARE(QAccessible::queryAccessibleInterface(combo->view())->text(QAccessible::Name), name);
                QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());
                QCOMPARE(accessible->textInterface()->text(0, -1), combo->currentText());
            }
            // A label named in its row still reads out the text it shows.
            if (auto* label = qobject_cast<QLabel*>(&widget); label && row.props.accessible_name)
                QCOMPARE(accessible->textInterface()->text(0, -1), label->text());
            if (auto* bar = qobject_cast<QScrollBar*>(&widget))
                QCOMPARE(accessible->valueInterface()->currentValue().toInt(), bar->value());
            if (auto* edit = qobject_cast<QLineEdit*>(&widget))
                QCOMPARE(accessible->text(QAccessible::Value), edit->text());
        }
    }

    void every_kind_has_its_role_data()
    {
        QTest::addColumn<Kind>("kind");
        for (const Kind kind : all_kinds())
            QTest::newRow(kind_row(kind).name.data()) << kind;
    }

    // A control of each kind, as the kind's defaults make it, has its kind's role: a kind added
    // without an expected role, or whose widget Qt describes as something else, fails here.
    void every_kind_has_its_role()
    {
        QFETCH(Kind, kind);
        const ExpectedRole* expected = expected_role(kind);
        QVERIFY2(expected != nullptr, "no role is expected of this kind");
        const FormTable one_control{
            .name = "Form1",
            .caption = "One control",
            .client = {0, 0, 4800, 3600},
            .controls = {{.name = "Control", .kind = kind, .place = {120, 120, 1800, 600}}}};
        StartedForm form(Program{"one control", one_control, {}});
        QWidget* widget = control_widget(form.host(), "Control");
        if (expected->role == QAccessible::NoRole) {
            QVERIFY2(widget == nullptr, "drawn, yet no role is expected of it");
            return;
        }
        QVERIFY2(widget != nullptr, "not drawn");
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), expected->role);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
