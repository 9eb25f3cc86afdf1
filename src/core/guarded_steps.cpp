/*
 * Runs one step of a command under the error reporter and keeps, from one call to the next,
 * whether the command has stopped, left, or asked for a restart, so that every later step of the
 * same command is skipped once it stops. The number of a caught VbError goes to gestionerreurs,
 * and the answer decides between repeating the step, resuming after it, restarting, or leaving.
 */
#include "core/guarded_steps.h"

#include "core/error_report.h"
#include "core/vb_error.h"

namespace velmora {

GuardedSteps::GuardedSteps(UserPort& user, RetryMeaning retry, std::function<void()> onLeave,
                           std::function<void()> beforeResuming)
    : m_user(user),
      m_retry(retry),
      m_onLeave(std::move(onLeave)),
      m_beforeResuming(std::move(beforeResuming)) {}

bool GuardedSteps::run(const std::function<StepFlow()>& step) {
    // The loop only turns again after a Retry that repeats the step; once m_stopped is set, run
    // returns false without calling the step.
    while (!m_stopped) {
        try {
            if (step() == StepFlow::End) m_stopped = true;
            return !m_stopped;
        } catch (const VbError& e) {
            switch (gestionerreurs(m_user, e.number())) {
                case ErrorAction::Retry:
                    if (m_retry == RetryMeaning::RestartCommand) {
                        // A restart leaves m_left false and skips onLeave; runRestartable sees
                        // restartRequested and builds a fresh GuardedSteps.
                        m_restart = true;
                        m_stopped = true;
                        return false;
                    }
                    if (m_beforeResuming) m_beforeResuming();
                    break;  // the same step again
                case ErrorAction::Next:
                    if (m_beforeResuming) m_beforeResuming();
                    return true;
                case ErrorAction::Leave:
                case ErrorAction::LeaveSilently:
                    m_stopped = true;
                    m_left = true;
                    if (m_onLeave) m_onLeave();
                    return false;
            }
        }
    }
    return false;
}

bool GuardedSteps::runAction(const std::function<void()>& step) {
    return run([&] {
        step();
        return StepFlow::Continue;
    });
}

}  // namespace velmora
