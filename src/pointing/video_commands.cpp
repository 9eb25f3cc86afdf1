#include "pointing/video_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/command_table.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/parameter_edits.h"
#include "core/status_prompts.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "forces/frame_edits.h"
#include "pointing/comments_file.h"
#include "pointing/mark_edits.h"
#include "pointing/mark_following.h"
#include "pointing/measure_exports.h"
#include "pointing/measured_return.h"
#include "pointing/time_base_warnings.h"
#include "pointing/trajectory_drawing.h"
#include "pointing/trajectory_window.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The main file dialog's filter index of videos, which "&Fermer" leaves for the next Open.
constexpr std::int16_t kVideoFilterIndex = 4;
// Frames per image accepted by "&Options".
constexpr int kMostFramesPerImage = 30;

constexpr const char* kOriginPrompt =
    "Sélectionner l'origine du mouvement (cliquer sur le point ou les 2 points origine)";

std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string lastThree(const std::string& name) {
    return name.size() <= 3 ? name : name.substr(name.size() - 3);
}

long count(VideoContext& ctx) { return ctx.vs().count; }
void setCount(VideoContext& ctx, long n) { ctx.vs().count = n; }

// A failure of the media control (a frame that cannot be decoded) is told, and the handler goes
// on with its next step.
void report(VideoContext& ctx, const VbError& error) {
    const auto shown = errorMessageFor(error);
    ctx.user.message(shown ? shown->text : error.what(), kErrorTitle, MessageIcon::Information,
                     MessageButtons::Ok);
}

// Moves the media control to frame p; the move raises the position change before the handler
// goes on.
void moveTo(VideoContext& ctx, long p) {
    try {
        ctx.video.media.setPosition(p);
    } catch (const VbError& error) {
        report(ctx, error);
        return;
    }
    positionChange(ctx, ctx.video.media.position());
}

void enableValueLabels(VideoContext& ctx, bool enabled) {
    for (ControlKey name : kValueLabels) ctx.videoView()[name].enabled = enabled;
}

// The main window's velocity, acceleration and distance tools off: unarmed, unchecked, their
// icons without the pressed border.
void switchOffMainTools(VideoContext& ctx) {
    const auto tools = {ToolKind::Distance, ToolKind::VelocityVector, ToolKind::AccelerationVector};
    if (std::any_of(tools.begin(), tools.end(),
                    [&](ToolKind kind) { return ctx.interaction.armedWith(kind); })) {
        ctx.interaction.disarm(tools);
        ctx.surface.setPointer(PointerShape::Default);
    }
    for (ControlKey menu : {key::mnuvite, key::mnuaccélération, key::mnudistance}) {
        ctx.view[menu].checked = false;
    }
    for (int icon : {18, 20, 21}) ctx.view[iconControlName(icon)].border = false;
}

void setWindowState(VideoContext& ctx, ControlKey window, int state) {
    ctx.videoView()[window].visible = true;
    ctx.videoView()[window].value = state;
}

void unloadWindows(VideoContext& ctx) {
    ctx.videoView()[kVideoWindow].visible = false;
    ctx.videoView()[kTrajectoryWindow].visible = false;
    ctx.video.trajectoryWindow.loaded = false;
    ctx.video.media.close();
}

}  // namespace

void VideoContext::pointModeShown() {
    videoView()[trajectoryControl(key::mnuafficher)].visible = vs().twoPoints;
}

void VideoContext::orientationShown() { traceaxes(*this); }

namespace {

// The size of the video window as the main window's size allows, and the x-factor of the
// trajectory window's drawing (which sizes itself as it loads).
void sizeWindows(VideoContext& ctx) {
    const double w = ctx.window.clientWidthTwips;
    const double h = ctx.window.clientHeightTwips;
    ControlState& video = ctx.videoView()[kVideoWindow];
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
    v.media.open(v.openSource(ctx.vs().fileName));
    const FrameSource& source = *v.media.source();
    ctx.vs().frameDuration = source.frameDuration();
    ctx.vs().frameTimes = !source.evenlySpaced();
    parameterEdits(ctx).setDt(ctx.vs().frameDuration * ctx.vs().framesPerImage);
    showVideoDt(ctx);
    applyTrajectoryScale(ctx);
    if (!source.notice().empty()) {
        ctx.user.message(source.notice(), "Vidéo endommagée", MessageIcon::Information,
                         MessageButtons::Ok);
    }
    const std::string& file = ctx.vs().fileName;
    if (ctx.vs().frameTimes) tellTimeBaseOnce(ctx, file, "uneven", kUnevenFramesMessage);
    // An MPEG-1 file is read one frame in three until the user says otherwise.
    if (framesPerImageFor(file) == 3 && ctx.vs().framesPerImage == 3) {
        tellTimeBaseOnce(ctx, file, "mpeg", kMpegDefaultFramesMessage);
    }
}

// A click on the video while pointing: the first or second mark of the current image, whose
// number it gives; nothing when the image shown is outside the selection or the table.
std::optional<long> pointAt(VideoContext& ctx, double x, double y) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    if (vs.image >= 0) w[key::TxtvalN].caption = std::to_string(vs.image);
    // The point clicked is the main window's origin too.
    originAndScaleEdits(ctx).placeOrigin(x, y);
    if (!vs.originSet) {
        vs.originSet = true;
        traceaxes(ctx);
        enableValueLabels(ctx, true);
        vs.originPosition = ctx.video.media.position();
        vs.image = 0;
    }
    if (!ctx.video.media.inSelection(ctx.video.media.position())) return std::nullopt;
    const long n = vs.image;
    const bool second = vs.twoPoints && vs.placedMarks == 1;
    pointMark(ctx, ctx, x, y);
    if (!hasMark(ctx.marks, n, second)) return std::nullopt;
    return n;
}

// Once the scale is set, each click on the video points: the origin first, then the marks of
// each image.
class VideoPointTool : public WindowTool<VideoContext> {
public:
    using WindowTool::WindowTool;
    PointingTool kind() const override { return PointingTool::Point; }
    const char* prompt() const override { return kOriginPrompt; }
    void press(double x, double y) override { pointAt(m_ctx, x, y); }
};

}  // namespace

// The old cross of this mark goes; the same mark of the image before gets its normal colour
// back; the new one is drawn in light red.
void VideoContext::markDrawn(long n, bool second, double x, double y) {
    const double s = state.frame.lengthScale;
    const double fx = vs().xFactor;
    Surface& trajectory = *video.trajectory;
    const auto& xs = second ? marks.x2 : marks.x1;
    const auto& ys = second ? marks.y2 : marks.y1;
    const auto k = static_cast<std::size_t>(n);
    if (hasMark(marks, n, second)) {
        drawMarkCross(trajectory, fx, xs[k] / s, ys[k] / s, trajectory.backColour());
    }
    if (hasMark(marks, n - 1, second)) {
        drawMarkCross(trajectory, fx, xs[k - 1] / s, ys[k - 1] / s, markColour(*this, second));
    }
    drawMarkCross(trajectory, fx, x, y, kCurrentMarkColour);
}

// After a completed image: the orientation is fixed, the marks can be aligned, and the video
// moves on to the next image unless the user is stepping by hand.
void VideoContext::imageCompleted() {
    VideoState& v = vs();
    videoView()[key::mnualigner].enabled = true;
    videoView()[key::mnuorientation].enabled = false;
    if (v.count <= v.image) v.manualNavigation = false;
    if (v.manualNavigation) return;
    const long wanted = video.media.position() + v.framesPerImage;
    moveTo(*this, wanted);
    // The image reached, as asked for: at the end of the file the video stays on its last image,
    // which still counts as pointed.
    const long reached = static_cast<long>(
        std::floor(static_cast<double>(wanted - v.originPosition) / v.framesPerImage));
    if (v.count < reached) ++v.count;
}

namespace {

// The end of a scale drag at (x, y).
void finishScaleDrag(VideoContext& ctx, double x, double y) {
    VideoState& vs = ctx.vs();
    if (vs.twoPoints && vs.placedMarks == 1) return;
    vs.armed = PointingTool::None;
    const auto entry = takeScaleDrag(ctx, x, y);
    if (!entry) return;
    const ScaleSegment& segment = vs.scale;
    Presentation& w = ctx.videoView();
    w[key::mnuorientation].enabled = true;
    w[kVideoWindow].geometry.left = 0;
    showTrajectoryWindow(ctx);
    drawScaleSegment(*ctx.video.trajectory, vs.xFactor, segment, ctx.pointerColour);
    w[trajectoryControl(key::mnurelatif)].checked = false;
    armTool(ctx, VideoPointTool(ctx));
    w.panel(3).text = scalePanelText(entry->distance, ctx.separator());
}

// "&Echelle": a drag over the video, whose release sets the scale.
class VideoScaleTool : public ScaleDragTool<VideoContext> {
public:
    using ScaleDragTool::ScaleDragTool;
    void release(double x, double y) override { finishScaleDrag(m_ctx, x, y); }
    // Esc: no drag is waited for any more; "&Echelle" arms it again.
    void abandon() override {
        m_ctx.vs().armed = PointingTool::None;
        m_ctx.view.panel(1).text = m_ctx.interaction.statusHint;
    }
};

// The steps of the tool armed, or nothing.
std::unique_ptr<PointingToolSteps> armedTool(VideoContext& ctx) {
    switch (ctx.vs().armed) {
        case PointingTool::Scale:
            return std::make_unique<VideoScaleTool>(ctx);
        case PointingTool::Point:
            return std::make_unique<VideoPointTool>(ctx);
        default:
            return nullptr;
    }
}

void scaleCommand(VideoContext& ctx) { armTool(ctx, VideoScaleTool(ctx)); }

// "&Ouvrir": another video in the same window.
void openAnother(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    if (vs.scale.isSet()) {
        vs.scale = ScaleSegment{};
        reinitialiseVideo(ctx);
    }
    const auto chosen = chooseAnotherFile(ctx, kVideoFilter);
    if (!chosen) return;
    rememberChosenFile(vs, *chosen);
    vs.frameDuration = 0.04;
    vs.fileName = *chosen;
    ctx.videoView().panel(1).text = *chosen;
    vs.framesPerImage = framesPerImageFor(*chosen);
    parameterEdits(ctx).setDt(vs.frameDuration * vs.framesPerImage);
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
    if (text.empty()) return;
    const auto value = readRegional(text, ctx.separator());
    // A time that is not positive would make every velocity infinite.
    if (!value || *value > 1 || *value <= 0) {
        ctx.user.message("Saisie incorrecte", "Intervalle de temps", MessageIcon::Warning,
                         MessageButtons::Ok);
        return;
    }
    vs.frameDuration = *value;
    vs.frameTimes = false;
    parameterEdits(ctx).setDt(vs.frameDuration * vs.framesPerImage);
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
    vs.framesPerImage = static_cast<int>(std::floor(*value));
    parameterEdits(ctx).setDt(vs.frameDuration * vs.framesPerImage);
    showVideoDt(ctx);
}

void trajectoryCommand(VideoContext& ctx) {
    ctx.videoView()[kVideoWindow].geometry.left = 0;
    showTrajectoryWindow(ctx);
}

void closeCommand(VideoContext& ctx) {
    ctx.state.ini.filterIndex = kVideoFilterIndex;
    unloadWindows(ctx);
}

const CommandTable<VideoContext&>& commands() {
    static const CommandTable<VideoContext&> table{
        {key::mnuouvrir, 0, openAnother},
        {key::mnuechelle, 0, scaleCommand},
        {key::mnudt, 0, timeIntervalCommand},
        {key::mnuoptions, 0, framesPerImageCommand},
        {key::mnureinitialiser, 0, reinitialiseVideo},
        {key::mnutrajectoire, 0, trajectoryCommand},
        {key::mnucommentaires, 0,
         [](VideoContext& c) {
             openComments(c.user, *c.video.starter, c.vs().fileName, c.video.editor);
         }},
        {key::mnufermer, 0, closeCommand},
    };
    return table;
}

}  // namespace

void VideoContext::marksAligned(long last, bool) {
    showMarkValues(*this, last, false);
    redessine(*this);
}

bool VideoContext::returnMotion(bool second, const std::vector<double>& times) {
    videoView()[kTrajectoryWindow].visible = false;
    video.trajectoryWindow.loaded = false;
    return returnToMainWindow(*this, marks, vs().count, second, times);
}

void VideoContext::returnRefused() { unloadWindows(*this); }

tracking::ImageView VideoContext::shownPicture() {
    const VideoImage* image = video.media.image();
    if (image == nullptr) return {};
    return tracking::viewOf(image->width, image->height, image->pixels.data());
}

bool VideoContext::showImageToFollow(long k) {
    VideoState& v = vs();
    MediaControl& media = video.media;
    const long frame = v.originPosition + k * v.framesPerImage;
    if (!MeasureTable::holds(k) || frame >= media.frameCount() || !media.inSelection(frame)) {
        return false;
    }
    if (media.position() != frame) moveTo(*this, frame);
    v.placedMarks = 0;
    return media.position() == frame && v.image == k;
}

std::optional<long> VideoContext::pointClick(double x, double y) {
    if (vs().armed != PointingTool::Point) return std::nullopt;
    return pointAt(*this, x, y);
}

void VideoContext::showImageToRepoint(long k) {
    VideoState& v = vs();
    if (!v.originSet || !MeasureTable::holds(k)) return;
    // Stepping by hand: the click points the image shown again, and the video stays on it.
    v.manualNavigation = true;
    v.placedMarks = 0;
    moveTo(*this, v.originPosition + k * v.framesPerImage);
    showMarkValues(*this, v.image, false);
}

void VideoContext::marksRedrawn() { redessine(*this); }

void VideoContext::minimiseForSpreadsheet() {
    view.panel(1).text = interaction.statusHint;
    videoView()[kVideoWindow].value = kWindowMinimised;
    if (videoView()[kTrajectoryWindow].visible) {
        videoView()[kTrajectoryWindow].value = kWindowMinimised;
    }
}

double VideoImages::imageTime(long k) const {
    const VideoState& vs = m_video.state;
    const FrameSource* source = m_video.media.source();
    if (evenlySpaced()) return static_cast<double>(k) * m_dt;
    const long frame = vs.originPosition + k * vs.framesPerImage;
    return source->frameTime(frame) - source->frameTime(vs.originPosition);
}

bool VideoImages::evenlySpaced() const {
    return !m_video.state.frameTimes || m_video.media.source() == nullptr;
}

long VideoImages::imageCount() const {
    const VideoState& vs = m_video.state;
    const long frames = m_video.media.frameCount() - vs.originPosition;
    if (frames <= 0) return 0;
    return (frames - 1) / std::max(1, vs.framesPerImage) + 1;
}

SourcePicture VideoImages::picture(long k) {
    if (k < 0 || k >= imageCount()) return {};
    const VideoState& vs = m_video.state;
    // Read through the media control, which shows it: the frame it shows stays one the decoder
    // holds.
    MediaControl& media = m_video.media;
    try {
        media.setPosition(vs.originPosition + k * std::max(1, vs.framesPerImage));
    } catch (const VbError&) {
        return {};
    }
    const VideoImage* image = media.image();
    if (image == nullptr) return {};
    return {image->width, image->height, image->pixels.data()};
}

bool isVideoName(const std::string& name) {
    const std::string exact = lastThree(name);
    if (exact == "avi" || exact == "mpg" || exact == "m1v") return true;
    const std::string extension = lowerAscii(fs::u8path(name).extension().u8string());
    for (const char* other : {".mp4", ".mov", ".m4v", ".mkv", ".webm", ".3gp"}) {
        if (extension == other) return true;
    }
    return false;
}

int framesPerImageFor(const std::string& name) {
    const std::string exact = lastThree(name);
    return exact == "mpg" || exact == "m1v" ? 3 : 1;
}

void showVideoDt(VideoContext& ctx) {
    const std::string text = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view[key::lbldt].caption = text;
    ctx.view[key::txtparam(0)].caption = text;
    showPointingDt(ctx);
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
    fresh.following.settings = v.state.following.settings;
    fresh.toldTimeBase = v.state.toldTimeBase;
    v.state = fresh;
    defineVideoControls(v.view);
    Presentation& w = ctx.videoView();

    sizeWindows(ctx);
    loadTrajectoryWindow(ctx);
    ctx.exchange.launcherDirect = true;
    v.sign->setPointer(PointerShape::Hourglass);

    setCount(ctx, 0);
    v.state.image = 0;
    if (v.state.frameDuration == 0) {
        v.state.frameDuration = ctx.state.dt / v.state.framesPerImage;
    }
    // The first marks are forgotten; the second ones wait for a 2-point pointing to overwrite
    // them.
    MarkEdits marks = markEdits(ctx);
    for (long i = 0; i < MeasureTable::kRows; ++i) marks.forget(i, false);

    for (ControlKey name : kValueLabels) w[name].caption = "0";
    enableValueLabels(ctx, false);
    switchOffMainTools(ctx);

    w.panel(1).text = v.state.fileName;
    showVideoDt(ctx);
    w.panel(4).text = "y vers le bas";
    w.panel(5).text = "1 point";
    try {
        openMedia(ctx);
    } catch (...) {
        v.sign->setPointer(PointerShape::Default);
        throw;
    }
    v.trajectory->clear();
    pointingWindowResized(ctx, w[kVideoWindow].geometry.width);

    ctx.view.panel(1).text = kScaleFirstPrompt;
    setWindowState(ctx, kVideoWindow, kWindowNormal);
    v.sign->setPointer(PointerShape::Default);
}

void videoMenuCommand(VideoContext& ctx, const ControlName& menu) {
    windowMenuCommand(commands(), ctx, menu);
}

bool videoMenuHasCommand(const ControlName& menu) {
    return commands().has(menu) || isPointingMenuCommand(menu);
}

void videoMenuOpened(VideoContext& ctx, const ControlName& menu) {
    pointingMenuOpened(ctx, menu);
    // Opening the point modes shows the orientation again (its checks, panel and signs).
    if (menu == key::mnunpoints) setOrientation(ctx, ctx.vs().yDownward);
}

void videoMouseDown(VideoContext& ctx, int, double x, double y) {
    if (!ctx.video.media.isOpen() || followingPress(ctx, x, y)) return;
    ctx.vs().pressX = x;
    ctx.vs().pressY = y;
    if (const auto tool = armedTool(ctx)) tool->press(x, y);
}

void videoMouseUp(VideoContext& ctx, int, double x, double y) {
    if (!ctx.video.media.isOpen() || followingRelease(ctx, x, y)) return;
    if (const auto tool = armedTool(ctx)) tool->release(x, y);
}

void positionChange(VideoContext& ctx, long p) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    if (!ctx.video.media.inSelection(p)) return;
    if (vs.originSet && p >= vs.originPosition) {
        vs.image = static_cast<long>(
            std::floor(static_cast<double>(p - vs.originPosition) / vs.framesPerImage));
    }
    if (p >= vs.originPosition) {
        w[key::TxtvalN].enabled = true;
        if (vs.image >= 0) w[key::TxtvalN].caption = std::to_string(vs.image);
        enableValueLabels(ctx, true);
    } else {
        w[key::TxtvalN].enabled = false;
        w[key::TxtvalN].caption = "0";
        enableValueLabels(ctx, false);
        for (ControlKey name : kValueLabels) w[name].caption = ctx.state.formats.formatValue;
    }
}

void positionBarMoved(VideoContext& ctx, long p) { moveTo(ctx, p); }

void VideoContext::abandonTool() {
    if (const auto tool = armedTool(*this)) tool->abandon();
}

// As the arrows beside the image number.
void VideoContext::stepImage(bool forward) {
    if (forward) {
        nextImage(*this);
    } else {
        previousImage(*this);
    }
}

// The selection's start or end, as the position bar would show it.
void VideoContext::goToEnd(bool last) {
    const MediaControl& media = video.media;
    if (media.isOpen()) moveTo(*this, last ? media.selectionEnd() : media.selectionStart());
}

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
    vs.manualNavigation = true;
    const long p = media.position();
    if (media.selectionStart() <= p && p < media.selectionEnd()) moveTo(ctx, p + vs.framesPerImage);
    if (vs.image == 0) vs.image = 1;
    showMarkValues(ctx, vs.image, vs.twoPoints);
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
    if (media.selectionStart() < p && p <= media.selectionEnd()) moveTo(ctx, p - vs.framesPerImage);
    showMarkValues(ctx, vs.image, vs.twoPoints);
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
    if (n < 0 || vs.originPosition + n * vs.framesPerImage >= media.frameCount()) {
        ctx.user.message("Réessayer", "Saisie incorrecte", MessageIcon::Information,
                         MessageButtons::Ok);
        return;
    }
    vs.image = n;
    moveTo(ctx, vs.originPosition + n * vs.framesPerImage);
    // The images counted as pointed never pass the table's rows.
    const long pointed = std::min<long>(n, MeasureTable::kRows);
    if (count(ctx) < pointed) setCount(ctx, pointed);
    showMarkValues(ctx, n, vs.twoPoints);
}

void closeVideoWindow(VideoContext& ctx) { closeCommand(ctx); }

void traceaxes(VideoContext& ctx) {
    drawOrientationSign(*ctx.video.sign, ctx.vs().yDownward);
    drawOrientationSign(*ctx.video.trajectory, ctx.vs().yDownward);
}

void reinitialiseVideo(VideoContext& ctx) {
    VideoState& vs = ctx.vs();
    Presentation& w = ctx.videoView();
    MediaControl& media = ctx.video.media;
    ctx.video.trajectory->clear();
    vs.originSet = false;
    w[key::mnuechelle].enabled = true;
    w[key::mnualigner].enabled = false;
    w[key::mnuorientation].enabled = true;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    vs.image = 0;
    vs.originPosition = media.selectionStart();
    moveTo(ctx, vs.originPosition);
    w[key::TxtvalN].caption = "0";
    for (ControlKey name : kValueLabels) w[name].caption = "0";
    enableValueLabels(ctx, false);
    setCount(ctx, 0);
    vs.manualNavigation = false;
    // A scale drag still awaited is given up; pointing goes on once the origin is clicked again.
    if (vs.armed == PointingTool::Scale) vs.armed = PointingTool::None;
    switchOffMainTools(ctx);
    showTrajectoryWindow(ctx);
    if (vs.scale.isSet()) {
        drawScaleSegment(*ctx.video.trajectory, vs.xFactor, vs.scale, ctx.pointerColour);
    }
    checkDisplayMode(w, key::mnules2points);
    w[trajectoryControl(key::mnuquadrillage)].visible = true;
    w[trajectoryControl(key::mnuoptions)].visible = false;
    setPointMode(ctx, vs.twoPoints);
}

}  // namespace velmora
