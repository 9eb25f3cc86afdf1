#include "core/headless_run.h"

#include "core/context.h"
#include "core/error_report.h"
#include "core/run_control.h"
#include "core/vb_error.h"

namespace velmora {

namespace {

// Nobody at the keyboard: keeps the last message shown and presses "Relancer" whenever the run
// pauses at a stop-at limit, so that the batch run goes to its end.
class HeadlessUser : public SilentUser {
public:
    Context* context = nullptr;
    std::string lastMessage;

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        lastMessage = text;
        return SilentUser::message(text, title, icon, buttons);
    }
    void processEvents() override {
        if (context != nullptr && context->state.paused) cmdrelancerClick(*context);
    }
};

}  // namespace

int runHeadless(SimulationState& state, TrajectoryTable& table, std::string* message) {
    NullSurface surface;
    HeadlessUser user;
    Presentation view;
    WindowMetrics window;
    window.scaleApplied = true;
    Context ctx{state, table, view, surface, user, window, IniLocation{}, {}, nullptr};
    user.context = &ctx;

    // Nothing would ever tick the pacing timer.
    const bool slowDown = state.slowDown;
    state.slowDown = false;
    int result = 0;
    try {
        runTrajectory(ctx);
    } catch (const VbError& e) {
        result = e.number();
        table.setPointCount(state.stepIndex);
        const auto row = errorMessageFor(e.number());
        user.lastMessage = row ? row->text : std::string();
    }
    state.slowDown = slowDown;
    if (message != nullptr) *message = user.lastMessage;
    return result;
}

}  // namespace velmora
