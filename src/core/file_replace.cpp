#include "core/file_replace.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <ostream>
#include <streambuf>
#include <system_error>
#include <vector>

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

// The new file as a stream's buffer: the text goes to the file in blocks as it is written, and
// the first failed write is remembered with the errno it left.
class SaveFileBuffer : public std::streambuf {
public:
    explicit SaveFileBuffer(QSaveFile& file) : m_file(file), m_block(kBlockSize) { restart(); }

    bool failed() const { return m_failed; }
    int failureErrno() const { return m_errno; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    static constexpr std::size_t kBlockSize = 1 << 16;

    void restart() { setp(m_block.data(), m_block.data() + m_block.size()); }

    bool drain() {
        if (m_failed) return false;
        const auto size = static_cast<qint64>(pptr() - pbase());
        errno = 0;
        if (size > 0 && m_file.write(pbase(), size) != size) {
            m_failed = true;
            m_errno = errno;
            return false;
        }
        restart();
        return true;
    }

    QSaveFile& m_file;
    std::vector<char> m_block;
    bool m_failed = false;
    int m_errno = 0;
};

}  // namespace

int replaceFile(const fs::path& target, const std::string& bytes) {
    return replaceFile(target, [&bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

int replaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write) {
    QString name;
    if (!qtNameOf(target, name)) return err::kBadFileName;
    std::error_code ec;
    // QSaveFile refuses a folder without saying why.
    if (fs::is_directory(target, ec)) return err::kPathFileAccess;

    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return openFailure(errno, target);

    SaveFileBuffer buffer(file);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    // The flush sends the last buffered bytes, so that a full disk shows here, before the
    // commit; a failed write makes the commit discard the new file.
    errno = 0;
    const bool written = !buffer.failed() && file.flush();
    const int writeErrno = buffer.failed() ? buffer.failureErrno() : errno;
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
