#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/user_port.h"
#include "core/vb_error.h"

namespace velmora {

// What a command's error handler does after gestionerreurs. The values are the 16-bit action codes
// the handlers test, so they must not be renumbered.
enum class ErrorAction : std::int16_t {
    Retry = 0,          // run the failing statement again (answer OK or Retry)
    Next = 1,           // go on with the next statement (answer Ignore)
    Leave = 2,          // leave the command (answer Cancel or Abort)
    LeaveSilently = 3,  // leave the command; nothing was shown (error number 0, "no error")
};

struct ErrorMessage {
    std::string text;
    MessageButtons buttons;
};

inline constexpr const char* kErrorTitle = "Gestion des erreurs";

// The message for an error number: its row of the table, or for a number the table does not list
// "Erreur N" followed by `platformText` (the platform's own description) when there is one, so
// that no failure goes unreported. Nullopt only for 0, which is no error.
std::optional<ErrorMessage> errorMessageFor(int errorNumber, const std::string& platformText = {});
// A failure the table has no words for, told to the user in its own words in place of the text
// of its number's row (a video whose images are too large, named with their size). Handled as
// any error of that number otherwise.
class ToldError : public VbError {
public:
    ToldError(int number, const std::string& detail, std::string shown)
        : VbError(number, detail), m_shown(std::move(shown)) {}
    const std::string& shown() const { return m_shown; }

private:
    std::string m_shown;
};

// The message of a raised error: its own words for a ToldError, else its number's.
std::optional<ErrorMessage> errorMessageFor(const VbError& error);

// Shows the message for `errorNumber` (warning icon, title kErrorTitle) and turns the answer into
// an action. For error 55 (file already open) `closeAllFiles` runs before the message, because
// the message tells the user that every open file has been closed.
ErrorAction gestionerreurs(UserPort& user, int errorNumber,
                           const std::function<void()>& closeAllFiles = {});

// The same for a raised error, whose platform description completes a message without a row.
ErrorAction gestionerreurs(UserPort& user, const VbError& error,
                           const std::function<void()>& closeAllFiles = {});

// Runs `statement` again and again while the answer to its error is Retry. True when the command
// goes on (the statement succeeded, or the answer was Ignore), false when it must leave.
// `onError` takes the VbError and returns the ErrorAction (usually through gestionerreurs).
template <typename Statement, typename OnError>
bool runWithErrorAnswers(Statement&& statement, OnError&& onError) {
    for (;;) {
        ErrorAction action;
        try {
            statement();
            return true;
        } catch (const VbError& error) {
            action = onError(error);
        }
        switch (action) {
            case ErrorAction::Retry:
                continue;
            case ErrorAction::Next:
                return true;
            case ErrorAction::Leave:
            case ErrorAction::LeaveSilently:
                return false;
        }
        return false;
    }
}

}  // namespace velmora
