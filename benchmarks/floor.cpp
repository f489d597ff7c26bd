// The floor as a program of its own, measured from outside beside the programs:
//   floor                the bare window
//   floor --text-field   with a focused text field
//   floor --redraw       redrawing its label ten times a second
#include "floor_window.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const char* variant = argc > 1 ? argv[1] : "";
    benchmarks::FloorWindow window(std::strcmp(variant, "--text-field") == 0 ? benchmarks::FloorKind::FocusedField
                                   : std::strcmp(variant, "--redraw") == 0   ? benchmarks::FloorKind::Redrawing
                                                                             : benchmarks::FloorKind::Bare);
    window.show_focused();
    return QApplication::exec();
}
