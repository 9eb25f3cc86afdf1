#pragma once

#include <optional>

#include "core/surface.h"

namespace velmora {

// The printed page's colour rule, laid over the printer's surface: in colour every stroke, marker
// and text keeps the colour its drawing routine gives it; in black and white, or for an item
// printed in one colour, they all take that one ink. The routines of the window draw through it
// unchanged. The page's own exceptions (the blue squares of the paving style) are drawn on the
// printer's surface itself.
class ColourRuleSurface : public Surface {
public:
    // `onlyInk`: the one colour of everything drawn, or none to keep each item's own.
    ColourRuleSurface(Surface& page, std::optional<Colour> onlyInk);

    void setScale(double left, double top, double right, double bottom) override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void point(double x, double y, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour, double startAngle,
                double endAngle) override;
    void text(const std::string& utf8) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setFont(const FontSpec& font) override;
    void setForeColour(Colour colour) override;
    void setBackColour(Colour colour) override;
    void setDrawWidth(int pixels) override;
    void clear() override;
    void setPointer(PointerShape shape) override;

    // The colour a routine's `colour` is printed in.
    Colour ink(Colour colour) const { return m_onlyInk ? *m_onlyInk : colour; }

private:
    // The page draws from this surface's current position, which then follows the page's.
    void lead();
    void follow();

    Surface& m_page;
    std::optional<Colour> m_onlyInk;
};

}  // namespace velmora
