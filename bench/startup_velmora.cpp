// Velmora's start-up as the program does it (the Qt translations, the main window loaded with its
// settings and shown maximised), ended once the drawing has been painted for the first time. It
// links what the program links, so it loads the same libraries.

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

#include "startup_probe.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    velmora::ui::MainWindow window(velmora::iniLocationIn((config + "/Velmora").toStdString()));
    startup::QuitWhenPainted probe(window.canvas());
    window.load();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
    return QApplication::exec();
}
