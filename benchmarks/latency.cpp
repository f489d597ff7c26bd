// SPDX-License-Identifier: MIT
// From a user event's delivery to the end of the repaint it causes, for the programs' bound handlers.
#include "figures.h"
#include "form_host/testing/testing.h"
#include "lists.h"
#include "report.h"
#include "timing.h"

#include <QDateTime>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace benchmarks {
namespace {

using form_host::Event;
using form_host::Kind;

struct Timed
{
    std::string program;
    std::string event{};
    std::string list{}; // the list's size where the program has one
    std::string load{}; // what else the form holds
    std::vector<double> us{};
    int painted = 0; // samples whose event was followed by a paint
    std::string trouble{};
    bool against_floor = false; // it repainted a field of long_text characters: held to the line edit
                                // floor's repaint, not to the 4 ms target
};

// A clock one second later at each reading, so that every tick and every Show changes a clock's text.
form_host::testing::Clock advancing_clock()
{
    auto seconds = std::make_shared<qint64>(0);
    return [seconds] { return QDateTime(QDate(2024, 1, 1), QTime(12, 0)).addSecs((*seconds)++); };
}

// Each bound scroll bar's arrows, one click a sample, turning back at either end.
TimedStep arrow_step(StartedForm& form, std::string_view name)
{
    auto& bar = form.widget<QScrollBar>(name);
    auto up = std::make_shared<bool>(true);
    return {std::string(name) + " arrow",
            [&bar, up](int) {
                if (bar.value() == bar.maximum())
                    *up = false;
                else if (bar.value() == bar.minimum())
                    *up = true;
            },
            [&bar, up] {
                form_host::testing::click_scroll_bar(bar, *up ? QStyle::SC_ScrollBarAddLine
                                                              : QStyle::SC_ScrollBarSubLine);
            }};
}

// The clicks its facts name, each bound scroll bar's arrows and each bound timer's tick.
std::vector<TimedStep> table_steps(StartedForm& form, const ProgramFacts& facts)
{
    std::vector<TimedStep> steps;
    for (const form_host::testing::TimedClick& timed : facts.timed_clicks)
        steps.push_back(
            {std::string(timed.button) + (timed.condition.empty() ? "" : " ") + std::string(timed.condition),
             [&form, vary = timed.vary](int sample) {
                 if (vary != nullptr)
                     vary(form.host(), sample);
             },
             [&form, button = timed.button] { click(form.widget(button)); }});
    const form_host::Program& program = facts.program;
    for (const form_host::ControlRow& row : program.form.controls) {
        const bool bar = row.kind == Kind::HScrollBar || row.kind == Kind::VScrollBar;
        if (bar && binding_for(program, row.name, Event::Change) != nullptr)
            steps.push_back(arrow_step(form, row.name));
        if (row.kind == Kind::Timer && binding_for(program, row.name, Event::Timer) != nullptr)
            steps.push_back({std::string(row.name) + " tick", [](int) {},
                             [&form, name = row.name] { form.services().deliver_tick(name); }});
    }
    return steps;
}

// A key typed at the end of each text box, taken back after each sample.
std::vector<TimedStep> key_steps(StartedForm& form, const form_host::Program& program)
{
    std::vector<TimedStep> steps;
    for (const form_host::ControlRow& row : program.form.controls)
        if (row.kind == Kind::TextBox)
            steps.push_back(
                {std::string(row.name) + " key", [](int) {},
                 [&field = form.widget<QLineEdit>(row.name)] { QTest::keyClick(&field, Qt::Key_W); },
                 [&field = form.widget<QLineEdit>(row.name)] {
                     QTest::keyClick(&field, Qt::Key_Backspace);
                 }});
    return steps;
}

void time_all(StartedForm& form, const std::vector<TimedStep>& steps, const Timed& what, int samples,
              std::vector<Timed>& results)
{
    for (const TimedStep& step : steps) {
        const std::size_t boxes = form.services().boxes().size();
        Timings timings = time_step(form.window(), step, samples);
        Timed timed = what;
        timed.event = step.name;
        timed.us = std::move(timings.us);
        timed.painted = timings.painted;
        timed.against_floor = timings.longest_painted_text >= long_text;
        if (form.services().boxes().size() > boxes && !step.opens_box)
            timed.trouble = "opened a message box: " + form.services().boxes()[boxes].text.toStdString();
        results.push_back(std::move(timed));
    }
}

// A form loaded beyond its running state, as a user may load it.
struct Load
{
    std::string name;
    bool (*bring)(StartedForm&); // false: the load does not apply to the form
    bool keys = false;           // a key typed in each text box is timed too
};

bool print_lines(StartedForm& form)
{
    for (int line = 0; line < 100000; ++line)
        form.host().print("Med");
    return true;
}

// The toolkit's own line edit holding a million characters. Each of its paints shapes the whole text
// again, to find the line's height, and draws every glyph, so no event that repaints such a field can
// take less than its repaint; a key typed in it lays the text out once more before that paint. Its
// samples are few: each takes long.
std::vector<Timed> line_edit_floors(int samples)
{
    QLineEdit field;
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setGeometry(0, 0, 241, 89); // textstyler's
    form_host::testing::paste(field, QString(long_text, u'w'));
    field.show();
    if (!QTest::qWaitForWindowExposed(&field))
        throw std::runtime_error("the floor's line edit was never shown");
    const TimedStep steps[] = {{.name = "QLineEdit repaint", .act = [&field] { field.repaint(); }},
                               {.name = "QLineEdit key",
                                .act = [&field] { QTest::keyClick(&field, Qt::Key_W); },
                                .restore = [&field] { QTest::keyClick(&field, Qt::Key_Backspace); }}};
    std::vector<Timed> floors;
    for (const TimedStep& step : steps) {
        Timings timings = time_step(field, step, std::min(samples, 20));
        floors.push_back({.program = "floor",
                          .event = step.name,
                          .load = "1,000,000 characters",
                          .us = std::move(timings.us),
                          .painted = timings.painted});
    }
    return floors;
}

const Load loads[] = {{"1,000,000 characters in each text field", fill_text_fields, true},
                      {"100,000 printed lines", print_lines}};

} // namespace

void latency_figure(const Options& options)
{
    std::vector<Timed> results;
    for (const ProgramFacts* facts : chosen_programs(options.only)) {
        const std::string name(facts->program.name);
        try {
            if (const auto& grown = facts->growing_list)
                for (const int size : {5, options.big_list}) {
                    StartedForm form(facts->program, {}, form_host::testing::Ticks::Delivered);
                    grow_list(form, grown->list, size);
                    time_all(form, list_steps(form, facts->program, *grown),
                             {.program = name, .list = std::to_string(size)}, options.samples, results);
                }
            StartedForm form(facts->program, advancing_clock(), form_host::testing::Ticks::Delivered);
            bring_running_state(form, *facts);
            time_all(form, table_steps(form, *facts), {.program = name}, options.samples, results);
            // Loaded, every step again, the list's at its starting length.
            for (const Load& load : loads) {
                StartedForm loaded(facts->program, advancing_clock(), form_host::testing::Ticks::Delivered);
                bring_running_state(loaded, *facts);
                if (!load.bring(loaded))
                    continue;
                settle();
                std::vector<TimedStep> steps = table_steps(loaded, *facts);
                if (const auto& grown = facts->growing_list)
                    for (TimedStep& step : list_steps(loaded, facts->program, *grown))
                        steps.push_back(std::move(step));
                time_all(loaded, steps, {.program = name, .load = load.name}, options.samples, results);
                // Few samples: each repaints a long line.
                if (load.keys)
                    time_all(loaded, key_steps(loaded, facts->program), {.program = name, .load = load.name},
                             std::min(options.samples, 20), results);
            }
        } catch (const std::exception& error) {
            results.push_back({.program = name, .event = "(all)", .trouble = error.what()});
        }
    }

    const std::vector<Timed> floors = line_edit_floors(options.samples);
    const double floor_p99 = percentile(floors.front().us, 99) / 1000; // the repaint's
    results.insert(results.end(), floors.begin(), floors.end());
    Table table("Latency: from the event's delivery to the end of its repaint, " +
                    std::to_string(options.samples) + " samples each (in-process driver)",
                {"program", "event", "list", "with", "median ms", "p99 ms", "max ms", "repainted"});
    for (const Timed& t : results) {
        const double max = t.us.empty() ? NAN : *std::max_element(t.us.begin(), t.us.end());
        table.add({t.program, t.event, t.list, t.load, fixed(median(t.us) / 1000, 3),
                   fixed(percentile(t.us, 99) / 1000, 3), fixed(max / 1000, 3),
                   std::to_string(t.painted) + "/" + std::to_string(t.us.size())});
    }
    table.print();
    std::cout << "floor   the toolkit's line edit repaints 1,000,000 characters in " << fixed(floor_p99, 3)
              << " ms at p99: no event that repaints a field holding them can be faster\n"
              << "floor   the toolkit's line edit takes a key with 1,000,000 characters in "
              << fixed(percentile(floors.back().us, 99) / 1000, 3) << " ms at p99\n";
    for (const Timed& t : results) {
        if (t.program == "floor")
            continue;
        const std::string who = t.program + " " + t.event +
                                (t.list.empty() ? "" : " on " + t.list + " items") +
                                (t.load.empty() ? "" : " with " + t.load);
        const double p99 = percentile(t.us, 99) / 1000;
        if (t.against_floor && t.trouble.empty())
            target_line(p99 <= floor_p99,
                        "latency p99 <= the floor's line edit repaint (" + fixed(floor_p99, 3) + " ms)", who,
                        fixed(p99, 3) + " ms");
        else if (!t.trouble.empty())
            target_line(false, "latency p99 <= 4 ms", who, t.trouble);
        else
            target_line(p99 <= 4, "latency p99 <= 4 ms", who, fixed(p99, 3) + " ms");
        // A long list's operations cost what a short one's do.
        if (t.trouble.empty() && t.list == std::to_string(options.big_list))
            target_line(p99 <= 2, "list p99 <= 2 ms at " + t.list + " items", t.program + " " + t.event,
                        fixed(p99, 3) + " ms");
    }
}

} // namespace benchmarks
