#include "lists.h"

#include "driven_form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <string>

namespace benchmarks {
namespace {

// Untimed steps around the timed ones, through the widget: a user's click on an item would open the
// quiz's box, and the list control's 16-bit indices do not reach the end of a long list. Both go
// through the item view and its model, whichever view the list box is built on.
void select_first(QWidget& list)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        view->setCurrentIndex(view->model()->index(0, 0));
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->setCurrentIndex(0);
}

void remove_last(QWidget& list)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        view->model()->removeRows(view->model()->rowCount() - 1, 1);
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->removeItem(combo->count() - 1);
}

} // namespace

void grow_list(DrivenForm& form, std::string_view list, int size)
{
    auto& control = form.host().get<form_host::ListControl>(list);
    while (control.list_count() < size)
        control.add_item("Com");
    form.settle();
}

std::vector<TimedStep> list_steps(DrivenForm& form, const form_host::testing::GrowingList& grown)
{
    auto& list = form.host().get<form_host::ListControl>(grown.list);
    QWidget& list_widget = form.widget(grown.list);
    return {
        {.name = std::string(grown.add),
         .act = [&form, button = grown.add] { form.click(button); },
         .restore = [&list_widget] { remove_last(list_widget); }},
        {.name = std::string(grown.remove) + " at index 0",
         .prepare = [&list_widget](int) { select_first(list_widget); },
         .act = [&form, button = grown.remove] { form.click(button); },
         .restore = [&list] { list.add_item("Eng"); }},
        {.name = std::string(grown.print), .act = [&form, button = grown.print] { form.click(button); }},
    };
}

} // namespace benchmarks
