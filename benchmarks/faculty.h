#pragma once

#include <string_view>

class QWidget;

// The two faculty lists, as the latency and scale figures drive them.
namespace benchmarks {

class DrivenForm;

struct FacultyForm
{
    std::string_view program;
    std::string_view list; // the name of its list control
};
inline constexpr FacultyForm faculty_forms[] = {{"facultyquiz", "LstFaculty"},
                                                {"facultycombo", "CmbFaculty"}};

// Untimed steps around the timed events, through the widget: a user's click on an item would open
// the quiz's box, and the list control's 16-bit indices do not reach the end of a long list.
void select_first(QWidget& list);
void remove_last(QWidget& list);
void grow_list(DrivenForm& form, std::string_view list, int size);

} // namespace benchmarks
