// A program with a defect in a timer handler, run as a user runs it: the test reads what it says
// and its exit status.

#include "form_host/form.h"
#include "form_host/run.h"

using namespace form_host;

namespace {

void TmrFault_Timer(Form& form)
{
    form.vars<int>() = 1;
    form.vars<long>() = 2; // the variables are an int
}

const FormTable faulty_form{.name = "Form1",
                            .caption = "Form1",
                            .client = {0, 0, 1500, 1500},
                            .controls = {
                                {"TmrFault", Kind::Timer, on_form, no_place, no_tab, {.interval_ms = 1}},
                            }};
const Binding faulty_bindings[] = {{"TmrFault", Event::Timer, TmrFault_Timer}};
const Program faulty{.name = "faulty", .form = faulty_form, .bindings = faulty_bindings};

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, faulty);
}
