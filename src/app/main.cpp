#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "core/ini_settings.h"
#include "help/guide_location.h"
#include "session/file_commands.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/main_window.h"

namespace {

// The settings file lives in the program's folder on Windows, where the installed copies keep it
// and where the guide tells teachers to find it, and in the user's own configuration folder
// elsewhere, where a program's folder is not the user's to write in.
velmora::IniLocation settingsLocation() {
#ifdef _WIN32
    return velmora::windowsIniLocation();
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return velmora::iniLocationIn((config + "/Velmora").toStdString());
#endif
}

// The arguments as the system passed them: on Linux a file name is bytes, and one that is not
// valid UTF-8 must reach the file system unchanged to name its file. Windows passes them in the
// ANSI code page, which the program's UTF-8 names are made from.
std::vector<std::string> argumentsOf(int argc, char* argv[]) {
    std::vector<std::string> list;
    for (int i = 1; i < argc; ++i) {
#ifdef _WIN32
        list.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
#else
        list.emplace_back(argv[i]);
#endif
    }
    return list;
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // A write past the file-size limit then fails like one on a full disk, and is reported as
    // such, instead of ending the program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    using velmora::ui::CommandLine;
    const CommandLine request = velmora::ui::parseCommandLine(argumentsOf(argc, argv));
    if (request.mode == CommandLine::Mode::Usage) {
        std::cerr << "velmora: " << request.error << '\n' << velmora::ui::usageText();
        return velmora::ui::kExitUsage;
    }
    if (request.mode == CommandLine::Mode::Version) {
        std::cout << velmora::ui::versionText();
        return velmora::ui::kExitOk;
    }
    if (request.mode == CommandLine::Mode::Help) {
        // The guide is looked for from the program's own folder.
        QCoreApplication app(argc, argv);
        std::cout << velmora::ui::helpText(
            velmora::guidePageBeside(QCoreApplication::applicationDirPath().toStdString()));
        return velmora::ui::kExitOk;
    }
    if (request.mode == CommandLine::Mode::Batch) {
        // No window is shown: draw off screen, even where no display is available.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        velmora::ui::quietQtForBatch();
        if (velmora::ui::batchReadsVideoOnly(request)) {
            QCoreApplication app(argc, argv);
            return velmora::ui::runBatch(request, std::cerr);
        }
        QGuiApplication app(argc, argv);
        return velmora::ui::runBatch(request, std::cerr);
    }

    velmora::ui::Application app(argc, argv);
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
