// SPDX-License-Identifier: MIT
#include "fahrenheit_text.h"
#include "form_host/testing/invariants.h"
#include "temperature_conversion/tempconvert.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// After every event both labels show the bar's value, the Fahrenheit one worked out here, each
// label sized to its text once the bar has moved; nothing ever opens a box.
class TempConvertCheck final : public MonkeyCheck
{
public:
    void started(Host&) override { m_changed = false; }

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
        // The bar starts at 0: until it has moved, the labels keep their stored captions and sizes.
        m_changed = m_changed || celsius != 0;
        for (const char* name : {"LblTempC", "LblTempF"}) {
            const QWidget& label = *control_widget(host, name);
            if (m_changed && label.size() != label.sizeHint())
                return QStringLiteral("%1 is not sized to its text").arg(name);
        }
        return {};
    }

private:
    bool m_changed = false;
};

} // namespace

class TempConvertMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void keeps_its_invariants()
    {
        expect_invariants_kept(tempconvert::program, [] { return TempConvertCheck(); });
    }
};

QTEST_MAIN(TempConvertMonkeyTest)
#include "monkey_test.moc"
