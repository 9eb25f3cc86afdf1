#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include "core/ini_settings.h"
#include "ui/main_window.h"

namespace {

// The settings file lives in the program's folder on Windows, as it always has, and in the
// user's own configuration folder elsewhere.
velmora::IniLocation settingsLocation() {
#ifdef _WIN32
    return velmora::windowsIniLocation();
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return velmora::iniLocationIn((config + "/Velmora").toStdString());
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    velmora::ui::MainWindow window(settingsLocation());
    window.load();
    // Without a window manager (a bare X server) a maximise request is not honoured: start at the
    // screen's available size so the window fills it either way.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
    return QApplication::exec();
}
