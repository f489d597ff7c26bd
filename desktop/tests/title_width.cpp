// SPDX-License-Identifier: MIT
// title_width <font> <text>: prints the width in pixels that the text takes in the font (a family,
// a point size and "bold" or "normal"), as drawn on this display. The tests on real desktops compare
// it with a window's frame, in the font its window manager titles windows with.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: title_width <family> <points> bold|normal <text>\n");
        return 2;
    }
    QFont font(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]).toInt());
    font.setBold(QByteArrayView(argv[3]) == "bold");
    std::printf("%d\n", QFontMetrics(font).horizontalAdvance(QString::fromUtf8(argv[4])));
}
