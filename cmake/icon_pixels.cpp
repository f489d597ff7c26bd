// SPDX-License-Identifier: MIT
// icon_pixels <png> <out>: the picture's pixels as the form host takes them at start-up, 32-bit
// premultiplied ARGB words in this machine's byte order, row by row: the form a pixmap holds, so the
// toolkit shows them where they lie in the executable rather than converting a copy. A program that decoded
// the PNG itself would first load Qt's image readers, which costs it more at start-up than all else it does
// before its window.
#include <QFile>
#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
