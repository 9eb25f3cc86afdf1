#include "core/file_replace.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "core/vb_error.h"

namespace velmora {

namespace fs = std::filesystem;

fs::path uniqueTemporaryPathFor(const fs::path& target) {
    static std::uint64_t counter = 0;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t tag = ticks ^ (++counter * 0x9E3779B97F4A7C15ull);
    std::array<char, 17> hex{};
    const auto result = std::to_chars(hex.data(), hex.data() + hex.size(), tag, 16);
    fs::path temp = target;
    temp += "." + std::string(hex.data(), result.ptr) + ".tmp";
    return temp;
}

int replaceFileVia(const fs::path& target, const fs::path& temporary, const std::string& bytes) {
    std::error_code ignored;
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        const int e = errno;
        fs::remove(temporary, ignored);
        // Creating a file only fails with "not found" when its folder is missing.
        return e == ENOENT ? err::kPathNotFound : errorNumberFromErrno(e, err::kPathFileAccess);
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();  // flushes: a full disk shows up here, before the rename
    if (!out) {
        const int e = errno;
        fs::remove(temporary, ignored);
        return errorNumberFromErrno(e, err::kDeviceIo);
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        const int number = errorNumberFromErrorCode(ec);
        fs::remove(temporary, ignored);
        return number;
    }
    return 0;
}

int replaceFile(const fs::path& target, const std::string& bytes) {
    return replaceFileVia(target, uniqueTemporaryPathFor(target), bytes);
}

}  // namespace velmora
