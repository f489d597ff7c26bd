// From a user event's delivery to the end of the repaint it causes, for the programs' bound handlers.
#include "driven_form.h"
#include "faculty.h"
#include "figures.h"
#include "form_host/testing/testing.h"
#include "report.h"
#include "states.h"

#include <QComboBox>
#include <QDateTime>
#include <QRadioButton>
#include <QScrollBar>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchmarks {
namespace {

using Clock = std::chrono::steady_clock;
using form_host::Event;
using form_host::Kind;

// One timed event: what is set up before each sample, the event itself, and what puts the form back.
struct Probe
{
    std::string event;
    std::function<void(int sample)> prepare = [](int) {};
    std::function<void()> act;
    std::function<void()> restore = [] {};
};

struct Timed
{
    std::string program;
    std::string event;
    std::string list; // the list's size where the program has one
    std::vector<double> us;
    int painted = 0; // samples whose event was followed by a paint
    std::string trouble;
};

Timed time_probe(DrivenForm& form, const Probe& probe, int samples)
{
    Timed timed;
    timed.event = probe.event;
    for (int sample = 0; sample < samples; ++sample) {
        probe.prepare(sample);
        form.settle();
        const int paints = form.paints();
        const Clock::time_point start = Clock::now();
        probe.act();
        form.settle();
        timed.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        timed.painted += form.paints() > paints ? 1 : 0;
        probe.restore();
        form.settle();
    }
    if (!form.boxes().isEmpty())
        timed.trouble = "opened a message box: " + form.boxes().front().toStdString();
    return timed;
}

// A clock one second later at each reading, so that every tick and every Show changes a clock's text.
form_host::testing::Clock advancing_clock()
{
    auto seconds = std::make_shared<qint64>(0);
    return [seconds] { return QDateTime(QDate(2024, 1, 1), QTime(12, 0)).addSecs((*seconds)++); };
}

// The faculty lists: Add, Remove and Print To Form, the list's size kept.
std::vector<Probe> faculty_probes(DrivenForm& form, std::string_view list_name)
{
    auto& list = form.host().get<form_host::ListControl>(list_name);
    QWidget& list_widget = form.widget(list_name);
    return {
        {"Add", [](int) {}, [&form] { form.click("CmdAdd"); }, [&list_widget] { remove_last(list_widget); }},
        {"Remove (item 0)", [&list_widget](int) { select_first(list_widget); },
         [&form] { form.click("CmdRemove"); }, [&list] { list.add_item("Eng"); }},
        {"Print To Form", [](int) {}, [&form] { form.click("CmdPrintF"); }},
    };
}

// Clicks timed besides the faculty lists' and the scroll bars', with what a user changes between them.
struct TimedClick
{
    std::string_view program;
    std::string_view button;
    void (*vary)(DrivenForm&, int sample);
};

void vary_style(DrivenForm& form, int sample)
{
    form.widget<QComboBox>("CmbSize").setCurrentIndex(sample % 7);
    const char* options[] = {"OptLeft", "OptCenter", "OptRight"};
    form.widget<QRadioButton>(options[sample % 3]).setChecked(true);
}

const TimedClick timed_clicks[] = {
    {"textstyler", "CmdRun", vary_style},
    {"clockbuttons", "CmdShowG1", nullptr},
    {"clockbuttons", "CmdShowG2", nullptr},
};

// Each bound scroll bar's arrows, one click a sample, turning back at either end.
Probe arrow_probe(DrivenForm& form, std::string_view name)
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

std::vector<Probe> table_probes(DrivenForm& form, const BuiltProgram& built)
{
    std::vector<Probe> probes;
    for (const TimedClick& click : timed_clicks)
        if (click.program == built.name) {
            auto vary = click.vary;
            probes.push_back({std::string(click.button),
                              [&form, vary](int sample) {
                                  if (vary != nullptr)
                                      vary(form, sample);
                              },
                              [&form, button = click.button] { form.click(button); }});
        }
    for (const form_host::ControlRow& row : built.program.form.controls) {
        const bool bar = row.kind == Kind::HScrollBar || row.kind == Kind::VScrollBar;
        if (bar && is_bound(built.program, row.name, Event::Change))
            probes.push_back(arrow_probe(form, row.name));
        if (row.kind == Kind::Timer && is_bound(built.program, row.name, Event::Timer))
            probes.push_back({std::string(row.name) + " tick", [](int) {},
                              [&form, name = row.name] { form.services().deliver_tick(name); }});
    }
    return probes;
}

void time_all(DrivenForm& form, const std::vector<Probe>& probes, const std::string& program,
              const std::string& list, int samples, std::vector<Timed>& results)
{
    for (const Probe& probe : probes) {
        Timed timed = time_probe(form, probe, samples);
        timed.program = program;
        timed.list = list;
        results.push_back(std::move(timed));
    }
}

} // namespace

void latency_figure(const Options& options)
{
    std::vector<Timed> results;
    for (const BuiltProgram& built : chosen_programs(options)) {
        const std::string name(built.name);
        try {
            for (const FacultyForm& faculty : faculty_forms) {
                if (faculty.program != built.name)
                    continue;
                for (const int size : {5, options.big_list}) {
                    DrivenForm form(built.program, form_host::testing::Ticks::Delivered);
                    grow_list(form, faculty.list, size);
                    time_all(form, faculty_probes(form, faculty.list), name, std::to_string(size),
                             options.samples, results);
                }
            }
            DrivenForm form(built.program, form_host::testing::Ticks::Delivered, advancing_clock());
            bring_running_state(form, built.name);
            time_all(form, table_probes(form, built), name, "", options.samples, results);
        } catch (const std::exception& error) {
            results.push_back({name, "(all)", "", {}, 0, error.what()});
        }
    }

    Table table("Latency: from the event's delivery to the end of its repaint, " +
                    std::to_string(options.samples) + " samples each (in-process driver)",
                {"program", "event", "list", "median ms", "p99 ms", "max ms", "repainted"});
    for (const Timed& t : results) {
        const double max = t.us.empty() ? NAN : *std::max_element(t.us.begin(), t.us.end());
        table.add({t.program, t.event, t.list, fixed(median(t.us) / 1000, 3),
                   fixed(percentile(t.us, 99) / 1000, 3), fixed(max / 1000, 3),
                   std::to_string(t.painted) + "/" + std::to_string(t.us.size())});
    }
    table.print();
    for (const Timed& t : results) {
        const std::string who =
            t.program + " " + t.event + (t.list.empty() ? "" : " on " + t.list + " items");
        const double p99 = percentile(t.us, 99) / 1000;
        if (!t.trouble.empty())
            target_line(false, "latency p99 <= 4 ms", who, t.trouble);
        else
            target_line(p99 <= 4, "latency p99 <= 4 ms", who, fixed(p99, 3) + " ms");
    }
}

} // namespace benchmarks
