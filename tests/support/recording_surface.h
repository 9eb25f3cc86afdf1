/*
 * Declares RecordingSurface, a Surface that draws nothing. The setting calls (font, colours, draw
 * width, pointer, scale, clip) only store their values, and the drawing calls append a Primitive
 * to a list. A test reads back the list, the pointer shape, the scale and the clip rectangle to
 * check what code under test did. forget() empties the list between steps of a test and leaves
 * every setting as it was.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/surface.h"

namespace velmora {

// A surface that keeps every primitive with its colour, so that tests can say what was drawn.
class RecordingSurface : public Surface {
public:
    enum class Kind { Line, Box, FilledBox, Point, Circle, Text, Clear };
    struct Primitive {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circles: centre in x1, y1, radius in x2
        // Each drawing call overwrites this colour: the argument for shapes, the foreground colour
        // for text and the background colour for a clear.
        Colour colour = 0;
        std::string text;
        // The font in effect when the primitive was recorded, so that a later setFont does not
        // change it.
        FontSpec font;
        // Set only by circle(); every other kind keeps 0 for both angles.
        double startAngle = 0, endAngle = 0;
    };

    void setScale(double left, double top, double right, double bottom) override;
    // Only stores the rectangle; the primitives recorded afterwards keep their full coordinates
    // and are not cut to it.
    void clipTo(double left, double top, double right, double bottom) override {
        clip = {left, top, right, bottom};
    }
    // Empties the optional, so a test can check with has_value() whether clipping is on.
    void noClip() override { clip.reset(); }
    // The rectangle drawing is kept inside (left, top, right, bottom), when there is one.
    std::optional<std::array<double, 4>> clip;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void point(double x, double y, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour, double startAngle,
                double endAngle) override;
    void text(const std::string& utf8) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setFont(const FontSpec& font) override { m_font = font; }
    void setForeColour(Colour colour) override { m_foreColour = colour; }
    void setBackColour(Colour colour) override { m_backColour = colour; }
    void setDrawWidth(int pixels) override { m_drawWidth = pixels; }
    void clear() override;
    void setPointer(PointerShape shape) override { m_pointer = shape; }

    const std::vector<Primitive>& primitives() const { return m_primitives; }
    std::vector<Primitive> ofKind(Kind kind) const;
    // Clears only the recorded primitives; the font, colours, scale, pointer and current position
    // stay as they were.
    void forget() { m_primitives.clear(); }
    PointerShape pointer() const { return m_pointer; }
    double scaleLeft() const { return m_scale[0]; }
    double scaleTop() const { return m_scale[1]; }
    double scaleRight() const { return m_scale[2]; }
    double scaleBottom() const { return m_scale[3]; }

private:
    std::vector<Primitive> m_primitives;
    PointerShape m_pointer = PointerShape::Default;
    int m_drawWidth = 1;
    // The scale used until setScale is called, as left, top, right, bottom.
    double m_scale[4] = {0, 0, 12000, 8010};
};

}  // namespace velmora
