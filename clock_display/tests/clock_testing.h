// SPDX-License-Identifier: MIT
#pragma once

#include "form_host/testing/kit.h"

#include <QString>

// What the tests of both clock programs share: the texts of the fixed moment, and the group controls
// set as a user sets them.
namespace clock_testing {

using form_host::testing::caption;
using form_host::testing::fixed_moment;
using form_host::testing::ManualClock;
using form_host::testing::StartedForm;

// The tests run under the C locale, whose texts of fixed_moment these are.
const QString time_text = "13:05:09";
const QString date_text = form_host::testing::c_date_text(fixed_moment.date());
const QString both_text = date_text + ' ' + time_text;

// Clicks the box until it shows value; greyed can only be set by code.
inline void set_box(StartedForm& form, const char* box, form_host::CheckValue value)
{
    auto& check = form.host().get<form_host::CheckBox>(box);
    if (value == form_host::check_greyed)
        check.set_value(value);
    for (int clicks = 0; clicks < 2 && check.value() != value; ++clicks)
        form_host::testing::click(form.widget(box));
    QCOMPARE(check.value(), value);
}

} // namespace clock_testing
