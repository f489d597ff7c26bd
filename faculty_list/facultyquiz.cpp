#include "facultyquiz.h"

#include "faculty_handlers.h"
#include "form_host/arithmetic.h"

namespace facultyquiz {
namespace {

using namespace form_host;
using namespace faculty_list;

constexpr char list[] = "LstFaculty";

// The index quiz: the clicked item's index as text against the typed text, exactly.
void LstFaculty_Click(Form& form)
{
    const ListIndex index = form.get<ListBox>("LstFaculty").list_index();
    const std::string typed = form.get<TextBox>("TxtIndex").text();
    form.message_box(int_to_text(index) == typed ? "Correct!" : "Wrong!!");
}

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = {
    {"TxtIndex",   Kind::TextBox,       on_form, {2040, 1320,  495, 375}, Tab{6}, {.accessible_name = "Index"}},
    {"LstFaculty", Kind::ListBox,       on_form, {1680,  120, 1215, 645}, Tab{5}, {.accessible_name = "Faculties"}},
    {"CmdClear",   Kind::CommandButton, on_form, {1560, 2400, 1575, 375}, Tab{4}, {.caption = "Clear"}},
    {"CmdRemove",  Kind::CommandButton, on_form, {2760, 1680, 1575, 375}, Tab{3}, {.caption = "Remove"}},
    {"CmdPrintM",  Kind::CommandButton, on_form, { 360, 1680, 1455, 375}, Tab{2}, {.caption = "Print To MsgBox"}},
    {"CmdPrintF",  Kind::CommandButton, on_form, {2760,  960, 1575, 375}, Tab{1}, {.caption = "Print To Form"}},
    {"CmdAdd",     Kind::CommandButton, on_form, { 360,  960, 1455, 375}, Tab{0}, {.caption = "Add"}},
}};

const Binding bindings[] = {
    {"Form1",      Event::Load,  Form1_Load<list>},
    {"CmdAdd",     Event::Click, CmdAdd_Click<list>},
    {"CmdRemove",  Event::Click, CmdRemove_Click<list>},
    {"CmdClear",   Event::Click, CmdClear_Click<list>},
    {"CmdPrintF",  Event::Click, CmdPrintF_Click<list>},
    {"CmdPrintM",  Event::Click, CmdPrintM_Click<list>},
    {"LstFaculty", Event::Click, LstFaculty_Click},
};
// clang-format on

} // namespace

const Program program{.name = "facultyquiz", .form = form, .bindings = bindings};

} // namespace facultyquiz
