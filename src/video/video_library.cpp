#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/vb_error.h"
#include "video/ffmpeg_module.h"
#include "video/frame_source.h"

namespace velmora {

namespace {

// The platform's number for a library that cannot be loaded; the error table has no row for it,
// so the message carries the loader's own explanation.
constexpr int kLibraryLoadError = 48;

// The folder of the running program, with or without a QCoreApplication.
QString programFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? QString() : QString::fromStdString(self.parent_path().string());
}

// Where the module may be: beside the program (the build folder), in the installed library
// folder, and one folder up for the tests and benchmarks, which run from folders of the build
// folder. Only places relative to the program: an installed program never looks in the folder it
// was built in.
QStringList moduleCandidates() {
    const QString file = QStringLiteral(VELMORA_VIDEO_MODULE_FILE);
    QStringList candidates;
    const QString folder = programFolder();
    if (!folder.isEmpty()) {
        candidates << QDir(folder).filePath(file)
                   << QDir(folder).filePath(QStringLiteral("../lib/velmora/") + file)
                   << QDir(folder).filePath(QStringLiteral("../") + file);
    }
    return candidates;
}

// Loads the module once; the library stays loaded for the life of the program, since the sources
// it made hold its code. Raises error 48 ("error in loading a library") when no candidate loads.
VideoModuleEntry moduleEntry() {
    static std::mutex mutex;
    static VideoModuleEntry entry = nullptr;
    static QString failure;
    const std::lock_guard<std::mutex> lock(mutex);
    if (entry != nullptr) return entry;
    for (const QString& candidate : moduleCandidates()) {
        if (!QFileInfo::exists(candidate)) continue;
        // Never unloaded: the QLibrary object may go, the library stays.
        QLibrary library(candidate);
        entry = reinterpret_cast<VideoModuleEntry>(library.resolve(kVideoModuleEntry));
        if (entry != nullptr) return entry;
        failure = library.errorString();
    }
    if (failure.isEmpty())
        failure = QStringLiteral("module vidéo introuvable : ") + VELMORA_VIDEO_MODULE_FILE;
    throw VbError(kLibraryLoadError, failure.toStdString());
}

}  // namespace

std::unique_ptr<FrameSource> openVideoFile(const std::string& path) {
    return std::unique_ptr<FrameSource>(moduleEntry()(path.c_str()));
}

}  // namespace velmora
