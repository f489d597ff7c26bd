// SPDX-License-Identifier: MIT
#include "bouncing_circle/bouncingcircle.h"
#include "form_host/testing/soak.h"
#include "form_host/testing/testing.h"

#include <QScrollBar>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

// Runs the program at full speed through an hour's worth of delivered ticks, then checks the
// growth of the heap and the circle's final place.
class BouncingCircleSoakTest : public QObject
{
    Q_OBJECT

private slots:
    // At full speed the circle crosses the form about 420 times.
    void an_hour_of_ticks_keeps_the_heap_flat_and_the_circle_in_the_form()
    {
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        form.widget<QScrollBar>("HsbSpeed").setValue(100);

        // At the timer's interval of 100 ms, 36000 ticks make 3600 seconds.
        const Soak run = soak(form.services(), {"TmrMove"}, 36000);

        QVERIFY2(heap_kept_within_bound("bouncingcircle", run), "the heap grew past its bound");
        const Shape& circle = form.host().get<Shape>("ShpCirc");
        // A step is taken only when it ends between 0 and the bound, so both checks hold after
        // whichever tick came last.
        QVERIFY(circle.left() >= 0);
        QVERIFY(circle.left() + circle.width() <= form.host().width());
    }
};

QTEST_MAIN(BouncingCircleSoakTest)
#include "soak_test.moc"
