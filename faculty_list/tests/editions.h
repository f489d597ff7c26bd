// SPDX-License-Identifier: MIT
#pragma once

#include "faculty_list/facultycombo.h"
#include "faculty_list/facultyquiz.h"
#include "form_host/testing/testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QTest>

// The two editions of the faculty list, whose handlers are one code over a list box and a combo
// box, and how a user selects an item in each.
namespace faculty_testing {

using form_host::testing::StartedForm;

struct Edition
{
    const form_host::Program& program;
    const char* list;     // the list control
    const char* focus;    // the first control in tab order, which has the focus at start
    const char* known_as; // the list control as the user knows it, and error boxes name it
};

inline const Edition quiz_edition{facultyquiz::program, "LstFaculty", "CmdAdd", "Faculties list"};
inline const Edition combo_edition{facultycombo::program, "CmbFaculty", "CmbFaculty", "Faculties combo box"};
inline const Edition editions[] = {quiz_edition, combo_edition};

inline const QStringList faculties{"Eng", "Med", "Pha", "Edu", "Sci"};

// A click on the list box's item.
inline void click_item(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(row)).center());
}

// As a user picks: opens the drop-down list and clicks the item.
inline void pick(QComboBox& combo, int row)
{
    combo.showPopup();
    QAbstractItemView& view = *combo.view();
    QVERIFY(QTest::qWaitForWindowExposed(view.window()));
    const QRect item = view.visualRect(view.model()->index(row, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QVERIFY(!view.isVisible());
}

// Selects the item as a user does in either edition; the quiz's answer is read and closed.
inline void select_item(StartedForm& form, const Edition& edition, int row)
{
    QWidget& widget = form.widget(edition.list);
    if (auto* list_box = qobject_cast<QListWidget*>(&widget))
        form_host::testing::answering_boxes([&] { click_item(*list_box, row); });
    else
        pick(*qobject_cast<QComboBox*>(&widget), row);
}

// The items as the list's widget shows them.
inline QStringList shown_items(StartedForm& form, const Edition& edition)
{
    QWidget& widget = form.widget(edition.list);
    if (const auto* list_box = qobject_cast<QListWidget*>(&widget))
        return form_host::testing::items_of(*list_box);
    return form_host::testing::items_of(*qobject_cast<QComboBox*>(&widget));
}

// The index of the edition's selected item, as its handlers read it.
inline int selected(StartedForm& form, const Edition& edition)
{
    return form.host().get<form_host::ListControl>(edition.list).list_index();
}

// A data column "edition" with a row for each, named after its program.
inline void edition_rows()
{
    QTest::addColumn<const Edition*>("edition");
    for (const Edition& edition : editions)
        QTest::newRow(edition.program.name.data()) << &edition;
}

} // namespace faculty_testing
