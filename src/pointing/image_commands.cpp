#include "pointing/image_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/command_table.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/status_prompts.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "forces/frame_edits.h"
#include "pointing/area_tools.h"
#include "pointing/image_drawing.h"
#include "pointing/mark_edits.h"
#include "pointing/mark_following.h"
#include "pointing/measure_exports.h"
#include "pointing/measured_return.h"
#include "pointing/time_base_warnings.h"
#include "video/media_control.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The main file dialog's filter index of pictures, which "&Fermer" leaves for the next Open.
constexpr std::int16_t kPictureFilterIndex = 3;

std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A failure told in the window's own box; the handler then goes on.
void report(ImageContext& ctx, int number) {
    const auto shown = errorMessageFor(number);
    ctx.user.message(shown->text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
}

// The file of image file number k, or the chosen file when that one does not exist.
bool numberedFileExists(ImageContext& ctx, long k) {
    return ctx.module.files->exists(pictureFileName(ctx.is().name, k));
}
std::string fileOrChosen(ImageContext& ctx, long k) {
    return seriesFile(*ctx.module.files, ctx.is(), k);
}

// Shows the picture of `path` without marks: false when it cannot be read (the picture shown
// stays), said with a message when `tell`.
bool showPicture(ImageContext& ctx, const std::string& path, bool tell = true) {
    const auto size = ctx.module.files->load(path);
    if (!size) {
        if (tell) report(ctx, err::kBadFileFormat);
        return false;
    }
    ImageState& is = ctx.is();
    is.shownPath = path;
    is.widthTwips = size->width * kTwipsPerSourcePixel;
    is.heightTwips = size->height * kTwipsPerSourcePixel;
    Surface& picture = *ctx.module.picture;
    picture.setScale(0, 0, is.widthTwips, is.heightTwips);
    picture.clear();
    return true;
}

void zeroLabels(ImageContext& ctx) {
    for (ControlKey name : kValueLabels) ctx.imageView()[name].caption = "0";
    ctx.imageView()[key::lblvalN].caption = "0";
}

void showImageNumber(ImageContext& ctx) {
    ctx.imageView()[key::lblvalN].caption = std::to_string(ctx.is().image);
}

// The marks of images 0 to count forgotten (the second marks only in 2-point mode).
void forgetMarks(ImageContext& ctx) {
    MarkEdits m = markEdits(ctx);
    const long last = std::min<long>(ctx.is().count, MeasureTable::kRows - 1);
    for (long i = 0; i <= last; ++i) {
        m.forget(i, false);
        if (ctx.is().twoPoints) m.forget(i, true);
    }
    ctx.is().count = 0;
}

// The menus of a pointing that starts again: the scale and the origin can be chosen, the
// images cannot be moved through yet.
void menusForNewPointing(ImageContext& ctx) {
    Presentation& w = ctx.imageView();
    for (ControlKey menu :
         {key::mnuorigine, key::mnuorientation, key::mnuechelle, key::mnueffacer}) {
        w[menu].enabled = true;
    }
    for (ControlKey menu : {key::mnuprécédent, key::mnusuivant, key::mnualigner})
        w[menu].enabled = false;
}

// The last image whose mark (first or second) is pointed, among images 0 to count: image count
// itself is left out while "Suivant" has reached it without a click on it.
long lastMarkedImage(ImageContext& ctx, bool second) {
    const long count = std::min<long>(ctx.is().count, MeasureTable::kRows - 1);
    const bool marked = hasMark(ctx.marks, count, second);
    return marked ? count : count - 1;
}

// The window's place, as the main window's size allows.
void placeWindow(ImageContext& ctx) {
    ControlState& window = ctx.imageView()[kImageWindow];
    const double w = ctx.window.clientWidthTwips;
    const double h = ctx.window.clientHeightTwips;
    if (w < 10000 && h < 8500) {
        window.place(900, 0, 9000, 6500);
    } else {
        window.place(0, 0, 9600, 8400);
    }
    window.value = kWindowNormal;
}

// The start of a pointing on the picture `chosen`: its name taken apart, the picture of its
// number shown (or the chosen one), the labels and panels of a new pointing and the orientation
// sign. 0, or the error number of a picture that is not there (53) or cannot be read (321):
// nothing changes then.
int startWithPicture(ImageContext& ctx, const std::string& chosen) {
    ImageState& is = ctx.is();
    const PictureName name = analysePictureName(chosen);
    const std::string numbered = pictureFileName(name, name.number);
    const bool numberedThere = ctx.module.files->exists(numbered);
    if (!numberedThere && !ctx.module.files->exists(chosen)) return err::kFileNotFound;
    if (!showPicture(ctx, numberedThere ? numbered : chosen, false)) return err::kBadFileFormat;
    is.chosenName = chosen;
    is.name = name;
    is.fileNumber = name.number;
    is.singlePicture = !numberedFileExists(ctx, name.number + 1) &&
                       (name.number == 0 || !numberedFileExists(ctx, name.number - 1));
    ctx.exchange.launcherDirect = true;
    is.count = 0;
    is.image = 0;
    is.lastDistance = 0;
    is.armed = PointingTool::None;
    is.placedMarks = 0;
    is.imageAdvanced = false;
    // A picture wider than nine tenths of the window fills the screen.
    ControlState& window = ctx.imageView()[kImageWindow];
    if (is.widthTwips > 0.9 * window.geometry.width) window.value = kWindowMaximised;
    Presentation& w = ctx.imageView();
    w.panel(1).text = chosen;
    showPointingDt(ctx);
    w.panel(4).text = is.yDownward ? "y vers le bas" : "y vers le haut";
    w.panel(5).text = is.twoPoints ? "2 points" : "1 point";
    zeroLabels(ctx);
    drawImageSign(*ctx.module.picture, is.yDownward);
    return 0;
}

// The pictures of a series still 0.04 s apart, the step a series opens with: the user is told
// once that it may not be theirs.
void warnSeriesStep(ImageContext& ctx) {
    constexpr double kOpeningStep = 0.04;
    if (ctx.is().singlePicture || ctx.state.dt != kOpeningStep) return;
    tellTimeBaseOnce(ctx, ctx.is().chosenName, "dt", kSeriesDefaultDtMessage);
}

// "&Ouvrir": the marks forgotten, another picture chosen.
void openAnother(ImageContext& ctx) {
    ImageState& is = ctx.is();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    forgetMarks(ctx);
    is.image = 0;
    zeroLabels(ctx);
    is.imageAdvanced = false;
    // A correction in progress is over: a click points and moves on again.
    if (is.armed == PointingTool::Correct) is.armed = PointingTool::Point;
    menusForNewPointing(ctx);
    const auto chosen = chooseAnotherFile(ctx, kImageFilter);
    const bool named = chosen.has_value();
    const int failure = named ? startWithPicture(ctx, *chosen) : 0;
    if (!named || failure != 0) {
        if (failure != 0) report(ctx, failure);
        // The picture stays, without the marks forgotten.
        redrawPicture(ctx);
        return;
    }
    rememberChosenFile(is, *chosen);
    warnSeriesStep(ctx);
}

// The end of a scale drag at (x, y).
void finishScaleDrag(ImageContext& ctx, double x, double y) {
    ImageState& is = ctx.is();
    if (is.twoPoints && is.placedMarks == 1) return;
    Surface& picture = *ctx.module.picture;
    picture.setPointer(PointerShape::Default);
    is.armed = PointingTool::None;
    picture.clear();
    drawCross(picture, x, y, kSegmentEndHalf, ctx.pointerColour);
    drawDottedLine(picture, is.pressX, is.pressY, x, y, ctx.pointerColour);
    const auto entry = takeScaleDrag(ctx, x, y);
    redrawPicture(ctx);
    if (!entry) return;
    Presentation& w = ctx.imageView();
    w[key::mnuorigine].enabled = true;
    w[key::mnuorientation].enabled = true;
    w[key::mnuechelle].enabled = false;
    w.panel(3).text = "Echelle : " + entry->text + " m";
}

// The dotted line from the press to the pointer, over the picture.
void showBand(ImageContext& ctx, double x, double y) {
    ctx.module.band = RubberBand{true, ctx.is().pressX, ctx.is().pressY, x, y, ctx.pointerColour};
}

// "&Echelle": a drag over the picture, whose release sets the scale.
class ScaleTool : public ScaleDragTool<ImageContext> {
public:
    using ScaleDragTool::ScaleDragTool;
    void move(double x, double y) override { showBand(m_ctx, x, y); }
    void release(double x, double y) override { finishScaleDrag(m_ctx, x, y); }
    // Esc: the drag is forgotten and the picture shown as it was; "&Echelle" arms it again.
    void abandon() override;
};

// A click that points image N (image 0: the origin).
void placeMark(ImageContext& ctx, double x, double y) {
    ctx.module.picture->setPointer(PointerShape::Crosshair);
    pointMark(ctx, ctx, x, y);
}

// The tools whose click points a mark: "&Origine" (image 0), "&Suivant" (image N, which then
// moves on) and "&Précédent" (image N again, which stays).
class MarkTool : public PointingToolSteps {
public:
    MarkTool(ImageContext& ctx, PointingTool kind) : m_ctx(ctx), m_kind(kind) {}
    PointingTool kind() const override { return m_kind; }
    const char* prompt() const override {
        switch (m_kind) {
            case PointingTool::Origin:
                return kImageOriginPrompt;
            case PointingTool::Correct:
                return kImagePreviousPrompt;
            default:
                return kImageNextPrompt;
        }
    }
    void press(double x, double y) override { placeMark(m_ctx, x, y); }

private:
    ImageContext& m_ctx;
    PointingTool m_kind;
};

// Between a scale and the origin, a drag measures a distance.
class RulerTool : public WindowTool<ImageContext> {
public:
    using WindowTool::WindowTool;
    PointingTool kind() const override { return PointingTool::Ruler; }
    const char* prompt() const override { return ""; }
    void move(double x, double y) override;
    void release(double x, double y) override;
    // Esc: the distance is not measured.
    void abandon() override;
};

// A drag abandoned: the release that ends it does nothing, and its line goes.
void forgetDrag(ImageContext& ctx) {
    ctx.is().armed = PointingTool::None;
    ctx.is().buttonHeld = false;
    ctx.module.band.shown = false;
}

void ScaleTool::abandon() {
    forgetDrag(m_ctx);
    m_ctx.module.picture->setPointer(PointerShape::Default);
    m_ctx.view.panel(1).text = m_ctx.interaction.statusHint;
    redrawPicture(m_ctx);
}

void RulerTool::abandon() { forgetDrag(m_ctx); }

// The steps of the tool armed, or nothing.
std::unique_ptr<PointingToolSteps> armedTool(ImageContext& ctx) {
    switch (ctx.is().armed) {
        case PointingTool::Scale:
            return std::make_unique<ScaleTool>(ctx);
        case PointingTool::Origin:
        case PointingTool::Point:
        case PointingTool::Correct:
            return std::make_unique<MarkTool>(ctx, ctx.is().armed);
        case PointingTool::Ruler:
            return std::make_unique<RulerTool>(ctx);
        default:
            return nullptr;
    }
}

void scaleCommand(ImageContext& ctx) {
    ctx.module.picture->clear();
    armTool(ctx, ScaleTool(ctx));
}

void originCommand(ImageContext& ctx) {
    armTool(ctx, MarkTool(ctx, PointingTool::Origin));
    takePendingColour(ctx.state, ctx.state.ini.trajectoryColour);
    ctx.view[key::lblvalvx2].visible = false;
    ctx.view[key::lblvx2].visible = false;
}

void nextCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    Presentation& w = ctx.imageView();
    long n = is.image;
    if (is.count >= n && !is.imageAdvanced) ++n;
    if (n == 0) n = 1;
    // The table holds images 0 to 200.
    if (n >= MeasureTable::kRows) {
        report(ctx, err::kSubscript);
        return;
    }
    armTool(ctx, MarkTool(ctx, PointingTool::Point));
    w[key::mnuprécédent].enabled = true;
    is.image = n;
    ++is.fileNumber;
    if (!numberedFileExists(ctx, is.fileNumber)) {
        // At the end of a series its last picture is pointed again; on a single picture the
        // next image is pointed on the same one.
        --is.fileNumber;
        --is.image;
        if (is.singlePicture || !numberedFileExists(ctx, is.fileNumber)) ++is.image;
    }
    showImageNumber(ctx);
    showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
    redrawPicture(ctx);
    if (is.count < is.image) {
        is.count = is.image;
    } else {
        showMarkValues(ctx, is.image, false);
    }
    is.imageAdvanced = false;
}

void previousCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    Presentation& w = ctx.imageView();
    ctx.view.panel(1).text = kImagePreviousPrompt;
    w[key::mnusuivant].enabled = true;
    // Pointing goes on as a correction: the next click leaves N where it is.
    if (is.armed == PointingTool::Point) is.armed = PointingTool::Correct;
    is.imageAdvanced = false;
    if (is.count < is.image) --is.image;
    is.image = std::max(0L, is.image - 1);
    is.fileNumber = std::max(0L, is.fileNumber - 1);
    if (!numberedFileExists(ctx, is.fileNumber)) ++is.fileNumber;
    showImageNumber(ctx);
    showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
    redrawPicture(ctx);
    showMarkValues(ctx, is.image, false);
    if (is.count < is.image) is.count = is.image;
    if (ctx.module.files->exists(is.shownPath)) {
        armTool(ctx, MarkTool(ctx, PointingTool::Correct));
    } else {
        w[key::mnuprécédent].enabled = false;
    }
}

// "&Effacer": every mark forgotten, and the series wound back to its first picture.
void eraseCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    forgetMarks(ctx);
    while (numberedFileExists(ctx, is.fileNumber) && is.fileNumber != 0) {
        is.fileNumber = std::max(0L, is.fileNumber - 1);
        is.image = std::max(0L, is.image - 1);
        showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
        ctx.user.processEvents();
    }
    is.image = 0;
    is.fileNumber = is.name.number;
    is.imageAdvanced = false;
    is.armed = PointingTool::None;
    is.placedMarks = 0;
    zeroLabels(ctx);
    menusForNewPointing(ctx);
    showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
    redrawPicture(ctx);
}

void hideWindow(ImageContext& ctx) {
    ctx.imageView()[kImageWindow].visible = false;
    ctx.module.band.shown = false;
}

void areaOf(ImageContext& ctx, AreaShape shape) {
    areaCommand(ctx.user, shape, ctx.is().lastDistance, ctx.state.commaDecimal,
                ctx.state.formats.formatValue);
}

const CommandTable<ImageContext&>& commands() {
    static const CommandTable<ImageContext&> table = [] {
        CommandTable<ImageContext&> t{
            {key::mnuouvrir, 0, openAnother},      {key::mnuechelle, 0, scaleCommand},
            {key::mnuorigine, 0, originCommand},   {key::mnuprécédent, 0, previousCommand},
            {key::mnusuivant, 0, nextCommand},     {key::mnueffacer, 0, eraseCommand},
            {key::mnufermer, 0, closeImageWindow},
        };
        for (const AreaShapeRow& row : areaShapes()) {
            const AreaShape shape = row.shape;
            t.add({row.menu, 0, [shape](ImageContext& c) { areaOf(c, shape); }});
        }
        return t;
    }();
    return table;
}

// The end of a ruler's drag at (x, y): the distance measured, shown and kept for the area
// tools, and the segment drawn with its length beside the scale segment.
void finishRuler(ImageContext& ctx, double x, double y) {
    ImageState& is = ctx.is();
    Surface& picture = *ctx.module.picture;
    picture.line(x - 0.2, y, x + 0.2, y, ctx.pointerColour);
    picture.line(x, y - 0.5, x, y + 0.5, ctx.pointerColour);
    drawDottedLine(picture, is.pressX, is.pressY, x, y, ctx.pointerColour);
    const double d = ctx.state.frame.lengthScale * std::hypot(x - is.pressX, is.pressY - y);
    ctx.view[key::lblvalvx2].caption = ctx.format(d, ctx.state.formats.formatValue);
    is.lastDistance = d;
    redrawPicture(ctx);
    drawMeasuredSegment(picture, is.pressX, is.pressY, x, y,
                        formatNumber(d, "#0.00", ctx.separator()), ctx.pointerColour);
}

void RulerTool::move(double x, double y) {
    ImageState& is = m_ctx.is();
    Presentation& v = m_ctx.view;
    v[key::lblvx2].visible = true;
    v[key::lblvx2].caption = "D(m)";
    v[key::lblvalvx2].visible = true;
    v.panel(1).text = kTwoPointDragPrompt;
    const double d = m_ctx.state.frame.lengthScale * std::hypot(x - is.pressX, is.pressY - y);
    v[key::lblvalvx2].caption = m_ctx.format(d, m_ctx.state.formats.formatValue);
    takePendingColour(m_ctx.state, m_ctx.pointerColour);
    showBand(m_ctx, x, y);
}

void RulerTool::release(double x, double y) {
    m_ctx.is().armed = PointingTool::None;
    finishRuler(m_ctx, x, y);
}

// "&Suivant" or "&Précédent" by a key, while its item is enabled: whether the image moved.
bool stepWith(ImageContext& ctx, ControlKey item, void (*command)(ImageContext&)) {
    if (!imageWindowLoaded(ctx.module) || !ctx.imageView()[item].enabled) return false;
    const long before = ctx.is().image;
    command(ctx);
    return ctx.is().image != before;
}

}  // namespace

// The sign on the picture follows the choice.
void ImageContext::orientationShown() { redrawPicture(*this); }

void ImageContext::marksAligned(long last, bool horizontal) {
    redrawPicture(*this);
    if (horizontal) showMarkValues(*this, last, false);
}

long ImageContext::imagesToReturn(bool second) { return lastMarkedImage(*this, second) + 1; }

// Rows 0 to the last image pointed.
long ImageContext::rowsToExport() { return std::max(0L, lastMarkedImage(*this, false)); }

bool ImageContext::returnMotion(bool second, const std::vector<double>& times) {
    view.panel(1).text = interaction.statusHint;
    originAndScaleEdits(*this).setOriginMetres(0, 0);
    const long images = imagesToReturn(second);
    if (images <= 2) return false;
    fillMeasuredTable(table, marksMotion(marks, images, second, state.dt, times));
    state.measuredData = true;
    return true;
}

void ImageContext::returnRefused() { hideWindow(*this); }

void ImageContext::markDrawn(long, bool second, double x, double y) {
    Surface& picture = *module.picture;
    const IniSettings& ini = state.ini;
    drawCross(picture, x, y, kImageMarkHalf, second ? ini.velocityColour : ini.fieldColour);
    // The origin is marked "G" in 1-point mode.
    const bool origin = is().armed == PointingTool::Origin;
    if (!second && origin && !is().twoPoints) drawOriginLetter(*this, x, y);
}

// An image (or the origin) has all its marks: the images can be moved through, the origin and
// the scale are settled, and unless a mark was corrected the next click points the next image.
void ImageContext::imageCompleted() {
    ImageState& s = is();
    Presentation& w = imageView();
    const bool correcting = s.armed == PointingTool::Correct;
    s.armed = PointingTool::None;
    w[key::mnuorigine].enabled = false;
    w[key::mnuechelle].enabled = false;
    for (ControlKey menu : {key::mnueffacer, key::mnuprécédent, key::mnusuivant, key::mnualigner}) {
        w[menu].enabled = true;
    }
    w[key::mnuorientation].enabled = false;
    module.picture->setPointer(PointerShape::Default);
    view.panel(1).text = interaction.statusHint;
    if (!correcting) {
        ++s.image;
        s.imageAdvanced = true;
    }
}

tracking::ImageView ImageContext::shownPicture() {
    const ImageState& s = is();
    if (!module.shownPixels || module.shownPixelsPath != s.shownPath) {
        module.shownPixelsPath = s.shownPath;
        module.shownPixels = module.files->decode(s.shownPath);
    }
    if (!module.shownPixels) return {};
    const DecodedPicture& p = *module.shownPixels;
    return tracking::viewOf(p.width, p.height, p.pixels.data());
}

bool ImageContext::showImageToFollow(long k) {
    ImageState& s = is();
    // Only a series has a next picture; its last one ends the following.
    if (s.singlePicture || !MeasureTable::holds(k) ||
        !numberedFileExists(*this, s.fileNumber + 1)) {
        return false;
    }
    const long file = s.fileNumber;
    nextCommand(*this);
    return s.fileNumber == file + 1 && s.image == k;
}

std::optional<long> ImageContext::pointClick(double x, double y) {
    ImageState& s = is();
    const PointingTool armed = s.armed;
    if (armed != PointingTool::Origin && armed != PointingTool::Point &&
        armed != PointingTool::Correct) {
        return std::nullopt;
    }
    const long n = s.image;
    const bool second = s.twoPoints && s.placedMarks == 1;
    placeMark(*this, x, y);
    if (!hasMark(marks, n, second)) return std::nullopt;
    return n;
}

void ImageContext::showImageToRepoint(long k) {
    ImageState& s = is();
    if (!MeasureTable::holds(k) || k > s.count || !imageWindowLoaded(module)) return;
    // As "&Précédent" reaching image k: the next click corrects it, and N stays.
    s.image = k;
    s.fileNumber = s.name.number + k;
    s.imageAdvanced = false;
    s.placedMarks = 0;
    showImageNumber(*this);
    showPicture(*this, fileOrChosen(*this, s.fileNumber));
    redrawPicture(*this);
    showMarkValues(*this, k, false);
    imageView()[key::mnusuivant].enabled = true;
    armTool(*this, MarkTool(*this, PointingTool::Correct));
}

void ImageContext::marksRedrawn() { redrawPicture(*this); }

bool isPictureName(const std::string& name) {
    const std::string lower = lowerAscii(name);
    for (const char* end : {"bmp", "gif", "jpg", "dib", ".png", ".jpeg"}) {
        if (endsWith(lower, end)) return true;
    }
    return false;
}

bool imageWindowLoaded(const ImageModule& module) { return module.view[kImageWindow].visible; }

void loadImageWindow(ImageContext& ctx, const std::string& chosen) {
    ImageModule& m = ctx.module;
    // A window loaded anew: only its dialog's memory stays.
    ImageState fresh;
    fresh.dialogTitle = m.state.dialogTitle;
    fresh.dialogFolder = m.state.dialogFolder;
    fresh.following.settings = m.state.following.settings;
    fresh.toldTimeBase = m.state.toldTimeBase;
    ImageState before = m.state;
    Presentation viewBefore = m.view;
    m.state = fresh;
    defineImageControls(m.view);
    m.band = RubberBand{};
    placeWindow(ctx);
    if (const int failure = startWithPicture(ctx, chosen)) {
        m.state = before;
        m.view = viewBefore;
        throw VbError(failure);
    }
    pointingWindowResized(ctx, m.view[kImageWindow].geometry.width);
    m.view[kImageWindow].visible = true;
    warnSeriesStep(ctx);
}

void imageMenuCommand(ImageContext& ctx, const ControlName& menu) {
    windowMenuCommand(commands(), ctx, menu);
}

bool imageMenuHasCommand(const ControlName& menu) {
    return commands().has(menu) || isPointingMenuCommand(menu);
}

void imageMenuOpened(ImageContext& ctx, const ControlName& menu) { pointingMenuOpened(ctx, menu); }

void imageMouseDown(ImageContext& ctx, int, double x, double y) {
    ImageState& is = ctx.is();
    if (!imageWindowLoaded(ctx.module) || followingPress(ctx, x, y)) return;
    is.pressX = x;
    is.pressY = y;
    is.buttonHeld = true;
    // A ruler's drag lasts from one press to its release.
    if (is.armed == PointingTool::Ruler) is.armed = PointingTool::None;
    if (is.armed == PointingTool::None) {
        if (ctx.imageView()[key::mnuorigine].enabled) is.armed = PointingTool::Ruler;
        return;
    }
    if (const auto tool = armedTool(ctx)) tool->press(x, y);
}

void imageMouseMove(ImageContext& ctx, bool held, double x, double y) {
    ctx.module.band.shown = false;
    if (!held || !ctx.is().buttonHeld) return;
    if (const auto tool = armedTool(ctx)) tool->move(x, y);
}

void imageMouseUp(ImageContext& ctx, int, double x, double y) {
    ImageState& is = ctx.is();
    const bool held = is.buttonHeld;
    is.buttonHeld = false;
    ctx.module.band.shown = false;
    if (!imageWindowLoaded(ctx.module) || followingRelease(ctx, x, y) || !held) return;
    if (const auto tool = armedTool(ctx)) tool->release(x, y);
}

void ImageContext::abandonTool() {
    if (const auto tool = armedTool(*this)) tool->abandon();
}

void ImageContext::stepImage(bool forward) {
    if (forward) {
        stepWith(*this, key::mnusuivant, nextCommand);
    } else {
        stepWith(*this, key::mnuprécédent, previousCommand);
    }
}

// Home: back to the first picture; End: on to the image where the pointing stands (a series
// has no selection). Bounded by the table's rows, in case a step ever stops moving.
void ImageContext::goToEnd(bool last) {
    ImageState& s = is();
    for (int i = 0; i < MeasureTable::kRows; ++i) {
        const bool moved = last
                               ? s.image < s.count && stepWith(*this, key::mnusuivant, nextCommand)
                               : s.image > 0 && stepWith(*this, key::mnuprécédent, previousCommand);
        if (!moved) break;
    }
}

void closeImageWindow(ImageContext& ctx) {
    ctx.state.ini.filterIndex = kPictureFilterIndex;
    hideWindow(ctx);
}

}  // namespace velmora
