#include "run.h"

#include "display_check.h"
#include "host.h"
#include "qt_controls.h"
#include "table_check.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <iostream>

namespace form_host {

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
            icon.addPixmap(QPixmap::fromImage(QImage(picture.data(), side, side, QImage::Format_ARGB32)));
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
    std::unique_ptr<QApplication> application = open_application(argc, argv, program.name);
    if (!application)
        return 2;
    name_application(program);
    int status = 1;
    try {
        Host host(program);
        host.start();
        status = host.ended() ? 0 : QApplication::exec();
    } catch (const TableError& error) {
        std::cerr << error.what() << '\n';
    }
    return close_application(std::move(application), status);
}

} // namespace form_host
