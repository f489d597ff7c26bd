#include "programs.h"

#include "form_host/testing/testing.h"

#include <algorithm>
#include <stdexcept>

namespace benchmarks {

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
    if (facts.running.bring != nullptr)
        facts.running.bring(form.host(), form.services());
    settle();
    return facts.running.name;
}

} // namespace benchmarks
