// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "values.h"

#include <any>
#include <string>
#include <string_view>

// What a handler receives: its form's controls by name, its form-level variables, and the
// services of the toolkit.
namespace form_host {

enum class ClockText { Time, Date, DateAndTime };

class Form
{
public:
    virtual ~Form() = default;

    // The control of that name and kind; throws RunTimeError naming the form, the control and the kind.
    template <class C> C& get(std::string_view name)
    {
        Control* control = find(name);
        if (auto* typed = dynamic_cast<C*>(control))
            return *typed;
        fail_lookup(name, C::kind_name, control != nullptr);
    }

    // The program's form-level variables, value-initialised on first use and kept as long as the form.
    template <class V> V& vars()
    {
        if (!m_vars.has_value())
            m_vars.emplace<V>();
        return std::any_cast<V&>(m_vars);
    }

    virtual std::string_view name() const = 0;
    virtual Twips width() const = 0; // outer width, frame included

    // Modal, one OK button, no icon, titled with the program's name.
    virtual void message_box(std::string_view prompt) = 0;
    // One line at the form's print position, which then moves one line down.
    virtual void print(std::string_view line) = 0;
    // A fresh reading of the clock in the user's regional format; times with seconds.
    virtual const std::string& clock_text(ClockText which) = 0; // valid until the next of its kind
    virtual std::string real_to_text(double value) const = 0;   // with the user's decimal separator
    virtual float text_to_real(std::string_view text) const = 0;
    // Ends the program at once: the handler goes no further and no other handler runs.
    [[noreturn]] virtual void end() = 0;

protected:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual Control* find(std::string_view name) = 0; // nullptr when there is none

private:
    [[noreturn]] void fail_lookup(std::string_view control, std::string_view kind, bool exists) const;

    std::any m_vars;
};

} // namespace form_host
