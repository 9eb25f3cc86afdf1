#include "pointing/comments_file.h"

#include <filesystem>
#include <system_error>

#include "core/error_report.h"
#include "core/file_access.h"
#include "core/file_replace.h"
#include "core/vb_error.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultEditor = "Notepad.exe";

bool isProgram(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::u8path(path), ec);
}

// The comment command's own messages for the file errors, the error table's text for the others,
// followed by the file concerned when there is one: nothing fails without a word.
void reportError(UserPort& user, int number, const std::string& file = {}) {
    if (reportFileAccessError(user, number)) return;
    std::string text = "Bloc-Notes introuvable";
    if (number != err::kFileNotFound) {
        const auto shown = errorMessageFor(number);
        text = shown ? shown->text : "Erreur " + std::to_string(number);
    }
    if (!file.empty()) text += " (" + file + ")";
    user.message(text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
}

// The editor, or the one the user points at when it does not exist.
std::string chooseEditor(UserPort& user, const std::string& editor) {
    if (isProgram(editor)) return editor;
    user.message("Sélectionner Notepad.exe, situé probablement dans le dossier Windows",
                 "Chemin du Bloc-Notes", MessageIcon::Information, MessageButtons::Ok);
    FileDialogRequest request;
    request.filter = kExeFilter;
    request.filterIndex = 1;
    request.proposedName = kDefaultEditor;
    const auto chosen = user.openFile(request);
    return chosen && !chosen->path.empty() ? chosen->path : kDefaultEditor;
}

// 0 once the file exists empty, else the error number of the failure. It is written as every
// file is, through a new file that takes its name; a link left at the name that leads nowhere is
// never followed to create the file it names elsewhere.
int createEmpty(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(fs::u8path(path), ec))) return err::kPathFileAccess;
    return replaceFile(fs::u8path(path), std::string());
}

}  // namespace

std::string commentFileName(const std::string& videoFile) {
    return fs::u8path(videoFile).replace_extension(".txt").u8string();
}

void openComments(UserPort& user, ProgramStarter& starter, const std::string& videoFile,
                  const std::string& editorPath) {
    const std::string comments = commentFileName(videoFile);
    const std::string editor = chooseEditor(user, editorPath);
    std::error_code ec;
    if (!fs::exists(fs::u8path(comments), ec)) {
        const Answer answer = user.message(
            "Le fichier " + comments + " n'est pas dans le dossier courant. Voulez-vous le créer ?",
            "Commentaires", MessageIcon::Question, MessageButtons::YesNo);
        if (answer != Answer::Yes) return;
        if (const int number = createEmpty(comments)) {
            reportError(user, number, comments);
            return;
        }
    }
    if (!starter.startDetached(editor, {comments})) reportError(user, err::kFileNotFound);
}

}  // namespace velmora
