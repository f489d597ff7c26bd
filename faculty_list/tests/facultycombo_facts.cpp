// SPDX-License-Identifier: MIT
#include "facultycombo_facts.h" // declared by add_form_program

#include "faculty_facts.h"
#include "faculty_list/facultycombo.h"

#include <QComboBox>

using namespace form_host;
using namespace form_host::testing;

namespace {

// Med printed and Pha picked.
void shown_in_picture(Host& host, RecordingServices&)
{
    // Prints before the pick, though the order does not matter to the line: Print To Form takes
    // the second item either way.
    press(host, "CmdPrintF");
    widget_of<QComboBox>(host, "CmbFaculty").setCurrentIndex(2);
}

} // namespace

// The designated fields must keep the order in which ProgramFacts declares them.
const ProgramFacts facultycombo::facts{
    .program = facultycombo::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = {"CmbFaculty", "CmdAdd", "CmdPrintF", "CmdPrintM", "CmdRemove", "CmdClear"}}},
    .growing_list = faculty_testing::growing_list("CmbFaculty"),
};
