#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/command_table.h"
#include "core/status_prompts.h"
#include "pointing/pointing_context.h"
#include "pointing/scale_segment.h"

namespace velmora {

// The commands of a pointing window written once for videos and pictures. Each works on the
// window's PointingContext and calls its named steps where the two windows differ.

// The labels x, y and t of a mark of image i, relative to the first mark of image 0, y in the
// chosen orientation, t the image's own time. An image beyond the table has no mark to show:
// its x and y show the value pattern.
void showMarkValues(PointingContext& ctx, long i, bool second);

// "&1 point" / "&2 points": the checks, status panel 5 and "&Second point".
void setPointMode(PointingContext& ctx, bool two);
// "y vers le &Bas" / "y vers le &Haut": the checks, status panel 4 and the sign.
void setOrientation(PointingContext& ctx, bool downward);

// A click that points image N: its first mark, or in 2-point mode its second once the first is
// placed. The window draws the mark (markDrawn), the position goes into the table, its values
// are shown, and once the image has all its marks the window completes it (imageCompleted).
// Image numbers outside the table are refused with error 9.
class MarkSteps {
public:
    virtual ~MarkSteps() = default;
    // Before the mark of image n is placed at (x, y) twips: the window draws it.
    virtual void markDrawn(long n, bool second, double x, double y) = 0;
    // Image N has all its marks.
    virtual void imageCompleted() = 0;
};
void pointMark(PointingContext& ctx, MarkSteps& steps, double x, double y);

// A tool of a pointing window (see PointingTool): what status panel 1 says when it is armed,
// and what the press, the moves with the button down and the release over the image do, at
// (x, y) twips of the image; abandoned when another command takes its place.
class PointingToolSteps {
public:
    virtual ~PointingToolSteps() = default;
    virtual PointingTool kind() const = 0;
    // "" leaves status panel 1 as it is.
    virtual const char* prompt() const = 0;
    virtual void press(double /*x*/, double /*y*/) {}
    virtual void move(double /*x*/, double /*y*/) {}
    virtual void release(double /*x*/, double /*y*/) {}
    virtual void abandon() {}
};

// A tool of one window, working on that window's context.
template <class WindowContext>
class WindowTool : public PointingToolSteps {
public:
    explicit WindowTool(WindowContext& ctx) : m_ctx(ctx) {}

protected:
    WindowContext& m_ctx;
};

// "&Echelle" in either window: a drag across an object of known length, which the window ends.
template <class WindowContext>
class ScaleDragTool : public WindowTool<WindowContext> {
public:
    using WindowTool<WindowContext>::WindowTool;
    PointingTool kind() const override { return PointingTool::Scale; }
    const char* prompt() const override { return kTwoPointDragPrompt; }
};

// Arms `tool` in place of whatever waited, and shows its prompt.
void armTool(PointingContext& ctx, const PointingToolSteps& tool);

// The end of a scale drag from the press to (x, y): a drag of zero length is refused, then the
// real distance asked; once given, the length scale, the scale box and the window's scale
// segment take it. Nothing when refused or cancelled.
std::optional<ScaleEntry> takeScaleDrag(PointingContext& ctx, double x, double y);

// "Axe &x" and "Axe &y": every mark on the line through the marks of image 0.
void alignCommand(PointingContext& ctx, bool horizontal);
// "&Premier point" and "&Second point": the marks' motion goes to the main window's table.
void returnCommand(PointingContext& ctx, bool second);
// The "E&xporter" items in `format`.
void exportCommand(PointingContext& ctx, ExportFormat format);
// "&Tableur".
void spreadsheetCommand(PointingContext& ctx);
// "&?", and F1 in the window.
void helpCommand(PointingContext& ctx);
// A key in the window: F1 asks for help; Esc, Right or Page Down, Left or Page Up, Home and End
// are the window's steps (abandonTool, stepImage, goToEnd).
void pointingKeyDown(PointingContext& ctx, int keyCode);
// The window's width changed (twips): the status panels take their shares of it.
void pointingWindowResized(PointingContext& ctx, double widthTwips);
// "&Ouvrir": the window's own dialog on `filter`; the path chosen, or nothing.
std::optional<std::string> chooseAnotherFile(PointingContext& ctx, const char* filter);
// The dialog's memory of a file chosen: its folder, and its name for the exports to propose.
void rememberChosenFile(PointingState& pointing, const std::string& path);

// The items every pointing window has: the point mode, the orientation, the alignment, the
// exports, the spreadsheet, the return and the help. False for an item of the window's own.
bool pointingMenuCommand(PointingContext& ctx, const ControlName& menu);
// Whether `menu` is one of the items above.
bool isPointingMenuCommand(const ControlName& menu);
// A menu item of a window: from the window's own table `own`, else one of the items above.
template <class WindowContext>
void windowMenuCommand(const CommandTable<WindowContext&>& own, WindowContext& ctx,
                       const ControlName& menu) {
    if (!own.run(menu, ctx)) pointingMenuCommand(ctx, menu);
}
// A parent menu opened: "E&xporter" and "&Aligner" show the status hint.
void pointingMenuOpened(PointingContext& ctx, const ControlName& menu);

// Status panel 2: "dt = " + 1000·dt + " ms".
void showPointingDt(PointingContext& ctx);

}  // namespace velmora
