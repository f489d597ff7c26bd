/*
 * Prepares a list between timed events. The two small steps act on the widget and do nothing when
 * it is neither an item view nor a combo box.
 */
#include "faculty.h"

#include "driven_form.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace benchmarks {

// Through the item view and its model, whichever view the list box is built on.
void select_first(QWidget& list)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        view->setCurrentIndex(view->model()->index(0, 0));
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->setCurrentIndex(0);
}

void remove_last(QWidget& list)
{
    // Rows count from 0: of 5 rows, row 4 goes.
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        view->model()->removeRows(view->model()->rowCount() - 1, 1);
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->removeItem(combo->count() - 1);
}

void grow_list(DrivenForm& form, std::string_view list, int size)
{
    auto& control = form.host().get<form_host::ListControl>(list);
    // Only adds: 3 items grown to 5 gain two, and a longer list stays as it is.
    while (control.list_count() < size)
        control.add_item("Com");
    form.settle();
}

} // namespace benchmarks
