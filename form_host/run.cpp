#include "run.h"

#include "host.h"
#include "qt_convert.h"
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
        const int status = host.ended() ? 0 : QApplication::exec();
        return host.faulted() ? internal_fault_status : status;
    } catch (const TableError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace form_host
