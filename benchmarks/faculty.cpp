#include "faculty.h"

#include "driven_form.h"

#include <QComboBox>
#include <QListWidget>

namespace benchmarks {

void select_first(QWidget& list)
{
    if (auto* box = qobject_cast<QListWidget*>(&list))
        box->setCurrentRow(0);
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->setCurrentIndex(0);
}

void remove_last(QWidget& list)
{
    if (auto* box = qobject_cast<QListWidget*>(&list))
        delete box->takeItem(box->count() - 1);
    else if (auto* combo = qobject_cast<QComboBox*>(&list))
        combo->removeItem(combo->count() - 1);
}

void grow_list(DrivenForm& form, std::string_view list, int size)
{
    auto& control = form.host().get<form_host::ListControl>(list);
    while (control.list_count() < size)
        control.add_item("Com");
    form.settle();
}

} // namespace benchmarks
