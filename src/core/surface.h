#pragma once

#include <cmath>
#include <string>

#include "core/colour.h"

namespace velmora {

struct FontSpec {
    std::string name = "Arial";
    double size = 9.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec& o) const {
        return name == o.name && size == o.size && bold == o.bold && italic == o.italic &&
               underline == o.underline && strikeOut == o.strikeOut;
    }
};

enum class PointerShape { Default, Hourglass, Crosshair };

// Drawing units are square: as many pixels (or twips) per unit across as down, the most with
// which a coordinate system `unitsWide` × `unitsHigh` fits in `width` × `height`. The drawing
// starts in the top-left corner; what is left on the right or at the bottom stays blank.
inline double squareUnitScale(double width, double height, double unitsWide, double unitsHigh) {
    const double across = width / std::abs(unitsWide);
    const double down = height / std::abs(unitsHigh);
    return across < down ? across : down;
}

// Everything a drawing routine draws on, in drawing units (the user coordinate system set by
// setScale). Primitives draw with the given colour; text is placed at the current position, as
// the drawing code relies on, and moves it to the start of the next line.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void filledBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void point(double x, double y, Colour colour) = 0;
    // A cross of arms `halfSize` long about (x, y): the line across, then the line from
    // y - halfSize to y + halfSize, which leaves the current position at its second end. A surface
    // may draw the two at once: a trajectory's thousands of markers are crosses.
    virtual void cross(double x, double y, double halfSize, Colour colour) {
        line(x - halfSize, y, x + halfSize, y, colour);
        line(x, y - halfSize, x, y + halfSize, colour);
    }
    // Angles in radians, anticlockwise from x with y up; start == end draws a full circle.
    virtual void circle(double x, double y, double radius, Colour colour, double startAngle = 0,
                        double endAngle = 0) = 0;
    virtual void text(const std::string& utf8) = 0;
    virtual double textWidth(const std::string& utf8) const = 0;
    virtual double textHeight(const std::string& utf8) const = 0;

    virtual void setFont(const FontSpec& font) = 0;
    virtual void setForeColour(Colour colour) = 0;
    virtual void setBackColour(Colour colour) = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual void clear() = 0;  // fills everything with the back colour
    virtual void setPointer(PointerShape shape) = 0;
    // Keeps what is drawn from now on inside the rectangle (drawing units), or anywhere again. A
    // surface that cannot clip draws everywhere. `clear` still fills everything.
    virtual void clipTo(double /*left*/, double /*top*/, double /*right*/, double /*bottom*/) {}
    virtual void noClip() {}

    void setCurrentPosition(double x, double y) {
        m_currentX = x;
        m_currentY = y;
    }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    const FontSpec& font() const { return m_font; }
    Colour foreColour() const { return m_foreColour; }
    Colour backColour() const { return m_backColour; }

protected:
    double m_currentX = 0;
    double m_currentY = 0;
    FontSpec m_font;
    Colour m_foreColour = kBlack;
    Colour m_backColour = kLightGrey;
};

// A surface that draws nothing: the engine uses it when it runs without a window.
class NullSurface : public Surface {
public:
    void setScale(double, double, double, double) override {}
    void line(double, double, double x2, double y2, Colour) override { setCurrentPosition(x2, y2); }
    void box(double, double, double x2, double y2, Colour) override { setCurrentPosition(x2, y2); }
    void filledBox(double, double, double x2, double y2, Colour) override {
        setCurrentPosition(x2, y2);
    }
    void point(double x, double y, Colour) override { setCurrentPosition(x, y); }
    void circle(double x, double y, double, Colour, double, double) override {
        setCurrentPosition(x, y);
    }
    void text(const std::string&) override {}
    double textWidth(const std::string&) const override { return 0; }
    double textHeight(const std::string&) const override { return 0; }
    void setFont(const FontSpec& font) override { m_font = font; }
    void setForeColour(Colour colour) override { m_foreColour = colour; }
    void setBackColour(Colour colour) override { m_backColour = colour; }
    void setDrawWidth(int) override {}
    void clear() override { setCurrentPosition(0, 0); }
    void setPointer(PointerShape) override {}
};

}  // namespace velmora
