// A started main window, with the pointer driven as the window drives it.
#pragma once

#include <string>
#include <vector>

#include "core/control_keys.h"
#include "session/armed_tools.h"
#include "support/controller_fixture.h"

namespace velmora::test {

class ForcesTest : public ControllerTest {
protected:
    ForcesTest() : ControllerTest("velmora-forces-") {}

    // The shared start-up with the comma form of 9.81 by default; the messages it shows are
    // dropped so that a test sees only those of its own commands.
    void start(const std::string& regional981 = "9,81") {
        ControllerTest::start(regional981);
        m_user.messages.clear();
    }

    void command(const ControlName& key) { m_controller.command(key); }

    void press(double x, double y, int button = 1) { m_controller.pointerPress(button, 0, x, y); }
    void move(double x, double y) { m_controller.pointerMove(1, 0, x, y); }
    void release(double x, double y, int button = 1) {
        m_controller.pointerRelease(button, 0, x, y);
    }
    void drag(double x0, double y0, double x1, double y1) {
        press(x0, y0);
        move(x1, y1);
        release(x1, y1);
    }

    void placeOrigin(double x, double y) {
        command(key::mnupos);
        press(x, y);
        release(x, y);
    }
    // Names a new force and drags it from (x0, y0) to (x1, y1).
    void addForce(const std::string& name, double x0, double y0, double x1, double y1) {
        m_user.inputs.push_back(name);
        command(key::mnuajout);
        drag(x0, y0, x1, y1);
    }

    std::vector<RecordingSurface::Primitive> texts(const std::string& text) const {
        std::vector<RecordingSurface::Primitive> out;
        for (const auto& p : m_surface.ofKind(RecordingSurface::Kind::Text)) {
            if (p.text == text) out.push_back(p);
        }
        return out;
    }
};

}  // namespace velmora::test
