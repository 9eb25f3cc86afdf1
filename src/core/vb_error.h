#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora {

// Error numbers of the error table. Our code raises them where the platform would have raised
// the same run-time error, so every command can hand them to gestionerreurs.
namespace err {
constexpr int kInvalidCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kSubscript = 9;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kBadFileName = 52;
constexpr int kFileNotFound = 53;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDeviceIo = 57;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadFileNameOrNumber = 64;
constexpr int kDeviceUnavailable = 68;
constexpr int kDiskNotReady = 71;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kBadFileFormat = 321;
constexpr int kPrinterFailure = 482;
constexpr int kDialogBadFileName = 20477;
constexpr int kNoFont = 24574;
constexpr int kNoDefaultPrinter = 28663;
constexpr int kNoPrinterDriver = 28664;
}  // namespace err

// A run-time error carrying the platform's error number and, when the platform gave one, its own
// description of the failure (shown for a number the error table has no row for).
class VbError : public std::runtime_error {
public:
    explicit VbError(int number, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? "error " + std::to_string(number) : detail),
          m_number(number),
          m_detail(detail) {}
    int number() const { return m_number; }
    const std::string& detail() const { return m_detail; }

private:
    int m_number;
    std::string m_detail;
};

// Maps a C library errno value (from a failed open, read or write) to the error number the
// platform would have raised for the same failure.
int errorNumberFromErrno(int errnoValue);

// The same for a failed std::filesystem call; an error with no errno equivalent is an access
// problem.
int errorNumberFromErrorCode(const std::error_code& ec);

// errorNumberFromErrno, or `whenUnknown` when the failure left errno at 0 (a stream that failed
// without a system call failing, for instance).
inline int errorNumberFromErrno(int errnoValue, int whenUnknown) {
    return errnoValue != 0 ? errorNumberFromErrno(errnoValue) : whenUnknown;
}

}  // namespace velmora
