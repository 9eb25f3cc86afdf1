// The main window after start-up (area 1000..11700 × 900..7200 drawing units, default length
// scale), driven through its menus, keys and pointer as the user drives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "annotations/annotation_state.h"
#include "core/control_keys.h"
#include "core/key_codes.h"
#include "support/controller_fixture.h"

namespace velmora::test {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

class AnnotationsTest : public ControllerTest {
protected:
    AnnotationsTest() : ControllerTest("annotations_") {}

    void SetUp() override {
        start();
        m_user.messages.clear();
        m_surface.forget();
    }

    Annotations& annotations() { return document().annotations; }
    double lengthScale() { return state().frame.lengthScale; }
    void command(const ControlName& menu) { m_controller.command(menu); }
    void key(int code) { m_controller.keyDown(code); }

    void press(double x, double y, int button = 1) { m_controller.pointerPress(button, 0, x, y); }
    void moveTo(double x, double y, int button = 1) { m_controller.pointerMove(button, 0, x, y); }
    void release(double x, double y, int button = 1) {
        m_controller.pointerRelease(button, 0, x, y);
    }
    void click(double x, double y, int button = 1) {
        press(x, y, button);
        release(x, y, button);
    }
    void drag(double x1, double y1, double x2, double y2) {
        press(x1, y1);
        moveTo((x1 + x2) / 2, (y1 + y2) / 2);
        moveTo(x2, y2);
        release(x2, y2);
    }

    // Runs `event` during the n-th wait or yield from now on (counted from 1).
    void during(long n, std::function<void()> event) {
        m_user.at(m_user.processEventsCalls + n, std::move(event));
    }

    // A text written with "&Ecrire" and placed with a click at (x, y).
    void write(const std::string& text, double x, double y) {
        m_user.inputs.push_back(text);
        command(key::mnuecrire);
        click(x, y);
    }

    std::vector<Primitive> drawn(Kind kind, Colour colour) const {
        std::vector<Primitive> found;
        for (const Primitive& p : m_surface.ofKind(kind)) {
            if (p.colour == colour) found.push_back(p);
        }
        return found;
    }
    std::vector<Primitive> textsDrawn(const std::string& text) const {
        std::vector<Primitive> found;
        for (const Primitive& p : m_surface.ofKind(Kind::Text)) {
            if (p.text == text) found.push_back(p);
        }
        return found;
    }
};

}  // namespace velmora::test
