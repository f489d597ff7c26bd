// SPDX-License-Identifier: MIT
#include "form_host/caret_rest.h"
#include "form_host/testing/testing.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace form_host;
using form_host::testing::click;
using form_host::testing::StartedForm;
using form_host::testing::Ticks;

namespace {

// clang-format off
const FormTable field_form{.name = "Field", .caption = "Field", .client = {0, 0, 3000, 1500}, .controls = {
    {"TxtField", Kind::TextBox,       on_form, {120, 120, 2000, 375}, Tab{0}, {.text = "some text"}},
    {"CmdOther", Kind::CommandButton, on_form, {120, 720, 1200, 375}, Tab{1}, {.caption = "Other"}},
}};
// Has no text field, and so no caret to rest.
const FormTable button_form{.name = "Button", .caption = "Button", .client = {0, 0, 3000, 1500}, .controls = {
    {"CmdOther", Kind::CommandButton, on_form, {120, 720, 1200, 375}, Tab{0}, {.caption = "Other"}},
}};
// clang-format on
const Program field_program{.name = "field", .form = field_form, .bindings = {}};
const Program button_program{.name = "button", .form = button_form, .bindings = {}};

// Counts the timer events a line edit's own objects receive: its cursor's blinks, the only timer
// a focused field with nothing else going on runs.
class BlinkCounter final : public QObject
{
public:
    // Filters the whole application, because the blink timer's events go to an object inside the
    // line edit that the test has no pointer to.
    explicit BlinkCounter(QLineEdit& field) : m_field(field) { qApp->installEventFilter(this); }

    int blinks() const { return m_blinks; }

    // Lets the blink timer run for several of its periods and returns the blinks seen meanwhile;
    // -1 if the period never ended.
    int blinks_over(int periods, int flash_ms)
    {
        // A caret changes twice in one flash time, so a period here is half of it: 10 periods at
        // 40 ms wait 200 ms. The caller passes the flash time because the style hint reads 0 while
        // the caret rests. A result of -1 fails the checks for 0 and for more than 0 alike.
        const int before = m_blinks;
        bool over = false;
        QTimer::singleShot(periods * flash_ms / 2, [&over] { over = true; });
        return QTest::qWaitFor([&over] { return over; }, 10000) ? m_blinks - before : -1;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Timer events of the field itself and of other widgets are left out; what counts is a
        // non-widget object whose parent is the field.
        if (event->type() == QEvent::Timer && !watched->isWidgetType() && watched->parent() == &m_field)
            ++m_blinks;
        // The event goes on to its receiver, so counting does not disturb the blinking.
        return false;
    }

private:
    QLineEdit& m_field;
    int m_blinks = 0;
};

// The desktop's flash time for one test, given back to the platform's at its end.
struct DesktopFlash
{
    // Make it before the form, so that the form is destroyed first: a form that goes while resting
    // sets the flash time back, which would otherwise override the platform's value again.
    explicit DesktopFlash(int ms) { QGuiApplication::styleHints()->setCursorFlashTime(ms); }
    ~DesktopFlash() { QGuiApplication::styleHints()->setCursorFlashTime(-1); }
    DesktopFlash(const DesktopFlash&) = delete;
    DesktopFlash& operator=(const DesktopFlash&) = delete;
};

// Short, so that several blinks fit into a brief wait.
constexpr int flash_ms = 40;

void rest(StartedForm& form)
{
    // Stands for an idle period running out. The forms here use Ticks::Delivered, so the caret
    // does not come to rest in the middle of a count.
    form.services().deliver_tick(CaretRest::ticker_name);
}

} // namespace

class CaretRestTest : public QObject
{
    Q_OBJECT

private slots:
    void a_resting_caret_stays_shown_until_a_key_or_click_in_the_window_data()
    {
        QTest::addColumn<QString>("wake");
        QTest::newRow("a key in the field") << "key";
        QTest::newRow("a click on the field") << "click field";
        QTest::newRow("a click on a button") << "click button";
    }

    void a_resting_caret_stays_shown_until_a_key_or_click_in_the_window()
    {
        QFETCH(QString, wake);
        const DesktopFlash desktop(flash_ms);
        StartedForm form(field_program, {}, Ticks::Delivered);
        auto& field = form.widget<QLineEdit>("TxtField");
        // An unfocused field shows no caret, and there would be no blinks to count.
        QVERIFY(field.hasFocus());
        BlinkCounter counter(field);
        // Blinking has to be seen first, or the count of 0 below would prove nothing about
        // resting.
        QTRY_VERIFY_WITH_TIMEOUT(counter.blinks() >= 2, 10000);

        rest(form);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QCOMPARE(counter.blinks_over(10, flash_ms), 0);

        // The click on the button shows that input elsewhere in the window wakes the caret too.
        // The cast gives both branches the type QWidget&.
        if (wake == "key")
            QTest::keyClick(&field, Qt::Key_End);
        else
            click(wake == "click field" ? static_cast<QWidget&>(field) : form.widget("CmdOther"));
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flash_ms);
        // A click on the button may take the focus from the field, which then has no caret to
        // blink; the restored flash time is the check that remains. More than 0 is enough, since a
        // busy machine may deliver fewer than ten blinks in 200 ms.
        if (field.hasFocus())
            QVERIFY(counter.blinks_over(10, flash_ms) > 0);

        // A second idle period rests it again.
        rest(form);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    }

    void a_desktop_that_asks_for_no_blinking_gets_none()
    {
        const DesktopFlash desktop(0);
        StartedForm form(field_program, {}, Ticks::Delivered);
        auto& field = form.widget<QLineEdit>("TxtField");
        BlinkCounter counter(field);
        QCOMPARE(counter.blinks_over(10, flash_ms), 0);
        // The same rest and key bring back 40 in the test above; here they must leave 0, so waking
        // has to restore the desktop's own value and not a fixed one.
        rest(form);
        QTest::keyClick(&field, Qt::Key_End);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QCOMPARE(counter.blinks_over(10, flash_ms), 0);
    }

    void a_window_that_goes_while_resting_gives_the_blinking_back()
    {
        const DesktopFlash desktop(flash_ms);
        {
            StartedForm form(field_program, {}, Ticks::Delivered);
            // No key or click follows, so the flash time checked below has to come from the form's
            // destruction at the end of this block.
            rest(form);
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flash_ms);
    }

    void a_window_without_a_text_field_keeps_no_rest_timer()
    {
        StartedForm form(button_program, {}, Ticks::Delivered);
        // deliver_tick ignores a stopped timer silently and throws for an unknown name, so the
        // exception shows that no such timer was made.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rest(form));
    }
};

// Makes the application object that the event filter and the style hints need before the tests
// run.
QTEST_MAIN(CaretRestTest)
#include "caret_rest_test.moc"
