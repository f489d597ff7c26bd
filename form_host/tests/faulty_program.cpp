// SPDX-License-Identifier: MIT
// A program with a defect in a timer handler, run as a user runs it: the test reads what it says
// and its exit status. Given "unbuildable" it runs instead a form that the host cannot build, one
// with a control of no known kind.

#include "form_host/form.h"
#include "form_host/run.h"

#include <string_view>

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

const FormTable unbuildable_form{.name = "Form1",
                                 .caption = "Form1",
                                 .client = {0, 0, 1500, 1500},
                                 .controls = {
                                     {"Odd", static_cast<Kind>(99), on_form, {0, 0, 300, 300}, no_tab, {}},
                                 }};
const Program unbuildable{.name = "faulty", .form = unbuildable_form, .bindings = {}};

} // namespace

int main(int argc, char** argv)
{
    const bool build_fails = argc == 2 && std::string_view(argv[1]) == "unbuildable";
    return run(build_fails ? 1 : argc, argv, build_fails ? unbuildable : faulty);
}
