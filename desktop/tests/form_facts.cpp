// SPDX-License-Identifier: MIT
// Prints, one line per program, what its form table says a desktop should show of its window: the
// name its desktop entry has, its caption, and whether it is centred, fixed and has each button.
// The tests on real desktops compare these with what the window manager or compositor reports.
#include "form_host/testing/program_facts.h"

#include <iostream>

int main()
{
    using form_host::FormBorder, form_host::StartUp;
    for (const form_host::testing::ProgramFacts* facts : form_host::testing::registered_programs()) {
        const form_host::FormTable& form = facts->program.form;
        std::cout << facts->program.name << '\t' << form.caption << '\t'
                  << (form.start_up == StartUp::CentreScreen) << '\t'
                  << (form.border == FormBorder::FixedSingle) << '\t' << form.min_button << '\t'
                  << form.max_button << '\n';
    }
}
