#include "run.h"

#include "host.h"
#include "qt_controls.h"
#include "table_check.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

namespace form_host {
namespace {

bool has_display()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return true;
    return false;
}

} // namespace

void name_application(const Program& program)
{
    QCoreApplication::setApplicationName(from_text(program.name));
    QCoreApplication::setApplicationVersion(QStringLiteral(FORM_HOST_VERSION));
    QGuiApplication::setDesktopFileName(from_text(program.name)); // matches its installed desktop entry
}

int run(int argc, char** argv, const Program& program)
{
    // The programs take no command line. Refused before Qt sees it, which would act on its own
    // options: -stylesheet FILE reads FILE, -reverse, -style and -session change the program.
    if (argc > 1) {
        std::cerr << program.name << " takes no arguments\n";
        return 2;
    }
    if (!has_display()) {
        std::cerr << program.name
                  << ": no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                  << "Start it from a desktop session, or on a virtual display: xvfb-run -a " << program.name
                  << '\n';
        return 2;
    }
    QApplication application(argc, argv);
    name_application(program);
    try {
        Host host(program);
        host.start();
        return host.ended() ? 0 : QApplication::exec();
    } catch (const TableError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace form_host
