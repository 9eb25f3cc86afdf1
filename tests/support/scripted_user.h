#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/user_port.h"

namespace velmora::test {

// A user who answers from queues and records everything shown to them. processEvents() runs the
// scripted events whose turn has come, so a test can press "Stopper" after step 100.
class ScriptedUser : public UserPort {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct Asked {
        std::string prompt;
        std::string title;
        std::string defaultText;
    };

    // Queues of answers; an empty queue answers with the first safe choice.
    std::deque<Answer> answers;
    std::deque<std::string> inputs;
    std::deque<std::optional<FileDialogResult>> files;
    std::deque<std::optional<Colour>> colours;
    std::deque<std::optional<FontSpec>> fonts;
    // The colour chosen beside each font; an empty queue keeps the colour the dialog opened on.
    std::deque<Colour> fontColours;

    std::vector<Shown> messages;
    std::vector<Asked> prompts;
    std::vector<FileDialogRequest> fileRequests;
    int beeps = 0;
    long processEventsCalls = 0;
    double clock = 0;
    double clockStep = 0;      // seconds added at every clock read
    double pausedSeconds = 0;  // the short waits so far, in all
    CalendarDate date{2026, 12, 13};

    // Runs `event` at the n-th call of processEvents() (counted from 1).
    void at(long call, std::function<void()> event);

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    std::optional<FontChoice> chooseFont(const FontSpec& initial, Colour initialColour) override;
    void beep() override { ++beeps; }
    void processEvents() override;
    // The clock moves on by the wait, which processes the events once.
    void pause(double seconds) override {
        clock += seconds;
        pausedSeconds += seconds;
        processEvents();
    }
    double clockSeconds() override;
    CalendarDate today() override { return date; }

    // Texts of the messages shown so far, in order.
    std::vector<std::string> texts() const;

private:
    std::vector<std::pair<long, std::function<void()>>> m_events;
};

}  // namespace velmora::test
