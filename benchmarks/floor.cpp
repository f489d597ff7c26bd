// The floor: the least that any Qt Widgets program pays, one window with one button and one label,
// the size of the programs' forms.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(312, 206);
    QPushButton button(QStringLiteral("Button"), &window);
    button.setGeometry(24, 64, 97, 25);
    QLabel label(QStringLiteral("Label"), &window);
    label.setGeometry(24, 112, 97, 25);
    window.show();
    return QApplication::exec();
}
