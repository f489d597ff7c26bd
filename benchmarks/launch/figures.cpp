// SPDX-License-Identifier: MIT
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace benchmarks::launch {
namespace {

// Turns the collected samples into two printed tables, each followed by lines that judge a target
// per program. For ratio figures, a member pointer selects one field of the samples, each program
// run is set against the floor run of the same index, and the first figure's ratio is held to the
// bound. For idle CPU, the runs are summed instead, and the floor's sums are scaled to the
// program's number of runs before the two are compared. Figures that were not taken are NaN and
// are left out of the medians and ratios.
struct Compared
{
    double program = nan;
    double floor = nan;
    double ratio = nan; // the median of the pairs' ratios
    double lowest = nan;
    double highest = nan;
};

// Requires at least as many floor samples as program samples, since both are read at the program's
// index. The ratio is the median of the per-pair ratios, not the ratio of the two medians: pairs
// of floor and program 100/110, 200/210 and 100/130 give ratios 1.10, 1.05 and 1.30, so 1.10,
// while the medians 130 and 100 would give 1.30. A slow spell that hits both halves of a pair thus
// cancels out.
Compared compare(const Pairs& pairs, double Sample::*figure)
{
    std::vector<double> program, floor, ratios;
    for (std::size_t i = 0; i < pairs.program.size(); ++i) {
        const double a = pairs.floor[i].*figure;
        const double b = pairs.program[i].*figure;
        // Each side keeps its own valid values, so a failed run drops out of one median without
        // discarding its partner's value from the other.
        if (!std::isnan(b))
            program.push_back(b);
        if (!std::isnan(a))
            floor.push_back(a);
        // A ratio needs both halves of the pair, and a floor above zero to divide by.
        if (!std::isnan(a) && !std::isnan(b) && a > 0)
            ratios.push_back(b / a);
    }
    Compared compared{median(program), median(floor), median(ratios), nan, nan};
    // min_element and max_element return the end iterator for an empty range, which must not be
    // dereferenced; without ratios the range stays NaN.
    if (!ratios.empty()) {
        compared.lowest = *std::min_element(ratios.begin(), ratios.end());
        compared.highest = *std::max_element(ratios.begin(), ratios.end());
    }
    return compared;
}

// Samples without an idle reading are skipped, so runs can be smaller than samples.size() and is
// the count to scale by.
CpuUse total_idle(const std::vector<Sample>& samples, int& runs)
{
    CpuUse total;
    runs = 0;
    for (const Sample& sample : samples)
        if (sample.idle) {
            total.cpu_ms += sample.idle->cpu_ms;
            total.on_cpu_ms += sample.idle->on_cpu_ms;
            total.wakeups += sample.idle->wakeups;
            ++runs;
        }
    return total;
}

} // namespace

// The target is on the first figure; the others stand beside it to explain it.
void print_ratio_figure(const std::string& title, const std::vector<Figure>& figures, const Options& options,
                        const std::map<std::string, Pairs>& results, const std::string& target, double bound)
{
    std::vector<std::string> columns{"program"};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The order here must match the cells added below: three columns for each figure, and a
        // fourth for the first one. Two figures make 1 + 4 + 3 = 8 columns.
        columns.insert(columns.end(), {figures[i].unit, "floor " + figures[i].unit, "ratio"});
        if (i == 0)
            columns.push_back("pair ratios");
    }
    Table table(title, columns);
    std::vector<std::pair<std::string, double>> decisive;
    for (const std::string& path : options.programs) {
        const std::string name = name_of(path);
        std::vector<std::string> cells{name};
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Compared c = compare(results.at(name), figures[i].value);
            cells.insert(cells.end(), {fixed(c.program, figures[i].decimals),
                                       fixed(c.floor, figures[i].decimals), fixed(c.ratio, 2)});
            if (i == 0) {
                cells.push_back(fixed(c.lowest, 2) + " to " + fixed(c.highest, 2));
                decisive.emplace_back(name, c.ratio);
            }
        }
        table.add(cells);
    }
    table.print();
    // Judged after the table is printed, so that the target lines stand together below it. A NaN
    // ratio compares false and so does not meet the target.
    for (const auto& [name, ratio] : decisive)
        target_line(ratio <= bound, target, name, fixed(ratio, 3));
}

void print_idle_figure(const Options& options, const std::map<std::string, Pairs>& results)
{
    // The floor's runs are pooled over all programs, as its idle CPU may have been counted beside
    // just one of them.
    std::vector<Sample> floor_runs;
    for (const auto& [name, pairs] : results)
        floor_runs.insert(floor_runs.end(), pairs.floor.begin(), pairs.floor.end());
    int floor_count = 0;
    const CpuUse floor = total_idle(floor_runs, floor_count);
    const double seconds = std::chrono::duration<double>(options.idle).count();

    Table table("CPU while waiting for input: " + fixed(seconds, 1) + " s from " +
                    fixed(std::chrono::duration<double>(options.settle).count(), 1) +
                    " s after start, summed over runs",
                {"program", "runs", "utime+stime ms", "on-CPU ms", "wakeups", "floor utime+stime ms",
                 "floor on-CPU ms", "floor wakeups"});
    std::vector<std::pair<std::string, CpuUse>> uses;
    for (const std::string& path : options.programs) {
        const std::string name = name_of(path);
        int count = 0;
        const CpuUse use = total_idle(results.at(name).program, count);
        // Floor sums are scaled to this program's run count: 30 wakeups over 3 floor runs stand as
        // 60 beside 6 program runs. The max keeps the divisor from being zero when no floor run
        // was counted.
        table.add({name, std::to_string(count), fixed(use.cpu_ms, 0), fixed(use.on_cpu_ms, 3),
                   fixed(use.wakeups, 0), fixed(floor.cpu_ms * count / std::max(floor_count, 1), 0),
                   fixed(floor.on_cpu_ms * count / std::max(floor_count, 1), 3),
                   fixed(floor.wakeups * count / std::max(floor_count, 1), 0)});
        uses.emplace_back(name, use);
    }
    table.print();
    std::cout << "(floor columns: the floor's " << floor_count
              << " idle runs, scaled to the program's runs)\n";
    for (const auto& [name, use] : uses) {
        // Tested first, so a program listed as ticking is not judged even if it is also listed as
        // field-focused.
        if (const auto ticking = options.ticking.find(name); ticking != options.ticking.end()) {
            std::cout << "n/a     no CPU while waiting: " << name << " is never waiting, its table starts "
                      << ticking->second << " (see the running figure)\n";
            continue;
        }
        if (!options.field_focused.contains(name)) {
            // Exact comparison with zero works here: counters that did not move between two
            // readings subtract to exactly 0.
            target_line(use.cpu_ms == 0 && use.wakeups == 0, "no CPU while waiting (0 ms, 0 wakeups)", name,
                        fixed(use.cpu_ms, 0) + " ms, " + fixed(use.wakeups, 0) + " wakeups");
            continue;
        }
        // The cursor of a focused field blinks as the desktop asks: that is the toolkit's, and only
        // what goes beyond the floor with a focused field counts.
        int runs = 0, field_runs = 0;
        total_idle(results.at(name).program, runs);
        const CpuUse floor_use = total_idle(results.at(name).field_floor, field_runs);
        // Brings the field floor's sums to the program's number of runs, then the excess is taken
        // per run. With 18 ms over 6 runs against 6 ms over 3, the scale is 2 and the excess (18 -
        // 12) / 6 = 1 ms a run, which still meets the target.
        const double scale = static_cast<double>(runs) / std::max(field_runs, 1);
        const double beyond_ms = (use.on_cpu_ms - floor_use.on_cpu_ms * scale) / std::max(runs, 1);
        const double beyond_wakeups = (use.wakeups - floor_use.wakeups * scale) / std::max(runs, 1);
        std::cout << "(" << name << ": its first focus is a text field; the floor with a focused field used "
                  << fixed(floor_use.on_cpu_ms / std::max(field_runs, 1), 3) << " ms on-CPU and "
                  << fixed(floor_use.wakeups / std::max(field_runs, 1), 1) << " wakeups a run)\n";
        target_line(
            beyond_ms <= 1 && beyond_wakeups <= 2,
            "no CPU while waiting beyond the floor with a focused text field (<= 1 ms, 2 wakeups a run)",
            name, fixed(beyond_ms, 3) + " ms, " + fixed(beyond_wakeups, 1) + " wakeups a run");
    }
}

} // namespace benchmarks::launch
