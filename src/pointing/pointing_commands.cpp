/*
 * Carries out the commands shared by the video and picture pointing windows, all on a
 * PointingContext. Menu items go through one static CommandTable, keys through pointingKeyDown,
 * and clicks through pointMark, which calls back into the window's MarkSteps. Where the windows
 * differ, the code calls the context's virtual steps. PointingState holds what spans calls:
 * placedMarks tells whether an image's first mark awaits its second, pressX and pressY hold the
 * start of a scale drag, and dialogTitle and dialogFolder remember the last file chosen.
 */
#include "pointing/pointing_commands.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "core/command_table.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/status_prompts.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "forces/frame_edits.h"
#include "pointing/mark_edits.h"
#include "pointing/mark_following.h"
#include "pointing/measure_exports.h"
#include "pointing/pointing_controls.h"
#include "pointing/pointing_marks.h"

namespace velmora {

void PointingContext::minimiseForSpreadsheet() {
    // The default minimises the window through its control's value; a window may override it.
    pointingView[facts.control].value = kWindowMinimised;
}

void showMarkValues(PointingContext& ctx, long i, bool second) {
    // A negative image number shows nothing.
    if (i < 0) return;
    const std::string& pattern = ctx.state.formats.formatValue;
    Presentation& w = ctx.pointingView;
    // The time is shown even for an image beyond the table.
    w[key::lblvalt].caption = ctx.format(ctx.facts.images.imageTime(i), pattern);
    if (!MeasureTable::holds(i)) {
        // With no row to read, x and y show the pattern string itself.
        w[key::lblvalx].caption = pattern;
        w[key::lblvaly].caption = pattern;
        return;
    }
    const auto k = static_cast<std::size_t>(i);
    const MeasureTable& m = ctx.marks;
    // The second mark's x is also measured from the first mark of image 0, so both marks share one
    // origin.
    const double x = (second ? m.x2[k] : m.x1[k]) - m.x1[0];
    const double y = second ? m.y2[k] : m.y1[k];
    // For example, upward with y1[0] = 0.5 and y = 0.3 shows 0.2.
    const double shownY = ctx.pointing.yDownward ? y - m.y1[0] : m.y1[0] - y;
    w[key::lblvalx].caption = ctx.format(x, pattern);
    w[key::lblvaly].caption = ctx.format(shownY, pattern);
}

void setPointMode(PointingContext& ctx, bool two) {
    Presentation& w = ctx.pointingView;
    ctx.pointing.twoPoints = two;
    w[key::mnu1point].checked = !two;
    w[key::mnu2points].checked = two;
    // Entering 2-point mode resets placedMarks, so the next click places a first mark. In 1-point
    // mode pointMark ignores placedMarks.
    if (two) ctx.pointing.placedMarks = 0;
    w.panel(5).text = two ? "2 points" : "1 point";
    w[key::mnusecondpoint].visible = two;
    ctx.pointModeShown();
}

void setOrientation(PointingContext& ctx, bool downward) {
    Presentation& w = ctx.pointingView;
    ctx.pointing.yDownward = downward;
    w[key::mnuyverslebas].checked = downward;
    w[key::mnuyverslehaut].checked = !downward;
    w.panel(4).text = downward ? "y vers le bas" : "y vers le haut";
    ctx.orientationShown();
}

void pointMark(PointingContext& ctx, MarkSteps& steps, double x, double y) {
    PointingState& ps = ctx.pointing;
    const long n = ps.image;
    // An image outside the table is refused with the subscript error message, before anything is
    // drawn or stored.
    if (!MeasureTable::holds(n)) {
        const auto shown = errorMessageFor(err::kSubscript);
        ctx.user.message(shown->text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // A click gives a second mark only in 2-point mode and only once the first is placed.
    const bool second = ps.twoPoints && ps.placedMarks == 1;
    steps.markDrawn(n, second, x, y);
    const double s = ctx.state.frame.lengthScale;
    // The window draws in twips, and the table takes those twips multiplied by the length scale.
    markEdits(ctx).place(n, second, s * x, s * y);
    showMarkValues(ctx, n, second);
    if (ps.twoPoints && !second) {
        // The first mark waits for the second: the image stays.
        ps.placedMarks = 1;
        return;
    }
    // Reset before the window completes the image, so the next image starts at its first mark.
    ps.placedMarks = 0;
    steps.imageCompleted();
}

std::optional<ScaleEntry> takeScaleDrag(PointingContext& ctx, double x, double y) {
    PointingState& ps = ctx.pointing;
    // A refused drag or a cancelled question changes nothing, not even the status panel.
    if (!acceptScaleDrag(ctx.user, ps.pressX, ps.pressY, x, y)) return std::nullopt;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    auto entry = askScaleDistance(ctx.user, ctx.state.commaDecimal, ctx.state.formats.formatShort);
    if (!entry) return std::nullopt;
    ScaleSegment segment{ps.pressX, ps.pressY, x, y, entry->text, entry->distance};
    // The scale is the real distance per unit of segment length. For example, 0.5 over 2000 gives
    // 0.00025.
    const double s = entry->distance / segment.length();
    originAndScaleEdits(ctx).setScale(ScaleQuantity::Length, s);
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * s, ctx.state.formats.formatValue);
    // The segment is stored only once the scale is set.
    ps.scale = segment;
    return entry;
}

void alignCommand(PointingContext& ctx, bool horizontal) {
    // The count is used as the last row index, capped at the table's last row.
    const long last = std::min<long>(ctx.pointing.count, MeasureTable::kRows - 1);
    markEdits(ctx).align(last, ctx.pointing.twoPoints, horizontal);
    ctx.marksAligned(last, horizontal);
}

namespace {

// The time of each of the first `rows` images when they are not evenly spaced; empty: i·dt.
std::vector<double> ownTimes(PointingContext& ctx, long rows) {
    std::vector<double> times;
    const ImageSource& images = ctx.facts.images;
    // Evenly spaced images give no times, and the receivers then use dt.
    if (images.evenlySpaced()) return times;
    for (long i = 0; i < rows; ++i) times.push_back(images.imageTime(i));
    return times;
}

}  // namespace

void returnCommand(PointingContext& ctx, bool second) {
    const long images = ctx.imagesToReturn(second);
    // On refusal the window's own step runs; on success the window is minimised directly, not
    // through minimiseForSpreadsheet.
    if (!ctx.returnMotion(second, ownTimes(ctx, images))) {
        ctx.returnRefused();
        return;
    }
    ctx.pointingView[ctx.facts.control].value = kWindowMinimised;
}

void exportCommand(PointingContext& ctx, ExportFormat format) {
    PointingState& ps = ctx.pointing;
    const long rows = ctx.rowsToExport();
    MarksToExport what{ctx.marks,    ctx.facts.module,
                       rows,         ps.twoPoints,
                       ps.yDownward, ownTimes(ctx, std::min<long>(rows, MeasureTable::kRows))};
    exportMarks(ctx, ctx.exchange, what, ps.dialogTitle, ps.dialogFolder, format);
}

void spreadsheetCommand(PointingContext& ctx) {
    // The windows get out of the way before the launcher opens.
    ctx.minimiseForSpreadsheet();
    openLauncherWithFile(ctx.view);
}

void helpCommand(PointingContext& ctx) {
    // The help request carries the window's own help command number.
    ctx.interaction.commandNumber = ctx.facts.helpCommand;
    ctx.view.helpRequested = true;
}

namespace {

// A step moves the images under a following that runs: it ends where it is, as the other
// commands that move the images end it. While a click is awaited the user may still step to the
// image where the mark shows again.
void endRunningFollowing(PointingContext& ctx) {
    // A following that only waits for a click is left on.
    if (followingRuns(ctx)) stopFollowing(ctx);
}

}  // namespace

void pointingKeyDown(PointingContext& ctx, int keyCode) {
    // Esc belongs to the following while it is on (it stops it) and to the armed tool otherwise.
    if (followingKey(ctx, keyCode)) return;
    switch (keyCode) {
        case key::kF1:
            // F1 raises the help request without setting a command number, unlike helpCommand.
            ctx.view.helpRequested = true;
            break;
        case key::kEscape:
            ctx.abandonTool();
            break;
        case key::kRight:
        case key::kPageDown:
            endRunningFollowing(ctx);
            ctx.stepImage(true);
            break;
        case key::kLeft:
        case key::kPageUp:
            endRunningFollowing(ctx);
            ctx.stepImage(false);
            break;
        case key::kHome:
        case key::kEnd:
            endRunningFollowing(ctx);
            // Home goes to the first image and End to the last.
            ctx.goToEnd(keyCode == key::kEnd);
            break;
        default:
            break;
    }
}

void pointingWindowResized(PointingContext& ctx, double widthTwips) {
    Presentation& w = ctx.pointingView;
    for (std::size_t i = 0; i < kPanelShares.size(); ++i) {
        // Each panel's width is its share of the window's width; for example, 0.25 of 8000 twips
        // gives 2000.
        w.status[i].width = kPanelShares[i] * widthTwips;
    }
}

std::optional<std::string> chooseAnotherFile(PointingContext& ctx, const char* filter) {
    FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    request.directory = ctx.pointing.dialogFolder;
    const auto chosen = ctx.user.openFile(request);
    // A cancelled dialog or an empty path both give nothing.
    if (!chosen || chosen->path.empty()) return std::nullopt;
    return chosen->path;
}

void rememberChosenFile(PointingState& pointing, const std::string& path) {
    pointing.dialogFolder = folderOfChosenFile(path);
    // The name goes through u8path and u8string, so a UTF-8 path keeps its characters.
    pointing.dialogTitle = std::filesystem::u8path(path).filename().u8string();
}

void armTool(PointingContext& ctx, const PointingToolSteps& tool) {
    ctx.pointing.armed = tool.kind();
    // The prompt is dereferenced, so it must not be null; an empty prompt keeps the current text.
    if (*tool.prompt() != '\0') ctx.view.panel(1).text = tool.prompt();
}

namespace {

const CommandTable<PointingContext&>& sharedCommands() {
    // Built once on first use and shared by every window. A menu name found here runs its action
    // on the context.
    static const CommandTable<PointingContext&> table{
        {key::mnu1point, 0, [](PointingContext& c) { setPointMode(c, false); }},
        {key::mnu2points, 0, [](PointingContext& c) { setPointMode(c, true); }},
        {key::mnuyverslebas, 0, [](PointingContext& c) { setOrientation(c, true); }},
        {key::mnuyverslehaut, 0, [](PointingContext& c) { setOrientation(c, false); }},
        {key::mnuaxex, 0, [](PointingContext& c) { alignCommand(c, true); }},
        {key::mnuaxey, 0, [](PointingContext& c) { alignCommand(c, false); }},
        {key::mnuexcel, 0, [](PointingContext& c) { exportCommand(c, ExportFormat::Excel); }},
        {key::mnuregressi, 0,
         [](PointingContext& c) { exportCommand(c, ExportFormat::RegressiDos); }},
        {key::mnuregwin, 0,
         [](PointingContext& c) { exportCommand(c, ExportFormat::RegressiWindows); }},
        {key::mnusynchron, 0,
         [](PointingContext& c) { exportCommand(c, ExportFormat::Synchronie); }},
        {key::mnutableur, 0, spreadsheetCommand},
        {key::mnupremierpoint, 0, [](PointingContext& c) { returnCommand(c, false); }},
        {key::mnusecondpoint, 0, [](PointingContext& c) { returnCommand(c, true); }},
        {key::mnuaide, 0, helpCommand},
        {key::mnusuivre, 0, followCommand},
        {key::mnuarretsuivi, 0, stopFollowing},
        {key::mnuparamsuivi, 0, followSettingsCommand},
        {key::mnutablereperes, 0,
         [](PointingContext& c) { c.pointingView[kMarkTableWindow].visible = true; }},
    };
    return table;
}

}  // namespace

bool pointingMenuCommand(PointingContext& ctx, const ControlName& menu) {
    // False when the item is not in the shared table, so the caller can try its own.
    return sharedCommands().run(menu, ctx);
}

bool isPointingMenuCommand(const ControlName& menu) { return sharedCommands().has(menu); }

void pointingMenuOpened(PointingContext& ctx, const ControlName& menu) {
    // Only these two parent menus reset status panel 1.
    if (menu == key::mnuexporter || menu == key::mnualigner) {
        ctx.view.panel(1).text = ctx.interaction.statusHint;
    }
}

void showPointingDt(PointingContext& ctx) {
    // dt is stored in seconds and shown in milliseconds with the context's separator; for example,
    // dt = 0.04 shows "dt = 40 ms".
    ctx.pointingView.panel(2).text =
        "dt = " + formatGeneral(1000 * ctx.state.dt, ctx.separator()) + " ms";
}

}  // namespace velmora
