// SPDX-License-Identifier: MIT
#include "form_host/form_table.h"

#include <QTest>
#include <string>

using namespace form_host;

namespace {

void Form1_Load(Form&) {}
void CmdGo_Click(Form&) {}
void TmrGo_Timer(Form&) {}
void HsbGo_Change(Form&) {}

// clang-format off
const FormTable form{.name = "Form1",
                     .controls = {{"CmdGo", Kind::CommandButton},
                                  {"TmrGo", Kind::Timer},
                                  {"HsbGo", Kind::HScrollBar}}};
const Binding bindings[] = {
    {"Form1", Event::Load, Form1_Load},
    {"CmdGo", Event::Click, CmdGo_Click},
    {"TmrGo", Event::Timer, TmrGo_Timer},
    {"HsbGo", Event::Change, HsbGo_Change},
};
// clang-format on
const Program program{.name = "bindings", .form = form, .bindings = bindings};

struct LookupCase
{
    const char* control;
    Event event;
    Handler expected;
};
const LookupCase lookups[] = {
    {"Form1", Event::Load, Form1_Load},   {"CmdGo", Event::Click, CmdGo_Click},
    {"TmrGo", Event::Timer, TmrGo_Timer}, {"HsbGo", Event::Change, HsbGo_Change},
    {"CmdGo", Event::Load, nullptr},   // a bound control, an event bound elsewhere
    {"HsbGo", Event::Click, nullptr},  // a bound control, an event bound to no one
    {"Form1", Event::Click, nullptr},  // the form raises Load alone
    {"cmdgo", Event::Click, nullptr},  // names are matched exactly
    {"CmdG", Event::Click, nullptr},   // not by their start
    {"CmdGoo", Event::Click, nullptr}, // nor by a name that starts with one
    {"", Event::Load, nullptr},
};

} // namespace

class BindingsTest : public QObject
{
    Q_OBJECT

private slots:
    void finds_the_handler_of_exactly_that_control_and_event()
    {
        for (const LookupCase& lookup : lookups) {
            const std::string where = std::string("'") + lookup.control + "', event " +
                                      std::to_string(static_cast<int>(lookup.event));
            const Binding* found = binding_for(program, lookup.control, lookup.event);
            QVERIFY2((found != nullptr ? found->handler : nullptr) == lookup.expected, where.c_str());
        }
    }

    void a_program_without_bindings_has_none()
    {
        const Program unbound{.name = "unbound", .form = form, .bindings = {}};
        QVERIFY(binding_for(unbound, "Form1", Event::Load) == nullptr);
    }
};

QTEST_MAIN(BindingsTest)
#include "bindings_test.moc"
