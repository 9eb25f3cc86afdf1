#include "core/file_replace.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <system_error>

#include "core/vb_error.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// The name as Qt spells it, or nothing when Qt would spell another file: on Linux a name that is
// not valid UTF-8 comes back from QString with replacement characters in it.
bool qtNameOf(const fs::path& target, QString& name) {
#ifdef _WIN32
    name = QString::fromStdWString(target.native());
    return true;
#else
    const QByteArray bytes = QByteArray::fromStdString(target.native());
    name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes;
#endif
}

// Why the new file could not be created beside `target`. Qt leaves errno as the failing call
// set it; when Qt refused on its own (errno 0), the folder is looked at.
int openFailure(int errnoValue, const fs::path& target) {
    // Creating a file only fails with "not found" when its folder is missing.
    if (errnoValue == ENOENT) return err::kPathNotFound;
    std::error_code ec;
    const fs::path folder = target.parent_path();
    if (errnoValue == 0 && !folder.empty() && !fs::is_directory(folder, ec)) {
        return err::kPathNotFound;
    }
    return errorNumberFromErrno(errnoValue, err::kPathFileAccess);
}

}  // namespace

int replaceFile(const fs::path& target, const std::string& bytes) {
    QString name;
    if (!qtNameOf(target, name)) return err::kBadFileName;
    std::error_code ec;
    // QSaveFile refuses a folder without saying why.
    if (fs::is_directory(target, ec)) return err::kPathFileAccess;

    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return openFailure(errno, target);

    const auto size = static_cast<qint64>(bytes.size());
    errno = 0;
    // The flush sends the last buffered bytes, so that a full disk shows here, before the
    // commit; a failed write makes the commit discard the new file.
    const bool written = file.write(bytes.data(), size) == size && file.flush();
    const int writeErrno = errno;
    if (!written) {
        file.cancelWriting();
        file.commit();
        return errorNumberFromErrno(writeErrno, err::kDeviceIo);
    }
    errno = 0;
    if (!file.commit()) return errorNumberFromErrno(errno, err::kPathFileAccess);
    return 0;
}

}  // namespace velmora
