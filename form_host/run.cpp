// SPDX-License-Identifier: MIT
#include "run.h"

#include "display_check.h"
#include "host.h"
#include "qt_convert.h"
#include "table_check.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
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

} // namespace

void name_application(const Program& program)
{
    QCoreApplication::setApplicationName(from_text(program.name));
    QCoreApplication::setApplicationVersion(QStringLiteral(FORM_HOST_VERSION));
    QGuiApplication::setDesktopFileName(from_text(program.name)); // matches its installed desktop entry
    // The picture of its desktop entry, as the executable carries it (add_form_program): on every
    // window's title bar, task bar entry and window switcher. Each size is <side>.argb, square.
    QIcon icon;
    const QDir pictures(QStringLiteral(":/program_icon"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
        const QResource picture(pictures.filePath(name));
        const int side = name.section(u'.', 0, 0).toInt();
        if (side > 0 && picture.compressionAlgorithm() == QResource::NoCompression &&
            picture.size() == qint64(side) * side * 4)
            icon.addPixmap(
                QPixmap::fromImage(QImage(picture.data(), side, side, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
}

int run(int argc, char** argv, const Program& program)
{
    // The programs take no command line. Refused before Qt sees it, which would act on its own
    // options: -stylesheet FILE reads FILE, -reverse, -style and -session change the program.
    if (argc > 1) {
        std::cerr << program.name << " takes no arguments\n";
        return 2;
    }
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); !usable_scale_factor(factor)) {
        std::cerr << program.name << ": QT_SCALE_FACTOR=" << factor
                  << " is not a scale the window can be drawn at;"
                  << " use a number from " << min_scale_factor << " to " << max_scale_factor
                  << ", or unset it.\n";
        return 2;
    }
    std::unique_ptr<QApplication> application = open_application(argc, argv, program.name);
    if (!application)
        return 2;
    name_application(program);
    int status = 1;
    try {
        Host host(program);
        host.start();
        const int ran = host.ended() ? 0 : QApplication::exec();
        status = host.faulted() ? internal_fault_status : ran;
    } catch (const TableError& error) {
        std::cerr << error.what() << '\n';
    } catch (...) {
        // A defect in the host itself, such as a kind whose row and adapter disagree.
        status = report_internal_fault(program.name, program.form.name);
    }
    return close_application(std::move(application), status);
}

} // namespace form_host
