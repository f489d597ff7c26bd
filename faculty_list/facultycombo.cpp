// SPDX-License-Identifier: MIT
#include "facultycombo.h"

#include "faculty_form.h"

namespace facultycombo {
namespace {

using namespace form_host;
using namespace faculty_list;

// A named array, since a string literal can't be a template argument; it must match the combo
// box's row below, where the handlers look it up.
constexpr char list[] = "CmbFaculty";

// clang-format off
const FormTable form{.name = "Form1", .caption = "Form1", .client = {60, 450, 4680, 3090},
    .start_up = StartUp::SystemDefault, .controls = joined(list_buttons(1), {
    {"CmbFaculty", Kind::ComboBox, on_form, {1680, 360, 1215, 315}, Tab{0}, {.text = "Combo1", .accessible_name = "Faculties"}},
})};
// clang-format on

const std::vector<Binding> bindings = list_bindings<list>();

} // namespace

// Defined after form and bindings, which are built at start-up in the order written here.
const Program program{.name = "facultycombo", .form = form, .bindings = bindings};

} // namespace facultycombo
