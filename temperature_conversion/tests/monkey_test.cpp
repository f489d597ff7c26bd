#include "fahrenheit_text.h"
#include "form_host/testing/monkey.h"
#include "temperature_conversion/tempconvert.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// After every event both labels show the bar's value, the Fahrenheit one worked out here, each
// label sized to its text; nothing ever opens a box.
class TempConvertCheck final : public MonkeyCheck
{
public:
    void started(Host&) override {}

    QString after(Host& host, const MonkeyEvent& event) override
    {
        if (!event.boxes.empty())
            return QStringLiteral("a box that says '%1'").arg(event.boxes.front().text);
        const int celsius = host.get<ScrollBar>("VsbTempC").value();
        const QStringList shown{from_text(host.get<Label>("LblTempC").caption()),
                                from_text(host.get<Label>("LblTempF").caption())};
        const QStringList expected{QString::number(celsius), fahrenheit_text(celsius)};
        if (shown != expected)
            return QStringLiteral("the labels show %1 at %2").arg(shown.join(" and ")).arg(celsius);
        for (const char* name : {"LblTempC", "LblTempF"}) {
            const QWidget& label = *control_widget(host, name);
            if (label.size() != label.sizeHint())
                return QStringLiteral("%1 is not sized to its text").arg(name);
        }
        return {};
    }
};

} // namespace

class TempConvertMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void keeps_its_invariants()
    {
        for (const std::uint64_t seed : monkey_seeds({1, 2})) {
            TempConvertCheck check;
            const MonkeyRun run = run_monkey(tempconvert::program, seed, monkey_events(20000), check);
            QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        }
    }
};

QTEST_MAIN(TempConvertMonkeyTest)
#include "monkey_test.moc"
