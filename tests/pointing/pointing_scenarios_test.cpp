// Two whole pointing sessions, one on a video and one on a numbered series of pictures, each
// ending with every export format, the saved trajectory file and the table handed back to the
// main window. The files written must stay byte for byte those kept in tests/data/pointing: they
// were written before the video and picture windows were rebuilt on one pointing module, so any
// change of behaviour in that rebuilding shows here as a changed byte.
//
// With VELMORA_SCENARIO_OUT set to a folder, the files written are also copied there, so that two
// builds can be compared by hand.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/number_format.h"
#include "pointing/trajectory_window.h"
#include "support/file_bytes.h"
#include "support/image_fixture.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using test::readBytes;

// The main window's table after a return, one row a line, with every digit kept.
std::string tableText(const TrajectoryTable& t, double dt) {
    std::string text;
    char line[256];
    for (long i = 0; i <= t.pointCount() && t.holds(i); ++i) {
        std::snprintf(line, sizeof line, "%ld %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", i,
                      t.time(i, dt), t.x(i), t.y(i), t.vx(i), t.vy(i), t.ax(i), t.ay(i));
        text += line;
    }
    return text;
}

// Compares each written file with its kept copy, and copies it out when asked.
void expectKept(const fs::path& written, const std::string& kept) {
    const std::string bytes = readBytes(written);
    if (const char* out = std::getenv("VELMORA_SCENARIO_OUT")) {
        fs::create_directories(fs::path(out) / fs::path(kept).parent_path());
        std::ofstream(fs::path(out) / kept, std::ios::binary) << bytes;
    }
    const fs::path reference = fs::path(VELMORA_TEST_DATA_DIR) / "pointing" / kept;
    ASSERT_TRUE(fs::exists(reference)) << reference;
    EXPECT_EQ(bytes, readBytes(reference)) << kept << " differs from " << reference;
}

struct ExportItem {
    ControlKey menu;
    const char* file;
};
const ExportItem kExports[] = {
    {key::mnuexcel, "mesures.xls"},
    {key::mnuregressi, "mesures.rrr"},
    {key::mnuregwin, "mesures.rw3"},
    {key::mnusynchron, "mesures.txt"},
};

class VideoScenario : public test::VideoTest {};

TEST_F(VideoScenario, TwoMarksPerImageYUpwardExportedSavedAndReturned) {
    fake.frames = 60;
    openVideo("chute.avi");
    menu(key::mnu2points);
    menu(key::mnuyverslehaut);
    setScale(100, 200, 1600, 200, "0,75");
    m_user.inputs.push_back("0.75");
    menu(key::mnuechelle);
    press(100, 200);
    release(1600, 200);
    // The origin and then seven images, the fourth pointed again after stepping back.
    for (int i = 0; i < 8; ++i) {
        click(400 + 37 * i, 900 + 11 * i * i);
        click(450 + 37 * i, 1000 + 13 * i * i);
    }
    previous();
    previous();
    click(520, 1010);
    click(577, 1123);
    next();
    next();
    click(790, 1700);
    click(845, 1800);
    fs::create_directories(m_folder);
    for (const auto& e : kExports) {
        m_user.files.push_back(FileDialogResult{(m_folder / e.file).string(), 1});
        menu(e.menu);
        expectKept(m_folder / e.file, std::string("video/") + e.file);
    }
    m_user.files.push_back(FileDialogResult{(m_folder / "chute.vid").string(), 1});
    VideoContext c = ctx();
    trajectoryMenuCommand(c, key::mnusauve);
    expectKept(m_folder / "chute.vid", "video/chute.vid");
    menu(key::mnusecondpoint);
    std::ofstream(m_folder / "second.tab", std::ios::binary) << tableText(table(), state().dt);
    expectKept(m_folder / "second.tab", "video/second.tab");
    menu(key::mnupremierpoint);
    std::ofstream(m_folder / "premier.tab", std::ios::binary) << tableText(table(), state().dt);
    expectKept(m_folder / "premier.tab", "video/premier.tab");
}

class PictureScenario : public test::ImageTest {};

TEST_F(PictureScenario, ANumberedSeriesPointedAlignedExportedAndReturned) {
    for (int k = 1; k <= 9; ++k)
        pictures.files.insert("/series/chute0" + std::to_string(k) + ".bmp");
    openPicture("/series/chute01.bmp");
    menu(key::mnu2points);
    setScale(300, 300, 2300, 300, "0.5");
    menu(key::mnuorigine);
    click(1000, 2000);
    click(1100, 2050);
    for (int i = 1; i < 7; ++i) {
        menu(key::mnusuivant);
        click(1000 + 150 * i, 2000 - 40 * i * i);
        click(1100 + 150 * i, 2050 - 35 * i * i);
    }
    // The fourth image corrected.
    menu(key::mnuprécédent);
    menu(key::mnuprécédent);
    menu(key::mnuprécédent);
    click(1480, 1390);
    click(1580, 1460);
    menu(key::mnuyverslehaut);
    fs::create_directories(m_folder);
    for (const auto& e : kExports) {
        m_user.files.push_back(FileDialogResult{(m_folder / e.file).string(), 1});
        menu(e.menu);
        expectKept(m_folder / e.file, std::string("pictures/") + e.file);
    }
    menu(key::mnuaxey);
    m_user.files.push_back(FileDialogResult{(m_folder / "aligne.xls").string(), 1});
    menu(key::mnuexcel);
    expectKept(m_folder / "aligne.xls", "pictures/aligne.xls");
    menu(key::mnusecondpoint);
    std::ofstream(m_folder / "second.tab", std::ios::binary) << tableText(table(), state().dt);
    expectKept(m_folder / "second.tab", "pictures/second.tab");
}

}  // namespace
}  // namespace velmora
