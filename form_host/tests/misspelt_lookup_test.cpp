// SPDX-License-Identifier: MIT
// Lookups that miss, each a row of its own. CTest runs this binary and expects every row to fail,
// naming the form and what was asked for at the row's own line, and the test after them to pass:
// a miss ends its test, never the binary.

#include "form_host/testing/testing.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace form_host;
using form_host::testing::click;
using form_host::testing::press;
using form_host::testing::StartedForm;

namespace {

const FormTable lookup_form{
    .name = "Lookup",
    .caption = "Lookup",
    .client = {0, 0, 3000, 1500},
    .controls = {
        {"CmdGo", Kind::CommandButton, on_form, {150, 150, 900, 375}, Tab{0}, {.caption = "Go"}},
    }};
const Program lookup{.name = "lookup", .form = lookup_form, .bindings = {}};

// Each goes on with what the lookup gave it, as a test would.
const struct Miss
{
    const char* row;
    void (*step)(StartedForm&);
} misses[] = {
    {"misspelt name", [](StartedForm& form) { click(form.widget("CmdGoo")); }},
    {"wrong type", [](StartedForm& form) { form.widget<QScrollBar>("CmdGo").setValue(3); }},
    {"misspelt button", [](StartedForm& form) { press(form.host(), "CmdGoo"); }},
};

} // namespace

class MisspeltLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void each_miss_fails_its_test_data()
    {
        QTest::addColumn<int>("miss");
        for (int i = 0; i < int(std::size(misses)); ++i)
            QTest::newRow(misses[i].row) << i;
    }

    void each_miss_fails_its_test()
    {
        QFETCH(int, miss);
        StartedForm form(lookup);
        misses[miss].step(form);
    }

    void the_tests_after_them_run()
    {
        StartedForm form(lookup);
        QCOMPARE(form.widget<QPushButton>("CmdGo").text(), QString("Go"));
    }
};

QTEST_MAIN(MisspeltLookupTest)
#include "misspelt_lookup_test.moc"
