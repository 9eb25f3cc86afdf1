/*
 * Runs the video window's commands and events. Menu items are dispatched by name through a static
 * table, mouse presses and releases set the scale and point marks, and navigation moves the media
 * control image by image; the marks then go back to the main window or out to exports. State lives
 * in VideoState, the marks in the MeasureTable shared with the image module, and frames in the
 * MediaControl. A scale drag must end first, since it turns pointingMode on. The first click then
 * fixes the origin frame as image 0, and each completed image moves the media on by
 * framesPerImage. An image number is always floor((position − originPosition) / framesPerImage).
 */
#include "video/video_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/status_prompts.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "video/comments_file.h"
#include "video/measure_exports.h"
#include "video/measured_return.h"
#include "video/trajectory_drawing.h"
#include "video/trajectory_window.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The main file dialog's filter index of videos, which "&Fermer" leaves for the next Open.
constexpr std::int16_t kVideoFilterIndex = 4;
// Frames per image accepted by "&Options".
constexpr int kMostFramesPerImage = 30;

constexpr const char* kOriginPrompt =
    "Sélectionner l'origine du mouvement (cliquer sur le point ou les 2 points origine)";

// The cast keeps bytes above 127, as in UTF-8 names, within the range std::tolower accepts.
std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string lastThree(const std::string& name) {
    // The last three characters, case kept and without the dot; a shorter name is returned whole.
    return name.size() <= 3 ? name : name.substr(name.size() - 3);
}

long count(VideoContext& ctx) { return ctx.vs().count; }
void setCount(VideoContext& ctx, long n) { ctx.vs().count = n; }

// A failure of the media control (a frame that cannot be decoded) is told, and the handler goes
// on with its next step.
void report(VideoContext& ctx, const VbError& error) {
    // A known error number is shown with its registered text; any other error with its own what().
    const auto shown = errorMessageFor(error);
    ctx.user.message(shown ? shown->text : error.what(), kErrorTitle, MessageIcon::Information,
                     MessageButtons::Ok);
}

// Moves the media control to frame p; the move raises the position change before the handler
// goes on.
void moveTo(VideoContext& ctx, long p) {
    try {
        // On failure the error is told and positionChange is skipped; on success positionChange
        // gets the clamped position, not p.
        ctx.video.media.setPosition(p);
    } catch (const VbError& error) {
        report(ctx, error);
        return;
    }
    positionChange(ctx, ctx.video.media.position());
}

void enableValueLabels(VideoContext& ctx, bool enabled) {
    for (const char* name : kValueLabels) ctx.videoView()[name].enabled = enabled;
}

// The labels x, y and t of a mark of image i, relative to the first mark of image 0, y in the
// chosen orientation.
void showValues(VideoContext& ctx, long i, bool second) {
    // Negative images have no values. The time is still shown beyond the table, since it comes
    // from imageTime.
    if (i < 0) return;
    const std::string& pattern = ctx.state.formats.formatValue;
    Presentation& w = ctx.videoView();
    w["lblvalt"].caption = ctx.format(imageTime(ctx, i), pattern);
    // An image beyond the table has no mark to show: its x and y show the pattern, as before
    // the time origin.
    if (i >= MeasureTable::kRows) {
        w["lblvalx"].caption = pattern;
        w["lblvaly"].caption = pattern;
        return;
    }
    const auto k = static_cast<std::size_t>(i);
    const MeasureTable& m = ctx.marks;
    // Both marks are measured from image 0's first mark, which is the origin.
    const double x = (second ? m.x2[k] : m.x1[k]) - m.x1[0];
    const double y = second ? m.y2[k] : m.y1[k];
    // With y1[0] at 0.5 and y at 0.3, the label shows −0.2 when y points down and 0.2 when it
    // points up.
    const double shownY = ctx.vs().yDownward ? y - m.y1[0] : m.y1[0] - y;
    w["lblvalx"].caption = ctx.format(x, pattern);
    w["lblvaly"].caption = ctx.format(shownY, pattern);
}

// The main window's velocity, acceleration and distance tools off: unarmed, unchecked, their
// icons without the pressed border.
void switchOffMainTools(VideoContext& ctx) {
    const auto tools = {ToolKind::Distance, ToolKind::VelocityVector, ToolKind::AccelerationVector};
    if (std::any_of(tools.begin(), tools.end(),
                    [&](ToolKind kind) { return ctx.interaction.armedWith(kind); })) {
        ctx.interaction.disarm(tools);
        // The pointer is reset only when one of the tools was armed.
        ctx.surface.setPointer(PointerShape::Default);
    }
    for (const char* menu : {"mnuvite", "mnuaccélération", "mnudistance"}) {
        ctx.view[menu].checked = false;
    }
    for (int icon : {18, 20, 21}) ctx.view[iconControlName(icon)].border = false;
}

void setWindowState(VideoContext& ctx, const char* window, int state) {
    // The window is shown as it takes its state, minimised or normal.
    ctx.videoView()[window].visible = true;
    ctx.videoView()[window].value = state;
}

void unloadWindows(VideoContext& ctx) {
    ctx.videoView()[kVideoWindow].visible = false;
    ctx.videoView()[kTrajectoryWindow].visible = false;
    ctx.video.trajectoryWindow.loaded = false;
    // Closing the media drops the source, so the next load opens the file again.
    ctx.video.media.close();
}

}  // namespace

// "&1 point" and "&2 points".
void setVideoPointMode(VideoContext& ctx, bool two) {
    Presentation& w = ctx.videoView();
    ctx.vs().twoPoints = two;
    w["mnu1point"].checked = !two;
    w["mnu2points"].checked = two;
    // The next click becomes a first mark. Going back to one point needs no reset, since a second
    // mark also requires twoPoints.
    if (two) ctx.vs().awaitingSecondMark = false;
    w.panel(5).text = two ? "2 points" : "1 point";
    w["mnusecondpoint"].visible = two;
    w[trajectoryControl("mnuafficher")].visible = two;
}

// "y vers le &Bas" and "y vers le &Haut".
void setVideoOrientation(VideoContext& ctx, bool downward) {
    Presentation& w = ctx.videoView();
    ctx.vs().yDownward = downward;
    w["mnuyverslebas"].checked = downward;
    w["mnuyverslehaut"].checked = !downward;
    w.panel(4).text = downward ? "y vers le bas" : "y vers le haut";
    // Redraws the signs on both surfaces in the new orientation.
    traceaxes(ctx);
}

namespace {

// The size of the video window as the main window's size allows, and the x-factor of the
// trajectory window's drawing (which sizes itself as it loads).
void sizeWindows(VideoContext& ctx) {
    const double w = ctx.window.clientWidthTwips;
    const double h = ctx.window.clientHeightTwips;
    ControlState& video = ctx.videoView()[kVideoWindow];
    // Thresholds on the main window's client size in twips: 16000 by 12000 is large, 9000 by 8000
    // is small, and 12000 by 8000 falls to the middle case.
    if (w > 15000 && h > 11000) {
        video.place(0, 1400, 8700, 9000);
        ctx.vs().xFactor = 0.8;
    } else if (w < 10000 && h < 8500) {
        video.place(0, -50, 6500, 6650);
        ctx.vs().xFactor = 0.66;
    } else {
        video.place(0, 0, 7785, 7305);
        ctx.vs().xFactor = 0.66;
    }
}

// The media control shows the file: the frame duration it declares becomes the frame duration,
// and with it dt; frames that are not evenly spaced are said and timed by their timestamps.
void openMedia(VideoContext& ctx) {
    VideoModule& v = ctx.video;
    // Opening may throw before dt changes; the caller catches it.
    v.media.open(v.openSource(ctx.vs().fileName));
    const FrameSource& source = *v.media.source();
    ctx.vs().frameDuration = source.frameDuration();
    ctx.vs().frameTimes = !source.evenlySpaced();
    // For example, 0.04 s frames at 3 frames per image give a dt of 0.12 s.
    ctx.state.dt = ctx.vs().frameDuration * ctx.vs().framesPerImage;
    showVideoDt(ctx);
    applyTrajectoryScale(ctx);
    if (!source.notice().empty()) {
        ctx.user.message(source.notice(), "Vidéo endommagée", MessageIcon::Information,
                         MessageButtons::Ok);
    }
    if (ctx.vs().frameTimes) {
        ctx.user.message(kUnevenFramesMessage, "Intervalle de temps", MessageIcon::Information,
                         MessageButtons::Ok);
    }
}

// After a completed image: the orientation is fixed, the marks can be aligned, and the video
// moves on to the next image unless the user is stepping by hand.
void completeImage(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    ctx.videoView()["mnualigner"].enabled = true;
    ctx.videoView()["mnuorientation"].enabled = false;
    // Pointing at or past the last counted image turns automatic stepping back on.
    if (count(ctx) <= vs.image) vs.manualNavigation = false;
    if (vs.manualNavigation) return;
    const long wanted = ctx.video.media.position() + vs.framesPerImage;
    moveTo(ctx, wanted);
    // The image reached, as asked for: at the end of the file the video stays on its last image,
    // which still counts as pointed.
    const long reached = static_cast<long>(
        std::floor(static_cast<double>(wanted - vs.originPosition) / vs.framesPerImage));
    if (count(ctx) < reached) setCount(ctx, count(ctx) + 1);
}

// A click on the video while pointing: the first or second mark of the current image.
void pointAt(VideoContext& ctx, double x, double y) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    WorldFrame& f = ctx.state.frame;
    const double s = f.lengthScale;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    // The number shown is that of the image before the origin check below, which may reset it to
    // 0.
    if (vs.image >= 0) w["TxtvalN"].caption = std::to_string(vs.image);
    // The point clicked is the main window's origin too.
    f.originXm = s * x;
    f.originYm = s * y;
    f.originX = x;
    f.originY = y;
    // The first click fixes the origin: axes drawn, values enabled, its frame taken as image 0.
    if (!vs.originSet) {
        vs.originSet = true;
        traceaxes(ctx);
        enableValueLabels(ctx, true);
        vs.originPosition = ctx.video.media.position();
        vs.image = 0;
    }
    // Outside the selection the click only moves the origin; no mark is stored.
    if (!ctx.video.media.inSelection(ctx.video.media.position())) return;
    const long n = vs.image;
    // Images beyond the table's rows can be viewed but not marked.
    if (n >= MeasureTable::kRows) {
        const auto shown = errorMessageFor(err::kSubscript);
        ctx.user.message(shown->text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const auto k = static_cast<std::size_t>(n);
    MeasureTable& m = ctx.marks;
    Surface& trajectory = *ctx.video.trajectory;
    const double fx = vs.xFactor;
    const bool second = vs.twoPoints && vs.awaitingSecondMark;
    auto& xs = second ? m.x2 : m.x1;
    auto& ys = second ? m.y2 : m.y1;
    // The old cross of this mark goes; the same mark of the image before gets its normal colour
    // back; the new one is drawn in light red.
    if (hasMark(m, n, second)) {
        drawMarkCross(trajectory, fx, xs[k] / s, ys[k] / s, trajectory.backColour());
    }
    xs[k] = s * x;
    ys[k] = s * y;
    if (hasMark(m, n - 1, second)) {
        drawMarkCross(trajectory, fx, xs[k - 1] / s, ys[k - 1] / s, markColour(ctx, second));
    }
    drawMarkCross(trajectory, fx, x, y, kCurrentMarkColour);
    showValues(ctx, n, second);
    if (vs.twoPoints && !second) {
        // The first mark waits for the second: the video stays on this image.
        vs.awaitingSecondMark = true;
        return;
    }
    vs.awaitingSecondMark = false;
    completeImage(ctx);
}

// The end of a scale drag at (x, y).
void finishScaleDrag(VideoContext& ctx, double x, double y) {
    VideoState& vs = ctx.vs();
    // A drag is ignored while a second mark is awaited, and scaleArmed stays set.
    if (vs.twoPoints && vs.awaitingSecondMark) return;
    // Disarmed before the drag is checked, so a rejected drag needs "Echelle" again.
    vs.scaleArmed = false;
    if (!acceptScaleDrag(ctx.user, vs.pressX, vs.pressY, x, y)) return;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    const auto entry =
        askScaleDistance(ctx.user, ctx.state.commaDecimal, ctx.state.formats.formatShort);
    if (!entry) return;
    ScaleSegment segment{vs.pressX, vs.pressY, x, y, entry->text, entry->distance};
    // Metres per twip: 0.5 m over a segment of 1500 twips gives 1/3000.
    const double s = entry->distance / segment.length();
    ctx.state.frame.lengthScale = s;
    ctx.view["txtechelle"].caption =
        ctx.format(kUnitsPerCentimetre * s, ctx.state.formats.formatValue);
    vs.scale = segment;
    Presentation& w = ctx.videoView();
    w["mnuorientation"].enabled = true;
    w[kVideoWindow].geometry.left = 0;
    showTrajectoryWindow(ctx);
    drawScaleSegment(*ctx.video.trajectory, vs.xFactor, segment, ctx.pointerColour);
    w[trajectoryControl("mnurelatif")].checked = false;
    ctx.view.panel(1).text = kOriginPrompt;
    // Clicks now point marks; the first one sets the origin.
    vs.pointingMode = true;
    w.panel(3).text = scalePanelText(entry->distance, ctx.separator());
}

void scaleCommand(VideoContext& ctx) {
    ctx.vs().scaleArmed = true;
    // Turned off so the press that starts the drag points no mark.
    ctx.vs().pointingMode = false;
    ctx.view.panel(1).text = kTwoPointDragPrompt;
}

// "&Ouvrir": another video in the same window.
void openAnother(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    // A set scale belongs to the old video: clearing it first means reinitialiseVideo redraws no
    // segment.
    if (vs.scale.isSet()) {
        vs.scale = ScaleSegment{};
        reinitialiseVideo(ctx);
    }
    FileDialogRequest request;
    request.filter = kVideoFilter;
    request.filterIndex = 1;
    request.directory = vs.dialogFolder;
    const auto chosen = ctx.user.openFile(request);
    if (!chosen || chosen->path.empty()) return;
    vs.dialogFolder = folderOfChosenFile(chosen->path);
    vs.dialogTitle = fs::u8path(chosen->path).filename().u8string();
    // A default frame duration for dt, replaced by the source's own if openMedia succeeds.
    vs.frameDuration = 0.04;
    vs.fileName = chosen->path;
    ctx.videoView().panel(1).text = chosen->path;
    vs.framesPerImage = framesPerImageFor(chosen->path);
    ctx.state.dt = vs.frameDuration * vs.framesPerImage;
    try {
        openMedia(ctx);
    } catch (const VbError& error) {
        report(ctx, error);
    }
    showVideoDt(ctx);
}

void timeIntervalCommand(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    const std::string text = ctx.user.inputBox(
        "Intervalle de temps entre 2 images successives (en s) : ", "Intervalle de temps",
        ctx.format(vs.frameDuration, ctx.state.formats.formatParam));
    // An empty answer is a cancel.
    if (text.empty()) return;
    const auto value = readRegional(text, ctx.separator());
    // A time that is not positive would make every velocity infinite.
    if (!value || *value > 1 || *value <= 0) {
        ctx.user.message("Saisie incorrecte", "Intervalle de temps", MessageIcon::Warning,
                         MessageButtons::Ok);
        return;
    }
    vs.frameDuration = *value;
    // A typed duration overrides timestamps: imageTime then counts images evenly.
    vs.frameTimes = false;
    ctx.state.dt = vs.frameDuration * vs.framesPerImage;
    showVideoDt(ctx);
}

void framesPerImageCommand(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    const std::string text = ctx.user.inputBox(
        "Fréquence des images lues (par défaut  avi : 1 ; mpg : 3) : ", "Fréquence d'acquisition",
        std::to_string(vs.framesPerImage));
    if (text.empty()) return;
    const auto value = readRegional(text, ctx.separator());
    if (!value || *value > kMostFramesPerImage || *value < 1) {
        ctx.user.message("Saisie incorrecte", "Fréquence de lecture", MessageIcon::Warning,
                         MessageButtons::Ok);
        return;
    }
    // Whole frames only: an answer of 2.7 becomes 2.
    vs.framesPerImage = static_cast<int>(std::floor(*value));
    ctx.state.dt = vs.frameDuration * vs.framesPerImage;
    showVideoDt(ctx);
}

// "&Premier point" and "&Second point".
void returnCommand(VideoContext& ctx, bool second) {
    ctx.videoView()[kTrajectoryWindow].visible = false;
    ctx.video.trajectoryWindow.loaded = false;
    std::vector<double> times;
    if (ctx.vs().frameTimes) {
        // Timestamps are collected for images 0 to count − 1 only when the frames are uneven;
        // otherwise dt spaces them.
        for (long i = 0; i < count(ctx); ++i) times.push_back(imageTime(ctx, i));
    }
    // Too few images: both windows are unloaded instead of minimised.
    if (!returnToMainWindow(ctx, ctx.marks, count(ctx), second, times)) {
        unloadWindows(ctx);
        return;
    }
    ctx.videoView()[kVideoWindow].value = kWindowMinimised;
}

// "Axe &x" and "Axe &y": every mark on the line through the marks of image 0.
void alignCommand(VideoContext& ctx, bool horizontal) {
    MeasureTable& m = ctx.marks;
    // Same range as drawing: images 0 to count, capped at the table's last row.
    const long last = std::min<long>(count(ctx), MeasureTable::kRows - 1);
    alignMarks(m, last, ctx.vs().twoPoints, horizontal);
    showValues(ctx, last, false);
    redessine(ctx);
}

void trajectoryCommand(VideoContext& ctx) {
    ctx.videoView()[kVideoWindow].geometry.left = 0;
    showTrajectoryWindow(ctx);
}

void spreadsheetCommand(VideoContext& ctx) {
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    // Both windows are minimised before the launcher opens.
    ctx.videoView()[kVideoWindow].value = kWindowMinimised;
    if (ctx.videoView()[kTrajectoryWindow].visible) {
        ctx.videoView()[kTrajectoryWindow].value = kWindowMinimised;
    }
    openLauncherWithFile(ctx.view);
}

void closeCommand(VideoContext& ctx) {
    // The next Open in the main window proposes videos again.
    ctx.state.ini.filterIndex = kVideoFilterIndex;
    unloadWindows(ctx);
}

void helpCommand(VideoContext& ctx) {
    ctx.interaction.commandNumber = kVideoCommand;
    ctx.view.helpRequested = true;
}

using Command = std::function<void(VideoContext&)>;

const std::map<std::string, Command>& commands() {
    // Built once, on first use; names not in the table are ignored by videoMenuCommand.
    static const std::map<std::string, Command> table{
        {"mnuouvrir", openAnother},
        {"mnuechelle", scaleCommand},
        {"mnu1point", [](VideoContext& c) { setVideoPointMode(c, false); }},
        {"mnu2points", [](VideoContext& c) { setVideoPointMode(c, true); }},
        {"mnuyverslebas", [](VideoContext& c) { setVideoOrientation(c, true); }},
        {"mnuyverslehaut", [](VideoContext& c) { setVideoOrientation(c, false); }},
        {"mnudt", timeIntervalCommand},
        {"mnuoptions", framesPerImageCommand},
        {"mnureinitialiser", reinitialiseVideo},
        {"mnuaxex", [](VideoContext& c) { alignCommand(c, true); }},
        {"mnuaxey", [](VideoContext& c) { alignCommand(c, false); }},
        {"mnutrajectoire", trajectoryCommand},
        {"mnucommentaires",
         [](VideoContext& c) {
             openComments(c.user, *c.video.starter, c.vs().fileName, c.video.editor);
         }},
        {"mnuexcel", [](VideoContext& c) { exportMeasures(c, ExportFormat::Excel); }},
        {"mnuregressi", [](VideoContext& c) { exportMeasures(c, ExportFormat::RegressiDos); }},
        {"mnuregwin", [](VideoContext& c) { exportMeasures(c, ExportFormat::RegressiWindows); }},
        {"mnusynchron", [](VideoContext& c) { exportMeasures(c, ExportFormat::Synchronie); }},
        {"mnutableur", spreadsheetCommand},
        {"mnupremierpoint", [](VideoContext& c) { returnCommand(c, false); }},
        {"mnusecondpoint", [](VideoContext& c) { returnCommand(c, true); }},
        {"mnufermer", closeCommand},
        {"mnuaide", helpCommand},
    };
    return table;
}

}  // namespace

bool isVideoName(const std::string& name) {
    const std::string exact = lastThree(name);
    // The three older suffixes match the name's last three characters, case-sensitively and
    // without a dot; the rest match the extension, lowercased: "film.MP4" gives ".mp4" and is
    // accepted.
    if (exact == "avi" || exact == "mpg" || exact == "m1v") return true;
    const std::string extension = lowerAscii(fs::u8path(name).extension().u8string());
    for (const char* other : {".mp4", ".mov", ".m4v", ".mkv", ".webm", ".3gp"}) {
        if (extension == other) return true;
    }
    return false;
}

int framesPerImageFor(const std::string& name) {
    const std::string exact = lastThree(name);
    // Three frames per image for MPEG names and one otherwise, the defaults offered by "&Options".
    return exact == "mpg" || exact == "m1v" ? 3 : 1;
}

void showVideoDt(VideoContext& ctx) {
    const std::string text = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view["lbldt"].caption = text;
    ctx.view["txtparam(0)"].caption = text;
    // The panel shows dt in milliseconds: a dt of 0.12 s shows 1000 × 0.12, that is 120.
    ctx.videoView().panel(2).text =
        "dt = " + formatGeneral(1000 * ctx.state.dt, ctx.separator()) + " ms";
}

double imageTime(VideoContext& ctx, long i) {
    const VideoState& vs = ctx.vs();
    const FrameSource* source = ctx.video.media.source();
    if (!vs.frameTimes || source == nullptr) return static_cast<double>(i) * ctx.state.dt;
    // With origin frame 10 and 3 frames per image, image 2 is frame 16, timed from frame 10.
    const long frame = vs.originPosition + i * vs.framesPerImage;
    return source->frameTime(frame) - source->frameTime(vs.originPosition);
}

void loadVideoWindow(VideoContext& ctx) {
    VideoModule& v = ctx.video;
    // What the loading command chose stays; everything else is as a new window has it.
    VideoState fresh;
    fresh.fileName = v.state.fileName;
    fresh.frameDuration = v.state.frameDuration;
    fresh.framesPerImage = v.state.framesPerImage;
    fresh.dialogTitle = v.state.dialogTitle;
    fresh.dialogFolder = v.state.dialogFolder;
    v.state = fresh;
    defineVideoControls(v.view);
    Presentation& w = ctx.videoView();

    sizeWindows(ctx);
    loadTrajectoryWindow(ctx);
    ctx.exchange.launcherDirect = true;
    v.sign->setPointer(PointerShape::Hourglass);

    setCount(ctx, 0);
    v.state.image = 0;
    // With no known duration, it is derived from the main dt: 0.12 s at 3 frames per image gives
    // 0.04.
    if (v.state.frameDuration == 0) {
        v.state.frameDuration = ctx.state.dt / v.state.framesPerImage;
    }
    // Zeroed first marks read as absent, so no cross or value of an earlier session remains.
    ctx.marks.x1.fill(0);
    ctx.marks.y1.fill(0);

    for (const char* name : kValueLabels) w[name].caption = "0";
    enableValueLabels(ctx, false);
    switchOffMainTools(ctx);

    w.panel(1).text = v.state.fileName;
    showVideoDt(ctx);
    w.panel(4).text = "y vers le bas";
    w.panel(5).text = "1 point";
    try {
        openMedia(ctx);
    } catch (...) {
        // The hourglass is removed before the failure goes on to the caller.
        v.sign->setPointer(PointerShape::Default);
        throw;
    }
    v.trajectory->clear();
    videoWindowResized(ctx, w[kVideoWindow].geometry.width);

    // The next step for the user is the scale.
    ctx.view.panel(1).text = kScaleFirstPrompt;
    setWindowState(ctx, kVideoWindow, kWindowNormal);
    v.sign->setPointer(PointerShape::Default);
}

void videoMenuCommand(VideoContext& ctx, const std::string& menu) {
    const auto& table = commands();
    const auto it = table.find(menu);
    // Unknown menu names do nothing.
    if (it != table.end()) it->second(ctx);
}

void videoMenuOpened(VideoContext& ctx, const std::string& menu) {
    if (menu == "mnuexporter" || menu == "mnualigner") {
        ctx.view.panel(1).text = ctx.interaction.statusHint;
    } else if (menu == "mnunpoints") {
        // Opening "Nombre de points" redraws the signs in the current orientation.
        setVideoOrientation(ctx, ctx.vs().yDownward);
    }
}

void videoMouseDown(VideoContext& ctx, int, double x, double y) {
    if (!ctx.video.media.isOpen()) return;
    // The press is kept as the start of a possible scale drag.
    ctx.vs().pressX = x;
    ctx.vs().pressY = y;
    if (ctx.vs().pointingMode) pointAt(ctx, x, y);
}

void videoMouseUp(VideoContext& ctx, int, double x, double y) {
    // Releases matter only to an armed scale drag.
    if (!ctx.video.media.isOpen() || !ctx.vs().scaleArmed) return;
    finishScaleDrag(ctx, x, y);
}

void positionChange(VideoContext& ctx, long p) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    // Positions outside the selection leave the image and labels unchanged.
    if (!ctx.video.media.inSelection(p)) return;
    if (vs.originSet && p >= vs.originPosition) {
        // With origin 10 and 3 frames per image, position 17 is image 2.
        vs.image = static_cast<long>(
            std::floor(static_cast<double>(p - vs.originPosition) / vs.framesPerImage));
    }
    if (p >= vs.originPosition) {
        w["TxtvalN"].enabled = true;
        if (vs.image >= 0) w["TxtvalN"].caption = std::to_string(vs.image);
        enableValueLabels(ctx, true);
    } else {
        w["TxtvalN"].enabled = false;
        w["TxtvalN"].caption = "0";
        enableValueLabels(ctx, false);
        for (const char* name : kValueLabels) w[name].caption = ctx.state.formats.formatValue;
    }
}

void positionBarMoved(VideoContext& ctx, long p) { moveTo(ctx, p); }

void markSelectionStart(VideoContext& ctx) {
    ctx.video.media.setSelectionStart(ctx.video.media.position());
}

void markSelectionEnd(VideoContext& ctx) {
    ctx.video.media.setSelectionEnd(ctx.video.media.position());
}

void nextImage(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    MediaControl& media = ctx.video.media;
    if (!media.isOpen()) return;
    // Manual stepping stops completeImage from moving on by itself.
    vs.manualNavigation = true;
    const long p = media.position();
    // Moves only from a position below the selection's end, so at the end the video stays.
    if (media.selectionStart() <= p && p < media.selectionEnd()) moveTo(ctx, p + vs.framesPerImage);
    // An image still 0 after the move is taken as image 1.
    if (vs.image == 0) vs.image = 1;
    showValues(ctx, vs.image, vs.twoPoints);
    // Only counted images are redrawn: the previous one in its normal colours, the current one
    // highlighted.
    if (count(ctx) > vs.image) {
        drawImageMarks(ctx, vs.image - 1);
        drawImageMarks(ctx, vs.image, kCurrentMarkColour);
    }
}

void previousImage(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    MediaControl& media = ctx.video.media;
    if (!media.isOpen()) return;
    vs.manualNavigation = true;
    const long p = media.position();
    // Mirrors nextImage: moves only from a position above the selection's start.
    if (media.selectionStart() < p && p <= media.selectionEnd()) moveTo(ctx, p - vs.framesPerImage);
    showValues(ctx, vs.image, vs.twoPoints);
    // The image after keeps its normal colours, and the current one is highlighted.
    if (count(ctx) - 1 > vs.image) {
        drawImageMarks(ctx, vs.image + 1);
        drawImageMarks(ctx, vs.image, kCurrentMarkColour);
    }
}

void imageNumberEntered(VideoContext& ctx, const std::string& text) {
    VideoState& vs = ctx.vs();
    MediaControl& media = ctx.video.media;
    if (!media.isOpen()) return;
    const auto value = readRegional(text, ctx.separator());
    // Any whole image number whose frame the video holds: one may look at every image, though
    // only the first ones of the table can be marked.
    const bool whole = value && *value >= 0 && *value == std::floor(*value) &&
                       *value < static_cast<double>(media.frameCount());
    const long n = whole ? static_cast<long>(*value) : -1;
    // With 100 frames, origin 10 and 3 frames per image, image 29 is frame 97 and accepted, while
    // image 30 would be frame 100 and is refused.
    if (n < 0 || vs.originPosition + n * vs.framesPerImage >= media.frameCount()) {
        ctx.user.message("Réessayer", "Saisie incorrecte", MessageIcon::Information,
                         MessageButtons::Ok);
        return;
    }
    vs.image = n;
    // positionChange, raised by the move, computes the same image from the frame reached.
    moveTo(ctx, vs.originPosition + n * vs.framesPerImage);
    // The images counted as pointed never pass the table's rows.
    const long pointed = std::min<long>(n, MeasureTable::kRows);
    if (count(ctx) < pointed) setCount(ctx, pointed);
    showValues(ctx, n, vs.twoPoints);
}

void videoKeyDown(VideoContext& ctx, int keyCode) {
    if (keyCode == key::kF1) ctx.view.helpRequested = true;
}

void videoWindowResized(VideoContext& ctx, double widthTwips) {
    Presentation& w = ctx.videoView();
    for (std::size_t i = 0; i < kVideoPanelShares.size(); ++i) {
        // Each status panel takes its fixed share of the window's width.
        w.status[i].width = kVideoPanelShares[i] * widthTwips;
    }
}

void closeVideoWindow(VideoContext& ctx) { closeCommand(ctx); }

void traceaxes(VideoContext& ctx) {
    // The sign surface and the trajectory surface both show the orientation.
    drawOrientationSign(*ctx.video.sign, ctx.vs().yDownward);
    drawOrientationSign(*ctx.video.trajectory, ctx.vs().yDownward);
}

void reinitialiseVideo(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    MediaControl& media = ctx.video.media;
    ctx.video.trajectory->clear();
    vs.originSet = false;
    w["mnuechelle"].enabled = true;
    w["mnualigner"].enabled = false;
    w["mnuorientation"].enabled = true;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    vs.image = 0;
    // The origin returns to the selection's start, and the video moves there.
    vs.originPosition = media.selectionStart();
    moveTo(ctx, vs.originPosition);
    w["TxtvalN"].caption = "0";
    for (const char* name : kValueLabels) w[name].caption = "0";
    enableValueLabels(ctx, false);
    setCount(ctx, 0);
    vs.manualNavigation = false;
    vs.scaleArmed = false;
    switchOffMainTools(ctx);
    showTrajectoryWindow(ctx);
    // A scale kept over the reset is drawn again on the cleared trajectory.
    if (vs.scale.isSet()) {
        drawScaleSegment(*ctx.video.trajectory, vs.xFactor, vs.scale, ctx.pointerColour);
    }
    checkDisplayMode(w, "mnules2points");
    w[trajectoryControl("mnuquadrillage")].visible = true;
    w[trajectoryControl("mnuoptions")].visible = false;
    // Reapplies the point mode's menus and panel, and resets the awaited second mark in two-point
    // mode.
    setVideoPointMode(ctx, vs.twoPoints);
}

void exportMeasures(VideoContext& ctx, ExportFormat format) {
    VideoState& vs = ctx.vs();
    MarksToExport what{ctx.marks, MeasureModule::Video, count(ctx), vs.twoPoints, vs.yDownward, {}};
    if (vs.frameTimes) {
        // Timestamps cover the same rows as the exported marks, capped by the table.
        const long rows = std::min<long>(count(ctx), MeasureTable::kRows);
        for (long i = 0; i < rows; ++i) what.times.push_back(imageTime(ctx, i));
    }
    exportMarks(ctx, ctx.exchange, what, vs.dialogTitle, vs.dialogFolder, format);
}

}  // namespace velmora
