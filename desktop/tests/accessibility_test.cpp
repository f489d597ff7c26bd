#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

QAccessible::Role role_of(Kind kind)
{
    switch (kind) {
    case Kind::CommandButton:
        return QAccessible::Button;
    case Kind::Label:
        return QAccessible::StaticText;
    case Kind::TextBox:
        return QAccessible::EditableText;
    case Kind::ListBox:
        return QAccessible::List;
    case Kind::ComboBox:
        return QAccessible::ComboBox;
    case Kind::Frame:
        return QAccessible::Grouping;
    case Kind::OptionButton:
        return QAccessible::RadioButton;
    case Kind::CheckBox:
        return QAccessible::CheckBox;
    case Kind::HScrollBar:
    case Kind::VScrollBar:
        return QAccessible::ScrollBar;
    case Kind::Shape:
        return QAccessible::Graphic;
    case Kind::Timer:
        break;
    }
    return QAccessible::NoRole;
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
            QCOMPARE(accessible->role(), role_of(row.kind));
            const QString name = expected_name(row, widget);
            QVERIFY2(!name.isEmpty() || row.kind == Kind::Label, where);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            // A combo box's field and drop-down list carry its name; its text is its value.
            if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
                QCOMPARE(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
                         name);
                QCOMPARE(QAccessible::queryAccessibleInterface(combo->view())->text(QAccessible::Name), name);
                QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());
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
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
