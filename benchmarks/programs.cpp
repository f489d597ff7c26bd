// SPDX-License-Identifier: MIT
#include "programs.h"

#include "form_host/testing/testing.h"

#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

namespace benchmarks {

// Checks every name before choosing anything, so an unknown name throws and no partial choice
// comes back. The result is gathered by walking the registry, not the names, so a name given twice
// still yields its program once.
std::vector<const ProgramFacts*> chosen_programs(const std::vector<std::string>& names)
{
    const auto registered = form_host::testing::registered_programs();
    for (const std::string& name : names)
        if (std::none_of(registered.begin(), registered.end(),
                         [&name](const ProgramFacts* facts) { return facts->program.name == name; }))
            throw std::invalid_argument("no program " + name + " in this build");
    std::vector<const ProgramFacts*> chosen;
    for (const ProgramFacts* facts : registered)
        if (names.empty() || std::find(names.begin(), names.end(), facts->program.name) != names.end())
            chosen.push_back(facts);
    return chosen;
}

std::string_view bring_running_state(StartedForm& form, const ProgramFacts& facts)
{
    // A program without a bring function is measured as it stands after its start; it is settled
    // and named all the same.
    if (facts.running.bring != nullptr)
        facts.running.bring(form.host(), form.services());
    settle();
    return facts.running.name;
}

bool first_focus_is_field(const ProgramFacts& facts)
{
    // A program with no Tab walk, or whose first walk has no stops, counts as having no field in
    // focus.
    if (facts.tab_walks.empty() || facts.tab_walks.front().stops.empty())
        return false;
    const std::string_view first = facts.tab_walks.front().stops.front();
    return std::any_of(facts.program.form.controls.begin(), facts.program.form.controls.end(),
                       [first](const form_host::ControlRow& row) {
                           return row.name == first && (row.kind == form_host::Kind::TextBox ||
                                                        row.kind == form_host::Kind::ComboBox);
                       });
}

bool fill_text_fields(StartedForm& form)
{
    // The search goes through all descendants, so a line edit inside another widget, such as an
    // editable combo box, is filled too.
    const QList<QLineEdit*> fields = form.window().findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        form_host::testing::paste(*field, QString(long_text, u'w'));
    return !fields.isEmpty();
}

} // namespace benchmarks
