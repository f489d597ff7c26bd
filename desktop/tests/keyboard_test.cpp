// SPDX-License-Identifier: MIT
#include "bouncing_circle/bouncingcircle.h"
#include "clock_display/clockbuttons.h"
#include "clock_display/clocktimers.h"
#include "faculty_list/facultycombo.h"
#include "faculty_list/facultyquiz.h"
#include "form_host/testing/kit.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/testing.h"
#include "shape_sizing/shapesizer.h"
#include "temperature_conversion/tempconvert.h"
#include "text_styling/textstyler.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// Every key goes where the user's keyboard sends it: to the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Looked up afresh for each key, since the key before may have moved the focus. A failed check
    // returns from this helper only, with the test already marked as failed.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
}

void type(const QString& text)
{
    // The widget is looked up once, so the whole text goes to it even if one of the keys moves the
    // focus.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "nothing has the focus");
    QTest::keyClicks(focus, text);
}

// The control whose widget holds the focus: a combo box's text field counts as the combo box.
QString focused(const Program& program, StartedForm& form)
{
    const QWidget* focus = QApplication::focusWidget();
    // The first pass looks for a control that is the focus widget itself. Only when there is none
    // does the second accept a control that contains it, so a container is never named in place of
    // a control of its own that has the focus.
    for (const bool inside : {false, true})
        for (const ControlRow& row : program.form.controls) {
            // A row may have no widget. The null check also keeps such a row from matching when
            // nothing has the focus and both pointers are null.
            const QWidget* widget = control_widget(form.host(), row.name);
            if (widget != nullptr && (widget == focus || (inside && widget->isAncestorOf(focus))))
                return from_text(row.name);
        }
    // Not a control's name, so a comparison fails and its message tells where the focus was
    // instead.
    return focus != nullptr ? "unnamed " + QString(focus->metaObject()->className()) : "nothing";
}

// Tab until the control has the focus; fails after a whole round without reaching it.
void tab_to(const Program& program, StartedForm& form, const QString& control)
{
    // The focus is checked before each press, so a control that already has it gets no Tab. The
    // limit of 12 ends the loop when the control is never reached; a form with more stops than
    // that needs a higher one.
    for (int presses = 0; presses < 12 && focused(program, form) != control; ++presses)
        press(Qt::Key_Tab);
    QCOMPARE(focused(program, form), control);
}

// The texts of the boxes the action opened, each answered. When a box closes, a windowing system
// hands the activation back to the form, and with it the focus; the offscreen platform does not.
QStringList answered(StartedForm& form, const std::function<void()>& action)
{
    // The action has to run inside box_texts, which collects the texts. The form is made active
    // only afterwards, so that the next press() finds a focus widget again.
    const QStringList texts = box_texts(action);
    activate(form.window());
    // qFail is called directly because the QFAIL macro contains a bare return, which does not
    // compile in a function that returns a value.
    if (!QTest::qWaitForWindowActive(&form.window()))
        QTest::qFail("the form did not become active again", __FILE__, __LINE__);
    return texts;
}

} // namespace

// Each test opens a form of its own, so no focus, selection or value carries over from one to the
// next. The steps within a test do build on each other: a key acts on whatever the keys before it
// left focused and selected.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first form is opened. The expected texts below, such as 33.8 with its
    // point and 13:05:09, are written for the C locale and not for that of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Labels and frames are no stop; every option button is one, whichever is picked; Tab comes round
    // to the first stop and Shift+Tab walks the other way.
    void tab_walks_the_tab_column_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("stops");
        for (const ProgramFacts* facts : registered_programs()) {
            const QString name = from_text(facts->program.name);
            if (facts->tab_walks.empty()) // fails below, naming the program
                QTest::newRow(qPrintable(name)) << &facts->program << QString() << QStringList();
            // One row for each walk, as a program can list several that differ in the option
            // button picked beforehand. The picked button is part of the row's name, which keeps
            // the rows apart in the output.
            for (const TabWalk& walk : facts->tab_walks) {
                QStringList stops;
                for (const std::string_view stop : walk.stops)
                    stops << from_text(stop);
                const QString picked = from_text(walk.picked);
                QTest::newRow(qPrintable(picked.isEmpty() ? name : name + ", " + picked + " picked"))
                    << &facts->program << picked << stops;
            }
        }
    }

    void tab_walks_the_tab_column()
    {
        QFETCH(const Program*, program);
        QFETCH(QString, picked);
        QFETCH(QStringList, stops);
        QVERIFY2(!stops.isEmpty(), "its facts give no Tab walk");
        StartedForm form(*program);
        // Picking by mouse can take the focus along, so it is put back on the first stop. Without
        // a pick, the form itself must start there, which the first entry of the walk checks.
        if (!picked.isEmpty()) {
            click(form.widget(picked.toStdString()));
            form.widget(stops.first().toStdString()).setFocus();
        }

        // One press for each stop gives one entry more than there are stops, the last being the
        // first stop again. For stops A, B, C the walk reads A, B, C, A.
        QStringList forwards{focused(*program, form)};
        for (qsizetype i = 0; i < stops.size(); ++i) {
            press(Qt::Key_Tab);
            forwards << focused(*program, form);
        }
        QCOMPARE(forwards, stops + QStringList{stops.first()});

        // The forward walk ended on the first stop, so this one starts there. For stops A, B, C it
        // reads A, C, B, A: the first stop, then the whole list reversed.
        QStringList backwards{focused(*program, form)};
        for (qsizetype i = 0; i < stops.size(); ++i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            backwards << focused(*program, form);
        }
        QStringList reversed(stops.rbegin(), stops.rend());
        QCOMPARE(backwards, QStringList{stops.first()} + reversed);
    }

    void facultyquiz_space_enter_and_the_arrows()
    {
        StartedForm form(facultyquiz::program);
        auto& list = form.widget<QListWidget>("LstFaculty");
        // No Tab comes first, so the form must start with the focus on the button that fills the
        // list.
        press(Qt::Key_Space); // Add
        QCOMPARE(items_of(list), (QStringList{"Eng", "Med", "Pha", "Edu", "Sci", "Com"}));
        press(Qt::Key_Tab);
        press(Qt::Key_Return); // Print To Form
        QCOMPARE(form.services().printed_lines(), std::vector<QString>{"Med"});

        // Into the list the focus comes with no item selected; Space selects the item it is on.
        tab_to(facultyquiz::program, form, "TxtIndex");
        type("1");
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // The typed 1 is compared with the selected row, counted from 0. Space selects row 0
        // (Eng), which is wrong; Down goes to row 1 (Med), which is correct; End and Home go to
        // rows 5 and 0, both wrong again. Each change of row opens one box.
        QCOMPARE(answered(form, [] { press(Qt::Key_Space); }), QStringList{"Wrong!!"});
        QCOMPARE(answered(form, [] { press(Qt::Key_Down); }), QStringList{"Correct!"});
        QCOMPARE(answered(form, [] { press(Qt::Key_End); }), QStringList{"Wrong!!"});
        QCOMPARE(answered(form, [] { press(Qt::Key_Home); }), QStringList{"Wrong!!"});
        // The selection does not change here, so no box may open and the list of texts is empty.
        QCOMPARE(answered(form, [] { press(Qt::Key_Up); }), QStringList{}); // already at the top
        QCOMPARE(list.currentRow(), 0);

        // Row 0 is still selected after the focus has left the list. Both buttons act on it: the
        // box shows Eng, and the removal leaves the other five items in their order.
        tab_to(facultyquiz::program, form, "CmdPrintM");
        QCOMPARE(answered(form, [] { press(Qt::Key_Space); }), QStringList{"Eng"});
        tab_to(facultyquiz::program, form, "CmdRemove");
        press(Qt::Key_Return);
        QCOMPARE(items_of(list), (QStringList{"Med", "Pha", "Edu", "Sci", "Com"}));
    }

    void facultycombo_picks_with_the_arrows()
    {
        StartedForm form(facultycombo::program);
        auto& combo = form.host().get<ComboBox>("CmbFaculty");
        // The combo box has the focus from the start and nothing picked, so the first Down picks
        // index 0 rather than 1.
        press(Qt::Key_Down);
        QCOMPARE(combo.list_index(), ListIndex{0});
        press(Qt::Key_Down);
        QCOMPARE(combo.list_index(), ListIndex{1});
        QCOMPARE(combo.text(), std::string("Med"));

        tab_to(facultycombo::program, form, "CmdPrintM");
        QCOMPARE(answered(form, [] { press(Qt::Key_Space); }), QStringList{"Med"});
        // The item picked, Med at index 1, is the one removed. Pha, which came after it, moves up
        // to index 1.
        tab_to(facultycombo::program, form, "CmdRemove");
        press(Qt::Key_Return);
        QCOMPARE(combo.list_count(), 4);
        QCOMPARE(combo.list(1), std::string("Pha"));
    }

    // Without timers the Show button writes its label; with them it starts its timer.
    void clocks_pick_and_show_from_the_keyboard_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::newRow("clocktimers") << &clocktimers::program;
        QTest::newRow("clockbuttons") << &clockbuttons::program;
    }

    void clocks_pick_and_show_from_the_keyboard()
    {
        QFETCH(const Program*, program);
        // With Ticks::Delivered the test hands out the ticks itself, so no label depends on real
        // time passing. The clock stands still at fixed_moment.
        StartedForm form(*program, fixed_clock, Ticks::Delivered);
        const bool timed = program == &clocktimers::program;
        // Reads both labels, after a tick for each timer where the program has timers. TmrG2 gets
        // its tick even before its button was pressed, and LblG2 must then still be empty.
        const auto shown = [&] {
            if (timed) {
                form.services().deliver_tick("TmrG1");
                form.services().deliver_tick("TmrG2");
            }
            return QStringList{caption(form, "LblG1"), caption(form, "LblG2")};
        };

        tab_to(*program, form, "OptTime");
        press(Qt::Key_Space);
        QCOMPARE(form.host().get<OptionButton>("OptTime").value(), truth_true);
        // An arrow key within the option group moves the focus and the pick together, and the
        // button left behind is cleared.
        press(Qt::Key_Down);
        QCOMPARE(focused(*program, form), QString("OptDate"));
        QCOMPARE(form.host().get<OptionButton>("OptDate").value(), truth_true);
        QCOMPARE(form.host().get<OptionButton>("OptTime").value(), truth_false);
        tab_to(*program, form, "ChkTime");
        press(Qt::Key_Space);
        QCOMPARE(form.host().get<CheckBox>("ChkTime").value(), check_checked);

        // Only the first group's button has been pressed, so the second label stays empty although
        // ChkTime is already checked.
        tab_to(*program, form, "CmdShowG1");
        press(Qt::Key_Space);
        QCOMPARE(shown(), (QStringList{c_date_text(fixed_moment.date()), ""}));
        // One Tab leads on to the second group's button. The first label must keep its date when
        // the second gets its time.
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QCOMPARE(shown(), (QStringList{c_date_text(fixed_moment.date()), "13:05:09"}));
    }

    void bouncingcircle_speed_from_the_arrow_and_page_keys()
    {
        StartedForm form(bouncingcircle::program, {}, Ticks::Delivered);
        auto& speed = form.host().get<ScrollBar>("HsbSpeed");
        // The key and the speed expected after it, each counted from the one before: an arrow
        // moves by 1 and a page by 10, so Right gives 1, PageDown 11, Left 10 and PageUp 0. The
        // last two leave the speed at 2 for the tick below.
        const QList<std::pair<Qt::Key, int>> steps{
            {Qt::Key_Right, 1}, {Qt::Key_PageDown, 11}, {Qt::Key_Left, 10}, {Qt::Key_PageUp, 0},
            {Qt::Key_End, 100}, {Qt::Key_Home, 0},      {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
        };
        for (const auto& [key, value] : steps) {
            press(key);
            QCOMPARE(speed.value(), value);
        }
        // The keys alone do not move the circle. This one tick, at speed 2, brings it to 122
        // twips.
        form.services().deliver_tick("TmrMove");
        QCOMPARE(form.host().get<Shape>("ShpCirc").left(), Twips{122});
    }

    void tempconvert_celsius_from_the_arrow_and_page_keys()
    {
        StartedForm form(tempconvert::program);
        // The key, then the Celsius and Fahrenheit captions after it. Down raises the value, as
        // the bar's larger values lie lower. Each step starts from the one before: PageUp takes 10
        // to 0 and then to -10, where -10 * 9 / 5 + 32 gives 14.
        const QList<std::pair<Qt::Key, QStringList>> steps{
            {Qt::Key_Down, {"1", "33.8"}}, {Qt::Key_Up, {"0", "32"}},       {Qt::Key_PageDown, {"10", "50"}},
            {Qt::Key_PageUp, {"0", "32"}}, {Qt::Key_PageUp, {"-10", "14"}}, {Qt::Key_Home, {"-100", "-148"}},
            {Qt::Key_End, {"100", "212"}},
        };
        for (const auto& [key, shown] : steps) {
            press(key);
            QCOMPARE((QStringList{caption(form, "LblTempC"), caption(form, "LblTempF")}), shown);
        }
    }

    void textstyler_types_picks_and_runs()
    {
        StartedForm form(textstyler::program);
        auto& output = form.host().get<TextBox>("TxtOutput");
        // The text box has the focus from the start, so the words land in it without a Tab.
        type("Some words");
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(form.host().get<OptionButton>("OptRight").value(), truth_true);
        // As with the clocks, the arrow both moves the focus and picks the button it reaches.
        press(Qt::Key_Left);
        QCOMPARE(focused(textstyler::program, form), QString("OptCenter"));
        QCOMPARE(form.host().get<OptionButton>("OptCenter").value(), truth_true);
        QCOMPARE(form.host().get<OptionButton>("OptRight").value(), truth_false);

        tab_to(textstyler::program, form, "CmbSize");
        // Each Down moves the pick by one size, and the sixth reaches 16. A change to the list of
        // sizes or to its starting pick changes this count.
        for (int i = 0; i < 6; ++i)
            press(Qt::Key_Down);
        QCOMPARE(form.host().get<ComboBox>("CmbSize").text(), std::string("16"));
        QCOMPARE(output.font_size(), 12.0f); // picking applies nothing until Run
        tab_to(textstyler::program, form, "CmdRun");
        // Size and alignment, picked in separate controls, both take effect here, and the typed
        // words stay as they were.
        press(Qt::Key_Return);
        QCOMPARE(output.font_size(), 16.0f);
        QCOMPARE(output.alignment(), align_centre);
        QCOMPARE(output.text(), std::string("Some words"));
    }

    void shapesizer_both_bars_from_the_arrow_and_page_keys()
    {
        StartedForm form(shapesizer::program);
        auto& shape = form.host().get<Shape>("ShpRect");
        // Width and height of the shape in twips, followed by the two captions, so that one
        // comparison shows both what changed and what did not.
        const auto shown = [&] {
            return QStringList{QString::number(shape.width()), QString::number(shape.height()),
                               caption(form, "LblWidth"), caption(form, "LblHeight")};
        };
        // The vertical bar has the focus first. Its arrow step is 10 and its page 100, giving 10
        // and then 110. The width is still the shape's own 1995 and its caption empty, as the
        // horizontal bar has not moved yet.
        press(Qt::Key_Down);
        QCOMPARE(shown(), (QStringList{"1995", "10", "", "10"}));
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), (QStringList{"1995", "110", "", "110"}));
        press(Qt::Key_Tab);
        // The first move of the horizontal bar sets the width to the bar's value, 10, and not to
        // 1995 plus a step.
        press(Qt::Key_Right);
        QCOMPARE(shown(), (QStringList{"10", "110", "10", "110"}));
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), (QStringList{"110", "110", "110", "110"}));
        // End goes to the bar's maximum and Left one step back from it, which gives 1990. The
        // height keeps its 110 throughout.
        press(Qt::Key_End);
        press(Qt::Key_Left);
        QCOMPARE(shown(), (QStringList{"1990", "110", "1990", "110"}));
    }

    // Esc presses only a Cancel button, and textstyler has none.
    void exit_buttons_end_the_program_from_the_keyboard_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("ends");
        QTest::newRow("tempconvert, Space") << &tempconvert::program << Qt::Key_Space << true;
        QTest::newRow("tempconvert, Enter") << &tempconvert::program << Qt::Key_Return << true;
        QTest::newRow("textstyler, Space") << &textstyler::program << Qt::Key_Space << true;
        QTest::newRow("textstyler, keypad Enter") << &textstyler::program << Qt::Key_Enter << true;
        QTest::newRow("textstyler, Esc") << &textstyler::program << Qt::Key_Escape << false;
    }

    void exit_buttons_end_the_program_from_the_keyboard()
    {
        QFETCH(const Program*, program);
        QFETCH(Qt::Key, key);
        QFETCH(bool, ends);
        StartedForm form(*program);
        tab_to(*program, form, "CmdExit");
        press(key);
        // Ending shows in two places, the host's state and the window, and they must agree: a key
        // that ends nothing leaves the window visible.
        QCOMPARE(form.host().ended(), ends);
        QCOMPARE(form.window().isVisible(), !ends);
    }
};

// Makes a main() that sets up the application and runs the class. As the Q_OBJECT class is defined
// in a source file, its moc output has to be included after it.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
