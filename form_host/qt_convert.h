#pragma once

#include "form.h"
#include "form_table.h"
#include "values.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>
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

// The clock's reading as handlers see it: times with seconds, dates in the short form.
std::string clock_text(ClockText which, const QDateTime& now);
std::string decimal_separator();
// Throws RunTimeError when the text is not a finite number in the user's format.
float locale_text_to_real(std::string_view text);

} // namespace form_host
