#include "desktop/tests/all_programs.h"
#include "form_host/testing/testing.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// The user's regional formats for one test, and the previous ones again afterwards.
struct LocaleScope
{
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
    const QLocale previous;
};

QString caption(StartedForm& form, const char* label)
{
    return form.widget<QLabel>(label).text();
}

QDateTime evening()
{
    return {QDate(2026, 3, 14), QTime(21, 5, 9)};
}

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void tempconvert_writes_the_users_decimal_separator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("en_US, 1") << english << 1 << "33.8";
        QTest::newRow("en_US, -18") << english << -18 << "-0.4";
        QTest::newRow("en_US, -100") << english << -100 << "-148";
        QTest::newRow("de_DE, 1") << german << 1 << "33,8";
        QTest::newRow("de_DE, -18") << german << -18 << "-0,4";
        QTest::newRow("de_DE, -100") << german << -100 << "-148";
    }

    void tempconvert_writes_the_users_decimal_separator()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, celsius);
        QFETCH(QString, fahrenheit);
        const LocaleScope scope(locale);
        StartedForm form(tempconvert::program);
        form.host().get<ScrollBar>("VsbTempC").set_value(static_cast<Int16>(celsius));
        QCOMPARE(caption(form, "LblTempC"), QString::number(celsius));
        QCOMPARE(caption(form, "LblTempF"), fahrenheit);
    }

    // eu_ES puts the time zone, which the clock texts leave out, in brackets.
    void clocks_write_the_users_date_and_time_forms_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        const struct
        {
            const char* name;
            QLocale locale;
            const char* time;
            const char* date;
        } regional[] = {
            {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "9:05:09 PM", "3/14/26"},
            {"de_DE", QLocale(QLocale::German, QLocale::Germany), "21:05:09", "14.03.26"},
            {"eu_ES", QLocale(QLocale::Basque, QLocale::Spain), "21:05:09", "26/3/14"},
        };
        for (const Program* program : {&clocktimers::program, &clockbuttons::program})
            for (const auto& formats : regional)
                QTest::newRow(qPrintable(QString::fromUtf8(program->name.data()) + ", " + formats.name))
                    << program << formats.locale << formats.time << formats.date;
    }

    void clocks_write_the_users_date_and_time_forms()
    {
        QFETCH(const Program*, program);
        QFETCH(QLocale, locale);
        QFETCH(QString, time);
        QFETCH(QString, date);
        const LocaleScope scope(locale);
        StartedForm form(*program, evening, Ticks::Delivered);
        RecordingServices& services = form.services();
        const auto show = [&](const char* button) {
            click(form.widget(button));
            if (program == &clocktimers::program) {
                services.deliver_tick("TmrG1");
                services.deliver_tick("TmrG2");
            }
        };

        click(form.widget("OptTime"));
        click(form.widget("ChkDate"));
        show("CmdShowG1");
        show("CmdShowG2");
        QCOMPARE(caption(form, "LblG1"), time);
        QCOMPARE(caption(form, "LblG2"), date);

        click(form.widget("OptBoth"));
        click(form.widget("ChkTime"));
        show("CmdShowG1");
        show("CmdShowG2");
        QCOMPARE(caption(form, "LblG1"), date + ' ' + time);
        QCOMPARE(caption(form, "LblG2"), date + ' ' + time);
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
