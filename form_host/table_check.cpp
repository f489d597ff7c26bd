// SPDX-License-Identifier: MIT
#include "table_check.h"

#include "kinds.h"

#include <map>
#include <string>

namespace form_host {
namespace {

// Checks a program's tables before a form is built from them and throws at the first fault it
// meets. check_tables walks the control rows first, filling a map of names as it goes, then walks
// the bindings and looks their controls up in that finished map. Refusal words every fault and
// throws it, so code after a refusal can rely on the condition that was tested.
std::string row_text(std::size_t index, std::string_view name)
{
    // Indexes count from 0 and messages from 1: index 2 reads "row 3".
    return "row " + std::to_string(index + 1) + " '" + std::string(name) + "'";
}

// Starts each message with the program's name. Its functions do not return, so the checks need no
// return or else after them.
class Refusal
{
public:
    explicit Refusal(const Program& program) : m_program(program) {}

    [[noreturn]] void row(std::size_t index, std::string_view problem) const
    {
        refuse(row_text(index, m_program.form.controls[index].name) + " of " +
               std::string(m_program.form.name) + " " + std::string(problem));
    }

    [[noreturn]] void binding(std::size_t index, std::string_view problem) const
    {
        refuse("binding " + std::to_string(index + 1) + " " + std::string(problem));
    }

private:
    [[noreturn]] void refuse(const std::string& what) const
    {
        throw TableError(std::string(m_program.name) + ": " + what);
    }

    // Held by reference: the program must outlive the refusal, as it does within check_tables.
    const Program& m_program;
};

} // namespace

void check_tables(const Program& program)
{
    const Refusal refuse(program);
    const FormTable& form = program.form;

    // Both maps give the index of the row that first took a name or a tab position, so that a
    // refusal can name it.
    std::map<std::string_view, std::size_t> rows_by_name;
    std::map<int, std::size_t> rows_by_tab;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlRow& row = form.controls[i];
        if (row.name == form.name)
            refuse.row(i, "has the name of the form");
        // A failed emplace leaves the first entry in place, so earlier is the row that had the
        // name before this one.
        if (const auto [earlier, fresh] = rows_by_name.emplace(row.name, i); !fresh)
            refuse.row(i, "repeats the name of " + row_text(earlier->second, row.name));

        // An empty container or the form's own name means the row lies directly on the form. A
        // frame stored later is not in the map yet, so it is refused just like a missing one.
        if (!row.in.frame.empty() && row.in.frame != form.name) {
            const auto container = rows_by_name.find(row.in.frame);
            if (container == rows_by_name.end() || form.controls[container->second].kind != Kind::Frame)
                refuse.row(i, "is in '" + std::string(row.in.frame) +
                                  "', which is not a frame stored before it");
        }

        // The checks below concern tab positions alone; one that applies to every row belongs
        // above this line.
        if (!row.tab)
            continue;
        if (const KindRow kind = kind_row(row.kind); !kind.takes_tab)
            refuse.row(i, "is a " + std::string(kind.name) + ", which takes no tab position");
        // Positions are compared across the whole form, so rows in two different frames cannot
        // share one either.
        if (const auto [earlier, fresh] = rows_by_tab.emplace(row.tab->position, i); !fresh)
            refuse.row(i, "takes tab position " + std::to_string(row.tab->position) + ", already taken by " +
                              row_text(earlier->second, form.controls[earlier->second].name));
    }

    std::map<std::pair<std::string_view, Event>, std::size_t> bound;
    for (std::size_t i = 0; i < program.bindings.size(); ++i) {
        const Binding& binding = program.bindings[i];
        const std::string event(event_name(binding.event));
        // No row can have the form's name by now, so this name means the form and nothing else.
        if (binding.control == form.name) {
            if (binding.event != Event::Load)
                refuse.binding(i, "binds " + event + " to the form " + std::string(form.name) +
                                      ", which raises only Load");
        } else if (const auto row = rows_by_name.find(binding.control); row == rows_by_name.end()) {
            refuse.binding(i, "names '" + std::string(binding.control) + "', which is not a control of " +
                                  std::string(form.name));
        } else if (const KindRow kind = kind_row(form.controls[row->second].kind);
                   kind.raises != binding.event) {
            refuse.binding(i, "binds " + event + " to '" + std::string(binding.control) + "', a " +
                                  std::string(kind.name) + ", which cannot raise it");
        }
        if (binding.handler == nullptr)
            refuse.binding(i, "has no handler");
        // The key is control and event together: the form and a control may each have a binding,
        // but one event of one control has a single handler.
        if (const auto [earlier, fresh] = bound.emplace(std::pair{binding.control, binding.event}, i); !fresh)
            refuse.binding(i, "binds " + event + " of '" + std::string(binding.control) +
                                  "' again, already bound by binding " + std::to_string(earlier->second + 1));
    }
}

} // namespace form_host
