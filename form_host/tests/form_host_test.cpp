// SPDX-License-Identifier: MIT
#include "form_host/run.h"
#include "form_host/run_time_error.h"
#include "form_host/table_check.h"
#include "form_host/testing/testing.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <any>
#include <iostream>
#include <sstream>

using namespace form_host;
using form_host::testing::activate;
using form_host::testing::answering_boxes;
using form_host::testing::click;
using form_host::testing::click_scroll_bar;
using form_host::testing::control_widget;
using form_host::testing::seen;
using form_host::testing::SeenBox;
using form_host::testing::StartedForm;
using form_host::testing::Ticks;

namespace {

// What the handlers below leave behind for the tests to read, reached through
// form.vars<ProbeVars>(). Handlers return nothing, so this and the widgets are how a test learns
// what ran.
struct ProbeVars
{
    int clicks = 0;
    int ticks = 0;
    // The bar's value as seen when each Change handler ran, not the value that raised the event.
    // When handlers run late the two differ: setting 30 and then 40 in one click records 40 twice.
    std::vector<int> changes;
    // Length of changes at the end of CmdSet_Click. It stays 0 when Change handlers wait for the
    // running handler to finish.
    std::size_t changes_in_click = 0;
    // Starts true so that the test fails if Load does not run or finds no window named Probe; only
    // a window found hidden clears it.
    bool shown_at_load = true;
    bool went_past_end = false;
    // Counted after message_box returns, so 0 while the box is open and 1 once it is answered
    // shows that the handler waited.
    int past_box = 0;
};

// Adds one row, so a list count of 1 after start-up proves that Load ran exactly once. The form's
// window is found among the top-level widgets by its object name, which is the name of the form in
// the table.
void Probe_Load(Form& form)
{
    form.get<ListBox>("LstProbe").add_item("loaded");
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Probe")
            form.vars<ProbeVars>().shown_at_load = window->isVisible();
}

void CmdGo_Click(Form& form)
{
    ++form.vars<ProbeVars>().clicks;
}
void TmrOn_Timer(Form& form)
{
    ++form.vars<ProbeVars>().ticks;
}
// Reads the bar afresh through the form, because the handler is not given the new value. Appending
// rather than counting lets the tests check both the number and the order of events.
void HsbProbe_Change(Form& form)
{
    form.vars<ProbeVars>().changes.push_back(form.get<ScrollBar>("HsbProbe").value());
}
// Sets the bar as a program would, then reads how many Change handlers have run meanwhile.
void CmdSet_Click(Form& form)
{
    auto& bar = form.get<ScrollBar>("HsbProbe");
    bar.set_value(30);
    bar.set_value(30); // no change, no event
    bar.set_value(40);
    form.vars<ProbeVars>().changes_in_click = form.vars<ProbeVars>().changes.size();
}
// Sets a value and ends in the same handler, so the Change it raised is still waiting when the
// program ends and must be dropped.
void CmdSetEnd_Click(Form& form)
{
    form.get<ScrollBar>("HsbProbe").set_value(50);
    form.end();
}
// The increment stands after the call on purpose: it runs only when message_box has returned.
void CmdBox_Click(Form& form)
{
    form.message_box("open");
    ++form.vars<ProbeVars>().past_box;
}

// Fails in the middle. The list holds "loaded" and "before" when item 7, counted from 0, is asked
// for, so remove_item raises an error and "after" is not added.
void CmdBad_Click(Form& form)
{
    auto& list = form.get<ListBox>("LstProbe");
    list.add_item("before");
    list.remove_item(7);
    list.add_item("after");
}

// A defect: the form's variables are a ProbeVars, not an int.
void CmdFault_Click(Form& form)
{
    // Asking for the wrong type throws std::bad_any_cast. That is not a RunTimeError, so the host
    // treats it as an internal fault instead of telling the user in a box.
    ++form.vars<int>();
}

void CmdEnd_Click(Form& form)
{
    // Control does not come back from end(), so the next line is reached only if that promise is
    // broken.
    form.end();
    form.vars<ProbeVars>().went_past_end = true;
}

// clang-format off
const FormTable probe_form{.name = "Probe", .caption = "Probe caption", .client = {0, 0, 4500, 3000},
    .controls = {
    {"HsbProbe",  Kind::HScrollBar,    on_form,     {1800, 2400, 2400, 255}, Tab{0}, {.max = 100, .small_change = 2, .large_change = 20, .accessible_name = "Pace"}},
    {"CmdGo",     Kind::CommandButton, on_form,     {1500,  150,  900, 375}, Tab{1}, {.caption = "&Go", .cancel = true}},
    {"OptOnForm", Kind::OptionButton,  on_form,     {1800,  600,  900, 255}, Tab{2}, {.caption = "Form", .value = truth_true}},
    {"LblPlain",  Kind::Label,         on_form,     { 150,  150,  900, 300}, Tab{5}, {.font = Font{"MS Sans Serif", 13.5, true, 178}}},
    {"FraBox",    Kind::Frame,         on_form,     { 150,  600, 1500, 900}, Tab{6}, {.caption = "Box"}},
    {"OptInA",    Kind::OptionButton,  In{"FraBox"}, { 120,  240,  900, 255}, Tab{7}, {.caption = "A"}},
    {"OptInB",    Kind::OptionButton,  In{"FraBox"}, { 120,  480,  900, 255}, Tab{8}, {.caption = "B"}},
    {"ChkThree",  Kind::CheckBox,      on_form,     {1800,  900,  900, 255}, Tab{3}, {.caption = "Three"}},
    {"LblSized",  Kind::Label,         on_form,     {3000,  150,  150, 150}, Tab{9}, {.caption = "wide caption", .border_style = 1, .auto_size = true}},
    {"LstProbe",  Kind::ListBox,       on_form,     { 150, 1650, 1500, 600}, Tab{10}, {.accessible_name = "Things"}},
    {"CmdBad",    Kind::CommandButton, on_form,     {1800, 1200,  900, 375}, Tab{4}, {.caption = "Bad"}},
    {"CmdBox",    Kind::CommandButton, on_form,     {1800, 1650,  900, 375}, Tab{11}, {.caption = "Box"}},
    {"CmdEnd",    Kind::CommandButton, on_form,     {2800, 1650,  900, 375}, Tab{12}, {.caption = "End"}},
    {"CmdFault",  Kind::CommandButton, on_form,     {3300,  600,  900, 375}, Tab{13}, {.caption = "Fault"}},
    {"CmdSet",    Kind::CommandButton, on_form,     {3300, 2000,  600, 300}, Tab{14}, {.caption = "Set"}},
    {"CmdSetEnd", Kind::CommandButton, on_form,     {3900, 2000,  600, 300}, Tab{15}, {.caption = "Set, end"}},
    {"TmrOn",     Kind::Timer,         on_form,     no_place, no_tab, {.interval_ms = 100}},
    {"TmrOff",    Kind::Timer,         on_form,     no_place, no_tab, {.enabled = false, .interval_ms = 100}},
    {"ShpProbe",  Kind::Shape,         on_form,     {3000, 1200,  300, 300}, no_tab, {.border_style = 0, .shape = 3, .back_color = colour_red, .back_style = 1, .accessible_name = "Dot"}},
}};

// Ties a name and an event to a handler. Each name must be a control of the table or the form
// itself, each event one that the kind can raise, and each pair may appear once; otherwise the
// Host constructor throws a TableError. "Probe" is the form, which raises only Load.
const Binding probe_bindings[] = {
    {"Probe",     Event::Load,   Probe_Load},
    {"CmdGo",     Event::Click,  CmdGo_Click},
    {"CmdBad",    Event::Click,  CmdBad_Click},
    {"CmdBox",    Event::Click,  CmdBox_Click},
    {"CmdEnd",    Event::Click,  CmdEnd_Click},
    {"CmdFault",  Event::Click,  CmdFault_Click},
    {"CmdSet",    Event::Click,  CmdSet_Click},
    {"CmdSetEnd", Event::Click,  CmdSetEnd_Click},
    {"TmrOn",     Event::Timer,  TmrOn_Timer},
    {"HsbProbe",  Event::Change, HsbProbe_Change},
};
// clang-format on

const Program probe{.name = "probe", .form = probe_form, .bindings = probe_bindings};

// The smallest form the host accepts here: no controls and no bindings. Its client area of 4815 by
// 3480 twips is 321 by 232 pixels at 15 twips a pixel, and CentreScreen overrides the stored place
// of 1470, 1515.
const FormTable fixed_form{.name = "Fixed",
                           .caption = "Fixed",
                           .client = {1470, 1515, 4815, 3480},
                           .start_up = StartUp::CentreScreen,
                           .border = FormBorder::FixedSingle,
                           .min_button = false,
                           .max_button = false,
                           .controls = {}};
const Program fixed{.name = "fixed", .form = fixed_form, .bindings = {}};

// Must name the same type as the handlers do, since the host keeps one variables object and a
// request for another type throws. It returns a reference, so each call reads the current state.
ProbeVars& vars(StartedForm& form)
{
    return form.host().vars<ProbeVars>();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot named before that ending. The tests build their own form or host, so counts
// and list rows do not carry over. A failed QCOMPARE or QVERIFY returns from the slot, skipping
// the checks after it.
class FormHostTest : public QObject
{
    Q_OBJECT

private slots:
    void builds_controls_at_their_pixel_places()
    {
        StartedForm form(probe);
        QCOMPARE(form.window().size(), QSize(300, 200)); // the client area, 15 twips a pixel
        QCOMPARE(form.window().windowTitle(), QString("Probe caption"));
        // Table places are left, top, width and height in twips: 1500, 150, 900, 375 divided by 15
        // gives 100, 10, 60, 25.
        QCOMPARE(form.widget("CmdGo").geometry(), QRect(100, 10, 60, 25));
        QCOMPARE(form.widget("HsbProbe").geometry(), QRect(120, 160, 160, 17));
        // Inside a frame a place counts from the frame's own corner.
        QCOMPARE(form.widget("OptInB").parentWidget(), &form.widget("FraBox"));
        // The row stores 120, 480 inside FraBox, which is 8, 32 from the frame's corner. Measured
        // from the form it would be 18, 72, as the frame itself stands at 10, 40.
        QCOMPARE(form.widget("OptInB").geometry(), QRect(8, 32, 60, 17));
        QVERIFY(form.widget("ShpProbe").geometry() == QRect(200, 80, 20, 20));
    }

    // Reads properties that the table leaves out. LblPlain gives only a font, HsbProbe no minimum
    // and no value, TmrOn no enabled flag. OptOnForm and TmrOff, which do store a value, show that
    // a stored one wins over the default.
    void fills_in_the_defaults_of_each_kind()
    {
        StartedForm form(probe);
        Host& host = form.host();
        QCOMPARE(host.get<Label>("LblPlain").caption(), std::string());
        QVERIFY(form.widget<QLabel>("LblPlain").alignment() & Qt::AlignLeft);
        QCOMPARE(form.widget<QLabel>("LblPlain").frameShape(), QFrame::NoFrame);
        QCOMPARE(host.get<CheckBox>("ChkThree").value(), check_unchecked);
        QCOMPARE(host.get<OptionButton>("OptInA").value(), truth_false);
        QCOMPARE(host.get<OptionButton>("OptOnForm").value(), truth_true);
        const auto& bar = form.widget<QScrollBar>("HsbProbe");
        QCOMPARE(bar.minimum(), 0);
        QCOMPARE(bar.value(), 0);
        QCOMPARE(host.get<Timer>("TmrOn").enabled(), truth_true);
        QCOMPARE(host.get<Timer>("TmrOff").enabled(), truth_false);
        QCOMPARE(host.get<Timer>("TmrOn").interval_ms(), 100);
    }

    void fonts_fall_back_to_a_sans_serif_face_that_covers_arabic()
    {
        StartedForm form(probe);
        const QFont font = form.widget("LblPlain").font();
        // The size is compared as a real number because 13.5 points would not survive a
        // whole-number size.
        QCOMPARE(font.pointSizeF(), 13.5);
        QVERIFY(font.bold());
        // QFontInfo tells the face really used, whereas font.family() would only repeat the name
        // asked for. The face is passed as the failure message, so a machine lacking a suitable
        // font shows what it fell back to.
        const QString face = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::writingSystems(face).contains(QFontDatabase::Arabic), qPrintable(face));
        // CmdGo stores no font, so it must end on the same face as the label that names one.
        QCOMPARE(QFontInfo(form.widget("CmdGo").font()).family(), face); // the form's default face
    }

    void assistive_technologies_see_roles_names_and_values()
    {
        StartedForm form(probe);
        // The accessible name comes from the caption where there is one, without the access key
        // mark, so "&Go" is read as "Go". The bar, the list and the shape have no caption and take
        // accessible_name from their rows.
        const struct
        {
            const char* control;
            QAccessible::Role role;
            const char* name;
        } expected[] = {
            {"CmdGo", QAccessible::Button, "Go"},
            {"OptOnForm", QAccessible::RadioButton, "Form"},
            {"ChkThree", QAccessible::CheckBox, "Three"},
            {"FraBox", QAccessible::Grouping, "Box"},
            {"LblSized", QAccessible::StaticText, "wide caption"},
            {"HsbProbe", QAccessible::ScrollBar, "Pace"},
            {"LstProbe", QAccessible::List, "Things"},
            {"ShpProbe", QAccessible::Graphic, "Dot"},
        };
        for (const auto& control : expected) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(&form.widget(control.control));
            // Checked first because the next lines dereference the pointer; the control's name is
            // the message, since a failure inside the loop would otherwise not say which row it
            // was.
            QVERIFY2(accessible != nullptr, control.control);
            QCOMPARE(accessible->role(), control.role);
            QCOMPARE(accessible->text(QAccessible::Name), QString(control.name));
        }

        // Qt's widgets raise the value and name change events themselves; the tree shows the new state.
        form.host().get<ScrollBar>("HsbProbe").set_value(7);
        form.host().get<Label>("LblSized").set_caption("new");
        // Asks for the interface again after the changes, so the checks see what an assistive
        // technology would be told now.
        const auto accessible = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(&form.widget(control));
        };
        QCOMPARE(accessible("LblSized")->text(QAccessible::Name), QString("new"));
        QCOMPARE(accessible("HsbProbe")->valueInterface()->currentValue().toInt(), 7);
    }

    void load_runs_once_before_the_form_is_shown()
    {
        StartedForm form(probe);
        QCOMPARE(form.widget<QListWidget>("LstProbe").count(), 1);
        // Load saw the window hidden, while the check below finds it visible once start-up is
        // done; together they fix the order.
        QVERIFY(!vars(form).shown_at_load);
        QVERIFY(form.window().isVisible());
    }

    void tab_order_and_first_focus_follow_the_tab_column()
    {
        StartedForm form(probe);
        // Focus starts at tab position 0, before any key is pressed.
        QCOMPARE(QApplication::focusWidget(), &form.widget("HsbProbe"));
        // Labels and frames take no focus; every option button is a stop of its own.
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Eight presses after the starting control give nine names. Positions 5, 6 and 9 belong to
        // two labels and a frame and are passed over, so ChkThree at 3 comes before OptInA at 7
        // although its row stands later in the table. Each key goes to whichever widget has the
        // focus at that moment.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"HsbProbe", "CmdGo", "OptOnForm", "ChkThree", "CmdBad", "OptInA",
                                       "OptInB", "LstProbe", "CmdBox"}));
    }

    void options_group_by_container_and_check_boxes_toggle_0_and_1()
    {
        StartedForm form(probe);
        Host& host = form.host();
        // Choosing A and then B shows that B clears A within the frame, while OptOnForm, set in
        // the table, keeps its value because it stands on the form.
        click(form.widget("OptInA"));
        click(form.widget("OptInB"));
        QCOMPARE(host.get<OptionButton>("OptInA").value(), truth_false);
        QCOMPARE(host.get<OptionButton>("OptInB").value(), truth_true);
        QCOMPARE(host.get<OptionButton>("OptOnForm").value(), truth_true); // another container

        auto& check = host.get<CheckBox>("ChkThree");
        // This local list hides the helper function seen() for the rest of the test.
        QList<int> seen;
        // Greyed can be set by the program but not reached by clicking: from greyed the first
        // click gives 1, and further clicks alternate between 0 and 1.
        check.set_value(check_greyed);
        for (int i = 0; i < 3; ++i) {
            click(form.widget("ChkThree"));
            seen << check.value();
        }
        QCOMPARE(seen, (QList<int>{1, 0, 1}));
    }

    void scroll_bars_step_by_small_and_large_change_and_raise_change_each_time()
    {
        StartedForm form(probe);
        auto& bar = form.widget<QScrollBar>("HsbProbe");
        // Starting from 0, the arrow adds the small change of 2, the page area adds the large
        // change of 20 to give 22, and the other arrow takes 2 off to give 20. End goes to the
        // maximum of 100.
        click_scroll_bar(bar, QStyle::SC_ScrollBarAddLine);
        click_scroll_bar(bar, QStyle::SC_ScrollBarAddPage);
        click_scroll_bar(bar, QStyle::SC_ScrollBarSubLine);
        QTest::keyClick(&bar, Qt::Key_End);
        QTest::keyClick(&bar, Qt::Key_Right); // at Max already: no change, no event
        QCOMPARE(vars(form).changes, (std::vector<int>{2, 22, 20, 100}));
    }

    // Handlers run one at a time: a Change that a handler's own set raises runs after that handler,
    // one for each change, unless the handler ended the program.
    void a_value_set_by_a_handler_raises_change_after_it()
    {
        const struct
        {
            const char* button;
            // CmdSet sets 30, 30 and 40. The repeated 30 raises nothing, so two events wait; both
            // handlers run after the click and read the final 40. CmdSetEnd sets 50 but ends the
            // program, so its event is dropped and the list stays empty.
            std::vector<int> changes;
        } cases[] = {{"CmdSet", {40, 40}}, {"CmdSetEnd", {}}};
        for (const auto& set : cases) {
            StartedForm form(probe);
            click(form.widget(set.button));
            // Zero here means no Change handler ran inside the click, even though set_value had
            // already been called.
            QCOMPARE(vars(form).changes_in_click, 0u);
            QCOMPARE(vars(form).changes, set.changes);
        }
    }

    void auto_size_labels_start_as_stored_then_fit_their_caption()
    {
        StartedForm form(probe);
        auto& label = form.host().get<Label>("LblSized");
        auto& widget = form.widget<QLabel>("LblSized");
        QCOMPARE(widget.frameShape(), QFrame::Box);
        QCOMPARE(widget.geometry(), QRect(200, 10, 10, 10)); // as stored, until the caption changes
        // This is the caption the label already has, and setting it still makes the label fit. A
        // control that skipped equal captions would leave the label at 10 by 10 pixels.
        label.set_caption("wide caption");
        QCOMPARE(widget.size(), widget.sizeHint());
        const int wide = widget.width();
        label.set_caption("x");
        QVERIFY(widget.width() < wide);
        QCOMPARE(widget.size(), widget.sizeHint());
        // Fitting changes the size only; the top left corner stays at the stored 3000, 150 twips.
        QCOMPARE(widget.pos(), QPoint(200, 10));
    }

    void shape_places_read_back_as_set_and_stand_at_the_nearest_pixel()
    {
        StartedForm form(probe);
        auto& shape = form.host().get<Shape>("ShpProbe");
        // 127.6 twips is about 8.5067 pixels, which rounds to 9. The property keeps the exact
        // value, so reading it back must not be done from the widget, where 9 pixels would come
        // out as 135 twips.
        shape.set_left(127.6f);
        // Zero is a valid width and gives an empty rectangle. A negative width is refused with a
        // RunTimeError.
        shape.set_width(0);
        QCOMPARE(shape.left(), 127.6f);
        QCOMPARE(form.widget("ShpProbe").geometry(), QRect(9, 80, 0, 20));
        QVERIFY_THROWS_EXCEPTION(RunTimeError, shape.set_width(-15));
    }

    void the_esc_key_and_access_keys_press_their_buttons()
    {
        StartedForm form(probe);
        // Escape is sent to the window, not to a button: CmdGo answers because its row sets
        // cancel.
        QTest::keyClick(&form.window(), Qt::Key_Escape);
        QCOMPARE(vars(form).clicks, 1);
        // The access key is the letter after & in the caption. Unlike Escape, whose effect on
        // focus is not checked, it must also move the focus to the button, and the two key presses
        // below rely on pressing a focused button.
        QTest::keyClick(&form.window(), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(vars(form).clicks, 2);
        QCOMPARE(QApplication::focusWidget(), &form.widget("CmdGo"));
        QTest::keyClick(&form.widget("CmdGo"), Qt::Key_Return);
        QTest::keyClick(&form.widget("CmdGo"), Qt::Key_Space);
        QCOMPARE(vars(form).clicks, 4);
    }

    // A tick delivered by hand still passes the enabled check, so the count stays at 1 when TmrOn
    // is switched off and given another tick.
    void timers_tick_only_while_enabled()
    {
        StartedForm form(probe);
        form.services().deliver_tick("TmrOn");
        form.services().deliver_tick("TmrOff");
        QCOMPARE(vars(form).ticks, 1);
        form.host().get<Timer>("TmrOn").set_enabled(truth_false);
        form.services().deliver_tick("TmrOn");
        QCOMPARE(vars(form).ticks, 1);
    }

    void the_real_timer_ticks_by_itself_unless_ticks_are_delivered()
    {
        StartedForm timed(probe);
        // Takes ticks only from deliver_tick. It lives beside the timed form and goes through the
        // same wait, so its count of 0 shows that its timer stayed silent while the other one
        // ticked three times.
        StartedForm delivered(probe, {}, Ticks::Delivered);
        // Three ticks at 100 ms need about 300 ms. The wait ends as soon as they have arrived, and
        // the 2000 ms limit leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(vars(timed).ticks >= 3, 2000);
        QCOMPARE(vars(delivered).ticks, 0);
        delivered.services().deliver_tick("TmrOn");
        QCOMPARE(vars(delivered).ticks, 1);
    }

    void nothing_else_runs_while_a_handler_shows_a_box()
    {
        StartedForm form(probe);
        // Starts at -1 so that the later comparison with 0 fails if the code meant to run while
        // the box is open was not run at all.
        int ticks_while_open = -1;
        const auto boxes = answering_boxes([&] { click(form.widget("CmdBox")); },
                                           [&] {
                                               form.services().deliver_tick("TmrOn");
                                               ticks_while_open = vars(form).ticks;
                                           });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QString("probe"));
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QVERIFY(!boxes[0].has_icon);
        QCOMPARE(ticks_while_open, 0); // dropped, not queued
        QCOMPARE(vars(form).ticks, 0);
        // A tick after the box has closed counts again, so the host has left the state in which it
        // drops ticks.
        form.services().deliver_tick("TmrOn");
        QCOMPARE(vars(form).ticks, 1);
    }

    void users_see_a_modal_qt_box_with_plain_text_and_only_ok()
    {
        // Built directly instead of through StartedForm, so the test must start the host and bring
        // its window to the front itself.
        Host host(probe); // on the Qt services, as a program's main builds it
        host.start();
        activate(host.window());
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        // A record of one open box, copied before it is answered, because the message box may be
        // gone by the time click() returns and the checks run.
        struct Open
        {
            SeenBox box;
            Qt::TextFormat format;
            const QWidget* parent;
            int past_box;
        };
        std::vector<Open> open;
        // The click below does not return until the box is closed, so nothing after it could press
        // OK. This timer fires from the event loop that the modal box runs and answers it from
        // there.
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire before the box is up, or while it is already closing; such a turn
            // is skipped and the next one looks again.
            if (box == nullptr || !box->isVisible())
                return;
            // Recorded before OK is pressed, so past_box shows the handler still waiting. One
            // entry in the list also means that a single box was seen.
            open.push_back(
                {seen(*box), box->textFormat(), box->parentWidget(), host.vars<ProbeVars>().past_box});
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        watcher.start();
        click(*control_widget(host, "CmdBox"));
        watcher.stop();

        QCOMPARE(open.size(), 1u);
        QCOMPARE(open[0].box.title, QString("probe"));
        QCOMPARE(open[0].box.text, QString("open"));
        QCOMPARE(open[0].box.buttons, QStringList{"OK"});
        QVERIFY(!open[0].box.has_icon);
        QCOMPARE(open[0].format, Qt::PlainText);
        // The box belongs to the form's window, which is what a modal box is placed over and
        // blocks.
        QCOMPARE(open[0].parent, &host.window());
        QCOMPARE(open[0].past_box, 0); // the handler waits in the box until OK
        QCOMPARE(host.vars<ProbeVars>().past_box, 1);
    }

    void a_box_is_wide_enough_for_its_title_data()
    {
        // The column names must match those in the QFETCH lines of the test below, which runs once
        // for each row.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("a short text") << "facultyquiz"
                                      << "Wrong!!";
        QTest::newRow("an empty text") << "bouncingcircle"
                                       << "";
        QTest::newRow("a text wider than the title")
            << "tempconvert"
            << "This line of text is a good deal wider than the title of its box.";
        // 400 wide letters overflow an ordinary screen, so this row reaches the case where the
        // width is limited by the screen and not by the title.
        QTest::newRow("a title wider than the screen") << QString(400, u'W') << "Correct!";
    }

    void a_box_is_wide_enough_for_its_title()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget window;
        window.show();
        // Declared after window and so destroyed before it: the window outlives the box that was
        // built for it.
        const std::unique_ptr<QMessageBox> box =
            message_box_for(window, title.toStdString(), text.toStdString());
        box->show();
        // The width is read only after the box is on the screen, since layout at showing can still
        // change it.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        // Window managers draw a title beside their buttons, commonly in bold: the box leaves room
        // for the title in either weight and a few buttons as tall as a line, unless the screen is
        // narrower.
        QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title_font.setBold(true);
        const QFontMetrics bold(title_font);
        const int wanted = std::max(bold.horizontalAdvance(title),
                                    QFontMetrics(QApplication::font()).horizontalAdvance(title)) +
                           3 * bold.height();
        const int screen_width = window.screen()->availableGeometry().width();
        // The lower limit is the smaller of the two widths. With 500 pixels wanted on a screen of
        // 1920 the box must be at least 500 wide; with 6000 wanted it must be at least 1920, and
        // the next check then makes it exactly 1920.
        QCOMPARE_GE(box->width(), std::min(wanted, screen_width));
        QCOMPARE_LE(box->width(), screen_width);
        QCOMPARE(seen(*box).text, text);
        QCOMPARE(seen(*box).title, title);
    }

    void a_failing_operation_abandons_the_handler_and_the_program_goes_on()
    {
        StartedForm form(probe);
        auto& list = form.widget<QListWidget>("LstProbe");
        const auto boxes = answering_boxes([&] { click(form.widget("CmdBad")); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QString("probe"));
        // The message counts items as a user does, from 1, so remove_item(7) speaks of item 8.
        // "Things" is the list's accessible name, and the two items are the one from Load and
        // "before".
        QCOMPARE(boxes[0].text,
                 QString("The Things list has only 2 items, so there is no item 8 to remove."));
        QCOMPARE(list.count(), 2); // what ran before the failure stays; nothing after it ran
        QCOMPARE(list.item(1)->text(), QString("before"));
        // A RunTimeError ends only the handler. The host is not faulted and the next click is
        // handled as usual, unlike the fault in the test below.
        QVERIFY(!form.host().faulted());
        click(form.widget("CmdGo"));
        QCOMPARE(vars(form).clicks, 1);
    }

    void a_fault_is_said_plainly_and_ends_the_program_rather_than_showing_a_box()
    {
        StartedForm form(probe);
        // Declared outside the inner block so that it outlives the redirection: std::cerr must not
        // be left pointing at a destroyed buffer.
        std::ostringstream said;
        std::vector<SeenBox> boxes;
        {
            // Swaps the buffer of std::cerr and keeps the old one, which the destructor puts back.
            // The inner block ends before the checks, so the stream is restored even if one of
            // them returns early or the click throws.
            const struct Capture
            {
                std::streambuf* was;
                ~Capture() { std::cerr.rdbuf(was); }
            } capture{std::cerr.rdbuf(said.rdbuf())};
            boxes = answering_boxes([&] { click(form.widget("CmdFault")); });
        }
        QCOMPARE(boxes.size(), 0u);
        // The text names the program, the control with its event, and the exception's own words.
        // Those words differ between standard libraries, so they are asked for here and not
        // written out.
        QCOMPARE(QString::fromStdString(said.str()),
                 QString("probe: internal fault in CmdFault Click: %1\n").arg(std::bad_any_cast().what()));
        QVERIFY(form.host().faulted());
        QVERIFY(form.host().ended());
        QVERIFY(!form.window().isVisible());
        // The controls can still be read after the host has ended, and its timers have been
        // switched off.
        QCOMPARE(form.host().get<Timer>("TmrOn").enabled(), truth_false);
        click(form.widget("CmdGo"));
        QCOMPARE(vars(form).clicks, 0);
    }

    void a_wrong_name_or_kind_is_a_clear_error()
    {
        StartedForm form(probe);
        try {
            // The control exists but is a command button, so the error is about its kind. QFAIL
            // after each lookup makes a lookup that returns normally count as a failure.
            form.host().get<Label>("CmdGo");
            QFAIL("no error");
        } catch (const RunTimeError& error) {
            QCOMPARE(QString(error.what()), QString("Probe: control 'CmdGo' is not a label."));
        }
        try {
            // ListControl stands for either kind of list, so the message names both kinds it was
            // looked up as.
            form.host().get<ListControl>("LstMissing");
            QFAIL("no error");
        } catch (const RunTimeError& error) {
            QCOMPARE(QString(error.what()),
                     QString("Probe has no control 'LstMissing' (looked up as a list box or combo box)."));
        }
    }

    void end_stops_at_once_and_nothing_runs_afterwards()
    {
        StartedForm form(probe);
        click(form.widget("CmdEnd"));
        QVERIFY(form.host().ended());
        QVERIFY(!vars(form).went_past_end);
        QVERIFY(!form.window().isVisible());
        QCOMPARE(form.host().get<Timer>("TmrOn").enabled(), truth_false);
        // Both ways into a handler are tried after the end, a delivered tick and a click. Neither
        // count can be negative, so a sum of 0 means that neither handler ran.
        form.services().deliver_tick("TmrOn");
        click(form.widget("CmdGo"));
        QCOMPARE(vars(form).ticks + vars(form).clicks, 0);
    }

    void closing_the_window_ends_the_program()
    {
        StartedForm form(probe);
        // Closing by hand must leave the same state as a call of end() in a handler: the host
        // ended and its timers off.
        form.window().close();
        QVERIFY(form.host().ended());
        QCOMPARE(form.host().get<Timer>("TmrOn").enabled(), truth_false);
    }

    void printed_lines_stack_from_the_top_left_and_survive_repaints()
    {
        StartedForm form(probe);
        form.host().print("first");
        form.host().print("second");
        QCOMPARE(form.services().printed_lines(), (std::vector<QString>{"first", "second"}));
        // The new size forces another painting, and grab() paints the window afresh, so the lines
        // must come from what the host has kept and not from pixels left on the screen.
        form.window().resize(500, 400);
        const QImage shot = form.window().grab().toImage();
        const QColor background = form.window().palette().window().color();
        const int line = form.window().fontMetrics().lineSpacing();
        // Looks for any pixel that differs from the background in a strip one line high and 20
        // pixels wide at the left edge. The strips at 0 and at one line spacing must hold text,
        // and the third must be empty, as only two lines were printed.
        auto inked = [&](int top) {
            for (int y = top; y < top + line; ++y)
                for (int x = 0; x < 20; ++x)
                    if (shot.pixelColor(x, y) != background)
                        return true;
            return false;
        };
        QVERIFY(inked(0));
        QVERIFY(inked(line));
        QVERIFY(!inked(2 * line));
    }

    // Also run at a font resolution of 1, where a line's spacing rounds to nothing.
    void printing_works_at_any_font_resolution()
    {
        StartedForm form(probe);
        // Three lines, so that painting has to step from one line to the next even where the
        // spacing comes out as 0.
        for (const char* line : {"first", "second", "third"})
            form.host().print(line);
        form.window().resize(500, 400);
        QVERIFY(!form.window().grab().isNull()); // paints every line
        QCOMPARE(form.services().printed_lines(), (std::vector<QString>{"first", "second", "third"}));
    }

    void a_fixed_form_cannot_be_resized_and_stands_centred()
    {
        StartedForm form(fixed);
        QWidget& window = form.window();
        // Equal minimum and maximum sizes are what keep the window from being resized: 4815 by
        // 3480 twips divided by 15.
        QCOMPARE(window.minimumSize(), QSize(321, 232));
        QCOMPARE(window.maximumSize(), QSize(321, 232));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // Placed before the window manager adds its frame, so centred to within the frame's margins.
        const QPoint off =
            window.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        // What the window manager adds around the client area. Where it adds nothing the margins
        // are 0 and the two centres must match exactly.
        const QSize margins = window.frameGeometry().size() - window.size();
        QVERIFY2(std::abs(off.x()) <= margins.width() && std::abs(off.y()) <= margins.height(),
                 qPrintable(QString::number(off.x()) + "," + QString::number(off.y())));
    }

    void the_application_carries_the_program_name_and_version()
    {
        name_application(probe);
        QCOMPARE(QCoreApplication::applicationName(), QString("probe"));
        // The program's table gives no version, so this is the default one.
        QCOMPARE(QCoreApplication::applicationVersion(), QString("1.00"));
        QCOMPARE(QGuiApplication::desktopFileName(), QString("probe"));
    }

    void refuses_faulty_tables_naming_the_row()
    {
        // One faulty table: its rows and bindings, and the whole message expected for it.
        struct Case
        {
            std::vector<ControlRow> rows;
            std::vector<Binding> bindings;
            const char* message;
        };
        const Place place{0, 0, 300, 300};
        // Each case breaks one rule, so the message can only come from that rule. Rows and
        // bindings are counted from 1 in the messages, and a clash names the later entry first,
        // then the one it clashes with. "Stored before it" makes the order of rows matter: a frame
        // must precede the controls inside it.
        const Case cases[] = {
            {{{"A", Kind::Label, on_form, place, Tab{0}, {}}, {"A", Kind::Label, on_form, place, Tab{1}, {}}},
             {},
             "faulty: row 2 'A' of F repeats the name of row 1 'A'"},
            {{{"F", Kind::Label, on_form, place, Tab{0}, {}}},
             {},
             "faulty: row 1 'F' of F has the name of the form"},
            {{{"A", Kind::Label, In{"Nowhere"}, place, Tab{0}, {}}},
             {},
             "faulty: row 1 'A' of F is in 'Nowhere', which is not a frame stored before it"},
            {{{"A", Kind::Label, on_form, place, Tab{0}, {}}, {"B", Kind::Label, In{"A"}, place, Tab{1}, {}}},
             {},
             "faulty: row 2 'B' of F is in 'A', which is not a frame stored before it"},
            {{{"A", Kind::Label, on_form, place, Tab{3}, {}}, {"B", Kind::Label, on_form, place, Tab{3}, {}}},
             {},
             "faulty: row 2 'B' of F takes tab position 3, already taken by row 1 'A'"},
            {{{"T", Kind::Timer, on_form, no_place, Tab{0}, {}}},
             {},
             "faulty: row 1 'T' of F is a timer, which takes no tab position"},
            {{{"A", Kind::CommandButton, on_form, place, Tab{0}, {}}},
             {{"Missing", Event::Click, CmdGo_Click}},
             "faulty: binding 1 names 'Missing', which is not a control of F"},
            {{{"A", Kind::CommandButton, on_form, place, Tab{0}, {}}},
             {{"A", Event::Change, CmdGo_Click}},
             "faulty: binding 1 binds Change to 'A', a command button, which cannot raise it"},
            {{{"A", Kind::CommandButton, on_form, place, Tab{0}, {}}},
             {{"A", Event::Click, CmdGo_Click}, {"A", Event::Click, CmdGo_Click}},
             "faulty: binding 2 binds Click of 'A' again, already bound by binding 1"},
            {{},
             {{"F", Event::Click, CmdGo_Click}},
             "faulty: binding 1 binds Click to the form F, which raises only Load"},
            {{{"A", Kind::CommandButton, on_form, place, Tab{0}, {}}},
             {{"A", Event::Click, nullptr}},
             "faulty: binding 1 has no handler"},
        };
        for (const Case& faulty : cases) {
            const FormTable table{.name = "F", .caption = "F", .client = place, .controls = faulty.rows};
            const Program program{.name = "faulty", .form = table, .bindings = faulty.bindings};
            try {
                // The table is checked while the host is built, so no start() is needed. If the
                // constructor returns, QFAIL reports the message that was expected, which tells
                // the cases apart.
                Host host(program);
                QFAIL(faulty.message);
            } catch (const TableError& error) {
                QCOMPARE(QString(error.what()), QString(faulty.message));
            }
        }
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(FormHostTest)
#include "form_host_test.moc"
