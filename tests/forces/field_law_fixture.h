// The forces fixture, with the modification frame and the friction frame driven as the window
// drives them.
#pragma once

#include <functional>

#include "core/control_keys.h"
#include "forces/forces_fixture.h"
#include "forces/law_commands.h"
#include "forces/modification_frame.h"

namespace velmora::test {

// 2π to double precision, for the closed forms of periods and pulsations the runs are checked
// against (not the drawings' rounded π).
constexpr double kTwoPi = 6.283185307179586;

class FieldLawTest : public ForcesTest {
protected:
    void SetUp() override { start(); }

    // Types into `Frmmodif` and presses its OK.
    void modifyFrame(const std::string& value, const std::string& angle) {
        view()[key::Txtmodifvaleur].caption = value;
        view()[key::Txtmodifangle].caption = angle;
        cmdmodifok(ctx());
    }

    // What the user does in the friction frame once it shows, before pressing its "OK".
    void whileFrictionFrameShows(std::function<void()> actions) {
        m_user.at(m_user.processEventsCalls + 1, [this, actions] {
            ASSERT_TRUE(view()[key::Shpfrotte].visible);
            if (actions) actions();
            frictionOkClick(ctx());
        });
    }
    void typeCoefficient(const std::string& text) {
        view()[key::Txth].caption = text;
        frictionTextEnter(ctx());
    }

    // Middle of the field symbols and the top of the area, drawing units.
    double symbolX() {
        return (m_controller.state().frame.drawLeft + m_controller.state().frame.drawRight) / 2;
    }
    double top() { return m_controller.state().frame.drawTop; }
};

}  // namespace velmora::test
