// The image window driven as the window drives it, on the session's controller, with fake
// picture files (a set of names that exist, some that cannot be decoded) and a recording surface
// for the picture.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "pointing/image_commands.h"
#include "session/image_session.h"
#include "support/controller_fixture.h"
#include "support/recording_surface.h"

namespace velmora::test {

class FakePictures : public PictureFiles {
public:
    std::set<std::string> files;       // names that exist
    std::set<std::string> unreadable;  // names that exist but are no picture
    PictureSize size{640, 480};
    std::vector<std::string> loaded;   // in order
    std::vector<std::string> asked;    // every name whose existence was asked
    std::vector<std::string> decoded;  // in order

    // A decoded picture is `size` of one colour: the number of the name in `decoded`, so that a
    // test can tell which file a picture came from.

    bool exists(const std::string& path) override {
        asked.push_back(path);
        return files.count(path) != 0 || unreadable.count(path) != 0;
    }
    std::optional<PictureSize> load(const std::string& path) override {
        if (files.count(path) == 0) return std::nullopt;
        loaded.push_back(path);
        return size;
    }
    std::optional<DecodedPicture> decode(const std::string& path) override {
        if (files.count(path) == 0) return std::nullopt;
        decoded.push_back(path);
        const auto n = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
        return DecodedPicture{size.width, size.height,
                              std::vector<std::uint32_t>(n, std::uint32_t(decoded.size()))};
    }
};

class ImageTest : public ControllerTest {
protected:
    ImageTest() : ControllerTest("velmora-image-") {
        start();
        ImageModule& m = m_controller.image();
        m.files = &pictures;
        m.picture = &picture;
    }

    ImageContext ctx() { return imageContext(m_controller.context()); }
    ImageModule& module() { return m_controller.image(); }
    ImageState& is() { return module().state; }
    Presentation& win() { return module().view; }
    MeasureTable& marks() { return document().measures; }
    std::string shown() { return pictures.loaded.empty() ? "" : pictures.loaded.back(); }

    // "&Ouvrir" of the main window, the dialog answering `name`.
    void openPicture(const std::string& name) {
        m_user.files.push_back(FileDialogResult{name, 3});
        m_controller.command(key::mnucharge);
    }
    void menu(const ControlName& item) {
        ImageContext c = ctx();
        imageMenuCommand(c, item);
    }
    void press(double x, double y, int button = 1) {
        ImageContext c = ctx();
        imageMouseDown(c, button, x, y);
    }
    void move(double x, double y) {
        ImageContext c = ctx();
        imageMouseMove(c, true, x, y);
    }
    void release(double x, double y, int button = 1) {
        ImageContext c = ctx();
        imageMouseUp(c, button, x, y);
    }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // "&Echelle", a drag from (x0, y0) to (x1, y1) twips and the distance typed.
    void setScale(double x0, double y0, double x1, double y1, const std::string& distance) {
        menu(key::mnuechelle);
        press(x0, y0);
        move(x1, y1);
        m_user.inputs.push_back(distance);
        release(x1, y1);
    }
    // Opened, a scale of 1 m for 1000 twips, and the origin pointed at (1000, 2000).
    void openWithOrigin(const std::string& name) {
        openPicture(name);
        setScale(0, 0, 1000, 0, "1");
        menu(key::mnuorigine);
        click(1000, 2000);
    }

    // Crosses drawn on the picture: their centres, half-lengths and colours, from the pairs of
    // strokes (horizontal then vertical) of equal half-length.
    struct Cross {
        double x, y, half;
        Colour colour;
    };
    // What was drawn on the picture since it was last cleared (the picture as it is seen).
    std::vector<RecordingSurface::Primitive> onPicture(RecordingSurface::Kind kind) const {
        std::vector<RecordingSurface::Primitive> out;
        for (const auto& p : picture.primitives()) {
            if (p.kind == RecordingSurface::Kind::Clear) out.clear();
            if (p.kind == kind) out.push_back(p);
        }
        return out;
    }
    std::vector<Cross> crosses() const {
        std::vector<Cross> out;
        const auto lines = onPicture(RecordingSurface::Kind::Line);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto& h = lines[i];
            const auto& v = lines[i + 1];
            const double half = (h.x2 - h.x1) / 2;
            if (h.y1 == h.y2 && v.x1 == v.x2 && half > 1 && v.y2 - v.y1 == 2 * half &&
                h.colour == v.colour && v.x1 == (h.x1 + h.x2) / 2) {
                out.push_back({v.x1, h.y1, half, h.colour});
                ++i;
            }
        }
        return out;
    }

    FakePictures pictures;
    RecordingSurface picture;
};

}  // namespace velmora::test
