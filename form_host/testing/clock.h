// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <functional>

// The clocks that tests and the pictures read, so that every run shows the same texts.
namespace form_host::testing {

// Its day and month differ and its hour is past noon, so a swapped date or a 12-hour clock shows.
inline const QDateTime fixed_moment(QDate(2026, 3, 4), QTime(13, 5, 9));

inline QDateTime fixed_clock()
{
    return fixed_moment;
}

// A day as the C locale, which the tests run under, writes it: its form differs between Qt releases.
inline QString c_date_text(QDate day)
{
    return QLocale::c().toString(day, QLocale::ShortFormat);
}

// A clock the test moves by hand between readings.
struct ManualClock
{
    QDateTime now = fixed_moment;
    std::function<QDateTime()> reading()
    {
        return [this] { return now; };
    }
};

} // namespace form_host::testing
