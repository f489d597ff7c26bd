// SPDX-License-Identifier: MIT
#include "form_host/testing/kit.h"
#include "shape_sizing/shapesizer.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <cmath>

using form_host::to_pixels;
using form_host::testing::caption;
using form_host::testing::click_scroll_bar;
using form_host::testing::StartedForm;

namespace {

// Drives the shapesizer form through real clicks and key presses on its bars, then compares three
// things: the sizes the form holds in twips, the captions of the two labels and the rectangle's
// geometry in pixels. The helpers read these from a StartedForm, and each test starts one of its
// own, so no state passes between tests or data rows. Start, single steps, the return to 0 and the
// far end are each covered.
QSizeF shape_size(StartedForm& form)
{
    const auto& shape = form.host().get<form_host::Shape>("ShpRect");
    return {shape.width(), shape.height()};
}

QStringList captions(StartedForm& form)
{
    return {caption(form, "LblWidth"), caption(form, "LblHeight")};
}

// The rectangle stands where it was stored, at its size in whole pixels.
void verify_drawn(StartedForm& form)
{
    const QSizeF twips = shape_size(form);
    const QSize pixels(to_pixels(twips.width()), to_pixels(twips.height()));
    // The stored corner is 840 by 240 twips, which at 15 twips to the pixel is 56 by 16. A failed
    // QCOMPARE returns from this helper alone: the test is marked as failed, but its caller runs
    // on.
    QCOMPARE(form.widget("ShpRect").geometry(), QRect(QPoint(56, 16), pixels));
}

} // namespace

class ShapeSizerTest : public QObject
{
    Q_OBJECT

private slots:
    void starts_as_stored_and_out_of_line_with_the_bars()
    {
        StartedForm form(shapesizer::program);
        QCOMPARE(shape_size(form), QSizeF(1995, 1995));
        verify_drawn(form);
        // The bars stand at 0 beside a rectangle of 1995, because the handlers run on a change and
        // starting the form is none.
        QCOMPARE(form.widget<QScrollBar>("HsbWidth").value(), 0);
        QCOMPARE(form.widget<QScrollBar>("VsbHeight").value(), 0);
        QCOMPARE(captions(form), (QStringList{"", ""}));
        // VsbHeight has tab position 0, so it gets the focus first.
        QCOMPARE(QApplication::focusWidget(), &form.widget("VsbHeight"));
    }

    // Qt Test pairs this with the test of the same name without _data and runs that once for each
    // row. The dimension that was not touched is expected to keep 1995 and its empty label.
    void each_bar_sets_only_its_own_dimension_and_label_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStyle::SubControl>("part");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QStringList>("shown");
        const auto arrow = QStyle::SC_ScrollBarAddLine;
        const auto trough = QStyle::SC_ScrollBarAddPage;
        QTest::newRow("width, arrow")
            << "HsbWidth" << arrow << 1 << QSizeF(10, 1995) << QStringList{"10", ""};
        QTest::newRow("width, trough")
            << "HsbWidth" << trough << 1 << QSizeF(100, 1995) << QStringList{"100", ""};
        // Twenty trough clicks of 100 reach the maximum of 2000; the 21st must leave the bar there
        // and not give 2100.
        QTest::newRow("width, trough past the end")
            << "HsbWidth" << trough << 21 << QSizeF(2000, 1995) << QStringList{"2000", ""};
        QTest::newRow("height, arrow")
            << "VsbHeight" << arrow << 1 << QSizeF(1995, 10) << QStringList{"", "10"};
        QTest::newRow("height, trough")
            << "VsbHeight" << trough << 1 << QSizeF(1995, 100) << QStringList{"", "100"};
        QTest::newRow("height, trough past the end")
            << "VsbHeight" << trough << 21 << QSizeF(1995, 2000) << QStringList{"", "2000"};
    }

    void each_bar_sets_only_its_own_dimension_and_label()
    {
        QFETCH(QString, bar);
        QFETCH(QStyle::SubControl, part);
        QFETCH(int, clicks);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, shown);
        StartedForm form(shapesizer::program);
        for (int i = 0; i < clicks; ++i)
            click_scroll_bar(form.widget<QScrollBar>(bar.toStdString()), part);
        QCOMPARE(shape_size(form), size);
        QCOMPARE(captions(form), shown);
        verify_drawn(form);
    }

    void a_bar_back_at_0_hides_the_rectangle_and_shows_0()
    {
        StartedForm form(shapesizer::program);
        // One step of 10 up and one down bring each bar back to where it began. Both steps are
        // changes, so the handler runs with 0: the side shrinks from 1995 to 0 and the label says
        // 0 where it was empty.
        for (const char* bar : {"HsbWidth", "VsbHeight"}) {
            click_scroll_bar(form.widget<QScrollBar>(bar), QStyle::SC_ScrollBarAddLine);
            click_scroll_bar(form.widget<QScrollBar>(bar), QStyle::SC_ScrollBarSubLine);
        }
        QCOMPARE(shape_size(form), QSizeF(0, 0));
        QCOMPARE(captions(form), (QStringList{"0", "0"}));
        verify_drawn(form);
    }

    void at_its_largest_the_rectangle_spans_the_bars_and_covers_neither()
    {
        StartedForm form(shapesizer::program);
        auto& width = form.widget<QScrollBar>("HsbWidth");
        auto& height = form.widget<QScrollBar>("VsbHeight");
        // End takes a bar straight to its maximum, 2000.
        QTest::keyClick(&width, Qt::Key_End);
        QTest::keyClick(&height, Qt::Key_End);
        QCOMPARE(shape_size(form), QSizeF(2000, 2000));
        QCOMPARE(captions(form), (QStringList{"2000", "2000"}));
        const QRect shape = form.widget("ShpRect").geometry();
        // At 2000 twips the rectangle ends at 840 + 2000 = 2840 across and 240 + 2000 = 2240 down,
        // short of the bars at 3000 and 2400.
        QVERIFY(!shape.intersects(width.geometry()));
        QVERIFY(!shape.intersects(height.geometry()));
        QCOMPARE(shape.left(), width.geometry().left());
        QCOMPARE(shape.top(), height.geometry().top());
        // A length of 2000 twips is 133.3 pixels, so rounding may put the two edges a pixel apart.
        QVERIFY(std::abs(shape.right() - width.geometry().right()) <= 1);
        QVERIFY(std::abs(shape.bottom() - height.geometry().bottom()) <= 1);
    }
};

QTEST_MAIN(ShapeSizerTest)
#include "shapesizer_test.moc"
