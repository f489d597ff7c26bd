// SPDX-License-Identifier: MIT
// Run at scale factor 2 (QT_SCALE_FACTOR=2, set by CMake): each form keeps its layout in
// device-independent pixels and draws everything at twice the device pixels.

#include "bouncing_circle/bouncingcircle.h"
#include "clock_display/clockbuttons.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"
#include "shape_sizing/shapesizer.h"
#include "temperature_conversion/tempconvert.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace form_host;
using namespace form_host::testing;

namespace {

constexpr qreal scale = 2;

bool is_red(QRgb pixel)
{
    return pixel == qRgb(255, 0, 0);
}

// The red in pixels, edge pixels counting by how much red is blended into the background there.
qreal red_area(const QImage& image)
{
    const qreal background = qGreen(image.pixel(0, 0));
    qreal area = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > qGreen(image.pixel(x, y)))
                area += 1 - qGreen(image.pixel(x, y)) / background;
    return area;
}

int count_red(const QImage& image)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += is_red(image.pixel(x, y)) ? 1 : 0;
    return found;
}

// A picture drawn at the device-independent resolution and enlarged has only uniform 2 x 2 blocks.
bool has_detail_finer_than_a_pixel(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

// Where the text's dark pixels are.
QRect ink(const QImage& image)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                found |= QRect(x, y, 1, 1);
    return found;
}

QImage grabbed(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of the widget that no sibling drawn after it covers, in its own coordinates.
QRegion uncovered(const QWidget& widget)
{
    QRegion region(widget.rect());
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i)
        if (const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            above != nullptr && above->isVisible())
            region -= above->geometry().translated(-widget.pos());
    return region;
}

// What the control draws itself, on a transparent ground, with the window's pixels.
QImage own_drawing(QWidget& widget)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The text as drawn at scale 1: an image knows no scale factor and has 96 dots per inch.
QSize ink_at_scale_1(const QFont& font, const QString& text)
{
    QImage image(QFontMetrics(font).boundingRect(text).size() + QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return ink(image).size();
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void every_control_stands_at_twice_its_pixel_place_data()
    {
        QTest::addColumn<const Program*>("program");
        for (const ProgramFacts* facts : registered_programs())
            QTest::newRow(facts->program.name.data()) << &facts->program;
    }

    void every_control_stands_at_twice_its_pixel_place()
    {
        QFETCH(const Program*, program);
        StartedForm form(*program);
        QWidget& window = form.window();
        QCOMPARE(window.devicePixelRatio(), scale);
        QCOMPARE(window.size(), pixel_rect(program->form.client).size());
        const QImage whole = grabbed(window);
        QCOMPARE(whole.size(), window.size() * scale);

        for (const ControlRow& row : program->form.controls) {
            if (row.kind == Kind::Timer)
                continue;
            QWidget& widget = form.widget(row.name);
            const QByteArray where(row.name.data(), static_cast<qsizetype>(row.name.size()));
            const QRect place = pixel_rect(row.place);
            if (row.props.auto_size.value_or(false))
                QCOMPARE(widget.pos(), place.topLeft()); // its size is its caption's
            else
                QCOMPARE(widget.geometry(), place);
            // Its own opaque pixels, where no sibling covers it, are the window's at its place times two.
            const QImage own = own_drawing(widget);
            QCOMPARE(own.size(), widget.size() * scale);
            const QPoint corner = widget.mapTo(&window, QPoint(0, 0)) * scale;
            int differing = 0;
            for (const QRect& part : uncovered(widget))
                for (int y = part.top() * scale; y < (part.bottom() + 1) * scale; ++y)
                    for (int x = part.left() * scale; x < (part.right() + 1) * scale; ++x)
                        if (qAlpha(own.pixel(x, y)) == 255 &&
                            own.pixel(x, y) != whole.pixel(corner + QPoint(x, y)))
                            ++differing;
            QVERIFY2(differing == 0, where);
        }
    }

    // The text is drawn with twice the pixels each way, so it keeps its size beside the controls.
    void fonts_scale_with_the_form_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the form's font") << &clockbuttons::program << "LblG1"
                                         << "13:05:09";
        QTest::newRow("9.75 points") << &tempconvert::program << "Label1"
                                     << "Fahrenheit";
        QTest::newRow("13.5 points") << &tempconvert::program << "LblTempF"
                                     << "-148";
    }

    void fonts_scale_with_the_form()
    {
        QFETCH(const Program*, program);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        StartedForm form(*program);
        form.host().get<Label>(label.toStdString()).set_caption(caption.toStdString());
        auto& widget = form.widget<QLabel>(label.toStdString());
        const QRect inside = widget.contentsRect(); // within its border
        const QSize drawn =
            ink(grabbed(widget).copy(QRect(inside.topLeft() * scale, inside.size() * scale))).size();
        const QSize expected = ink_at_scale_1(widget.font(), widget.text()) * scale;
        QVERIFY2(std::abs(drawn.width() - expected.width()) <= 2 &&
                     std::abs(drawn.height() - expected.height()) <= 2,
                 qPrintable(QString("%1 x %2 device pixels, not about %3 x %4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    void the_circle_is_round_at_device_resolution()
    {
        StartedForm form(bouncingcircle::program);
        QWidget& circle = form.widget("ShpCirc");
        const QImage drawn = grabbed(circle);
        QCOMPARE(drawn.size(), circle.size() * scale);
        const qreal diameter = circle.width();
        const qreal area_at_scale_1 = std::numbers::pi * diameter * diameter / 4;
        const qreal red = red_area(drawn);
        QVERIFY2(std::abs(red / (scale * scale * area_at_scale_1) - 1) < 0.02,
                 qPrintable(QString("%1 red pixels for a circle %2 across").arg(red).arg(diameter)));
        QVERIFY(red > count_red(drawn)); // an anti-aliased edge
        QVERIFY(has_detail_finer_than_a_pixel(drawn));
    }

    void the_rectangle_fills_twice_its_pixels_exactly()
    {
        StartedForm form(shapesizer::program);
        form.host().get<ScrollBar>("HsbWidth").set_value(1500);
        form.host().get<ScrollBar>("VsbHeight").set_value(1200);
        QWidget& rectangle = form.widget("ShpRect");
        QCOMPARE(rectangle.size(), QSize(100, 80));
        const QImage drawn = grabbed(rectangle);
        QCOMPARE(drawn.size(), QSize(200, 160));
        QCOMPARE(count_red(drawn), 200 * 160);
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
