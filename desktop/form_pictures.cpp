// Renders each program's window, in a state that shows what it does, to <program>.png.
//
//   form_pictures <directory>          writes the pictures there
//   form_pictures --check <directory>  renders them into a temporary directory and compares them
//                                      with those in <directory>, naming each one that differs

#include "desktop/tests/all_programs.h"
#include "form_host/testing/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <string_view>

using namespace form_host;
using form_host::testing::RecordingServices;

namespace {

QDateTime fixed_clock()
{
    return {QDate(2026, 3, 4), QTime(13, 5, 9)};
}

template <class W> W& widget(Host& host, std::string_view name)
{
    return *qobject_cast<W*>(form_host::testing::control_widget(host, name));
}

void press(Host& host, std::string_view button)
{
    widget<QAbstractButton>(host, button).click();
}

// The selection is made on the widget, which runs no quiz.
void facultyquiz_state(Host& host, RecordingServices&)
{
    press(host, "CmdPrintF");
    widget<QListWidget>(host, "LstFaculty").setCurrentRow(2);
    widget<QLineEdit>(host, "TxtIndex").setText("2");
}

void facultycombo_state(Host& host, RecordingServices&)
{
    press(host, "CmdPrintF");
    widget<QComboBox>(host, "CmbFaculty").setCurrentIndex(2);
}

void clockbuttons_state(Host& host, RecordingServices&)
{
    host.get<OptionButton>("OptTime").set_value(truth_true);
    host.get<CheckBox>("ChkTime").set_value(check_checked);
    host.get<CheckBox>("ChkDate").set_value(check_checked);
    press(host, "CmdShowG1");
    press(host, "CmdShowG2");
}

void clocktimers_state(Host& host, RecordingServices& services)
{
    clockbuttons_state(host, services);
    services.deliver_tick("TmrG1");
    services.deliver_tick("TmrG2");
}

void bouncingcircle_state(Host& host, RecordingServices& services)
{
    host.get<ScrollBar>("HsbSpeed").set_value(40);
    for (int tick = 0; tick < 50; ++tick)
        services.deliver_tick("TmrMove");
}

void tempconvert_state(Host& host, RecordingServices&)
{
    host.get<ScrollBar>("VsbTempC").set_value(37);
}

void textstyler_state(Host& host, RecordingServices&)
{
    widget<QLineEdit>(host, "TxtOutput").setText("Hello, world");
    widget<QComboBox>(host, "CmbSize").setCurrentIndex(5); // "16"
    host.get<OptionButton>("OptCenter").set_value(truth_true);
    press(host, "CmdRun");
}

void shapesizer_state(Host& host, RecordingServices&)
{
    host.get<ScrollBar>("HsbWidth").set_value(1500);
    host.get<ScrollBar>("VsbHeight").set_value(1200);
}

using State = void (*)(Host&, RecordingServices&);
const std::map<std::string_view, State> states{
    {"facultyquiz", facultyquiz_state},       {"facultycombo", facultycombo_state},
    {"clocktimers", clocktimers_state},       {"clockbuttons", clockbuttons_state},
    {"bouncingcircle", bouncingcircle_state}, {"tempconvert", tempconvert_state},
    {"textstyler", textstyler_state},         {"shapesizer", shapesizer_state},
};

QImage render(const Program& program, State state)
{
    RecordingServices services(fixed_clock, form_host::testing::Ticks::Delivered);
    Host host(program, services);
    host.start();
    QApplication::setActiveWindow(&host.window());
    state(host, services);
    return host.window().grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The same pictures on every machine: the offscreen platform at scale 1 without the desktop's
// theme, only the fonts that scripts/setup installs, and a text cursor that does not blink.
void fix_conditions()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", PICTURE_FONTS);
    for (const char* variable : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                 "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(variable);
}

QString picture_name(const Program& program)
{
    return QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size())) + ".png";
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: form_pictures [--check] <directory>\n";
        return 2;
    }
    fix_conditions();
    QApplication application(argc, argv);
    QApplication::setCursorFlashTime(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QDir committed(QString::fromLocal8Bit(argv[argc - 1]));
    QTemporaryDir fresh;
    const QDir out = check ? QDir(fresh.path()) : committed;
    if (!out.exists() || (check && !fresh.isValid())) {
        std::cerr << "form_pictures: no directory " << out.path().toStdString() << '\n';
        return 2;
    }
    int stale = 0;
    for (const Program* program : all_programs) {
        const QString name = picture_name(*program);
        const auto state = states.find(program->name);
        if (state == states.end()) {
            std::cerr << "form_pictures: no state to show " << program->name << " in\n";
            return 2;
        }
        const QImage picture = render(*program, state->second);
        if (!picture.save(out.filePath(name))) {
            std::cerr << "form_pictures: cannot write " << out.filePath(name).toStdString() << '\n';
            return 2;
        }
        const QString old = committed.filePath(name);
        if (check && QImage(old).convertToFormat(QImage::Format_ARGB32) != picture) {
            std::cerr << old.toStdString() << (QFile::exists(old) ? " is stale" : " is missing")
                      << ": the window now looks like " << out.filePath(name).toStdString() << '\n';
            ++stale;
        }
    }
    if (stale > 0) {
        fresh.setAutoRemove(false);
        std::cerr << "Renew the pictures with docs/render_pictures, look at them and commit them.\n";
        return 1;
    }
    return 0;
}
