#include "session/headless_run.h"

#include "core/error_report.h"
#include "core/vb_error.h"
#include "session/main_controller.h"
#include "session/run_control.h"

namespace velmora {

namespace {

// Nobody at the keyboard: keeps the last message shown and presses "Relancer" whenever the run
// pauses at a stop-at limit, so that the batch run goes to its end.
class HeadlessUser : public SilentUser {
public:
    SessionContext* context = nullptr;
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

int runHeadless(Document& document, TrajectoryTable& table, std::string* message) {
    NullSurface surface;
    HeadlessUser user;
    MainController session(surface, user, IniLocation{});
    session.document() = document;
    session.table() = table;
    session.window().scaleApplied = true;
    SessionContext& ctx = session.context();
    user.context = &ctx;

    // Nothing would ever tick the pacing timer.
    Model& state = session.state();
    state.slowDown = false;
    int result = 0;
    try {
        runTrajectory(ctx);
    } catch (const VbError& e) {
        result = e.number();
        session.table().setPointCount(state.stepIndex);
        const auto row = errorMessageFor(e.number());
        user.lastMessage = row ? row->text : std::string();
    }
    state.slowDown = document.model.slowDown;
    document = session.document();
    table = session.table();
    if (message != nullptr) *message = user.lastMessage;
    return result;
}

}  // namespace velmora
