#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>
#include <iostream>

#include "core/ini_settings.h"
#include "session/file_commands.h"
#include "ui/command_line.h"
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

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList list;
    for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

}  // namespace

int main(int argc, char* argv[]) {
    using velmora::ui::CommandLine;
    const CommandLine request = velmora::ui::parseCommandLine(argumentsOf(argc, argv));
    if (request.mode == CommandLine::Mode::Usage) {
        std::cerr << "velmora: " << request.error << '\n' << velmora::ui::usageText();
        return velmora::ui::kExitUsage;
    }
    if (request.mode == CommandLine::Mode::Batch) {
        // No window is shown: draw off screen, even where no display is available.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return velmora::ui::runBatch(request, std::cerr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    // The program speaks French: so do the dialogs that Qt draws itself (file dialog, colour and
    // font dialogs, text box menus).
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    velmora::ui::MainWindow window(settingsLocation());
    window.load();
    // Without a window manager (a bare X server) a maximise request is not honoured: start at the
    // screen's available size so the window fills it either way.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
    if (!request.file.empty()) window.openFile(request.file);
    return QApplication::exec();
}
