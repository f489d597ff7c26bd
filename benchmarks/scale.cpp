// The faculty lists' operations as the list grows and the form fills with printed lines: each should
// cost the same at every size.
#include "driven_form.h"
#include "faculty.h"
#include "figures.h"
#include "report.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace benchmarks {
namespace {

using Clock = std::chrono::steady_clock;

// An operation on the form at some size, with what puts the size back after it.
struct Operation
{
    std::string name;
    std::function<void()> prepare;
    std::function<void()> act;
    std::function<void()> restore;
};

double median_us(DrivenForm& form, const Operation& operation, int samples)
{
    std::vector<double> us;
    for (int sample = 0; sample < samples; ++sample) {
        operation.prepare();
        form.settle();
        const Clock::time_point start = Clock::now();
        operation.act();
        form.settle();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        operation.restore();
        form.settle();
    }
    return median(us);
}

} // namespace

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

    for (const BuiltProgram& built : chosen_programs(options)) {
        for (const FacultyForm& scaled : faculty_forms) {
            if (scaled.program != built.name)
                continue;
            DrivenForm form(built.program, form_host::testing::Ticks::Delivered);
            auto& list = form.host().get<form_host::ListControl>(scaled.list);
            QWidget& list_widget = form.widget(scaled.list);
            const auto nothing = [] {};
            const std::vector<Operation> operations{
                {"Add", nothing, [&form] { form.click("CmdAdd"); },
                 [&list_widget] { remove_last(list_widget); }},
                {"Remove at index 0", [&list_widget] { select_first(list_widget); },
                 [&form] { form.click("CmdRemove"); }, [&list] { list.add_item("Eng"); }},
                {"Print To Form", nothing, [&form] { form.click("CmdPrintF"); }, nothing},
                {"full repaint", nothing, [&form] { form.window().repaint(); }, nothing},
            };
            std::vector<std::vector<double>> medians(operations.size());
            for (const int size : sizes) {
                grow_list(form, scaled.list, size);
                while (static_cast<int>(form.services().printed_lines().size()) < size)
                    form.host().print("Med");
                form.settle();
                for (std::size_t i = 0; i < operations.size(); ++i)
                    medians[i].push_back(median_us(form, operations[i], options.scale_samples));
            }
            for (std::size_t i = 0; i < operations.size(); ++i) {
                std::vector<std::string> cells{std::string(built.name), operations[i].name};
                for (const double us : medians[i])
                    cells.push_back(fixed(us / 1000, 3));
                const double growth = medians[i].back() / medians[i].front();
                cells.push_back(fixed(growth, 2));
                table.add(cells);
                growths.emplace_back(std::string(built.name) + " " + operations[i].name, growth);
            }
        }
    }
    table.print();
    for (const auto& [who, growth] : growths)
        target_line(growth <= 2, "flat: largest/smallest <= 2", who, fixed(growth, 2));
}

} // namespace benchmarks
