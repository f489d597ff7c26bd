/*
 * Puts a driven form into the state it is measured in, by clicks and a scroll bar value. The
 * program's name selects a row of a table; the row's function does the work and its text is
 * returned as the state's label. The form is settled before the label is returned. A program
 * without a row is left untouched.
 */
#include "states.h"

#include "driven_form.h"

#include <QScrollBar>

namespace benchmarks {
namespace {

// Both clocks show date and time, the longest of their texts.
void show_date_and_time(DrivenForm& form)
{
    for (const char* choice : {"OptBoth", "ChkTime", "ChkDate"})
        form.click(choice);
}

// The lambdas must capture nothing, or they would not convert to the plain function pointer.
const struct
{
    std::string_view program;
    std::string_view state;
    void (*bring)(DrivenForm&);
} states[] = {
    {"clocktimers", "both timers started, date and time",
     [](DrivenForm& form) {
         show_date_and_time(form);
         form.click("CmdShowG1");
         form.click("CmdShowG2");
     }},
    {"clockbuttons", "date and time", show_date_and_time},
    {"bouncingcircle", "speed 100",
     [](DrivenForm& form) { form.widget<QScrollBar>("HsbSpeed").setValue(100); }},
};

} // namespace

std::string_view bring_running_state(DrivenForm& form, std::string_view program)
{
    for (const auto& state : states)
        if (state.program == program) {
            state.bring(form);
            form.settle();
            return state.state;
        }
    return "as started";
}

} // namespace benchmarks
