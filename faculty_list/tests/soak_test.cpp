// SPDX-License-Identifier: MIT
#include "faculty_list/facultyquiz.h"
#include "form_host/testing/soak.h"
#include "form_host/testing/testing.h"

#include <QAbstractButton>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

void print_to_form(QAbstractButton& button, int times)
{
    for (int i = 0; i < times; ++i) {
        button.click();
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

} // namespace

class FacultySoakTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the lines that fit the tallest window can ever be seen; the rest leave nothing behind.
    // On the users' services: a test's would record every line.
    void printing_past_the_window_keeps_the_heap_flat()
    {
        Host quiz(facultyquiz::program);
        quiz.start();
        auto& print = *qobject_cast<QAbstractButton*>(control_widget(quiz, "CmdPrintF"));
        print_to_form(print, 10000);
        const std::size_t at_10000 = heap_in_use();
        print_to_form(print, 90000);
        const Soak run{.ticks = 100000,
                       .counted = "prints (at start: after 10000)",
                       .heap_before = at_10000,
                       .heap_after = heap_in_use()};

        QVERIFY2(heap_kept_within_bound("facultyquiz", run), "the printed lines grew the heap");
    }
};

QTEST_MAIN(FacultySoakTest)
#include "soak_test.moc"
