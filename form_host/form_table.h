// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A program as plain data: its form line, its control rows in stored order, and its bindings.
namespace form_host {

enum class Kind {
    CommandButton,
    Label,
    TextBox,
    ListBox,
    ComboBox,
    Frame,
    OptionButton,
    CheckBox,
    HScrollBar,
    VScrollBar,
    Timer,
    Shape,
};

struct Place
{
    TableTwips left = 0;
    TableTwips top = 0;
    TableTwips width = 0;
    TableTwips height = 0;
};
inline constexpr Place no_place{}; // timers are never drawn

struct Tab
{
    int position;
};
inline constexpr std::optional<Tab> no_tab{};

// The container of a control: the form, or a frame of the same form.
struct In
{
    std::string_view frame;
};
inline constexpr In on_form{};

inline constexpr int arabic_charset = 178;

struct Font
{
    std::string_view face{};
    double points = 0;
    bool bold = false;
    int charset = 0; // 0 Western, arabic_charset: the script a stand-in for a missing face covers
};

// Only what differs from the kind's defaults; the host fills in the rest.
struct Props
{
    std::optional<std::string_view> caption{};
    std::optional<std::string_view> text{};
    std::vector<std::string_view> items{};
    std::optional<AlignmentCode> alignment{};
    std::optional<Int16> border_style{}; // label: 0 none, 1 single line; shape: 0 no outline
    std::optional<bool> auto_size{};
    std::optional<bool> cancel{}; // Esc presses the button
    std::optional<Font> font{};
    std::optional<Int16> value{}; // option button: -1/0; check box: 0/1/2; scroll bar: Min to Max
    std::optional<Int16> min{};
    std::optional<Int16> max{};
    std::optional<Int16> small_change{};
    std::optional<Int16> large_change{};
    std::optional<bool> enabled{};
    std::optional<int> interval_ms{};
    std::optional<Int16> shape{}; // 0 rectangle, 3 circle
    std::optional<Colour> back_color{};
    std::optional<Int16> back_style{}; // 1: filled with back_color
    // What assistive technologies call a control that shows no caption of its own.
    std::optional<std::string_view> accessible_name{};
};

struct ControlRow
{
    std::string_view name{};
    Kind kind{};
    In in{};
    Place place{};
    std::optional<Tab> tab{};
    Props props{};
};

enum class StartUp { CentreScreen = 2, SystemDefault = 3 };
enum class FormBorder { Sizable, FixedSingle };

struct FormTable
{
    std::string_view name{};
    std::string_view caption{};
    Place client{}; // the stored left and top are not used by either start-up position
    StartUp start_up = StartUp::SystemDefault;
    FormBorder border = FormBorder::Sizable;
    bool min_button = true;
    bool max_button = true;
    std::vector<ControlRow> controls{};
};

class Form;
using Handler = void (*)(Form&);

enum class Event { Load, Click, Change, Timer };

struct Binding
{
    std::string_view control{}; // a control's name, or the form's for Load
    Event event{};
    Handler handler{};
};

struct Program
{
    std::string_view name; // the title of its message boxes
    const FormTable& form;
    std::span<const Binding> bindings;
};

// The binding of the control's event (the form's name for Load); nullptr when there is none.
const Binding* binding_for(const Program& program, std::string_view control, Event event);

} // namespace form_host
