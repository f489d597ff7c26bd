// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

namespace form_host::testing {

// The user's regional formats while it lives; then again the ones that were set before it.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    const QLocale m_previous; // read before the constructor's body sets the new one
};

} // namespace form_host::testing
