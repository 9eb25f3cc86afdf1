/*
 * Forwards every drawing call to the printer's page, passing each stroke's colour through `ink` so
 * that a set single ink replaces it. This surface keeps its own current position, font and colours
 * in step with the page's, so routines that read them get the page's values. Each drawing call
 * first pushes this surface's position to the page (`lead`), lets the page draw, then copies the
 * page's resulting position back (`follow`). Measuring, scale, width and pointer calls go straight
 * to the page.
 */
#include "printing/colour_rule_surface.h"

namespace velmora {

ColourRuleSurface::ColourRuleSurface(Surface& page, std::optional<Colour> onlyInk)
    : m_page(page), m_onlyInk(onlyInk) {
    // The page's state is copied so that a routine reading this surface's position, font or
    // colours before setting them sees the page's.
    m_currentX = page.currentX();
    m_currentY = page.currentY();
    m_font = page.font();
    m_foreColour = ink(page.foreColour());
    m_backColour = page.backColour();
    // The page's foreground goes through `ink` at once, so text drawn before any `setForeColour`
    // already uses the single ink.
    m_page.setForeColour(m_foreColour);
}

void ColourRuleSurface::lead() { m_page.setCurrentPosition(m_currentX, m_currentY); }

// The base surface's own setter is used here, so only this surface's position changes, not the
// page's.
void ColourRuleSurface::follow() { setCurrentPosition(m_page.currentX(), m_page.currentY()); }

void ColourRuleSurface::setScale(double left, double top, double right, double bottom) {
    m_page.setScale(left, top, right, bottom);
}

void ColourRuleSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    lead();
    m_page.line(x1, y1, x2, y2, ink(colour));
    follow();
}

void ColourRuleSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    lead();
    m_page.box(x1, y1, x2, y2, ink(colour));
    follow();
}

void ColourRuleSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    lead();
    m_page.filledBox(x1, y1, x2, y2, ink(colour));
    follow();
}

void ColourRuleSurface::point(double x, double y, Colour colour) {
    lead();
    m_page.point(x, y, ink(colour));
    follow();
}

void ColourRuleSurface::circle(double x, double y, double radius, Colour colour, double startAngle,
                               double endAngle) {
    lead();
    m_page.circle(x, y, radius, ink(colour), startAngle, endAngle);
    follow();
}

void ColourRuleSurface::text(const std::string& utf8) {
    lead();
    m_page.text(utf8);
    follow();
}

// The page measures with the font it was given through `setFont`, which is also this surface's
// font.
double ColourRuleSurface::textWidth(const std::string& utf8) const {
    return m_page.textWidth(utf8);
}

double ColourRuleSurface::textHeight(const std::string& utf8) const {
    return m_page.textHeight(utf8);
}

void ColourRuleSurface::setFont(const FontSpec& font) {
    m_font = font;
    m_page.setFont(font);
}

void ColourRuleSurface::setForeColour(Colour colour) {
    m_foreColour = ink(colour);
    m_page.setForeColour(m_foreColour);
}

void ColourRuleSurface::setBackColour(Colour colour) {
    // The background colour is not passed through `ink`: it keeps its own colour even when one ink
    // is set.
    m_backColour = colour;
    m_page.setBackColour(colour);
}

void ColourRuleSurface::setDrawWidth(int pixels) { m_page.setDrawWidth(pixels); }

void ColourRuleSurface::clear() {
    lead();
    m_page.clear();
    follow();
}

void ColourRuleSurface::setPointer(PointerShape shape) { m_page.setPointer(shape); }

}  // namespace velmora
