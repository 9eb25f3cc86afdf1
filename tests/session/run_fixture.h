#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/control_keys.h"
#include "session/main_controller.h"
#include "session/scene_redraw.h"
#include "support/recording_surface.h"
#include "support/scripted_user.h"

namespace velmora::test {

// A scripted user that also runs a hook at every processEvents(), so a test can react to what
// the run is doing (press Relancer when it pauses, tick the timer) rather than to call counts.
class HookedUser : public ScriptedUser {
public:
    std::function<void()> everyCall;
    void processEvents() override {
        ScriptedUser::processEvents();
        if (everyCall) everyCall();
    }
};

// The main window after start-up and its first layout: area bounds 1000..11700 × 900..7200
// drawing units, default length scale.
class RunFixture : public ::testing::Test {
protected:
    RecordingSurface surface;
    HookedUser user;
    MainController controller{surface, user, iniLocationIn(::testing::TempDir())};
    Model& s = controller.state();
    ForcesState& forces = controller.forces();
    Interaction& interaction = controller.interaction();
    TrajectoryTable& table = controller.table();
    Presentation& view = controller.view();

    void SetUp() override {
        controller.load("9.81");
        WindowMetrics metrics;
        metrics.maximised = true;
        metrics.clientWidthTwips = 15000;
        metrics.clientHeightTwips = 10000;
        controller.resize(metrics);
        user.messages.clear();
    }

    // Places G at (x, y) drawing units and redraws, which also puts the stop-at limits on the
    // edges of the area.
    void placeOrigin(double x, double y) {
        WorldFrame& f = s.frame;
        f.originX = x;
        f.originY = y;
        f.originXm = f.lengthScale * x;
        f.originYm = f.lengthScale * y;
        redessinetout(controller.context());
        surface.forget();
    }

    void run() { controller.command(key::mnutracé); }

    // Row i relative to G, y upward, metres.
    double X(long i) const { return table.x(i) - s.frame.originXm; }
    double Y(long i) const { return s.frame.originYm - table.y(i); }

    std::size_t count(RecordingSurface::Kind kind) const { return surface.ofKind(kind).size(); }
};

}  // namespace velmora::test
