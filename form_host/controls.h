// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <string>
#include <string_view>

// The operations handlers call on controls. Each failing operation throws RunTimeError
// before it changes anything.
namespace form_host {

class Control
{
public:
    virtual ~Control() = default;
    virtual std::string_view name() const = 0;

protected:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
};

// No handler reads or sets a command button or a frame; they are looked up by kind all the same.
class CommandButton : public Control
{
public:
    static constexpr std::string_view kind_name = "command button";
};

class Frame : public Control
{
public:
    static constexpr std::string_view kind_name = "frame";
};

class Label : public Control
{
public:
    static constexpr std::string_view kind_name = "label";
    virtual std::string caption() const = 0;
    virtual void set_caption(std::string_view text) = 0; // an AutoSize label resizes
};

class TextBox : public Control
{
public:
    static constexpr std::string_view kind_name = "text box";
    virtual std::string text() const = 0;
    virtual float font_size() const = 0;
    virtual void set_font_size(float points) = 0;
    virtual AlignmentCode alignment() const = 0;
    virtual void set_alignment(AlignmentCode code) = 0;
};

// What list boxes and combo boxes share: one interface serves both.
class ListControl : public Control
{
public:
    static constexpr std::string_view kind_name = "list box or combo box";
    virtual void add_item(std::string_view text) = 0; // appended last
    virtual void remove_item(ListIndex index) = 0;
    virtual void clear() = 0;
    virtual std::string list(ListIndex index) const = 0;
    virtual ListIndex list_index() const = 0;
    virtual int list_count() const = 0;
};

class ListBox : public ListControl
{
public:
    static constexpr std::string_view kind_name = "list box";
};

class ComboBox : public ListControl
{
public:
    static constexpr std::string_view kind_name = "combo box";
    virtual std::string text() const = 0;
};

class OptionButton : public Control
{
public:
    static constexpr std::string_view kind_name = "option button";
    virtual Truth value() const = 0;
    virtual void set_value(Truth value) = 0; // true clears the others of its container
};

class CheckBox : public Control
{
public:
    static constexpr std::string_view kind_name = "check box";
    virtual CheckValue value() const = 0;
    virtual void set_value(CheckValue value) = 0;
};

class ScrollBar : public Control
{
public:
    static constexpr std::string_view kind_name = "scroll bar";
    virtual Int16 value() const = 0;
    // Raises Change when it differs; set by a handler, the Change runs once that handler has ended.
    virtual void set_value(Int16 value) = 0;
};

class Timer : public Control
{
public:
    static constexpr std::string_view kind_name = "timer";
    virtual Truth enabled() const = 0;
    virtual void set_enabled(Truth enabled) = 0;
    virtual int interval_ms() const = 0;
};

// Places and sizes read back exactly as last set.
class Shape : public Control
{
public:
    static constexpr std::string_view kind_name = "shape";
    virtual Twips left() const = 0;
    virtual void set_left(Twips left) = 0;
    virtual Twips width() const = 0;
    virtual void set_width(Twips width) = 0;
    virtual Twips height() const = 0;
    virtual void set_height(Twips height) = 0;
};

} // namespace form_host
