#include "core/loadable_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "core/vb_error.h"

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

QStringList moduleCandidates(const QString& file) {
    QStringList candidates;
    const QString folder = programFolder();
    if (!folder.isEmpty()) {
        candidates << QDir(folder).filePath(file)
                   << QDir(folder).filePath(QStringLiteral("../lib/velmora/") + file)
                   << QDir(folder).filePath(QStringLiteral("../") + file);
    }
    return candidates;
}

}  // namespace

void* moduleEntry(const std::string& fileName, const char* entry, const std::string& missingText) {
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string key = fileName + '\n' + entry;
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    const QString file = QString::fromStdString(fileName);
    QString failure;
    for (const QString& candidate : moduleCandidates(file)) {
        if (!QFileInfo::exists(candidate)) continue;
        // Never unloaded: the QLibrary object may go, the library stays.
        QLibrary library(candidate);
        if (QFunctionPointer function = library.resolve(entry)) {
            void* address = reinterpret_cast<void*>(function);
            loaded.emplace(key, address);
            return address;
        }
        failure = library.errorString();
    }
    if (failure.isEmpty()) failure = QString::fromStdString(missingText) + file;
    throw VbError(kLibraryLoadError, failure.toStdString());
}

}  // namespace velmora
