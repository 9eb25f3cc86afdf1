// A started main window with the force, frame and velocity commands registered, and the pointer
// driven as the window drives it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/main_controller.h"
#include "core/recording_surface.h"
#include "forces/pointer_dispatch.h"
#include "forces/register_forces.h"
#include "support/scripted_user.h"

namespace velmora::test {

class ForcesTest : public ::testing::Test {
protected:
    ForcesTest()
        : m_folder(std::filesystem::path(::testing::TempDir()) /
                   ("velmora-forces-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          m_controller(m_surface, m_user, iniLocationIn(m_folder.string())) {
        std::filesystem::remove_all(m_folder);
        registerForceCommands(m_controller);
    }
    ~ForcesTest() override { std::filesystem::remove_all(m_folder); }

    // Start-up with the regional text of 9.81, then the first resize of a maximised window.
    void start(const std::string& regional981 = "9,81") {
        m_controller.load(regional981);
        WindowMetrics metrics;
        metrics.clientWidthTwips = 24000;
        metrics.clientHeightTwips = 14000;
        metrics.maximised = true;
        m_controller.resize(metrics);
        m_user.messages.clear();
    }

    Context& ctx() { return m_controller.context(); }
    SimulationState& state() { return m_controller.state(); }
    Presentation& view() { return m_controller.view(); }
    void command(const std::string& key) { m_controller.command(key); }

    void press(double x, double y, int button = 1) {
        pointerPress(ctx(), button, 0, x, y, m_branches);
    }
    void move(double x, double y) { pointerMove(ctx(), 1, 0, x, y, m_branches); }
    void release(double x, double y, int button = 1) {
        pointerRelease(ctx(), button, 0, x, y, m_branches);
    }
    void drag(double x0, double y0, double x1, double y1) {
        press(x0, y0);
        move(x1, y1);
        release(x1, y1);
    }

    void placeOrigin(double x, double y) {
        command("mnupos");
        press(x, y);
        release(x, y);
    }
    // Names a new force and drags it from (x0, y0) to (x1, y1).
    void addForce(const std::string& name, double x0, double y0, double x1, double y1) {
        m_user.inputs.push_back(name);
        command("mnuajout");
        drag(x0, y0, x1, y1);
    }

    std::vector<RecordingSurface::Primitive> texts(const std::string& text) const {
        std::vector<RecordingSurface::Primitive> out;
        for (const auto& p : m_surface.ofKind(RecordingSurface::Kind::Text)) {
            if (p.text == text) out.push_back(p);
        }
        return out;
    }

    std::filesystem::path m_folder;
    RecordingSurface m_surface;
    ScriptedUser m_user;
    MainController m_controller;
    PointerBranches m_branches;
};

}  // namespace velmora::test
