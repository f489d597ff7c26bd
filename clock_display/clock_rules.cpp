// SPDX-License-Identifier: MIT
#include "clock_rules.h"

namespace clock_display {
namespace {

using namespace form_host;

// Both boxes are read on every call, even when the first one already decides.
bool boxes_are(Form& form, CheckValue time, CheckValue date)
{
    const CheckValue time_value = form.get<CheckBox>("ChkTime").value();
    const CheckValue date_value = form.get<CheckBox>("ChkDate").value();
    return time_value == time && date_value == date;
}

} // namespace

// Three tests, each made whether or not an earlier one matched.
void ShowG1(Form& form)
{
    if (form.get<OptionButton>("OptTime").value() == truth_true)
        form.get<Label>("LblG1").set_caption(form.clock_text(ClockText::Time));
    if (form.get<OptionButton>("OptDate").value() == truth_true)
        form.get<Label>("LblG1").set_caption(form.clock_text(ClockText::Date));
    if (form.get<OptionButton>("OptBoth").value() == truth_true)
        form.get<Label>("LblG1").set_caption(form.clock_text(ClockText::DateAndTime));
}

void ShowG2(Form& form)
{
    if (boxes_are(form, check_unchecked, check_unchecked))
        form.get<Label>("LblG2").set_caption("");
    if (boxes_are(form, check_checked, check_unchecked))
        form.get<Label>("LblG2").set_caption(form.clock_text(ClockText::Time));
    if (boxes_are(form, check_unchecked, check_checked))
        form.get<Label>("LblG2").set_caption(form.clock_text(ClockText::Date));
    if (boxes_are(form, check_checked, check_checked))
        form.get<Label>("LblG2").set_caption(form.clock_text(ClockText::DateAndTime));
}

} // namespace clock_display
