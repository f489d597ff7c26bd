#include "facultycombo.h"

#include "faculty_handlers.h"

namespace facultycombo {
namespace {

using namespace form_host;
using namespace faculty_list;

constexpr char list[] = "CmbFaculty";

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = {
    {"CmdClear",   Kind::CommandButton, on_form, {1560, 2400, 1575, 375}, Tab{5}, {.caption = "Clear"}},
    {"CmdRemove",  Kind::CommandButton, on_form, {2760, 1680, 1575, 375}, Tab{4}, {.caption = "Remove"}},
    {"CmdPrintM",  Kind::CommandButton, on_form, { 360, 1680, 1455, 375}, Tab{3}, {.caption = "Print To MsgBox"}},
    {"CmdPrintF",  Kind::CommandButton, on_form, {2760,  960, 1575, 375}, Tab{2}, {.caption = "Print To Form"}},
    {"CmdAdd",     Kind::CommandButton, on_form, { 360,  960, 1455, 375}, Tab{1}, {.caption = "Add"}},
    {"CmbFaculty", Kind::ComboBox,      on_form, {1680,  360, 1215, 315}, Tab{0}, {.text = "Combo1", .accessible_name = "Faculties"}},
}};

const Binding bindings[] = {
    {"Form1",     Event::Load,  Form1_Load<list>},
    {"CmdAdd",    Event::Click, CmdAdd_Click<list>},
    {"CmdRemove", Event::Click, CmdRemove_Click<list>},
    {"CmdClear",  Event::Click, CmdClear_Click<list>},
    {"CmdPrintF", Event::Click, CmdPrintF_Click<list>},
    {"CmdPrintM", Event::Click, CmdPrintM_Click<list>},
};
// clang-format on

} // namespace

const Program program{.name = "facultycombo", .form = form, .bindings = bindings};

} // namespace facultycombo
