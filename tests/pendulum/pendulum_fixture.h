// The main controller after start-up with a recording surface for the θ(t) window, and the steps
// a user takes with a pendulum: set it up by answering its two boxes, run it.
#pragma once

#include <cmath>
#include <string>

#include "core/control_keys.h"
#include "support/controller_fixture.h"
#include "support/recording_surface.h"

namespace velmora::test {

class PendulumTest : public ControllerTest {
protected:
    PendulumTest() : ControllerTest("pendulum_") {}

    void SetUp() override {
        start();
        m_controller.attachThetaSurface(theta);
        m_user.messages.clear();
        m_user.prompts.clear();
    }

    // "&Pendule simple" answered with a length and an angle, as typed.
    void setUpPendulum(const std::string& length, const std::string& degrees) {
        m_user.inputs = {length, degrees};
        m_controller.command(key::mnupendule);
    }
    void run() { m_controller.command(key::mnutracé); }

    // Point i from G0 in metres, y upward, and the thread's angle there, from the table alone.
    double X(long i) { return table().x(i) - state().frame.originXm; }
    double Y(long i) { return state().frame.originYm - table().y(i); }
    double angle(long i) {
        const double length = document().pendulum.threadLength;
        return std::atan2(X(i), length - Y(i));
    }

    RecordingSurface theta;
};

}  // namespace velmora::test
