/*
 * A UserPort for tests. Each dialog call records what was asked, then takes the front of its queue
 * of prepared answers. When that queue is empty it falls back to a fixed reply: a declining answer
 * for messages, an empty string or an empty optional otherwise. processEvents() counts its calls
 * and fires, once each, the events registered with at() for that count. clockSeconds() moves the
 * clock on by a fixed step at every read.
 */
#include "support/scripted_user.h"

namespace velmora::test {

namespace {
// For each button set it picks the answer that declines or cancels, never Yes, Retry or Ignore;
// for example YesNo gives No and OkCancel gives Cancel.
Answer safeAnswer(MessageButtons buttons) {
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
        // A test that does not answer the question about unsaved changes goes on without saving.
        case MessageButtons::SaveDiscardCancel:
            return Answer::No;
    }
    // Reached only for a value outside the enumerated cases.
    return Answer::Cancel;
}
}  // namespace

void ScriptedUser::at(long call, std::function<void()> event) {
    m_events.emplace_back(call, std::move(event));
}

Answer ScriptedUser::message(const std::string& text, const std::string& title, MessageIcon icon,
                             MessageButtons buttons) {
    // The message is recorded before it is answered, so texts() lists it whether or not an answer
    // was queued.
    messages.push_back({text, title, icon, buttons});
    if (answers.empty()) return safeAnswer(buttons);
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::string ScriptedUser::inputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    prompts.push_back({prompt, title, defaultText});
    // With no queued input the box returns an empty string.
    if (inputs.empty()) return {};
    std::string s = inputs.front();
    inputs.pop_front();
    return s;
}

std::optional<FileDialogResult> ScriptedUser::openFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // The queue holds optionals, so a test can queue std::nullopt to have one dialog come back
    // empty and still answer the next one.
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<FileDialogResult> ScriptedUser::saveFile(const FileDialogRequest& request) {
    // Open and save dialogs share one queue and one record, so files are handed out in the order
    // the dialogs are called, whichever kind each one is.
    return openFile(request);
}

// Unlike the other dialogs, a colour request is not recorded.
std::optional<Colour> ScriptedUser::chooseColour(Colour) {
    if (colours.empty()) return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
}

std::optional<FontChoice> ScriptedUser::chooseFont(const FontSpec&, Colour initialColour) {
    if (fonts.empty()) return std::nullopt;
    const auto f = fonts.front();
    fonts.pop_front();
    // A queued nullopt ends the dialog empty and leaves fontColours untouched, so the next chosen
    // font still gets the next colour.
    if (!f) return std::nullopt;
    Colour colour = initialColour;
    if (!fontColours.empty()) {
        colour = fontColours.front();
        fontColours.pop_front();
    }
    return FontChoice{*f, colour};
}

void ScriptedUser::processEvents() {
    ++processEventsCalls;
    // Events registered for the same call run in the order at() received them.
    for (auto& [call, event] : m_events) {
        if (call == processEventsCalls && event) {
            // The event is moved out and its slot emptied before it runs, so if it calls
            // processEvents() or pause() itself, that inner call passes over it instead of running
            // it again.
            auto run = std::move(event);
            event = nullptr;
            run();
        }
    }
}

double ScriptedUser::clockSeconds() {
    // The clock moves on before it is read: with a step of 0.5 from 0, the reads give 0.5, then
    // 1.0.
    clock += clockStep;
    return clock;
}

std::vector<std::string> ScriptedUser::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace velmora::test
