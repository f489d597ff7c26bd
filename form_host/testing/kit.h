// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"
#include "locale_scope.h"
#include "testing.h"

#include <QLabel>
#include <string_view>

// What many tests read off a form: a label's text.
namespace form_host::testing {

inline QString caption(StartedForm& form, std::string_view label)
{
    return form.widget<QLabel>(label).text();
}

} // namespace form_host::testing
