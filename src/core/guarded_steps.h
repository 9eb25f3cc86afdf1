#pragma once

#include <functional>

#include "core/user_port.h"

namespace velmora {

// What a step tells the command that runs it: go on with the next step, or end here.
enum class StepFlow { Continue, End };

// What "Retry" in the error reporter means to a command: run the failing step again (the pointer
// handlers, the scale box) or start the whole command again (the modification commands).
enum class RetryMeaning { RepeatStep, RestartCommand };

// Runs the steps of one command in order under the shared error reporter. A step that raises a
// VbError is handed to gestionerreurs: Retry repeats the step or asks for a restart, Ignore goes on
// with the next step, Cancel/Abort and the errors the table does not know call `onLeave` and stop
// every later step.
class GuardedSteps {
public:
    GuardedSteps(UserPort& user, RetryMeaning retry, std::function<void()> onLeave = {},
                 std::function<void()> beforeResuming = {});

    // Runs `step` unless the command has already stopped; true while the command goes on.
    bool run(const std::function<StepFlow()>& step);
    bool runAction(const std::function<void()>& step);

    bool stopped() const { return m_stopped; }
    bool left() const { return m_left; }
    bool restartRequested() const { return m_restart; }

private:
    UserPort& m_user;
    RetryMeaning m_retry;
    std::function<void()> m_onLeave;
    std::function<void()> m_beforeResuming;
    bool m_stopped = false;
    bool m_left = false;
    bool m_restart = false;
};

// Runs a command whose Retry starts it again from its beginning, as often as the user asks.
template <typename Body>
void runRestartable(UserPort& user, Body body) {
    for (;;) {
        GuardedSteps steps(user, RetryMeaning::RestartCommand);
        body(steps);
        if (!steps.restartRequested()) return;
    }
}

}  // namespace velmora
