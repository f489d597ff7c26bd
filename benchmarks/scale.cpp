// SPDX-License-Identifier: MIT
// The growing lists' operations as the list grows and the form fills with printed lines: each should
// cost the same at every size.
#include "figures.h"
#include "form_host/testing/testing.h"
#include "lists.h"
#include "report.h"
#include "timing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace benchmarks {

void scale_figure(const Options& options)
{
    // Sorted in a copy, so that the columns run from the smallest list to the largest whatever
    // order the options give. At least one size is needed, since steps_of.front() is read below.
    std::vector<int> sizes = options.sizes;
    std::sort(sizes.begin(), sizes.end());
    std::vector<std::string> columns{"program", "operation"};
    for (const int size : sizes)
        columns.push_back("n=" + std::to_string(size) + " ms");
    columns.push_back("largest/smallest");
    Table table("Scale: median of " + std::to_string(options.scale_samples) +
                    " samples, n list items and n printed lines (in-process driver)",
                columns);
    // Kept aside so that the target lines can follow the finished table.
    std::vector<std::pair<std::string, double>> growths;

    for (const ProgramFacts* facts : chosen_programs(options.only)) {
        const auto& grown = facts->growing_list;
        if (!grown)
            continue;
        const std::string name(facts->program.name);
        // A form for each size, their samples taken in turn, so that whatever else the machine does
        // falls on every size alike.
        std::vector<std::unique_ptr<StartedForm>> forms;
        // Indexed as forms is: steps_of[f] acts on forms[f]. The repaint step holds a reference to
        // its form, which stays valid while forms grows because the vector moves only the
        // pointers.
        std::vector<std::vector<TimedStep>> steps_of;
        for (const int size : sizes) {
            StartedForm& form = *forms.emplace_back(std::make_unique<StartedForm>(
                facts->program, form_host::testing::Clock{}, form_host::testing::Ticks::Delivered));
            grow_list(form, grown->list, size);
            for (int line = 0; line < size; ++line) // the form keeps only the lines a window can show
                form.host().print("Med");
            settle();
            std::vector<TimedStep>& steps = steps_of.emplace_back(list_steps(form, facts->program, *grown));
            steps.push_back({.name = "full repaint", .act = [&form] { form.window().repaint(); }});
        }
        // The first form's steps give the names and the count for all sizes, so every form must
        // yield the same steps in the same order.
        const std::vector<TimedStep>& steps = steps_of.front();
        std::vector<std::vector<double>> medians(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            std::vector<std::vector<double>> samples(forms.size());
            // One sample from each size in turn, then the next round; samples[f] gathers those of
            // one size.
            for (int sample = 0; sample < options.scale_samples; ++sample)
                for (std::size_t f = 0; f < forms.size(); ++f)
                    samples[f].push_back(time_step(forms[f]->window(), steps_of[f][i], 1).us.front());
            for (const std::vector<double>& us : samples)
                medians[i].push_back(median(us));
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            std::vector<std::string> cells{name, steps[i].name};
            for (const double us : medians[i])
                cells.push_back(fixed(us / 1000, 3));
            // The extremes are taken among the times, not the list sizes, so the ratio is at least
            // 1 and a slow small list shows up too. Medians of 0.40, 0.50 and 0.44 ms give 0.50 /
            // 0.40 = 1.25, within the limit of 1.5.
            const auto [smallest, largest] = std::minmax_element(medians[i].begin(), medians[i].end());
            const double growth = *largest / *smallest;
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
