// The annotations in the simulation file: everything drawn is saved, reopened and saved again
// byte for byte, and the reopened simulation redraws the same picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "annotations/annotations_fixture.h"
#include "core/control_keys.h"
#include "session/scene_redraw.h"
#include "support/file_bytes.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// A stored scene holding every kind of annotation; the tests compare a fresh save of it with these
// bytes, so it fixes the file layout that reopening and saving must reproduce.
const fs::path kEveryKind =
    fs::path(VELMORA_TEST_DATA_DIR) / "scenes" / "annotations_every_kind.dat";

using test::readBytes;

// Adds a scratch folder, menu-driven save and open, and a text form of the redraw to the
// annotations fixture, so the same scene can be compared before and after a round trip through a
// file.
class AnnotationFile : public AnnotationsTest {
protected:
    void SetUp() override {
        // The folder must exist before any save writes into it; it is made before the base set-up
        // starts the window.
        fs::create_directories(m_folder);
        AnnotationsTest::SetUp();
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    void save(const std::string& file) {
        // The dialog answer is queued before the command because the command takes its file name
        // from the next queued answer.
        m_user.files.push_back(FileDialogResult{file, 1});
        command(key::mnusauve);
    }
    void open(const std::string& file) {
        m_user.files.push_back(FileDialogResult{file, 1});
        command(key::mnucharge);
    }
    // What the redraw draws, as comparable text: every primitive with its place and colour, the
    // texts with their fonts.
    std::vector<std::string> picture() {
        // Forgetting the earlier primitives leaves only this redraw's, so two pictures compare
        // item for item.
        m_surface.forget();
        redessinetout(ctx());
        std::vector<std::string> out;
        for (const Primitive& p : m_surface.primitives()) {
            std::ostringstream line;
            // Six significant figures, so coordinates that differ only in later digits print the
            // same.
            line.precision(6);
            line << int(p.kind) << ' ' << p.x1 << ' ' << p.y1 << ' ' << p.x2 << ' ' << p.y2 << ' '
                 << p.colour << ' ' << p.startAngle << ' ' << p.endAngle;
            // Only texts carry a font; its size and four flags are written one after another with
            // no separator, which is enough for equality.
            if (p.kind == Kind::Text) {
                line << ' ' << p.text << ' ' << p.font.name << ' ' << p.font.size << p.font.bold
                     << p.font.italic << p.font.underline << p.font.strikeOut;
            }
            out.push_back(line.str());
        }
        return out;
    }
};

TEST_F(AnnotationFile, EveryKindDrawnIsSavedReopenedAndSavedAgainToTheSameBytes) {
    // Two rectangles in two colours, a circle, an arc and a pie arc, lines, texts in two fonts.
    m_user.colours = {rgb(200, 0, 0), rgb(0, 0, 200), rgb(0, 150, 0), rgb(120, 0, 120)};
    command(key::mnucouleur);
    command(key::mnurec);
    drag(1500, 5200, 6000, 5600);
    command(key::mnucouleur);
    command(key::mnurec);
    drag(8000, 1500, 11000, 3000);
    command(key::mnucerclecomplet);
    drag(3000, 3500, 3585, 3500);
    // The two answers are the arc's first and second angle; the pie arc below gets 0 and 90.
    m_user.inputs = {"45", "180"};
    command(key::mnuarc);
    drag(7000, 4500, 7780, 4500);
    m_user.inputs = {"0", "90"};
    command(key::mnuarcconnecté);
    drag(9500, 5500, 9968, 5500);
    command(key::mnucouleur);
    command(key::mnulignes);
    drag(1500, 5200, 6000, 3000);
    command(key::mnulignes);
    drag(6000, 3000, 6000, 5200);
    write("Plan incliné, alpha = 30°", 1600, 1200);
    FontSpec times;
    times.name = "Times New Roman";
    times.size = 14;
    times.underline = true;
    m_user.fonts.push_back(times);
    command(key::mnupolice);
    command(key::mnucouleur);
    write("Cible", 7100, 6600);
    // A copy, since the open replaces the annotations the reference would point at.
    const Annotations drawnBefore = annotations();
    const std::vector<std::string> before = picture();

    save(path("a.dat"));
    open(path("a.dat"));
    const Annotations& a = annotations();
    ASSERT_EQ(a.rectangleCount, 2);
    ASSERT_EQ(a.circleCount, 3);
    ASSERT_EQ(a.lineCount, 2);
    ASSERT_EQ(a.textCount, 2);
    // As stored, 1 marks the plain arc and -1 the connected one, the full circle keeping 0.
    EXPECT_EQ(a.circles[1].kind, 1);
    EXPECT_EQ(a.circles[2].kind, -1);
    EXPECT_EQ(a.texts[1].font, times);
    EXPECT_EQ(a.texts[1].foreColour, rgb(120, 0, 120));
    // The next item of each list keeps its colour through the file.
    EXPECT_EQ(a.lines[2].colour, drawnBefore.lines[2].colour);
    // Blue was the last rectangle colour chosen, so the empty third slot holds it after the
    // reopen.
    EXPECT_EQ(a.rectangles[2].colour, rgb(0, 0, 200));
    EXPECT_EQ(picture(), before);

    save(path("b.dat"));
    const std::string first = readBytes(path("a.dat"));
    EXPECT_FALSE(first.empty());
    // Saving the reopened scene again must give the first file's bytes exactly.
    EXPECT_EQ(readBytes(path("b.dat")), first);
}

TEST_F(AnnotationFile, TheSceneWithEveryKindReopensAndSavesToItsOwnBytes) {
    open(kEveryKind.string());
    // No message shown means the reference file opened without complaint.
    ASSERT_TRUE(m_user.messages.empty());
    const Annotations& a = annotations();
    EXPECT_EQ(a.rectangleCount, 2);
    EXPECT_EQ(a.circleCount, 3);
    EXPECT_EQ(a.lineCount, 3);
    EXPECT_EQ(a.textCount, 3);
    EXPECT_EQ(a.circles[0].kind, 0);
    EXPECT_EQ(a.circles[1].kind, 1);
    EXPECT_EQ(a.circles[2].kind, -1);
    EXPECT_EQ(a.texts[0].text, "Plan incliné, alpha = 30°");
    EXPECT_TRUE(a.texts[0].font.bold);
    EXPECT_TRUE(a.texts[1].font.underline);
    EXPECT_TRUE(a.texts[2].font.strikeOut);
    const std::vector<std::string> opened = picture();
    save(path("copy.dat"));
    // The copy written from the reopened scene must match the reference file byte for byte.
    EXPECT_EQ(readBytes(path("copy.dat")), readBytes(kEveryKind));
    open(path("copy.dat"));
    EXPECT_EQ(picture(), opened);
}

// Each list is filled to capacity, so the save writes the slot after the last item at the end of
// the list's storage.
TEST_F(AnnotationFile, FullListsAreSavedWithTheSlotAfterTheirLastItem) {
    for (int i = 0; i < Annotations::kLineCapacity; ++i) {
        command(key::mnulignes);
        // Starts step 100 units along x and move down a row every 40 lines, keeping every segment
        // inside the area.
        drag(2000 + 100 * (i % 40), 2000 + 100 * (i / 40), 2500, 6000);
    }
    for (int i = 0; i < Annotations::kTextCapacity; ++i) {
        // Each text is placed 300 units to the right of the one before.
        write("T" + std::to_string(i), 2000 + 300 * i, 6500);
    }
    save(path("full.dat"));
    open(path("full.dat"));
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(annotations().lineCount, Annotations::kLineCapacity);
    EXPECT_EQ(annotations().textCount, Annotations::kTextCapacity);
    EXPECT_EQ(annotations().texts[20].text, "T20");
    save(path("full2.dat"));
    // A second save of the full lists reproduces the first file.
    EXPECT_EQ(readBytes(path("full2.dat")), readBytes(path("full.dat")));
}

}  // namespace
}  // namespace velmora::test
