// SPDX-License-Identifier: MIT
// Run at scale 1 and at scale 2 (QT_SCALE_FACTOR, set by CMake): a scroll bar with the focus looks
// unlike one without it, in a light and a dark scheme, as every program's bars are drawn.

#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// A dark scheme as desktops set one: light text on dark grey, a mid blue for what is highlighted.
QPalette dark_scheme()
{
    QPalette dark(QColor(0x35, 0x35, 0x35)); // the button colour, from which Qt derives the shades
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return dark;
}

// The scheme for the whole application while it lives.
class SchemeScope
{
public:
    explicit SchemeScope(const QPalette& scheme) : m_before(QApplication::palette())
    {
        QApplication::setPalette(scheme);
    }
    ~SchemeScope() { QApplication::setPalette(m_before); }
    SchemeScope(const SchemeScope&) = delete;
    SchemeScope& operator=(const SchemeScope&) = delete;

private:
    QPalette m_before;
};

QImage drawn(QWidget& widget)
{
    settle();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ enough to be seen: by at least a quarter of the range in some channel.
int clearly_different(const QImage& a, const QImage& b)
{
    const auto apart = [](int x, int y) { return std::abs(x - y) >= 64; };
    int found = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            found +=
                apart(qRed(p), qRed(q)) || apart(qGreen(p), qGreen(q)) || apart(qBlue(p), qBlue(q)) ? 1 : 0;
        }
    return found;
}

qreal expected_scale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1 : factor.toDouble();
}

} // namespace

class FocusMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void a_focused_scroll_bar_is_marked_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QPalette>("scheme");
        const struct
        {
            const char* name;
            QPalette palette;
        } schemes[] = {{"light", QApplication::palette()}, {"dark", dark_scheme()}};
        for (const ProgramFacts* facts : registered_programs())
            for (const ControlRow& row : facts->program.form.controls)
                if (row.kind == Kind::HScrollBar || row.kind == Kind::VScrollBar)
                    for (const auto& scheme : schemes)
                        QTest::addRow("%s %s, %s", facts->program.name.data(), row.name.data(), scheme.name)
                            << &facts->program << from_text(row.name) << scheme.palette;
    }

    // However the focus came, at start or from a handler, the user can see where it is.
    void a_focused_scroll_bar_is_marked()
    {
        QFETCH(const Program*, program);
        QFETCH(QString, bar);
        QFETCH(QPalette, scheme);
        const SchemeScope in_scheme(scheme);
        StartedForm form(*program);
        auto& widget = form.widget<QScrollBar>(bar.toStdString());
        QCOMPARE(widget.devicePixelRatio(), expected_scale());

        widget.setFocus(Qt::OtherFocusReason);
        const QImage focused = drawn(widget);
        QVERIFY(widget.hasFocus());
        widget.clearFocus();
        const QImage unfocused = drawn(widget);
        QVERIFY(!widget.hasFocus());

        // At least as much as a line along the bar's length, in device pixels.
        const int length = std::max(focused.width(), focused.height());
        const int marked = clearly_different(focused, unfocused);
        QVERIFY2(
            marked >= length,
            qPrintable(QString("%1 pixels mark the focus, fewer than the bar's %2").arg(marked).arg(length)));
    }
};

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
