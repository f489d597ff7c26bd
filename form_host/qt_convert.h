// SPDX-License-Identifier: MIT
#pragma once

#include "form.h"
#include "form_table.h"
#include "values.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <string_view>

// Where the host's values meet Qt's, for the adapters and the form's window: twips become pixels,
// alignment codes and colours become Qt's, table fonts become installed faces, and values become
// text in the user's regional format.
namespace form_host {

inline constexpr double twips_per_pixel = 15; // at 96 pixels per inch

int to_pixels(double twips);
double to_twips(int pixels);
QRect pixel_rect(const Place& place);

QString from_text(std::string_view text);

Qt::Alignment horizontal(AlignmentCode code);
QColor qt_colour(Colour colour);

QFont table_font(const Font& font);
QFont form_default_font();

// The clock's readings as handlers see them: times with seconds, dates in the short form. A text
// changes at most once a second, and a timer asks for it ten times a second, so each is formatted
// once for its second and its locale; a reading within the same second costs a comparison.
class ClockTexts
{
public:
    // Valid until the next reading of the same kind.
    const std::string& text(ClockText which, const QDateTime& now);

private:
    struct Formatted
    {
        qint64 second = -1; // since the start of the calendar's day count
        std::string text;
    };

    QLocale m_locale;
    QString m_time_format; // m_locale's
    QChar m_time_zero;     // the digit zero of m_locale's times
    std::array<Formatted, 3> m_texts;
};
std::string decimal_separator();
// Throws RunTimeError when the text is not a finite number in the user's format.
float locale_text_to_real(std::string_view text);

} // namespace form_host
