// Renders each program's window, in the state that its facts give for its picture, to <program>.png.
//
//   form_pictures <directory>          writes the pictures there
//   form_pictures --check <directory>  renders them into a temporary directory and compares them
//                                      with those in <directory>, naming each one that differs

#include "form_host/testing/clock.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/recording.h"
#include "form_host/testing/testing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <iostream>
#include <string_view>

using namespace form_host;

namespace {

QImage render(const testing::ProgramFacts& facts)
{
    testing::StartedForm form(facts.program, testing::fixed_clock, testing::Ticks::Delivered);
    facts.picture(form.host(), form.services());
    return form.window().grab().toImage().convertToFormat(QImage::Format_ARGB32);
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
    for (const testing::ProgramFacts* facts : testing::registered_programs()) {
        const QString name = picture_name(facts->program);
        const QImage picture = render(*facts);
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
