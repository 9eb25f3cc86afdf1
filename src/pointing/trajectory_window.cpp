/*
 * Keeps the video pointing's trajectory window: it draws the placed marks on the window's surface,
 * runs the window's menu commands, measures distances with a drag ruler, draws a printable page
 * and saves or opens ".vid" files. Menu names go through the command table to handlers. A display
 * handler checks one mode, then clears the window, draws the orientation sign and calls
 * drawTrajectoryPicture, which picks the drawing from the checked mode. The window's shared state
 * (magnification, zoom, relative reference, grid, ruler) lives in ctx.video.trajectoryWindow.
 * Loading must record the window's size before applyTrajectoryScale reads it, and every drawing
 * relies on the magnification that call sets.
 */
#include "pointing/trajectory_window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>

#include "core/command_table.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/file_replace.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/parameter_edits.h"
#include "core/pending_colour.h"
#include "core/status_prompts.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/utf8_text.h"
#include "forces/frame_edits.h"
#include "pointing/mark_edits.h"
#include "pointing/trajectory_drawing.h"
#include "pointing/trajectory_file.h"
#include "pointing/video_commands.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr ControlKey kPoint1 = key::mnupoint1;
constexpr ControlKey kPoint2 = key::mnupoint2;
constexpr ControlKey kBoth = key::mnules2points;
constexpr ControlKey kRelative = key::mnurelatif;
// The four display modes, kept mutually exclusive by checkDisplayMode; checkedDisplayMode returns
// the first one checked, in this order.
constexpr ControlKey kDisplayModes[] = {kPoint1, kPoint2, kBoth, kRelative};

// Appended to the file's title to form the question asked before an existing file is overwritten.
constexpr const char* kReplaceQuestion = " existe déjà. Voulez-vous le remplacer ? ";
// The largest ".vid" file read: 201 rows of four numbers take a few kilobytes.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// The ruler's crosses and the grid's margin, in units of the design-size coordinate system.
constexpr double kRulerCross = 150;
// Multiplied by the window's magnification in drawGrid, so the margin keeps its size relative to
// the picture.
constexpr double kGridMargin = 20;
// zoomIn doubles the relative zoom through 1, 2, 4 and 8; a doubling past 8 is clamped back to 8.
constexpr int kLargestZoom = 8;

// The window's menu. The entries in braces set the item's further fields directly instead of
// through menuItem.
const PointingMenu kMenu{
    menuItem(key::mnufichier, key::menuBar, "&Fichier"),
    menuItem(key::mnuouvrir, key::mnufichier, "&Ouvrir"),
    menuItem(key::mnusauve, key::mnufichier, "&Enregistrer"),
    menuItem(key::mnusepfichier1, key::mnufichier, ""),
    menuItem(key::mnuimprime, key::mnufichier, "&Imprimer"),
    menuItem(key::mnucopieecran, key::mnufichier, "&Copie d'écran"),
    menuItem(key::mnusepfichier2, key::mnufichier, ""),
    menuItem(key::mnueffacer, key::mnufichier, "Effacer &Trajectoire"),
    menuItem(key::mnusepfichier3, key::mnufichier, ""),
    menuItem(key::mnufermer, key::mnufichier, "&Fermer fenêtre"),
    menuItem(key::mnurafraichir, key::menuBar, "&Rafraîchir"),
    menuItem(key::mnuaffichage, key::menuBar, "&Affichage"),
    menuItem(key::mnutaillenormale, key::mnuaffichage, "&Normal"),
    {key::mnutailleréduite, key::mnuaffichage, "&Réduit", true, true},
    {key::mnuafficher, key::menuBar, "&Afficher", true, false, false},
    menuItem(key::mnupoint1, key::mnuafficher, "Point n°&1"),
    menuItem(key::mnupoint2, key::mnuafficher, "Point n°&2"),
    {key::mnules2points, key::mnuafficher, "&Les 2 points", true, true},
    menuItem(key::mnurelatif, key::mnuafficher, "&Point 2/Point 1"),
    {key::mnuoptions, key::menuBar, "&Options", true, false, false},
    menuItem(key::mnuzoom2, key::mnuoptions, "&zoomX2"),
    menuItem(key::mnuzoomreduit, key::mnuoptions, "z&oom/2"),
    menuItem(key::mnusepoptions, key::mnuoptions, ""),
    menuItem(key::mnujoindre, key::mnuoptions, "&Joindre les points"),
    menuItem(key::mnuquadrillage, key::menuBar, "&Quadrillage"),
};

TrajectoryWindowState& window(VideoContext& ctx) { return ctx.video.trajectoryWindow; }
ControlState& control(VideoContext& ctx, const ControlName& name) {
    // Maps a control name to this window's own control in the video view, keeping its names apart
    // from the main window's.
    return ctx.videoView()[trajectoryControl(name)];
}
bool checked(VideoContext& ctx, const ControlName& name) { return control(ctx, name).checked; }

// The images whose marks are drawn: 0 to count - 1, within the table.
long drawnImages(VideoContext& ctx) {
    // The count may be negative or larger than the table, so it is clamped before any loop indexes
    // the marks.
    return std::clamp<long>(ctx.vs().count, 0, MeasureTable::kRows);
}

Colour pointerColour(VideoContext& ctx) {
    // When a pointer colour slot is set, the colour it points to wins over the stored pointer
    // colour.
    return ctx.pointerColourSlot != nullptr ? *ctx.pointerColourSlot : ctx.pointerColour;
}

// The coordinate system's width and height.
double unitsWide(VideoContext& ctx) {
    const TrajectoryWindowState& t = window(ctx);
    // Matches the width that applyTrajectoryScale gives the surface (loadWidth × magnification),
    // so drawings in these units fill the window.
    return t.loadWidth * t.magnification;
}
double unitsHigh(VideoContext& ctx) {
    const TrajectoryWindowState& t = window(ctx);
    // The frame's twips are taken off the loaded height, with at least 1 left, so the scale's
    // height never reaches zero or below.
    return std::max(1.0, t.loadHeight - kTrajectoryFrameTwips) * t.magnification;
}

void hideRulerLabels(VideoContext& ctx) {
    control(ctx, key::lblD).visible = false;
    control(ctx, key::lblvalD).visible = false;
}

// distanceMode of the main window cleared: its ruler is no longer armed.
void clearDistanceMode(VideoContext& ctx) {
    // Nothing changes unless the main window's distance tool is the armed one.
    if (!ctx.interaction.armedWith(ToolKind::Distance)) return;
    ctx.interaction.disarm();
    ctx.surface.setPointer(PointerShape::Default);
    ctx.view[key::mnudistance].checked = false;
    ctx.view[iconControlName(18)].border = false;
}

// The window's size from the main window's, as it loads.
void sizeWindow(VideoContext& ctx) {
    const double w = ctx.window.clientWidthTwips;
    const double h = ctx.window.clientHeightTwips;
    ControlState& trajectory = ctx.videoView()[kTrajectoryWindow];
    // Three layouts chosen by the main window's client size: both sides above 15000 × 11000, both
    // below 10000 × 8500, and any other size. For example, 12000 × 9000 fits neither test and
    // takes the last layout.
    if (w > 15000 && h > 11000) {
        trajectory.place(8700, 2350, 6700, 6800);
    } else if (w < 10000 && h < 8500) {
        trajectory.place(6500, 920, 4000, 5000);
    } else {
        trajectory.place(7785, 0, 3885, 4800);
    }
}

// The grid: a yellow frame inside the window and, for each image, a vertical and a horizontal
// black line through its first (or second) mark.
void drawGrid(VideoContext& ctx, bool second) {
    Surface& surface = *ctx.video.trajectory;
    // The frame is inset by the margin on every side.
    const double m = kGridMargin * window(ctx).magnification;
    const double w = unitsWide(ctx);
    const double h = unitsHigh(ctx);
    surface.box(m, m, w - m, h - m, kYellow);
    const double s = ctx.state.frame.lengthScale;
    const double f = ctx.vs().xFactor;
    const MeasureTable& t = ctx.marks;
    for (long i = 0; i < drawnImages(ctx); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!hasMark(t, i, second)) continue;
        const double x = second ? t.x2[k] : t.x1[k];
        const double y = second ? t.y2[k] : t.y1[k];
        // Abscissas take the x-factor and, like ordinates, are divided by the length scale (metres
        // per twip) to become window units; each vertical line spans the frame's inner height.
        surface.line(f * x / s, m, f * x / s, h - m, kBlack);
        surface.line(m, y / s, w - m, y / s, kBlack);
    }
}

// The relative position of image i's second mark, drawn about the reference; false when the
// image lacks one of its marks.
bool relativePosition(VideoContext& ctx, long i, double& x, double& y) {
    const auto k = static_cast<std::size_t>(i);
    const MeasureTable& t = ctx.marks;
    // Both marks must be placed, since the position is built from their difference.
    if (!hasMark(t, i, false) || !hasMark(t, i, true)) return false;
    const double s = ctx.state.frame.lengthScale;
    const double f = ctx.vs().xFactor;
    const TrajectoryWindowState& w = window(ctx);
    // The offset takes the x-factor as every other abscissa of the window does, so that the
    // motion keeps its proportions.
    x = f * w.centre / s + w.zoom * f * (t.x2[k] - t.x1[k]) / s;
    // Worked example: centre 0.5 m, s = 0.001, f = 1, zoom 2 and x2 − x1 = 0.01 m give x = 500 +
    // 20 = 520 units.
    y = w.referenceY / s + w.zoom * (t.y2[k] - t.y1[k]) / s;
    return true;
}

// The relative display: the scale segment, the reference (the middle of the first mark's x
// range at the height of image 0's first mark) and the second mark of each image about it,
// magnified k times.
void drawRelative(VideoContext& ctx) {
    Surface& surface = *ctx.video.trajectory;
    const VideoState& vs = ctx.vs();
    if (vs.scale.isSet()) drawScaleSegment(surface, vs.xFactor, vs.scale, pointerColour(ctx));
    // n is the last drawn image; with no images drawn only the scale segment appears.
    const long n = drawnImages(ctx) - 1;
    if (n < 0) return;
    const MeasureTable& t = ctx.marks;
    const double first = t.x1[0];
    const double last = t.x1[static_cast<std::size_t>(n)];
    TrajectoryWindowState& w = window(ctx);
    // The centre is the midpoint of image 0's and image n's first-mark abscissas: for 0.2 m and
    // 0.6 m it is 0.2 + 0.2 = 0.4 m. joinPoints reads this value and referenceY, so they hold
    // whatever the last relative drawing stored.
    w.centre = std::min(first, last) + std::abs(last - first) / 2;
    w.referenceY = t.y1[0];
    const double s = ctx.state.frame.lengthScale;
    const IniSettings& ini = ctx.state.ini;
    // The reference cross is drawn in the velocity colour, the relative positions in the
    // trajectory colour.
    drawCross(surface, vs.xFactor * w.centre / s, w.referenceY / s, kMarkCrossHalf,
              ini.velocityColour);
    for (long i = 0; i <= n; ++i) {
        double x = 0, y = 0;
        if (relativePosition(ctx, i, x, y)) {
            drawCross(surface, x, y, kMarkCrossHalf, ini.trajectoryColour);
        }
    }
}

// The marks of the display mode: the first marks, the second marks or both, with the grid when
// it is on, the scale segment labelled `label`, and the current image's marks in light red when
// it is not the last.
void drawMarks(VideoContext& ctx, bool first, bool second, const std::string& label) {
    Surface& surface = *ctx.video.trajectory;
    const VideoState& vs = ctx.vs();
    // The grid runs through the marks shown: the second ones whenever they are shown.
    if (window(ctx).gridOn) drawGrid(ctx, second);
    if (vs.scale.isSet()) {
        drawScaleSegment(surface, vs.xFactor, vs.scale, pointerColour(ctx), label);
    }
    const double s = ctx.state.frame.lengthScale;
    const double f = vs.xFactor;
    const MeasureTable& t = ctx.marks;
    // The lambda draws image i's shown marks. With no colour given, each kind of mark takes its
    // own colour from markColour.
    auto draw = [&](long i, std::optional<Colour> colour) {
        const auto k = static_cast<std::size_t>(i);
        if (first && hasMark(t, i, false)) {
            drawMarkCross(surface, f, t.x1[k] / s, t.y1[k] / s,
                          colour.value_or(markColour(ctx, false)));
        }
        if (second && hasMark(t, i, true)) {
            drawMarkCross(surface, f, t.x2[k] / s, t.y2[k] / s,
                          colour.value_or(markColour(ctx, true)));
        }
    };
    const long count = drawnImages(ctx);
    for (long i = 0; i < count; ++i) draw(i, std::nullopt);
    // The current image is drawn again in light red only when it lies within 0 to count − 2. With
    // count 10, image 9 is not highlighted and image 4 is.
    if (count - 1 > vs.image && vs.image >= 0) draw(vs.image, kCurrentMarkColour);
}

// Declared here because its definition follows redessine in a later unnamed namespace.
void redrawWindow(VideoContext& ctx);

// Clears the window and draws its orientation sign: where every display starts.
void clearWithSign(VideoContext& ctx) {
    ctx.video.trajectory->clear();
    traceaxesTrajectory(ctx);
}

// Zoom and joining are offered only in the relative display; the grid only outside it.
void setOptionsShown(VideoContext& ctx, bool relative) {
    control(ctx, key::mnuoptions).visible = relative;
    control(ctx, key::mnuquadrillage).visible = !relative;
}

// "Point n°&1" and "Point n°&2": one kind of mark alone, a waiting colour becoming its colour.
void showOneMark(VideoContext& ctx, bool second) {
    checkDisplayMode(ctx.videoView(), second ? kPoint2 : kPoint1);
    setOptionsShown(ctx, false);
    clearWithSign(ctx);
    IniSettings& ini = ctx.state.ini;
    // The first marks use the velocity colour and the second marks the trajectory colour, so a
    // waiting colour goes to the kind being shown. The status panel is not touched, unlike
    // showBothMarks, which goes through redessine.
    takePendingColour(ctx.state, second ? ini.trajectoryColour : ini.velocityColour);
    hideRulerLabels(ctx);
    drawTrajectoryPicture(ctx);
}

void showBothMarks(VideoContext& ctx) {
    checkDisplayMode(ctx.videoView(), kBoth);
    setOptionsShown(ctx, false);
    // Through redessine, a waiting colour alternates between the two mark colours and the status
    // hint is shown again.
    redessine(ctx);
}

void drawRelativeAgain(VideoContext& ctx) {
    // The relative display is drawn without taking a waiting colour and without hiding the ruler's
    // labels.
    clearWithSign(ctx);
    drawRelative(ctx);
}

void relativeCommand(VideoContext& ctx) {
    checkDisplayMode(ctx.videoView(), kRelative);
    setOptionsShown(ctx, true);
    control(ctx, key::mnuzoom2).enabled = true;
    control(ctx, key::mnuzoomreduit).enabled = false;
    // Each time this mode is chosen the zoom starts again at 1, with only zooming in enabled.
    window(ctx).zoom = 1;
    // With one mark per image there is no relative motion to show.
    if (!ctx.vs().twoPoints) return;
    drawRelativeAgain(ctx);
}

void zoomIn(VideoContext& ctx) {
    if (!ctx.vs().twoPoints) return;
    int& k = window(ctx).zoom;
    k *= 2;
    // From 4, a press gives 8, and zooming in stays enabled; the next press gives 16, which is
    // clamped to 8 and disables zooming in.
    if (k > kLargestZoom) {
        k = kLargestZoom;
        control(ctx, key::mnuzoom2).enabled = false;
    }
    control(ctx, key::mnuzoomreduit).enabled = true;
    drawRelativeAgain(ctx);
}

void zoomOut(VideoContext& ctx) {
    if (!ctx.vs().twoPoints) return;
    int& k = window(ctx).zoom;
    // The zoom never goes below 1; from 8 a press gives 4, and both zoom items are then enabled.
    if (k > 1) k /= 2;
    control(ctx, key::mnuzoomreduit).enabled = k >= 2;
    // Below the largest zoom, zooming in is possible again.
    if (k < kLargestZoom) control(ctx, key::mnuzoom2).enabled = true;
    drawRelativeAgain(ctx);
}

// "&Joindre les points": the relative positions joined in order by straight segments.
void joinPoints(VideoContext& ctx) {
    if (!ctx.vs().twoPoints) return;
    const long n = drawnImages(ctx) - 1;
    if (n < 0) return;
    Surface& surface = *ctx.video.trajectory;
    const IniSettings& ini = ctx.state.ini;
    const TrajectoryWindowState& w = window(ctx);
    const double s = ctx.state.frame.lengthScale;
    // Drawn over the current picture without clearing it.
    drawCross(surface, ctx.vs().xFactor * w.centre / s, w.referenceY / s, kMarkCrossHalf,
              ini.velocityColour);
    bool started = false;
    double lastX = 0, lastY = 0;
    for (long i = 0; i <= n; ++i) {
        double x = 0, y = 0;
        // An image missing a mark is skipped, so the line runs straight across the gap to the next
        // complete image.
        if (!relativePosition(ctx, i, x, y)) continue;
        if (started) {
            surface.line(lastX, lastY, x, y, ini.trajectoryColour);
        } else {
            drawCross(surface, x, y, kMarkCrossHalf, ini.trajectoryColour);
            // The first complete image gets a cross; each later one gets a segment from the
            // previous position.
            started = true;
        }
        lastX = x;
        lastY = y;
    }
}

// The checked mode among "Point n°1", "Les 2 points" and "Point n°2", applied again.
void applyCheckedMode(VideoContext& ctx) {
    // When the relative mode is checked, nothing is redrawn here.
    const ControlName mode = checkedDisplayMode(ctx.videoView());
    if (mode == kPoint1)
        showOneMark(ctx, false);
    else if (mode == kPoint2)
        showOneMark(ctx, true);
    else if (mode == kBoth)
        showBothMarks(ctx);
}

void gridCommand(VideoContext& ctx) {
    TrajectoryWindowState& w = window(ctx);
    w.gridOn = !w.gridOn;
    control(ctx, key::mnuquadrillage).checked = w.gridOn;
    // The grid is drawn only from drawMarks, so the picture is redrawn for the toggle to show.
    applyCheckedMode(ctx);
}

// "&Normal" and "&Réduit": the width divided or multiplied by the x-factor, so that the normal
// width shows the marks with equal scales across and down.
void setWidth(VideoContext& ctx, bool normal) {
    ControlKey mine = normal ? key::mnutaillenormale : key::mnutailleréduite;
    ControlKey other = normal ? key::mnutailleréduite : key::mnutaillenormale;
    // Choosing the width already checked does nothing, so the geometry is never divided or
    // multiplied twice.
    if (checked(ctx, mine)) return;
    control(ctx, mine).checked = true;
    control(ctx, other).checked = false;
    Geometry& g = ctx.videoView()[kTrajectoryWindow].geometry;
    const double f = ctx.vs().xFactor;
    if (normal) {
        // With f = 1.5, a width of 6000 becomes 4000 and the left edge moves by the same factor.
        // applyTrajectoryScale works from loadWidth, not the new width, so the coordinate system
        // keeps its size and the picture is squeezed or stretched across.
        g.width /= f;
        g.left *= f;
    } else {
        g.width *= f;
        g.left /= f;
    }
    trajectoryResized(ctx);
}

void closeCommand(VideoContext& ctx) {
    ctx.videoView()[kTrajectoryWindow].visible = false;
    // Marked unloaded, so the next showTrajectoryWindow loads and sizes the window afresh.
    window(ctx).loaded = false;
}

// Only the picture is cleared; the marks stay in the table and the next redraw brings them back.
void eraseCommand(VideoContext& ctx) { clearWithSign(ctx); }

const CommandTable<VideoContext&>& commands() {
    // Built once, on first use.
    static const CommandTable<VideoContext&> table{
        {key::mnuouvrir, 0, openTrajectoryFile},
        {key::mnusauve, 0, saveTrajectoryFile},
        {key::mnueffacer, 0, eraseCommand},
        {key::mnufermer, 0, closeCommand},
        {key::mnurafraichir, 0, redessine},
        {key::mnutaillenormale, 0, [](VideoContext& c) { setWidth(c, true); }},
        {key::mnutailleréduite, 0, [](VideoContext& c) { setWidth(c, false); }},
        {key::mnupoint1, 0, [](VideoContext& c) { showOneMark(c, false); }},
        {key::mnupoint2, 0, [](VideoContext& c) { showOneMark(c, true); }},
        {key::mnules2points, 0, showBothMarks},
        {key::mnurelatif, 0, relativeCommand},
        {key::mnuzoom2, 0, zoomIn},
        {key::mnuzoomreduit, 0, zoomOut},
        {key::mnujoindre, 0, joinPoints},
        {key::mnuquadrillage, 0, gridCommand},
    };
    return table;
}

// The ruler's distance from its press point to (x, y): x is divided by the x-factor again.
double rulerDistance(VideoContext& ctx, double x, double y) {
    const TrajectoryWindowState& w = window(ctx);
    const double s = ctx.state.frame.lengthScale;
    const double f = ctx.vs().xFactor;
    // The x-factor is divided out of the horizontal difference and both differences are turned
    // into metres. With s = 0.001 and f = 2, a drag of 2000 units across gives 0.001 × 1000 = 1 m.
    return std::hypot(s * (x - w.pressX) / f, s * (w.pressY - y));
}

void showRulerDistance(VideoContext& ctx, double d) {
    const std::string text = ctx.format(d, ctx.state.formats.formatValue);
    control(ctx, key::lblvalD).caption = text;
    // The same text is shown in this window's label and in the main window's lblvalvx2.
    ctx.view[key::lblvalvx2].caption = text;
}

void showRulerLabels(VideoContext& ctx) {
    control(ctx, key::lblD).visible = true;
    control(ctx, key::lblvalD).visible = true;
}

// Only the last component of the path, kept in UTF-8.
std::string fileTitle(const std::string& path) { return fs::u8path(path).filename().u8string(); }

void tellFileError(VideoContext& ctx, int number) {
    const auto shown = errorMessageFor(number);
    // A known error number shows its message; any other shows "Erreur" and the number.
    ctx.user.message(shown ? shown->text : "Erreur " + std::to_string(number), kErrorTitle,
                     MessageIcon::Information, MessageButtons::Ok);
}

TrajectoryFile fileOfState(VideoContext& ctx) {
    const VideoState& vs = ctx.vs();
    TrajectoryFile f;
    f.onePoint = !vs.twoPoints;
    f.relative = checked(ctx, kRelative);
    f.lengthScale = ctx.state.frame.lengthScale;
    f.distanceText = vs.scale.distanceText;
    f.startX = vs.scale.x0;
    f.endX = vs.scale.x1;
    f.startY = vs.scale.y0;
    f.endY = vs.scale.y1;
    f.dt = ctx.state.dt;
    f.yDownward = vs.yDownward;
    // Clamped to 0 to 200, so count + 1 rows (at most 201) are written.
    f.count = std::clamp<long>(vs.count, 0, kMostTrajectoryCount);
    const MeasureTable& t = ctx.marks;
    for (long i = 0; i <= f.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.rows.push_back({t.x1[k], t.y1[k], t.x2[k], t.y2[k]});
    }
    return f;
}

// The file's values back in the variables they came from, the relative display excepted, and
// both windows shown as they now are.
void applyFile(VideoContext& ctx, const TrajectoryFile& f) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    // The point mode is set first, before any marks are placed.
    setPointMode(ctx, !f.onePoint);
    ScaleSegment segment{f.startX, f.startY, f.endX, f.endY, f.distanceText, 0};
    // The segment starts with distance 0; the distance is then the length scale times the
    // segment's length in twips.
    segment.distance = f.lengthScale * segment.length();
    vs.scale = segment;
    originAndScaleEdits(ctx).setScale(ScaleQuantity::Length, f.lengthScale);
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * f.lengthScale, ctx.state.formats.formatValue);
    parameterEdits(ctx).setDt(f.dt);
    // The frame duration follows, so that a later change of frames per image keeps this dt.
    vs.frameDuration = f.dt / vs.framesPerImage;
    vs.frameTimes = false;
    vs.count = f.count;
    MarkEdits t = markEdits(ctx);
    // Only the rows read are placed, up to the table's size; marks of any later images keep their
    // earlier values.
    for (std::size_t k = 0; k < f.rows.size() && k < ctx.marks.x1.size(); ++k) {
        const auto& row = f.rows[k];
        t.placeRead(static_cast<long>(k), row[0], row[1], row[2], row[3]);
    }
    setOrientation(ctx, f.yDownward);
    w[key::mnualigner].enabled = true;

    TrajectoryWindowState& tw = window(ctx);
    tw.gridOn = false;
    control(ctx, key::mnuquadrillage).checked = false;
    // The file's relative flag is not applied: the options follow the relative item as it is
    // already checked.
    setOptionsShown(ctx, checked(ctx, kRelative));
    traceaxesTrajectory(ctx);
    // With the current image at count, the light-red highlight in drawMarks does not apply.
    vs.image = vs.count;
    redessine(ctx);
    showVideoDt(ctx);
    // Status panel 3 shows the scale distance derived above.
    w.panel(3).text = scalePanelText(segment.distance, ctx.separator());
}

}  // namespace

const PointingMenu& trajectoryMenu() { return kMenu; }

void defineTrajectoryControls(Presentation& view, bool twoPoints) {
    defineMenuControls(view, kMenu, &kTrajectoryWindow);
    // The display modes are offered whenever the video window points two marks per image.
    view[trajectoryControl(key::mnuafficher)].visible = twoPoints;
    // One label value defines both controls, hidden; only its caption changes between them.
    ControlState label;
    label.caption = "D(m)";
    label.visible = false;
    view.define(trajectoryControl(key::lblD), label);
    label.caption = "";
    view.define(trajectoryControl(key::lblvalD), label);
}

void loadTrajectoryWindow(VideoContext& ctx) {
    TrajectoryWindowState& t = window(ctx);
    // Every field of the window's state goes back to its default before loading: zoom, grid, ruler
    // and magnification.
    t = TrajectoryWindowState{};
    t.loaded = true;
    defineTrajectoryControls(ctx.videoView(), ctx.vs().twoPoints);
    clearDistanceMode(ctx);
    sizeWindow(ctx);
    const Geometry& g = ctx.videoView()[kTrajectoryWindow].geometry;
    // The sized geometry is recorded before applyTrajectoryScale, which works from loadWidth and
    // loadHeight.
    t.loadWidth = g.width;
    t.loadHeight = g.height;
    applyTrajectoryScale(ctx);
}

void showTrajectoryWindow(VideoContext& ctx) {
    const bool fresh = !window(ctx).loaded;
    if (fresh) loadTrajectoryWindow(ctx);
    ControlState& w = ctx.videoView()[kTrajectoryWindow];
    w.visible = true;
    w.value = kWindowNormal;
    // A window loaded again shows the marks at once, as its first resize draws them.
    if (fresh) trajectoryResized(ctx);
}

void applyTrajectoryScale(VideoContext& ctx) {
    TrajectoryWindowState& t = window(ctx);
    const double baseWide = t.loadWidth;
    const double baseHigh = std::max(1.0, t.loadHeight - kTrajectoryFrameTwips);
    double a = 1;
    const MediaControl& media = ctx.video.media;
    if (media.isOpen()) {
        // The magnification is the largest of 1, the video's width in window units over the base
        // width, and its height over the base height, so the whole video frame fits. For a base
        // width of 3885, a video width of 7770 with f = 1 and a height ratio of 1.5, a = 2. With
        // no media open, a stays 1.
        a = std::max({1.0, ctx.vs().xFactor * media.widthTwips() / baseWide,
                      media.heightTwips() / baseHigh});
    }
    t.magnification = a;
    ctx.video.trajectory->setScale(0, 0, baseWide * a, baseHigh * a);
}

void traceaxesTrajectory(VideoContext& ctx) {
    drawOrientationSign(*ctx.video.trajectory, ctx.vs().yDownward);
}

void redessine(VideoContext& ctx) {
    redrawWindow(ctx);
    // Unlike trajectoryResized, this also puts the interaction's status hint in the main window's
    // panel 1.
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

namespace {

void redrawWindow(VideoContext& ctx) {
    clearWithSign(ctx);
    TrajectoryWindowState& w = window(ctx);
    IniSettings& ini = ctx.state.ini;
    // A waiting colour goes to one of the two mark colours, each in turn.
    if (takePendingColour(ctx.state, w.colourToggle ? ini.velocityColour : ini.trajectoryColour)) {
        w.colourToggle = !w.colourToggle;
    }
    hideRulerLabels(ctx);
    drawTrajectoryPicture(ctx);
}

}  // namespace

void drawTrajectoryPicture(VideoContext& ctx) {
    const VideoState& vs = ctx.vs();
    // One mark per image: the first marks, whatever mode was checked in two-point mode.
    const ControlName mode = vs.twoPoints ? checkedDisplayMode(ctx.videoView()) : kBoth;
    if (mode == kRelative) {
        drawRelative(ctx);
        return;
    }
    if (mode == kBoth) {
        const std::string label =
            formatNumber(vs.scale.distance, "###0.0#", ctx.separator()) + " m";
        drawMarks(ctx, true, vs.twoPoints, label);
        return;
    }
    drawMarks(ctx, mode == kPoint1, mode == kPoint2, vs.scale.distanceText + " m");
}

void drawTrajectoryPage(VideoContext& ctx, Surface& page, const std::string& title,
                        const std::string& comment) {
    constexpr std::size_t kLongest = 50;
    IniSettings& ini = ctx.state.ini;
    // The window's surface and colours, given back however the drawing ends.
    struct Restore {
        // The member initialisers copy the current surface and colours when restore is built,
        // before they are replaced below. The destructor puts them back on any exit, a thrown
        // exception included.
        VideoModule& module;
        IniSettings& ini;
        Surface* surface = module.trajectory;
        Colour velocity = ini.velocityColour;
        Colour trajectory = ini.trajectoryColour;
        ~Restore() {
            module.trajectory = surface;
            ini.velocityColour = velocity;
            ini.trajectoryColour = trajectory;
        }
    } restore{ctx.video, ini};
    // Every drawing call below draws on the page instead of the window, with the page's own
    // colours.
    ctx.video.trajectory = &page;
    ini.velocityColour = paletteColour(2);
    ini.trajectoryColour = paletteColour(1);
    page.setBackColour(paletteColour(15));

    const double a = window(ctx).magnification;
    const double w = unitsWide(ctx);
    const double h = unitsHigh(ctx);
    // The page uses the same coordinate system as the window, so marks keep their positions and
    // the frame's inset scales with the magnification.
    page.setScale(0, 0, w, h);
    traceaxesTrajectory(ctx);
    drawTrajectoryPicture(ctx);
    page.box(10 * a, 10 * a, w - 20 * a, h - 25 * a, kBlack);

    const FontSpec normal = page.font();
    if (!title.empty()) {
        // Clipped to 50 characters, counted in UTF-8 characters rather than bytes.
        const std::string text = utf8::left(title, kLongest);
        const auto n = static_cast<double>(utf8::length(text));
        FontSpec bold = normal;
        bold.bold = true;
        bold.underline = true;
        page.setFont(bold);
        page.setForeColour(paletteColour(4));
        // Roughly centred: n = 20 with w = 8000 starts at 4000 − 1600 = 2400.
        page.setCurrentPosition(w / 2 - w * n / 100, 50 * a);
        page.text(text);
        page.setFont(normal);
        page.setForeColour(kBlack);
    }
    if (!comment.empty()) {
        const std::string text = utf8::left(comment, kLongest);
        const auto n = static_cast<double>(utf8::length(text));
        const bool large =
            ctx.window.clientWidthTwips > 15000 && ctx.window.clientHeightTwips > 11000;
        page.setForeColour(kBlack);
        // On a large main window, as tested in sizeWindow, the comment is shifted left by a
        // smaller amount (w / 150 per character instead of w / 100).
        page.setCurrentPosition(w / 2 - n * w / (large ? 150 : 100), h - 225 * a);
        page.text(text);
    }
}

void trajectoryMenuCommand(VideoContext& ctx, const ControlName& name) {
    commands().run(name, ctx);
}

void checkDisplayMode(Presentation& view, const ControlName& name) {
    // Checks the named mode and unchecks the other three.
    for (ControlKey mode : kDisplayModes) view[trajectoryControl(mode)].checked = name == mode;
}

ControlName checkedDisplayMode(const Presentation& view) {
    for (ControlKey mode : kDisplayModes) {
        if (view[trajectoryControl(mode)].checked) return mode;
    }
    // When no mode is checked, the "both" display is used.
    return kBoth;
}

void trajectoryResized(VideoContext& ctx) {
    const ControlState& w = ctx.videoView()[kTrajectoryWindow];
    // A minimised window keeps its earlier magnification and scale.
    if (w.value != kWindowMinimised) applyTrajectoryScale(ctx);
    hideRulerLabels(ctx);
    // The prompt of the main window's status bar stays: a window shown or resized while the
    // user is told what to click next must not replace that instruction.
    redrawWindow(ctx);
}

// Starts a ruler drag: the press point is stored and marked with a cross scaled by the
// magnification, and any earlier rubber line is forgotten.
void trajectoryMouseDown(VideoContext& ctx, int, double x, double y) {
    TrajectoryWindowState& w = window(ctx);
    w.rulerHeld = true;
    w.pressX = x;
    w.pressY = y;
    w.rulerLength = 0;
    w.rubberDrawn = false;
    showRulerLabels(ctx);
    drawCross(*ctx.video.trajectory, x, y, kRulerCross * w.magnification, pointerColour(ctx));
}

void trajectoryMouseMove(VideoContext& ctx, bool leftHeld, double x, double y) {
    TrajectoryWindowState& w = window(ctx);
    // Only a drag that began with a press in this window is followed.
    if (!leftHeld || !w.rulerHeld) return;
    Surface& surface = *ctx.video.trajectory;
    surface.setPointer(PointerShape::Crosshair);
    if (ctx.pointerColourSlot != nullptr) {
        // A waiting colour goes into the pointer colour slot and is also stored as the pointer
        // colour.
        if (takePendingColour(ctx.state, *ctx.pointerColourSlot)) {
            ctx.pointerColour = *ctx.pointerColourSlot;
        }
    }
    const Colour colour = pointerColour(ctx);
    drawCross(surface, w.pressX, w.pressY, kRulerCross * w.magnification, colour);
    ctx.view[key::lblvx2].caption = "D(m)";
    ctx.view[key::lblvx2].visible = true;
    ctx.view[key::lblvalvx2].visible = true;
    showRulerLabels(ctx);
    ctx.view.panel(1).text = kTwoPointDragPrompt;
    showRulerDistance(ctx, rulerDistance(ctx, x, y));
    drawTinyCross(surface, w.pressX, w.pressY, colour);
    if (w.rubberDrawn) {
        // The previous rubber line is erased by drawing it again in the background colour before
        // the new one is drawn.
        drawDottedLine(surface, w.pressX, w.pressY, w.rubberX, w.rubberY, surface.backColour());
    }
    drawDottedLine(surface, w.pressX, w.pressY, x, y, colour);
    w.rubberDrawn = true;
    w.rubberX = x;
    // The end just drawn is kept so that the next move can erase it.
    w.rubberY = y;
}

void trajectoryMouseUp(VideoContext& ctx, int, double x, double y) {
    TrajectoryWindowState& w = window(ctx);
    // A release without a matching press in this window is ignored.
    if (!w.rulerHeld) return;
    w.rulerHeld = false;
    w.rubberDrawn = false;
    Surface& surface = *ctx.video.trajectory;
    const Colour colour = pointerColour(ctx);
    drawTinyCross(surface, x, y, colour);
    drawDottedLine(surface, w.pressX, w.pressY, x, y, colour);
    const double d = rulerDistance(ctx, x, y);
    showRulerDistance(ctx, d);
    // The final distance is kept as the ruler's length; the ruler's ends get full crosses and a
    // solid line.
    w.rulerLength = d;
    const double half = kRulerCross * w.magnification;
    drawCross(surface, w.pressX, w.pressY, half, colour);
    drawCross(surface, x, y, half, colour);
    surface.line(w.pressX, w.pressY, x, y, colour);
    surface.setPointer(PointerShape::Default);
    // The main window's distance tool is disarmed once the measurement ends.
    clearDistanceMode(ctx);
}

void trajectoryKeyDown(VideoContext& ctx, int keyCode) {
    int& wait = ctx.interaction.printWait;
    if (wait != 1) return;
    if (keyCode == key::kEscape)
        wait = 0;
    else if (keyCode == key::kI)
        wait = 2;
}

void saveTrajectoryFile(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    FileDialogRequest request;
    request.filter = kTrajectoryFilter;
    request.filterIndex = 1;
    request.defaultExtension = "vid";
    request.proposedName = proposedExportName(vs.dialogTitle, ".vid");
    request.directory = vs.dialogFolder;
    const auto chosen = ctx.user.saveFile(request);
    if (!chosen || chosen->path.empty()) return;
    const std::string title = fileTitle(chosen->path);
    // A path with no file name part is treated as a cancel.
    if (title.empty()) return;
    vs.dialogTitle = title;
    // The title and folder are remembered before the replace question, so they are kept even if
    // the user declines.
    vs.dialogFolder = folderOfChosenFile(chosen->path);
    // The folder the file was chosen in is the current one: only a file there is replaced.
    std::error_code ec;
    if (fs::exists(fs::u8path(chosen->path), ec)) {
        const Answer answer = ctx.user.message(title + kReplaceQuestion, "Enregistrement",
                                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer != Answer::Yes) return;
    }
    const std::string text = trajectoryFileText(fileOfState(ctx));
    // A non-zero result of replaceFile is an error number, shown to the user.
    if (const int number = replaceFile(fs::u8path(chosen->path), text)) tellFileError(ctx, number);
}

void openTrajectoryFile(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    FileDialogRequest request;
    request.filter = kTrajectoryFilter;
    request.filterIndex = 1;
    request.directory = vs.dialogFolder;
    const auto chosen = ctx.user.openFile(request);
    if (!chosen || chosen->path.empty()) return;
    // The chosen folder is remembered even when the file then fails to read.
    vs.dialogFolder = folderOfChosenFile(chosen->path);
    openTrajectoryPath(ctx, chosen->path);
}

bool openTrajectoryPath(VideoContext& ctx, const std::string& path) {
    const fs::path file = fs::u8path(path);
    const std::string title = fileTitle(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        tellFileError(ctx, err::kFileNotFound);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    // The size is read before any reading, so that an oversized file is never parsed.
    const auto size = fs::file_size(file, ec);
    if (!in || ec) {
        tellFileError(ctx, err::kPathFileAccess);
        return false;
    }
    TrajectoryFileRead read;
    if (size <= kLargestFile) read = readTrajectoryFile(in);
    if (!read.valid) {
        ctx.user.message(
            "Le fichier " + title + " n'est pas un fichier de trajectoire vidéo lisible (ligne " +
                std::to_string(std::max(read.badLine, 1)) + ") : rien n'a été modifié.",
            kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
        // A refused file changes nothing in the pointing.
        return false;
    }
    // An incomplete file is still applied: the rows read before the stop replace the marks, and
    // the user is told how many of count + 1 were read.
    applyFile(ctx, read.file);
    if (!read.complete) {
        ctx.user.message("Le fichier " + title +
                             " est incomplet : " + std::to_string(read.file.rows.size()) +
                             " lignes de mesures lues sur " + std::to_string(read.file.count + 1) +
                             " (ligne " + std::to_string(read.badLine) +
                             "). Les autres mesures sont restées telles qu'elles étaient.",
                         kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
    }
    return true;
}

}  // namespace velmora
