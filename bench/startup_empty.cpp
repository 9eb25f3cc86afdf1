// The reference of the start-up benchmark: the smallest Qt Widgets program with a main window,
// shown maximised, which ends once it has been painted.

#include <QApplication>
#include <QMainWindow>

#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    startup::QuitWhenPainted probe(&window);
    window.showMaximized();
    return QApplication::exec();
}
