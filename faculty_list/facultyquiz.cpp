// SPDX-License-Identifier: MIT
#include "facultyquiz.h"

#include "faculty_form.h"
#include "form_host/arithmetic.h"

namespace facultyquiz {
namespace {

using namespace form_host;
using namespace faculty_list;

constexpr char list[] = "LstFaculty";

// The index quiz: the clicked item's index as text against the typed text, exactly.
void LstFaculty_Click(Form& form)
{
    const ListIndex index = form.get<ListBox>(list).list_index();
    const std::string typed = form.get<TextBox>("TxtIndex").text();
    form.message_box(int_to_text(index) == typed ? "Correct!" : "Wrong!!");
}

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = joined({
    {"TxtIndex",   Kind::TextBox,       on_form, {2040, 1320,  495, 375}, Tab{6}, {.accessible_name = "Index"}},
    {"LstFaculty", Kind::ListBox,       on_form, {1680,  120, 1215, 645}, Tab{5}, {.accessible_name = "Faculties"}},
}, list_buttons(0))};

const std::vector<Binding> bindings = joined(list_bindings<list>(), {
    {"LstFaculty", Event::Click, LstFaculty_Click},
});
// clang-format on

} // namespace

const Program program{.name = "facultyquiz", .form = form, .bindings = bindings};

} // namespace facultyquiz
