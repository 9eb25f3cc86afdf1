// A second reference for the start-up benchmark: the empty main window given only what any
// drawing program's main window shows, a menu bar with one menu, one line of text and a drawing
// area whose picture is kept in an image of its size. What it costs on top of the empty window
// (the font database read at the first text laid out, the image's memory) is a floor that no
// change to Velmora can go below.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include "startup_probe.h"

namespace {

class Drawing : public QWidget {
protected:
    void resizeEvent(QResizeEvent*) override {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Fichier");
    window.setCentralWidget(new Drawing);
    window.statusBar()->addWidget(new QLabel("Velmora"));
    startup::QuitWhenPainted probe(&window);
    window.showMaximized();
    return QApplication::exec();
}
