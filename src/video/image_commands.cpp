#include "video/image_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/status_prompts.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "video/area_tools.h"
#include "video/image_drawing.h"
#include "video/measure_exports.h"
#include "video/measured_return.h"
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
    return numberedFileExists(ctx, k) ? pictureFileName(ctx.is().name, k) : ctx.is().chosenName;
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

// The labels x, y and t of a mark of image i, relative to the first mark of image 0, y in the
// chosen orientation.
void showValues(ImageContext& ctx, long i, bool second) {
    if (i < 0 || i >= MeasureTable::kRows) return;
    const auto k = static_cast<std::size_t>(i);
    const MeasureTable& m = ctx.marks;
    const double x = (second ? m.x2[k] : m.x1[k]) - m.x1[0];
    const double y = second ? m.y2[k] : m.y1[k];
    const double shownY = ctx.is().yDownward ? y - m.y1[0] : m.y1[0] - y;
    const std::string& pattern = ctx.state.formats.formatValue;
    Presentation& w = ctx.imageView();
    w["lblvalx"].caption = ctx.format(x, pattern);
    w["lblvaly"].caption = ctx.format(shownY, pattern);
    w["lblvalt"].caption = ctx.format(static_cast<double>(i) * ctx.state.dt, pattern);
}

void zeroLabels(ImageContext& ctx) {
    for (const char* name : kImageValueLabels) ctx.imageView()[name].caption = "0";
    ctx.imageView()["lblvalN"].caption = "0";
}

void showImageNumber(ImageContext& ctx) {
    ctx.imageView()["lblvalN"].caption = std::to_string(ctx.is().image);
}

// The marks of images 0 to count forgotten (the second marks only in 2-point mode).
void forgetMarks(ImageContext& ctx) {
    MeasureTable& m = ctx.marks;
    const long last = std::min<long>(ctx.is().count, MeasureTable::kRows - 1);
    for (long i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m.x1[k] = m.y1[k] = 0;
        if (ctx.is().twoPoints) m.x2[k] = m.y2[k] = 0;
    }
    ctx.is().count = 0;
}

// The menus of a pointing that starts again: the scale and the origin can be chosen, the
// images cannot be moved through yet.
void menusForNewPointing(ImageContext& ctx) {
    Presentation& w = ctx.imageView();
    for (const char* menu : {"mnuorigine", "mnuorientation", "mnuechelle", "mnueffacer"}) {
        w[menu].enabled = true;
    }
    for (const char* menu : {"mnuprécédent", "mnusuivant", "mnualigner"}) w[menu].enabled = false;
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
    is.scaleArmed = is.pointingArmed = is.originMode = false;
    is.correctionMode = is.imageAdvanced = is.awaitingSecondMark = false;
    // A picture wider than nine tenths of the window fills the screen.
    ControlState& window = ctx.imageView()[kImageWindow];
    if (is.widthTwips > 0.9 * window.geometry.width) window.value = kWindowMaximised;
    Presentation& w = ctx.imageView();
    w.panel(1).text = chosen;
    showImageDt(ctx);
    w.panel(4).text = is.yDownward ? "y vers le bas" : "y vers le haut";
    w.panel(5).text = is.twoPoints ? "2 points" : "1 point";
    zeroLabels(ctx);
    drawImageSign(*ctx.module.picture, is.yDownward);
    return 0;
}

// "&Ouvrir": the marks forgotten, another picture chosen.
void openAnother(ImageContext& ctx) {
    ImageState& is = ctx.is();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    forgetMarks(ctx);
    is.image = 0;
    zeroLabels(ctx);
    is.correctionMode = is.imageAdvanced = false;
    menusForNewPointing(ctx);
    FileDialogRequest request;
    request.filter = kImageFilter;
    request.filterIndex = 1;
    request.directory = is.dialogFolder;
    const auto chosen = ctx.user.openFile(request);
    const bool named = chosen && !chosen->path.empty();
    const int failure = named ? startWithPicture(ctx, chosen->path) : 0;
    if (!named || failure != 0) {
        if (failure != 0) report(ctx, failure);
        // The picture stays, without the marks forgotten.
        redrawPicture(ctx);
        return;
    }
    is.dialogFolder = folderOfChosenFile(chosen->path);
    is.dialogTitle = fs::u8path(chosen->path).filename().u8string();
}

void scaleCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    ctx.module.picture->clear();
    is.scaleArmed = true;
    is.pointingArmed = false;
    is.originMode = false;
    ctx.view.panel(1).text = kTwoPointDragPrompt;
}

// The end of a scale drag at (x, y).
void finishScaleDrag(ImageContext& ctx, double x, double y) {
    ImageState& is = ctx.is();
    if (is.twoPoints && is.awaitingSecondMark) return;
    Surface& picture = *ctx.module.picture;
    is.pointingArmed = false;
    picture.setPointer(PointerShape::Default);
    is.scaleArmed = false;
    picture.clear();
    drawCross(picture, x, y, kSegmentEndHalf, ctx.pointerColour);
    drawDottedLine(picture, is.pressX, is.pressY, x, y, ctx.pointerColour);
    if (!acceptScaleDrag(ctx.user, is.pressX, is.pressY, x, y)) {
        redrawPicture(ctx);
        return;
    }
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    const auto entry =
        askScaleDistance(ctx.user, ctx.state.commaDecimal, ctx.state.formats.formatShort);
    if (!entry) {
        redrawPicture(ctx);
        return;
    }
    ScaleSegment segment{is.pressX, is.pressY, x, y, entry->text, entry->distance};
    const double s = entry->distance / segment.length();
    ctx.state.frame.lengthScale = s;
    ctx.view["txtechelle"].caption =
        ctx.format(kUnitsPerCentimetre * s, ctx.state.formats.formatValue);
    is.scale = segment;
    redrawPicture(ctx);
    Presentation& w = ctx.imageView();
    w["mnuorigine"].enabled = true;
    w["mnuorientation"].enabled = true;
    w["mnuechelle"].enabled = false;
    w.panel(3).text = "Echelle : " + entry->text + " m";
}

void originCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    is.scaleArmed = false;
    is.originMode = true;
    is.pointingArmed = false;
    takePendingColour(ctx.state, ctx.state.ini.trajectoryColour);
    ctx.view.panel(1).text = kImageOriginPrompt;
    ctx.view["lblvalvx2"].visible = false;
    ctx.view["lblvx2"].visible = false;
}

// An image (or the origin) has all its marks: the images can be moved through, the origin and
// the scale are settled, and unless a mark was corrected the next click points the next image.
void completeImage(ImageContext& ctx) {
    ImageState& is = ctx.is();
    Presentation& w = ctx.imageView();
    is.originMode = false;
    is.pointingArmed = false;
    is.awaitingSecondMark = false;
    w["mnuorigine"].enabled = false;
    w["mnuechelle"].enabled = false;
    for (const char* menu : {"mnueffacer", "mnuprécédent", "mnusuivant", "mnualigner"}) {
        w[menu].enabled = true;
    }
    w["mnuorientation"].enabled = false;
    ctx.module.picture->setPointer(PointerShape::Default);
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    if (!is.correctionMode) {
        ++is.image;
        is.imageAdvanced = true;
    }
}

// A click that points image N: its first mark, or in 2-point mode its second once the first is
// placed. The origin's first mark is marked "G" in 1-point mode.
void placeMark(ImageContext& ctx, double x, double y, bool origin) {
    ImageState& is = ctx.is();
    Surface& picture = *ctx.module.picture;
    picture.setPointer(PointerShape::Crosshair);
    const long n = is.image;
    if (n < 0 || n >= MeasureTable::kRows) {
        report(ctx, err::kSubscript);
        return;
    }
    const auto k = static_cast<std::size_t>(n);
    const double s = ctx.state.frame.lengthScale;
    MeasureTable& m = ctx.marks;
    if (!(is.twoPoints && is.awaitingSecondMark)) {
        drawCross(picture, x, y, kImageMarkHalf, ctx.state.ini.fieldColour);
        if (origin && !is.twoPoints) drawOriginLetter(ctx, x, y);
        m.x1[k] = s * x;
        m.y1[k] = s * y;
        showValues(ctx, n, false);
        if (is.twoPoints) {
            is.awaitingSecondMark = true;
            return;
        }
    } else {
        drawCross(picture, x, y, kImageMarkHalf, ctx.state.ini.velocityColour);
        m.x2[k] = s * x;
        m.y2[k] = s * y;
        is.awaitingSecondMark = false;
        showValues(ctx, n, true);
    }
    completeImage(ctx);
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
    ctx.view.panel(1).text = kImageNextPrompt;
    w["mnuprécédent"].enabled = true;
    is.correctionMode = false;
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
        showValues(ctx, is.image, false);
    }
    is.imageAdvanced = false;
    is.pointingArmed = true;
    is.originMode = false;
    is.scaleArmed = false;
}

void previousCommand(ImageContext& ctx) {
    ImageState& is = ctx.is();
    Presentation& w = ctx.imageView();
    ctx.view.panel(1).text = kImagePreviousPrompt;
    w["mnusuivant"].enabled = true;
    is.correctionMode = true;
    is.imageAdvanced = false;
    if (is.count < is.image) --is.image;
    is.image = std::max(0L, is.image - 1);
    is.fileNumber = std::max(0L, is.fileNumber - 1);
    if (!numberedFileExists(ctx, is.fileNumber)) ++is.fileNumber;
    showImageNumber(ctx);
    showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
    redrawPicture(ctx);
    showValues(ctx, is.image, false);
    if (is.count < is.image) is.count = is.image;
    if (ctx.module.files->exists(is.shownPath)) {
        is.pointingArmed = true;
        is.originMode = false;
        is.scaleArmed = false;
    } else {
        w["mnuprécédent"].enabled = false;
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
    is.correctionMode = is.imageAdvanced = false;
    is.pointingArmed = is.originMode = is.scaleArmed = is.awaitingSecondMark = false;
    zeroLabels(ctx);
    menusForNewPointing(ctx);
    showPicture(ctx, fileOrChosen(ctx, is.fileNumber));
    redrawPicture(ctx);
}

// "Axe &x" and "Axe &y": every mark on the line through the marks of image 0.
void alignCommand(ImageContext& ctx, bool horizontal) {
    ImageState& is = ctx.is();
    MeasureTable& m = ctx.marks;
    const long last = std::min<long>(is.count, MeasureTable::kRows - 1);
    alignMarks(m, last, is.twoPoints, horizontal);
    redrawPicture(ctx);
    if (horizontal) showValues(ctx, last, false);
}

void setPointMode(ImageContext& ctx, bool two) {
    Presentation& w = ctx.imageView();
    ctx.is().twoPoints = two;
    w["mnu1point"].checked = !two;
    w["mnu2points"].checked = two;
    if (two) ctx.is().awaitingSecondMark = false;
    w.panel(5).text = two ? "2 points" : "1 point";
    w["mnusecondpoint"].visible = two;
}

void setOrientation(ImageContext& ctx, bool downward) {
    Presentation& w = ctx.imageView();
    ctx.is().yDownward = downward;
    w["mnuyverslebas"].checked = downward;
    w["mnuyverslehaut"].checked = !downward;
    w.panel(4).text = downward ? "y vers le bas" : "y vers le haut";
    // The sign on the picture follows the choice.
    redrawPicture(ctx);
}

void hideWindow(ImageContext& ctx) {
    ctx.imageView()[kImageWindow].visible = false;
    ctx.module.band.shown = false;
}

// "&Premier point" and "&Second point": the marks' motion goes to the main window's table.
void returnCommand(ImageContext& ctx, bool second) {
    WorldFrame& f = ctx.state.frame;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    f.originXm = 0;
    f.originYm = 0;
    const long images = lastMarkedImage(ctx, second) + 1;
    if (images <= 2) {
        hideWindow(ctx);
        return;
    }
    fillMeasuredTable(ctx.table, marksMotion(ctx.marks, images, second, ctx.state.dt, {}));
    ctx.state.measuredData = true;
    ctx.imageView()[kImageWindow].value = kWindowMinimised;
}

void exportCommand(ImageContext& ctx, ExportFormat format) {
    ImageState& is = ctx.is();
    // Rows 0 to the last image pointed.
    const long last = std::max(0L, lastMarkedImage(ctx, false));
    exportMarks(
        ctx, ctx.exchange,
        MarksToExport{ctx.marks, MeasureModule::Image, last, is.twoPoints, is.yDownward, {}},
        is.dialogTitle, is.dialogFolder, format);
}

void spreadsheetCommand(ImageContext& ctx) {
    ctx.imageView()[kImageWindow].value = kWindowMinimised;
    openLauncherWithFile(ctx.view);
}

void helpCommand(ImageContext& ctx) {
    ctx.interaction.commandNumber = kImageCommand;
    ctx.view.helpRequested = true;
}

void areaOf(ImageContext& ctx, AreaShape shape) {
    areaCommand(ctx.user, shape, ctx.is().lastDistance, ctx.state.commaDecimal,
                ctx.state.formats.formatValue);
}

using Command = std::function<void(ImageContext&)>;

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = [] {
        std::map<std::string, Command> t{
            {"mnuouvrir", openAnother},
            {"mnuechelle", scaleCommand},
            {"mnu1point", [](ImageContext& c) { setPointMode(c, false); }},
            {"mnu2points", [](ImageContext& c) { setPointMode(c, true); }},
            {"mnuyverslebas", [](ImageContext& c) { setOrientation(c, true); }},
            {"mnuyverslehaut", [](ImageContext& c) { setOrientation(c, false); }},
            {"mnuorigine", originCommand},
            {"mnuprécédent", previousCommand},
            {"mnusuivant", nextCommand},
            {"mnueffacer", eraseCommand},
            {"mnuaxex", [](ImageContext& c) { alignCommand(c, true); }},
            {"mnuaxey", [](ImageContext& c) { alignCommand(c, false); }},
            {"mnuexcel", [](ImageContext& c) { exportCommand(c, ExportFormat::Excel); }},
            {"mnuregressi", [](ImageContext& c) { exportCommand(c, ExportFormat::RegressiDos); }},
            {"mnuregwin", [](ImageContext& c) { exportCommand(c, ExportFormat::RegressiWindows); }},
            {"mnusynchron", [](ImageContext& c) { exportCommand(c, ExportFormat::Synchronie); }},
            {"mnutableur", spreadsheetCommand},
            {"mnupremierpoint", [](ImageContext& c) { returnCommand(c, false); }},
            {"mnusecondpoint", [](ImageContext& c) { returnCommand(c, true); }},
            {"mnufermer", closeImageWindow},
            {"mnuaide", helpCommand},
        };
        for (const AreaShapeRow& row : areaShapes()) {
            const AreaShape shape = row.shape;
            t[row.menu] = [shape](ImageContext& c) { areaOf(c, shape); };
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
    ctx.view["lblvalvx2"].caption = ctx.format(d, ctx.state.formats.formatValue);
    is.lastDistance = d;
    redrawPicture(ctx);
    drawMeasuredSegment(picture, is.pressX, is.pressY, x, y,
                        formatNumber(d, "#0.00", ctx.separator()), ctx.pointerColour);
}

}  // namespace

bool isPictureName(const std::string& name) {
    const std::string lower = lowerAscii(name);
    for (const char* end : {"bmp", "gif", "jpg", "dib", ".png", ".jpeg"}) {
        if (endsWith(lower, end)) return true;
    }
    return false;
}

void showImageDt(ImageContext& ctx) {
    ctx.imageView().panel(2).text =
        "dt = " + formatGeneral(1000 * ctx.state.dt, ctx.separator()) + " ms";
}

bool imageWindowLoaded(const ImageModule& module) { return module.view[kImageWindow].visible; }

void loadImageWindow(ImageContext& ctx, const std::string& chosen) {
    ImageModule& m = ctx.module;
    // A window loaded anew: only its dialog's memory stays.
    ImageState fresh;
    fresh.dialogTitle = m.state.dialogTitle;
    fresh.dialogFolder = m.state.dialogFolder;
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
    imageWindowResized(ctx, m.view[kImageWindow].geometry.width);
    m.view[kImageWindow].visible = true;
}

void imageMenuCommand(ImageContext& ctx, const std::string& menu) {
    const auto& table = commands();
    const auto it = table.find(menu);
    if (it != table.end()) it->second(ctx);
}

void imageMenuOpened(ImageContext& ctx, const std::string& menu) {
    if (menu == "mnuexporter" || menu == "mnualigner") {
        ctx.view.panel(1).text = ctx.interaction.statusHint;
    }
}

void imageMouseDown(ImageContext& ctx, int, double x, double y) {
    ImageState& is = ctx.is();
    if (!imageWindowLoaded(ctx.module)) return;
    is.pressX = x;
    is.pressY = y;
    is.buttonHeld = true;
    is.rulerDrag = false;
    if (is.originMode) {
        placeMark(ctx, x, y, true);
    } else if (is.pointingArmed) {
        placeMark(ctx, x, y, false);
    } else if (!is.scaleArmed && ctx.imageView()["mnuorigine"].enabled) {
        // Between a scale and the origin, a drag measures a distance.
        is.rulerDrag = true;
    }
}

void imageMouseMove(ImageContext& ctx, bool held, double x, double y) {
    ImageState& is = ctx.is();
    RubberBand& band = ctx.module.band;
    if (!held || !is.buttonHeld || !(is.scaleArmed || is.rulerDrag)) {
        band.shown = false;
        return;
    }
    if (is.rulerDrag) {
        Presentation& v = ctx.view;
        v["lblvx2"].visible = true;
        v["lblvx2"].caption = "D(m)";
        v["lblvalvx2"].visible = true;
        v.panel(1).text = kTwoPointDragPrompt;
        const double d = ctx.state.frame.lengthScale * std::hypot(x - is.pressX, is.pressY - y);
        v["lblvalvx2"].caption = ctx.format(d, ctx.state.formats.formatValue);
        takePendingColour(ctx.state, ctx.pointerColour);
    }
    band = RubberBand{true, is.pressX, is.pressY, x, y, ctx.pointerColour};
}

void imageMouseUp(ImageContext& ctx, int, double x, double y) {
    ImageState& is = ctx.is();
    const bool held = is.buttonHeld;
    is.buttonHeld = false;
    ctx.module.band.shown = false;
    if (!imageWindowLoaded(ctx.module) || !held) return;
    if (is.scaleArmed) {
        finishScaleDrag(ctx, x, y);
    } else if (is.rulerDrag) {
        is.rulerDrag = false;
        finishRuler(ctx, x, y);
    }
}

void imageKeyDown(ImageContext& ctx, int keyCode) {
    if (keyCode == key::kF1) ctx.view.helpRequested = true;
}

void imageWindowResized(ImageContext& ctx, double widthTwips) {
    Presentation& w = ctx.imageView();
    for (std::size_t i = 0; i < kVideoPanelShares.size(); ++i) {
        w.status[i].width = kVideoPanelShares[i] * widthTwips;
    }
}

void closeImageWindow(ImageContext& ctx) {
    ctx.state.ini.filterIndex = kPictureFilterIndex;
    hideWindow(ctx);
}

}  // namespace velmora
