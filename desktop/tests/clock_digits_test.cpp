// SPDX-License-Identifier: MIT
#include "clock_display/clockbuttons.h"
#include "form_host/testing/kit.h"

#include <QLocale>
#include <QTest>
#include <optional>

using namespace form_host;
using namespace form_host::testing;

namespace {

// The zero of the one script a text's digits are in; none when they are in two, or there are none.
std::optional<char16_t> digit_zero(const QString& text)
{
    std::optional<char16_t> zero;
    for (const QChar c : text) {
        if (const int value = c.digitValue(); value >= 0) {
            const auto its_zero = static_cast<char16_t>(c.unicode() - value);
            if (zero && *zero != its_zero)
                return std::nullopt;
            zero = its_zero;
        }
    }
    return zero;
}

QString in_ascii_digits(QString text)
{
    for (QChar& c : text)
        if (const int value = c.digitValue(); value >= 0)
            c = QChar(u'0' + value);
    return text;
}

const QDateTime moment(QDate(2026, 12, 25), QTime(12, 59, 9));

} // namespace

// Run with the regional formats in the environment, LC_TIME apart from the numbers' LC_NUMERIC, as
// a user sets them: the clocks' times are in the digits the system writes its own times in.
class ClockDigitsTest : public QObject
{
    Q_OBJECT

private slots:
    void clock_texts_are_in_the_digits_of_the_users_times()
    {
        const QLocale system = QLocale::system();
        const std::optional<char16_t> times_zero =
            digit_zero(system.toString(moment.time(), QLocale::ShortFormat));
        QVERIFY(times_zero.has_value());
        StartedForm form(clockbuttons::program, [] { return moment; });
        click(form.widget("OptTime"));
        click(form.widget("CmdShowG1"));
        const QString time = caption(form, "LblG1");
        QCOMPARE(digit_zero(time), times_zero);
        QVERIFY2(in_ascii_digits(time).contains(QStringLiteral("12:59:09")), qPrintable(time));

        click(form.widget("OptBoth"));
        click(form.widget("CmdShowG1"));
        const QString both = caption(form, "LblG1");
        QCOMPARE(both, system.toString(moment.date(), QLocale::ShortFormat) + u' ' + time);
        QCOMPARE(digit_zero(both), times_zero);
    }
};

QTEST_MAIN(ClockDigitsTest)
#include "clock_digits_test.moc"
