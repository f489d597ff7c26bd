// SPDX-License-Identifier: MIT
#include "facultyquiz_facts.h" // declared by add_form_program

#include "faculty_facts.h"
#include "faculty_list/facultyquiz.h"

#include <QLineEdit>
#include <QListWidget>

using namespace form_host;
using namespace form_host::testing;

namespace {

// Med printed, Pha selected and its index typed. The selection is made on the widget, which runs no quiz.
void shown_in_picture(Host& host, RecordingServices&)
{
    press(host, "CmdPrintF");
    widget_of<QListWidget>(host, "LstFaculty").setCurrentRow(2);
    widget_of<QLineEdit>(host, "TxtIndex").setText("2");
}

} // namespace

const ProgramFacts facultyquiz::facts{
    .program = facultyquiz::program,
    .picture = shown_in_picture,
    .tab_walks = {{.stops = {"CmdAdd", "CmdPrintF", "CmdPrintM", "CmdRemove", "CmdClear", "LstFaculty",
                             "TxtIndex"}}},
    .growing_list = faculty_testing::growing_list("LstFaculty"),
};
