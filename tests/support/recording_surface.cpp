/*
 * Records each drawing call of the Surface interface as a Primitive appended to m_primitives,
 * tagged with its kind, its colour and a copy of the font current at the call, and moves the
 * surface's current position the way a drawing surface does. text() takes both its place and its
 * colour from that state instead of from arguments, then moves to the next line. Tests read the
 * list back through primitives() or filter it with ofKind().
 */
#include "support/recording_surface.h"

namespace velmora {

void RecordingSurface::setScale(double left, double top, double right, double bottom) {
    m_scale[0] = left;
    m_scale[1] = top;
    m_scale[2] = right;
    m_scale[3] = bottom;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    m_primitives.push_back({Kind::Line, x1, y1, x2, y2, colour, {}, m_font});
    // After a line, box or filled box, the current position is the second corner (x2, y2), so a
    // following text() starts there.
    setCurrentPosition(x2, y2);
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    m_primitives.push_back({Kind::Box, x1, y1, x2, y2, colour, {}, m_font});
    setCurrentPosition(x2, y2);
}

void RecordingSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    m_primitives.push_back({Kind::FilledBox, x1, y1, x2, y2, colour, {}, m_font});
    setCurrentPosition(x2, y2);
}

void RecordingSurface::point(double x, double y, Colour colour) {
    m_primitives.push_back({Kind::Point, x, y, x, y, colour, {}, m_font});
    setCurrentPosition(x, y);
}

void RecordingSurface::circle(double x, double y, double radius, Colour colour, double startAngle,
                              double endAngle) {
    // Circles keep their radius in x2 and leave y2 at 0; the arc's angles go into their own
    // fields.
    Primitive p{Kind::Circle, x, y, radius, 0, colour, {}, m_font};
    p.startAngle = startAngle;
    p.endAngle = endAngle;
    m_primitives.push_back(p);
    setCurrentPosition(x, y);
}

void RecordingSurface::text(const std::string& utf8) {
    m_primitives.push_back(
        {Kind::Text, m_currentX, m_currentY, m_currentX, m_currentY, m_foreColour, utf8, m_font});
    // Text goes back to the left edge of the scale and one text height down: at font size 1 a text
    // drawn at y 500 leaves the position at (m_scale[0], 525).
    setCurrentPosition(m_scale[0], m_currentY + textHeight(utf8));
}

// A fixed, font-proportional metric: tests only need widths and heights that are consistent.
double RecordingSurface::textWidth(const std::string& utf8) const {
    // Counts bytes, not characters: at size 1, "ab" gives 20 and "é", two bytes in UTF-8, also
    // gives 20.
    return static_cast<double>(utf8.size()) * m_font.size * 10.0;
}

double RecordingSurface::textHeight(const std::string&) const { return m_font.size * 25.0; }

void RecordingSurface::clear() {
    // A clear is recorded in the background colour and puts the current position back at (0, 0).
    m_primitives.push_back({Kind::Clear, 0, 0, 0, 0, m_backColour, {}, m_font});
    setCurrentPosition(0, 0);
}

// Returns copies in drawing order, so a test can compare the n-th line drawn with the n-th
// expected one.
std::vector<RecordingSurface::Primitive> RecordingSurface::ofKind(Kind kind) const {
    std::vector<Primitive> out;
    for (const auto& p : m_primitives) {
        if (p.kind == kind) out.push_back(p);
    }
    return out;
}

}  // namespace velmora
