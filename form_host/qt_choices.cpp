// SPDX-License-Identifier: MIT
#include "kinds.h"
#include "qt_accessible.h"
#include "qt_controls.h"
#include "run_time_error.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace form_host {
namespace {

class FrameAdapter final : public Adapter<Frame, QGroupBox>
{
public:
    FrameAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new QGroupBox(&parent))
    {
        w().setTitle(from_text(row.props.caption.value_or("")));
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
        // Picked by a click, a key or a screen reader's toggle; the option it unchecks asks nothing.
        QObject::connect(&w(), &QRadioButton::toggled, &w(), [this](bool checked) {
            if (checked && !m_set_by_code)
                user_asked(w());
        });
    }

    Truth value() const override { return to_truth(w().isChecked()); }

    void set_value(Truth value) override
    {
        const QScopedValueRollback by_code(m_set_by_code, true);
        w().setChecked(value != truth_false);
    }

private:
    bool m_set_by_code = false;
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

// Qt 6.7 gave the signal its state's type and deprecated the one with an int.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
constexpr auto check_state_changed = &QCheckBox::checkStateChanged;
#else
constexpr auto check_state_changed = &QCheckBox::stateChanged;
#endif

class CheckAdapter final : public Adapter<CheckBox, CheckWidget>
{
public:
    CheckAdapter(const ControlRow& row, QWidget& parent) : Adapter(row, new CheckWidget(&parent))
    {
        w().setText(from_text(row.props.caption.value_or("")));
        set_value(row.props.value.value_or(check_unchecked));
        QObject::connect(&w(), check_state_changed, &w(), [this] {
            if (!m_set_by_code)
                user_asked(w());
        });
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
        const QScopedValueRollback by_code(m_set_by_code, true);
        w().setCheckState(states[value]);
    }

private:
    bool m_set_by_code = false;
};

} // namespace

std::unique_ptr<HostedControl> make_frame(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<FrameAdapter>(row, parent);
}

std::unique_ptr<HostedControl> make_option_button(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<OptionAdapter>(row, parent);
}

std::unique_ptr<HostedControl> make_check_box(const ControlRow& row, QWidget& parent, Services&)
{
    return std::make_unique<CheckAdapter>(row, parent);
}

} // namespace form_host
