/*
 * Checks the error report: errorMessageFor maps an error number, with optional platform detail, to
 * a text and a set of buttons, and gestionerreurs shows that text as a Warning titled "Gestion des
 * erreurs" through a UserPort and turns the answer into an ErrorAction. FakeUser answers each
 * message from a queue, records what was shown, and fails the test on any message it has no answer
 * for and on any input box. An optional hook passed to gestionerreurs closes files before the
 * message, but only for the file-already-open number. errorNumberFromErrno maps errno values to
 * the platform's numbers.
 */
#include "core/error_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "core/vb_error.h"

namespace velmora {
namespace {

// Answers message boxes from a queue and records what was shown; any other question fails.
class FakeUser : public UserPort {
public:
    // Holds the four arguments of each message box, kept in call order in `shown`.
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    // Consumed front first, one per message; the tests check it is empty afterwards to prove
    // exactly one message was asked.
    std::deque<Answer> answers;
    std::vector<Shown> shown;
    // When set, each message is appended, so its order relative to the close hook can be checked.
    std::vector<std::string>* log = nullptr;  // optional shared event log

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        if (log != nullptr) log->push_back("message");
        // With no queued answer the test fails, and Cancel is returned so the code being checked
        // leaves.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message: " << text;
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE() << "unexpected input box";
        return {};
    }
    // Dialogs, clock and date are never needed here and give empty or zero results.
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontSpec&, Colour) override { return {}; }
    void beep() override {}
    void processEvents() override {}
    double clockSeconds() override { return 0; }
    CalendarDate today() override { return {}; }
};

using B = MessageButtons;

struct TableCase {
    int number;
    const char* text;
    MessageButtons buttons;
};

// Every number the platform raises, one line each, so a number missing from a multi-number row
// is caught.
const TableCase kTable[] = {
    {5, "Appel de fonction interdit", B::RetryCancel},
    {6, "Dépassement de capacité", B::RetryCancel},
    {7, "Mémoire insuffisante", B::RetryCancel},
    {9, "Indice en dehors des limites", B::RetryCancel},
    {11, "Division par zéro", B::RetryCancel},
    {13, "Type incompatible", B::RetryCancel},
    {52, "Nom de fichier incorrect", B::OkCancel},
    {64, "Nom de fichier incorrect", B::OkCancel},
    {20477, "Nom de fichier incorrect", B::OkCancel},
    {53, "Fichier introuvable", B::RetryCancel},
    {55, "Fichier déjà ouvert", B::RetryCancel},
    {57, "Erreur d'E/S du périphérique", B::AbortRetryIgnore},
    {61, "Disque saturé", B::RetryCancel},
    {62, "Lecture au-delà de la fin du fichier", B::RetryCancel},
    {68, "Périphérique non disponible", B::AbortRetryIgnore},
    {70, "Permission refusée", B::RetryCancel},
    {71, "Disque non prêt", B::AbortRetryIgnore},
    {75, "Erreur d'accès au chemin ou au fichier", B::RetryCancel},
    {76, "Chemin d'accès introuvable", B::RetryCancel},
    {321, "Format de fichier incorrect", B::RetryCancel},
    {396, "Erreur d'imprimante", B::RetryCancel},
    {482, "Erreur d'imprimante", B::RetryCancel},
    {483, "Erreur d'imprimante", B::RetryCancel},
    {484, "Erreur d'imprimante", B::RetryCancel},
    {28666, "Erreur d'imprimante", B::RetryCancel},
    {28667, "Erreur d'imprimante", B::RetryCancel},
    {28668, "Erreur d'imprimante", B::RetryCancel},
    {24574, "Aucune police disponible", B::RetryCancel},
    {28663, "Aucune imprimante par défaut n'a été définie", B::RetryCancel},
    {28664, "Gestionnaires de périphériques d'impression introuvables", B::RetryCancel},
};

// For each row, the table lookup and the shown box must agree: one Warning with the row's text and
// buttons, and Cancel gives Leave.
TEST(ErrorReportTest, EveryTableNumberShowsItsWarning) {
    for (const TableCase& c : kTable) {
        SCOPED_TRACE(c.number);
        const auto row = errorMessageFor(c.number);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->text, c.text);
        EXPECT_EQ(row->buttons, c.buttons);

        FakeUser user;
        user.answers = {Answer::Cancel};
        // Answering Cancel to any row yields Leave, whatever buttons the row uses.
        EXPECT_EQ(gestionerreurs(user, c.number), ErrorAction::Leave);
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].text, c.text);
        EXPECT_EQ(user.shown[0].title, "Gestion des erreurs");
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(user.shown[0].buttons, c.buttons);
    }
}

// Numbers without a row show "Erreur N", or "Erreur N : detail" when the platform gave text,
// always with Retry and Cancel.
TEST(ErrorReportTest, AnyOtherNumberShowsItsNumberWithThePlatformText) {
    struct Case {
        VbError error;
        const char* text;
    };
    // Neighbours of table numbers, and numbers our code raises that have no row of their own.
    const Case cases[] = {
        {VbError(-1), "Erreur -1"},
        {VbError(1), "Erreur 1"},
        {VbError(54), "Erreur 54"},
        {VbError(395), "Erreur 395"},
        {VbError(20476), "Erreur 20476"},
        {VbError(28665), "Erreur 28665"},
        {VbError(58, "File exists"), "Erreur 58 : File exists"},
        {VbError(67, "Too many open files"), "Erreur 67 : Too many open files"},
        // A number with a row of its own shows the row's text, whatever the platform said.
        {VbError(53, "No such file or directory"), "Fichier introuvable"},
        {VbError(75, "Permission denied"), "Erreur d'accès au chemin ou au fichier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.number());
        FakeUser user;
        user.answers = {Answer::Retry};
        EXPECT_EQ(gestionerreurs(user, c.error), ErrorAction::Retry);
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].text, c.text);
        EXPECT_EQ(user.shown[0].title, "Gestion des erreurs");
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Warning);
        // The lookup with the detail must give the same text the box showed.
        const auto row = errorMessageFor(c.error.number(), c.error.detail());
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->text, c.text);
        EXPECT_EQ(row->buttons, B::RetryCancel);
    }
    // The number alone (the commands that do not keep the raised error) gives the bare form.
    FakeUser user;
    user.answers = {Answer::Cancel};
    EXPECT_EQ(gestionerreurs(user, 58), ErrorAction::Leave);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "Erreur 58");
}

TEST(ErrorReportTest, NoErrorShowsNothingAndGivesCode3) {
    EXPECT_FALSE(errorMessageFor(0).has_value());
    // With no answers queued, any message would fail the test, which proves error 0 shows nothing.
    FakeUser user;  // no answers queued: any message fails the test
    // Code 3 is checked through the integer value of the returned action.
    EXPECT_EQ(static_cast<int>(gestionerreurs(user, 0)), 3);
    EXPECT_TRUE(user.shown.empty());
}

TEST(ErrorReportTest, AnswersBecomeActionCodes) {
    struct Case {
        int number;
        Answer answer;
        int code;
    };
    // Trace: Ok and Retry give 0, Ignore gives 1, and Cancel and Abort give 2, matching Retry and
    // Leave in the tests above.
    const Case cases[] = {
        // OK retries (a file-dialog name error); Ignore goes on; Cancel and Abort leave.
        {20477, Answer::Ok, 0},  {11, Answer::Retry, 0},  {57, Answer::Retry, 0},
        {71, Answer::Ignore, 1}, {11, Answer::Cancel, 2}, {52, Answer::Cancel, 2},
        {57, Answer::Abort, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FakeUser user;
        user.answers = {c.answer};
        EXPECT_EQ(static_cast<int>(gestionerreurs(user, c.number)), c.code);
        EXPECT_TRUE(user.answers.empty());
    }
}

TEST(ErrorReportTest, FileAlreadyOpenClosesFilesBeforeTheMessage) {
    std::vector<std::string> log;
    FakeUser user;
    user.log = &log;
    // Two answers, one for each of the two calls that show a message.
    user.answers = {Answer::Retry, Answer::Retry};
    auto closeAll = [&] { log.push_back("close"); };

    // For a file already open, the hook runs first and the message follows.
    EXPECT_EQ(gestionerreurs(user, err::kFileAlreadyOpen, closeAll), ErrorAction::Retry);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "message"}));

    log.clear();
    // For any other number the hook is not called; the result is not needed here.
    gestionerreurs(user, err::kFileNotFound, closeAll);
    EXPECT_EQ(log, (std::vector<std::string>{"message"}));

    // Without a hook the message still shows.
    FakeUser bare;
    bare.answers = {Answer::Cancel};
    EXPECT_EQ(gestionerreurs(bare, err::kFileAlreadyOpen), ErrorAction::Leave);
    EXPECT_EQ(bare.shown.size(), 1u);
}

// 0 and errno values unrelated to files fall back to 75; ENOMEDIUM is checked only where the
// platform defines it.
TEST(ErrorReportTest, ErrnoMapsToThePlatformNumber) {
    struct Case {
        int errnoValue;
        int number;
    };
    const Case cases[] = {
        {ENOENT, 53},    {ENOTDIR, 76},      {ENAMETOOLONG, 52}, {EINVAL, 52}, {EACCES, 75},
        {EPERM, 75},     {EROFS, 75},        {EISDIR, 75},       {ENOSPC, 61}, {EIO, 57},
        {EMFILE, 67},    {ENFILE, 67},       {ENODEV, 68},       {ENXIO, 68},  {ENOMEM, 7},
        {0, 75},         {EAFNOSUPPORT, 75},  // anything unrelated to files is an access error
#ifdef ENOMEDIUM
        {ENOMEDIUM, 71},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(errorNumberFromErrno(c.errnoValue), c.number);
    }
}

}  // namespace
}  // namespace velmora
