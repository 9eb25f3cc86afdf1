#pragma once

#include <string>

#include "core/surface.h"
#include "printing/printing_context.h"

namespace velmora {

// The printed page's coordinate system, x to the right and y downward: the drawing keeps the
// window's drawing units, so the simulation area fills a landscape page and the upper half of a
// portrait one.
constexpr double kPageWidth = 12600;
constexpr double kPortraitPageHeight = 16000;
constexpr double kLandscapePageHeight = 8000;

// The title and the comment are printed, and the title kept, to this many characters at most.
constexpr int kPrintedTextLength = 50;

// Draws the whole scene on one page in the page's order: the area's outline, the title and the
// comment, G, the axes, V0, the fields, the forces, the resultant problems, the force laws, the
// annotations, then (unless N is 0) the trajectory, G again, point O, the measuring marks and the
// pendulum.
// Every item is drawn by the same routine as in the window, with single strokes and over the
// whole area whatever the zoom, in colour or in black by the colour rule of `ctx.print`.
void drawPrintedPage(PrintingContext& ctx, Surface& page, PageOrientation orientation);

// Prints `ctx.print.copyCount` copies of the page on the printer (nothing while the count is 0),
// with the hourglass pointer meanwhile. Raises the printer's VbError; the copies already sent
// stay sent.
void redessinepourimprimer(PrintingContext& ctx);
// The same on another destination: the PDF file that replaces the printer.
void printCopies(PrintingContext& ctx, PrinterPort& printer);

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& utf8, int count);

}  // namespace velmora
