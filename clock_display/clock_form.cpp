// SPDX-License-Identifier: MIT
#include "clock_form.h"

namespace clock_display {

using namespace form_host;

// Builds the form table that both clock programs start from. The caller's rows stay in front and
// the shared rows are appended behind them, each frame before the controls it holds. Stored order
// is not tab order: the tab numbers run from 0 on LblG1 to 10 on ChkDate, whatever the row's
// position. Places inside a frame are measured from that frame, so ChkDate's 120, 600 falls within
// Frame2's 1215 by 1095.
FormTable clock_form(std::vector<ControlRow> first_rows)
{
    // The rows arrive by value, so they can be moved instead of copied; first_rows is not read
    // again.
    std::vector<ControlRow> controls = std::move(first_rows);
    // clang-format off
    controls.insert(controls.end(), {
        {"CmdShowG2", Kind::CommandButton, on_form,       {2760, 2520, 1215,  375}, Tab{5},  {.caption = "Show G2"}},
        {"CmdShowG1", Kind::CommandButton, on_form,       { 720, 2520, 1215,  375}, Tab{4},  {.caption = "Show G1"}},
        {"Frame2",    Kind::Frame,         on_form,       {2760, 1080, 1215, 1095}, Tab{3},  {.caption = "G2"}},
        {"ChkDate",   Kind::CheckBox,      In{"Frame2"},  { 120,  600,  855,  255}, Tab{10}, {.caption = "Date"}},
        {"ChkTime",   Kind::CheckBox,      In{"Frame2"},  { 120,  360,  975,  255}, Tab{9},  {.caption = "Time"}},
        {"Frame1",    Kind::Frame,         on_form,       { 720, 1080, 1215, 1095}, Tab{2},  {.caption = "G1"}},
        {"OptBoth",   Kind::OptionButton,  In{"Frame1"},  { 120,  720,  975,  255}, Tab{8},  {.caption = "Both"}},
        {"OptDate",   Kind::OptionButton,  In{"Frame1"},  { 120,  480,  975,  255}, Tab{7},  {.caption = "Date"}},
        {"OptTime",   Kind::OptionButton,  In{"Frame1"},  { 120,  240,  855,  255}, Tab{6},  {.caption = "Time"}},
        {"LblG2",     Kind::Label,         on_form,       {2880,  360, 1095,  495}, Tab{1},  {.accessible_name = "G2"}},
        {"LblG1",     Kind::Label,         on_form,       { 840,  360, 1095,  495}, Tab{0},  {.accessible_name = "G1"}},
    });
    return {.name = "Form1", .caption = "Time/Date Display", .client = {60, 450, 4680, 3090},
            .start_up = StartUp::SystemDefault, .controls = std::move(controls)};
    // clang-format on
}

} // namespace clock_display
