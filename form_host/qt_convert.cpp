// SPDX-License-Identifier: MIT
#include "qt_convert.h"

#include "run_time_error.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <cmath>
#include <map>

namespace form_host {

int to_pixels(double twips)
{
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

double to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

QRect pixel_rect(const Place& place)
{
    return {to_pixels(place.left), to_pixels(place.top), to_pixels(place.width), to_pixels(place.height)};
}

QString from_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment horizontal(AlignmentCode code)
{
    switch (code) {
    case align_right:
        return Qt::AlignRight;
    case align_centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

QColor qt_colour(Colour colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

namespace {

// A known sans-serif face that covers the script, else the system's sans-serif face. The known ones
// are looked up in the font list first: reading the system face's name loads that face, which start-up
// then pays for a font no control uses.
QString sans_face_for(QFontDatabase::WritingSystem script)
{
    static std::map<QFontDatabase::WritingSystem, QString> faces;
    auto found = faces.find(script);
    if (found == faces.end()) {
        const QStringList covering = QFontDatabase::families(script);
        QString face;
        for (const QString& known :
             {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("FreeSans")})
            if (covering.contains(known)) {
                face = known;
                break;
            }
        if (face.isEmpty())
            face = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
        found = faces.emplace(script, face).first;
    }
    return found->second;
}

// The script of a font's character set; a set other than Arabic is taken as Western.
QFontDatabase::WritingSystem script_of(int charset)
{
    return charset == arabic_charset ? QFontDatabase::Arabic : QFontDatabase::Latin;
}

// Each lookup asks fontconfig again, and a form's rows mostly share one face, so each face is
// looked up once.
bool installed(std::string_view face)
{
    static std::map<std::string, bool, std::less<>> known;
    auto found = known.find(face);
    if (found == known.end())
        found = known.emplace(face, QFontDatabase::hasFamily(from_text(face))).first;
    return found->second;
}

// The locale's long time form, which has the seconds, without its time zone and the brackets some
// locales put round it.
QString time_format_with_seconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result += c;
    }
    return result.remove(QStringLiteral("()")).remove(QStringLiteral("[]")).simplified();
}

// The zero of the digits the locale writes its times in. A time in a format of one's own is written
// in the digits of the locale's numbers instead, which differ when times and numbers come from
// different regional formats (LC_TIME and LC_NUMERIC).
QChar time_zero(const QLocale& locale)
{
    for (const QChar c : locale.toString(QTime(0, 0), QLocale::ShortFormat))
        if (c.digitValue() == 0)
            return c;
    return u'0';
}

QString in_digits_of(QString text, QChar zero)
{
    for (QChar& c : text)
        if (const int value = c.digitValue(); value >= 0)
            c = QChar(zero.unicode() + value);
    return text;
}

} // namespace

QFont table_font(const Font& font)
{
    // A face that is not installed gives way to one that covers the script of its character set.
    QFont qt_font(installed(font.face) ? from_text(font.face) : sans_face_for(script_of(font.charset)));
    qt_font.setPointSizeF(font.points);
    qt_font.setBold(font.bold);
    return qt_font;
}

QFont form_default_font()
{
    QFont font(sans_face_for(QFontDatabase::Arabic)); // the script the forms' own fonts ask for
    font.setPointSizeF(8);
    return font;
}

const std::string& ClockTexts::text(ClockText which, const QDateTime& now)
{
    const QLocale locale;
    if (locale != m_locale || m_time_format.isEmpty()) { // the user's regional format changed
        m_locale = locale;
        m_time_format = time_format_with_seconds(locale);
        m_time_zero = time_zero(locale);
        m_texts = {};
    }
    Formatted& formatted = m_texts.at(static_cast<std::size_t>(which));
    const qint64 second = now.date().toJulianDay() * 86400 + now.time().msecsSinceStartOfDay() / 1000;
    if (second == formatted.second)
        return formatted.text;
    const auto time = [&] { return in_digits_of(locale.toString(now.time(), m_time_format), m_time_zero); };
    const auto date = [&] { return locale.toString(now.date(), QLocale::ShortFormat); };
    switch (which) {
    case ClockText::Time:
        formatted.text = time().toStdString();
        break;
    case ClockText::Date:
        formatted.text = date().toStdString();
        break;
    case ClockText::DateAndTime:
        formatted.text = (date() + u' ' + time()).toStdString();
        break;
    }
    formatted.second = second;
    return formatted.text;
}

std::string decimal_separator()
{
    return QLocale().decimalPoint().toStdString();
}

float locale_text_to_real(std::string_view text)
{
    bool ok = false;
    const float value = QLocale().toFloat(from_text(text), &ok);
    if (!ok || !std::isfinite(value))
        throw RunTimeError("Type mismatch: text to real failed: '" + std::string(text) +
                           "' is not a number.");
    return value;
}

} // namespace form_host
