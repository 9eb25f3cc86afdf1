// A main controller with a scripted user, a recording surface and its own settings folder, as
// the window builds it; the subsystem fixtures derive from it and register their commands.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/main_controller.h"
#include "support/recording_surface.h"
#include "support/scripted_user.h"

namespace velmora::test {

class ControllerTest : public ::testing::Test {
protected:
    // The folder is named after the running test so that each starts without the settings an
    // earlier one saved; the prefix keeps fixtures whose tests share a name, run side by side by
    // ctest, out of each other's folder. With `iniSubfolder` the settings go one level down,
    // leaving the folder itself to the files a test writes.
    explicit ControllerTest(const std::string& folderPrefix,
                            const std::string& iniSubfolder = std::string())
        : m_folder(std::filesystem::path(::testing::TempDir()) /
                   (folderPrefix +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          m_controller(
              m_surface, m_user,
              iniLocationIn((iniSubfolder.empty() ? m_folder : m_folder / iniSubfolder).string())) {
        std::filesystem::remove_all(m_folder);
    }
    ~ControllerTest() override { std::filesystem::remove_all(m_folder); }

    // Start-up with the given regional form of 9.81, then the first resize of a maximised
    // window, as the window does it.
    void start(const std::string& regional981 = "9.81") {
        m_controller.load(regional981);
        WindowMetrics metrics;
        metrics.clientWidthTwips = 24000;
        metrics.clientHeightTwips = 14000;
        metrics.maximised = true;
        m_controller.resize(metrics);
    }

    Model& state() { return m_controller.state(); }
    ForcesState& forces() { return m_controller.forces(); }
    Interaction& interaction() { return m_controller.interaction(); }
    Document& document() { return m_controller.document(); }
    SessionContext& ctx() { return m_controller.context(); }
    Presentation& view() { return m_controller.view(); }
    TrajectoryTable& table() { return m_controller.table(); }

    std::filesystem::path m_folder;
    RecordingSurface m_surface;
    ScriptedUser m_user;
    MainController m_controller;
};

}  // namespace velmora::test
