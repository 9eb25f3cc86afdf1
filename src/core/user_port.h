#pragma once

#include <optional>
#include <string>

#include "core/colour.h"
#include "core/surface.h"

namespace velmora {

enum class MessageIcon { None, Information, Warning, Critical, Question };
// SaveDiscardCancel: "Enregistrer" (Yes), "Ne pas enregistrer" (No), "Annuler" (Cancel).
enum class MessageButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
    AbortRetryIgnore,
    SaveDiscardCancel
};
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileDialogRequest {
    std::string title;
    std::string filter;   // "Description (*.dat)|*.dat|..." pairs separated by '|'
    int filterIndex = 1;  // 1-based, as the dialogs count them
    std::string defaultExtension;
    std::string proposedName;
    std::string directory;
};

struct FileDialogResult {
    std::string path;
    int filterIndex = 1;
};

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// What the font dialog gives: the font and the colour of the text.
struct FontChoice {
    FontSpec font;
    Colour colour = 0;
};

// Everything that asks or tells the user. The Qt implementation shows real dialogs; tests use a
// scripted user that answers from a queue.
class UserPort {
public:
    virtual ~UserPort() = default;

    virtual Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                           MessageButtons buttons) = 0;
    // Cancel gives an empty text.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontSpec& initial, Colour initialColour) = 0;
    virtual void beep() = 0;
    // The yield that every long loop calls so that buttons and keys act while it runs.
    virtual void processEvents() = 0;
    // The wait of a loop that has nothing to do until the user acts (a paused run, the pacing
    // timer, a frame waiting for its OK): processes the events, sleeping until one comes. A user
    // with no event loop of its own answers it as it answers processEvents().
    virtual void waitForEvents() { processEvents(); }
    // A short wait of `seconds` (the blinking of a selection, the eraser) during which the
    // window's events are processed. A user with no event loop of its own processes them once.
    virtual void pause(double /*seconds*/) { processEvents(); }
    // Whether the next processEvents() will show the window's panels again. A long loop may skip
    // formatting values that nobody would see; it always brings them up to date before it waits
    // or ends.
    virtual bool displayDue() { return true; }
    // A count that moves whenever the window's events, and so the commands they run, may have had
    // their turn (a yield, a wait, a dialog). A loop that keeps values read from the document
    // reads them again when it moves. A user that cannot tell gives a new count at every call.
    virtual unsigned long eventRounds() { return ++m_unknownRounds; }
    // Seconds since an arbitrary start, to a fraction of a second.
    virtual double clockSeconds() = 0;
    virtual CalendarDate today() = 0;

private:
    unsigned long m_unknownRounds = 0;
};

// A user who never presses anything: the engine uses it when it runs without a window.
// Every question is answered by its first, safe button (OK, Cancel for Retry/Cancel).
class SilentUser : public UserPort {
public:
    Answer message(const std::string&, const std::string&, MessageIcon,
                   MessageButtons buttons) override {
        switch (buttons) {
            case MessageButtons::Ok:
                return Answer::Ok;
            case MessageButtons::OkCancel:
                return Answer::Cancel;
            case MessageButtons::YesNo:
            case MessageButtons::YesNoCancel:
                return Answer::No;
            case MessageButtons::RetryCancel:
                return Answer::Cancel;
            case MessageButtons::AbortRetryIgnore:
                return Answer::Abort;
            case MessageButtons::SaveDiscardCancel:
                return Answer::Cancel;
        }
        return Answer::Cancel;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontSpec&, Colour) override { return {}; }
    void beep() override {}
    void processEvents() override {}
    bool displayDue() override { return false; }
    // Nobody acts between the steps of a run: a batch user's yield at most resumes a run paused
    // at a stop-at limit, which changes none of the values a step reads.
    unsigned long eventRounds() override { return 0; }
    double clockSeconds() override { return 0; }
    CalendarDate today() override { return {}; }
};

}  // namespace velmora
