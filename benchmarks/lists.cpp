// SPDX-License-Identifier: MIT
#include "lists.h"

#include "form_host/testing/testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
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

// A user's click on the first item, which is in view: the list is never scrolled.
void click_first(QWidget& list)
{
    auto& view = *qobject_cast<QAbstractItemView*>(&list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(0, 0)).center());
}

void remove_last(QWidget& list)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        view->model()->removeRows(view->model()->rowCount() - 1, 1);
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->removeItem(combo->count() - 1);
}

} // namespace

void grow_list(StartedForm& form, std::string_view list, int size)
{
    auto& control = form.host().get<form_host::ListControl>(list);
    while (control.list_count() < size)
        control.add_item("Com");
    settle();
}

std::vector<TimedStep> list_steps(StartedForm& form, const form_host::Program& program,
                                  const form_host::testing::GrowingList& grown)
{
    auto& list = form.host().get<form_host::ListControl>(grown.list);
    QWidget& list_widget = form.widget(grown.list);
    std::vector<TimedStep> steps{
        {.name = std::string(grown.add),
         .act = [&form, button = grown.add] { click(form.widget(button)); },
         .restore = [&list_widget] { remove_last(list_widget); }},
        {.name = std::string(grown.remove) + " at index 0",
         .prepare = [&list_widget](int) { select_first(list_widget); },
         .act = [&form, button = grown.remove] { click(form.widget(button)); },
         .restore = [&list] { list.add_item("Eng"); }},
        {.name = std::string(grown.print),
         .act = [&form, button = grown.print] { click(form.widget(button)); }},
        {.name = std::string(grown.show) + " of index 0",
         .prepare = [&list_widget](int) { select_first(list_widget); },
         .act = [&form, button = grown.show] { click(form.widget(button)); },
         .opens_box = true},
    };
    if (form_host::binding_for(program, grown.list, form_host::Event::Click) != nullptr)
        steps.push_back({.name = std::string(grown.list) + " click on index 0",
                         .act = [&list_widget] { click_first(list_widget); },
                         .opens_box = true});
    return steps;
}

} // namespace benchmarks
