/*
 * Gives the short texts that file dialogs and launchers show for three kinds of file error, shows
 * them in an information box, and tests whether a path names an existing regular file, turning a
 * test that fails into an error number.
 */
#include "core/file_access.h"

#include <filesystem>
#include <system_error>

#include "core/error_report.h"
#include "core/vb_error.h"

namespace velmora {

std::optional<std::string> fileAccessMessage(int errorNumber) {
    switch (errorNumber) {
        case err::kBadFileName:
        case err::kBadFileNameOrNumber:
            return std::string("Nom du fichier non valide");
        case err::kDeviceUnavailable:
            return std::string("Lecteur spécifié introuvable");
        case err::kDiskNotReady:
            return std::string("Fermez le volet du lecteur et réessayez");
        default:
            return std::nullopt;
    }
}

bool reportFileAccessError(UserPort& user, int errorNumber) {
    const auto text = fileAccessMessage(errorNumber);
    if (!text) return false;
    user.message(*text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
    return true;
}

int probeFile(const std::string& path) {
    if (path.empty()) return err::kFileNotFound;
    std::error_code ec;
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::u8path(path), ec);
    if (std::filesystem::is_regular_file(status)) return 0;
    // A status read without error but not a regular file (a folder, for instance) counts as no
    // file, as does a path the system reports as not found.
    if (!ec || status.type() == std::filesystem::file_type::not_found) return err::kFileNotFound;
    const int number = errorNumberFromErrorCode(ec);
    // A missing folder along the path is reported as a missing file (53), like the file itself;
    // any other failure keeps its number.
    return number == err::kPathNotFound ? err::kFileNotFound : number;
}

}  // namespace velmora
