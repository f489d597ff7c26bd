// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdlib>

// 32 + 1.8c worked out in whole tenths, (320 + 18c) / 10, and written out by hand.
inline QString fahrenheit_text(int celsius)
{
    const int tenths = 320 + 18 * celsius;
    const int magnitude = std::abs(tenths);
    QString text = QString(tenths < 0 ? "-" : "") + QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += '.' + QString::number(magnitude % 10);
    return text;
}
