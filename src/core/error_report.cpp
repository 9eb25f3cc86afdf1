#include "core/error_report.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>

#include "core/vb_error.h"

namespace velmora {

namespace {

// One row of the message table. The platform raises several numbers for the same condition
// (e.g. the run-time, printer and dialog flavours of a printer failure), so a row lists them all;
// unused slots are 0, which is never an error number.
struct ErrorRow {
    std::array<int, 7> numbers;
    const char* text;
    MessageButtons buttons;
};

using B = MessageButtons;

constexpr ErrorRow kErrorTable[] = {
    {{err::kInvalidCall}, "Appel de fonction interdit", B::RetryCancel},
    {{err::kOverflow}, "Dépassement de capacité", B::RetryCancel},
    {{err::kOutOfMemory}, "Mémoire insuffisante", B::RetryCancel},
    {{err::kSubscript}, "Indice en dehors des limites", B::RetryCancel},
    {{err::kDivisionByZero}, "Division par zéro", B::RetryCancel},
    {{err::kTypeMismatch}, "Type incompatible", B::RetryCancel},
    {{err::kBadFileName, err::kBadFileNameOrNumber, err::kDialogBadFileName},
     "Nom de fichier incorrect",
     B::OkCancel},
    {{err::kFileNotFound}, "Fichier introuvable", B::RetryCancel},
    {{err::kFileAlreadyOpen}, "Fichier déjà ouvert", B::RetryCancel},
    {{err::kDeviceIo}, "Erreur d'E/S du périphérique", B::AbortRetryIgnore},
    {{err::kDiskFull}, "Disque saturé", B::RetryCancel},
    {{err::kInputPastEnd}, "Lecture au-delà de la fin du fichier", B::RetryCancel},
    {{err::kDeviceUnavailable}, "Périphérique non disponible", B::AbortRetryIgnore},
    {{err::kPermissionDenied}, "Permission refusée", B::RetryCancel},
    {{err::kDiskNotReady}, "Disque non prêt", B::AbortRetryIgnore},
    {{err::kPathFileAccess}, "Erreur d'accès au chemin ou au fichier", B::RetryCancel},
    {{err::kPathNotFound}, "Chemin d'accès introuvable", B::RetryCancel},
    {{err::kBadFileFormat}, "Format de fichier incorrect", B::RetryCancel},
    {{396, err::kPrinterFailure, 483, 484, 28666, 28667, 28668},
     "Erreur d'imprimante",
     B::RetryCancel},
    {{err::kNoFont}, "Aucune police disponible", B::RetryCancel},
    {{err::kNoDefaultPrinter}, "Aucune imprimante par défaut n'a été définie", B::RetryCancel},
    {{err::kNoPrinterDriver},
     "Gestionnaires de périphériques d'impression introuvables",
     B::RetryCancel},
};

const ErrorRow* rowFor(int errorNumber) {
    if (errorNumber == 0) return nullptr;  // 0 pads the rows; it is "no error"
    for (const ErrorRow& row : kErrorTable) {
        for (int n : row.numbers) {
            if (n == errorNumber) return &row;
        }
    }
    return nullptr;
}

ErrorAction actionFor(Answer answer) {
    switch (answer) {
        case Answer::Ok:
        case Answer::Retry:
            return ErrorAction::Retry;
        case Answer::Ignore:
            return ErrorAction::Next;
        case Answer::Cancel:
        case Answer::Abort:
            return ErrorAction::Leave;
        case Answer::Yes:
        case Answer::No:
            break;  // not offered by any row; closing the box means "leave"
    }
    return ErrorAction::Leave;
}

// errno values of a failed open, read, write, create or rename, and the platform error number a
// command would have seen for the same failure.
struct ErrnoRow {
    int errnoValue;
    int errorNumber;
};

constexpr int kTooManyFiles = 67;
constexpr int kFileAlreadyExists = 58;
constexpr int kRenameAcrossDisks = 74;

constexpr ErrnoRow kErrnoTable[] = {
    {ENOENT, err::kFileNotFound},
    {ENOTDIR, err::kPathNotFound},
    {ELOOP, err::kPathNotFound},
    {ENAMETOOLONG, err::kBadFileName},
    {EINVAL, err::kBadFileName},
    {EILSEQ, err::kBadFileName},
    {EBADF, err::kBadFileName},
    {EACCES, err::kPathFileAccess},
    {EPERM, err::kPathFileAccess},
    {EROFS, err::kPathFileAccess},
    {EISDIR, err::kPathFileAccess},
    {EBUSY, err::kPermissionDenied},
    {ETXTBSY, err::kPermissionDenied},
    {EEXIST, kFileAlreadyExists},
    {EXDEV, kRenameAcrossDisks},
    {ENOSPC, err::kDiskFull},
    {EFBIG, err::kDiskFull},
#ifdef EDQUOT
    {EDQUOT, err::kDiskFull},
#endif
    {EIO, err::kDeviceIo},
    {EMFILE, kTooManyFiles},
    {ENFILE, kTooManyFiles},
    {ENOMEM, err::kOutOfMemory},
    {ENODEV, err::kDeviceUnavailable},
    {ENXIO, err::kDeviceUnavailable},
#ifdef ENOMEDIUM
    {ENOMEDIUM, err::kDiskNotReady},  // removable drive without a medium
#endif
};

}  // namespace

int errorNumberFromErrno(int errnoValue) {
    for (const ErrnoRow& row : kErrnoTable) {
        if (row.errnoValue == errnoValue) return row.errorNumber;
    }
    // Whatever else made a file operation fail is, for the user, an access problem.
    return err::kPathFileAccess;
}

int errorNumberFromErrorCode(const std::error_code& ec) {
    // default_error_condition turns a Windows error into its errno equivalent where one exists.
    const std::error_condition condition = ec.default_error_condition();
    if (condition.category() == std::generic_category()) {
        return errorNumberFromErrno(condition.value());
    }
    return err::kPathFileAccess;
}

std::optional<ErrorMessage> errorMessageFor(int errorNumber, const std::string& platformText) {
    if (errorNumber == 0) return std::nullopt;
    if (const ErrorRow* row = rowFor(errorNumber)) return ErrorMessage{row->text, row->buttons};
    // The last row: any other number, with what the platform said about it.
    std::string text = "Erreur " + std::to_string(errorNumber);
    if (!platformText.empty()) text += " : " + platformText;
    return ErrorMessage{text, B::RetryCancel};
}

std::optional<ErrorMessage> errorMessageFor(const VbError& error) {
    auto message = errorMessageFor(error.number(), error.detail());
    const auto* told = dynamic_cast<const ToldError*>(&error);
    if (message && told != nullptr) message->text = told->shown();
    return message;
}

ErrorAction gestionerreurs(UserPort& user, int errorNumber,
                           const std::function<void()>& closeAllFiles) {
    return gestionerreurs(user, VbError(errorNumber), closeAllFiles);
}

ErrorAction gestionerreurs(UserPort& user, const VbError& error,
                           const std::function<void()>& closeAllFiles) {
    const auto shown = errorMessageFor(error);
    if (!shown) return ErrorAction::LeaveSilently;
    if (error.number() == err::kFileAlreadyOpen && closeAllFiles) closeAllFiles();
    return actionFor(user.message(shown->text, kErrorTitle, MessageIcon::Warning, shown->buttons));
}

}  // namespace velmora
