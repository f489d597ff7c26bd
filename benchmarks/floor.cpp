// SPDX-License-Identifier: MIT
// The floor: the least that any Qt Widgets program pays, one window with one button and one label,
// the size of the programs' forms. Measured beside the programs that do more than wait, it can do
// what they do:
//   floor                the bare window
//   floor --text-field   with a focused text field, whose cursor blinks as the desktop asks
//   floor --redraw       its label redrawn ten times a second, as an animation redraws
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const char* variant = argc > 1 ? argv[1] : "";
    QWidget window;
    window.resize(312, 206);
    QPushButton button(QStringLiteral("Button"), &window);
    button.setGeometry(24, 64, 97, 25);
    QLabel label(QStringLiteral("Label"), &window);
    label.setGeometry(24, 112, 97, 25);
    QLineEdit field(&window);
    field.setGeometry(24, 24, 97, 25);
    field.setVisible(std::strcmp(variant, "--text-field") == 0);
    QTimer redraw;
    redraw.setTimerType(Qt::PreciseTimer); // as the form host's timers
    redraw.setInterval(100);
    int redraws = 0;
    QObject::connect(&redraw, &QTimer::timeout, &label, [&] { label.setText(QString::number(++redraws)); });
    if (std::strcmp(variant, "--redraw") == 0)
        redraw.start();
    window.show();
    if (field.isVisible())
        field.setFocus();
    return QApplication::exec();
}
