#pragma once

#include "form_host/testing/testing.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

// What the tests of both clock programs share: a clock they move by hand, and the group controls
// set as a user sets them.
namespace clock_testing {

using form_host::testing::StartedForm;

// The tests run under the C locale, whose texts these are.
const QDateTime moment(QDate(2026, 3, 4), QTime(13, 5, 9));
const QString time_text = "13:05:09";
const QString date_text = "4 Mar 2026";
const QString both_text = "4 Mar 2026 13:05:09";

struct ManualClock
{
    QDateTime now = moment;
    form_host::testing::Clock reading()
    {
        return [this] { return now; };
    }
};

// Restores the C locale when a test has changed it.
struct LocaleScope
{
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

inline QString caption(StartedForm& form, const char* label)
{
    return form.widget<QLabel>(label).text();
}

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
