#include "run.h"

#include "host.h"
#include "qt_convert.h"
#include "table_check.h"

#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <iostream>

namespace form_host {
namespace {

constexpr double min_scale_factor = 0.1;
constexpr double max_scale_factor = 10;

// A scale factor the window cannot be drawn at leaves an invisible process: at 0 or below a thousandth
// the window is a pixel, and NaN or infinity give no size at all.
bool usable_scale_factor(const char* value)
{
    if (value == nullptr || *value == '\0')
        return true;
    bool ok = false;
    const double factor = QByteArray(value).toDouble(&ok);
    return ok && factor >= min_scale_factor && factor <= max_scale_factor;
}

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
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); !usable_scale_factor(factor)) {
        std::cerr << program.name << ": QT_SCALE_FACTOR=" << factor << " is not a scale the window can be drawn at;"
                  << " use a number from " << min_scale_factor << " to " << max_scale_factor << ", or unset it.\n";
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
