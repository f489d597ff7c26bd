// The growing lists' operations as the list grows and the form fills with printed lines: each should
// cost the same at every size.
#include "driven_form.h"
#include "figures.h"
#include "lists.h"
#include "report.h"
#include "timing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace benchmarks {

void scale_figure(const Options& options)
{
    std::vector<int> sizes = options.sizes;
    std::sort(sizes.begin(), sizes.end());
    std::vector<std::string> columns{"program", "operation"};
    for (const int size : sizes)
        columns.push_back("n=" + std::to_string(size) + " ms");
    columns.push_back("largest/smallest");
    Table table("Scale: median of " + std::to_string(options.scale_samples) +
                    " samples, n list items and n printed lines (in-process driver)",
                columns);
    std::vector<std::pair<std::string, double>> growths;

    for (const ProgramFacts* facts : chosen_programs(options.only)) {
        const auto& grown = facts->growing_list;
        if (!grown)
            continue;
        const std::string name(facts->program.name);
        DrivenForm form(facts->program, form_host::testing::Ticks::Delivered);
        std::vector<TimedStep> steps = list_steps(form, facts->program, *grown);
        steps.push_back({.name = "full repaint", .act = [&form] { form.window().repaint(); }});
        std::vector<std::vector<double>> medians(steps.size());
        int printed = 0; // the form keeps only the lines a window can show
        for (const int size : sizes) {
            grow_list(form, grown->list, size);
            for (; printed < size; ++printed)
                form.host().print("Med");
            form.settle();
            for (std::size_t i = 0; i < steps.size(); ++i)
                medians[i].push_back(median(time_step(form, steps[i], options.scale_samples).us));
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            std::vector<std::string> cells{name, steps[i].name};
            for (const double us : medians[i])
                cells.push_back(fixed(us / 1000, 3));
            const double growth = medians[i].back() / medians[i].front();
            cells.push_back(fixed(growth, 2));
            table.add(cells);
            growths.emplace_back(name + " " + steps[i].name, growth);
        }
    }
    table.print();
    for (const auto& [who, growth] : growths)
        target_line(growth <= 1.5, "flat: largest/smallest <= 1.5", who, fixed(growth, 2));
}

} // namespace benchmarks
