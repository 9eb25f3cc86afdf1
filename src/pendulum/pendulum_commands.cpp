#include "pendulum/pendulum_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/control_keys.h"
#include "core/guarded_steps.h"
#include "core/number_format.h"
#include "forces/field_commands.h"
#include "forces/field_edits.h"
#include "forces/frame_edits.h"
#include "forces/law_edits.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_edits.h"

namespace velmora {

namespace {

constexpr double kRadiansToDegrees = 180 / kPi;
// The true π, for the arc that has to meet the thread drawn with sin and cos.
const double kTruePi = std::acos(-1.0);

// Sizes in drawing units: the crosses of G0 and of the bob and the circle of the bob; the
// support and its hatching; the gaps of the dashed vertical.
constexpr double kCrossHalf = 100;
constexpr double kBobRadius = 100;
constexpr double kSupportHalf = 400;
constexpr double kHatchStep = 160;
constexpr double kHatchRun = 100;
constexpr int kVerticalGaps = 20;
constexpr double kGapLength = 20;
constexpr double kAngleTextOffset = 20;
// The room the origin keeps from the edges of the area, beyond the pendulum's own reach.
constexpr double kOriginMargin = 50;

constexpr ControlKey kDisabledMenus[] = {key::mnux,  key::mnuy,           key::mnuvx,
                                         key::mnuvy, key::mnufrottsolide, key::mnuarret};

void warnPendulum(Context& ctx, const char* text) {
    ctx.user.message(text, kPendulumTitle, MessageIcon::Warning, MessageButtons::Ok);
}

// The answer to one of the set-up's boxes: the number typed, or what the command does instead.
enum class Answered { Value, End, Restart };

Answered askNumber(Context& ctx, const char* prompt, const std::string& defaultText,
                   double& value) {
    const std::string answer = ctx.user.inputBox(prompt, kPendulumTitle, defaultText);
    if (answer.empty()) return Answered::End;
    if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) return Answered::Restart;
    value = readTypedRegional(answer, ctx.separator());
    return Answered::Value;
}

// What the set-up does before it asks anything: the kind, the menus and the field g, the
// defaults, the scale and G0.
void selectPendulum(PendulumContext& ctx) {
    Model& s = ctx.state;
    WorldFrame& f = s.frame;
    // The set-up names the change before the field g it brings along.
    pendulumEdits(ctx).begin(kDefaultThreadLength, kDefaultInitialAngle);
    lawEdits(ctx).setKind(motion::kPendulum);
    applyPendulumMenus(ctx);
    // The field g, drawn as its own command draws it when the window is at normal size.
    if (f.scaleWindow.isNormal()) {
        gFieldCommand(ctx);
    } else {
        fieldEdits(ctx).useG(s.g);
    }
    // 0.1 m per centimetre of the drawing, which the scale box shows and cannot change.
    frameEdits(ctx).setScale(ScaleQuantity::Length, kMinLengthScale);
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * f.lengthScale, s.formats.formatValue);
    ctx.view[key::txtechelle].enabled = false;
    ctx.view[key::lblunite].caption = "m";
    const UnitPoint g0 = pendulumOrigin(ctx.window, f);
    frameEdits(ctx).placeOrigin(g0.x, g0.y);
}

// One pass of the set-up; true when a refusal asks for another from the start.
bool pendulumPass(PendulumContext& ctx) {
    Model& s = ctx.state;
    PendulumState& p = ctx.pendulum;
    bool restart = false;
    double theta = 0;
    GuardedSteps steps(ctx.user, RetryMeaning::RepeatStep);
    steps.runAction([&] {
        selectPendulum(ctx);
        theta = p.initialAngle;
    });
    steps.run([&] {
        double value = 0;
        switch (
            askNumber(ctx, "Longueur du fil en m : ", ctx.format(p.threadLength, "#0.0"), value)) {
            case Answered::End:
                return StepFlow::End;
            case Answered::Restart:
                restart = true;
                return StepFlow::End;
            case Answered::Value:
                break;
        }
        if (value > kLongestThread || value < kShortestThread) {
            warnPendulum(ctx, value > kLongestThread ? "Longueur du fil trop grande"
                                                     : "Longueur du fil trop petite");
            restart = true;
            return StepFlow::End;
        }
        pendulumEdits(ctx).setThreadLength(value);
        return StepFlow::Continue;
    });
    steps.run([&] {
        double degrees = 0;
        switch (askNumber(ctx, "Angle initial du fil par rapport à la verticale en ° : ",
                          ctx.format(p.initialAngle * kRadiansToDegrees, "##0.0"), degrees)) {
            case Answered::End:
                return StepFlow::End;
            case Answered::Restart:
                restart = true;
                return StepFlow::End;
            case Answered::Value:
                break;
        }
        const double value = degreesToRadians(degrees);
        if (std::fabs(value) > kLargestAngle || std::fabs(value) < kSmallestAngle) {
            warnPendulum(ctx, std::fabs(value) > kLargestAngle ? "Angle initial trop grand"
                                                               : "Angle initial trop petit");
            restart = true;
            return StepFlow::End;
        }
        theta = value;
        return StepFlow::Continue;
    });
    // The pendulum at rest at its initial angle, the field g in bold, and no stop at a height:
    // the bob never goes below G0.
    // The old scene goes: a trajectory and the marks on it were computed from another origin.
    // The scene is drawn again from the state, the pendulum among it at its new angle.
    steps.runAction([&] {
        pendulumEdits(ctx).setInitialAngle(theta);
        ctx.table.setPointCount(0);
        ctx.analysis.marks.clear();
        p.angleText.clear();
        ctx.scene.redessinetout();
    });
    steps.runAction([&] {
        s.paused = false;
        drawGArrowBand(ctx);
        s.stopY = 0;
        s.stopYDirection = 1;
    });
    return restart;
}

}  // namespace

void pendulumCommand(PendulumContext& ctx) {
    while (pendulumPass(ctx)) {
    }
}

void applyPendulumMenus(Context& ctx) {
    for (ControlKey menu : kDisabledMenus) ctx.view[menu].enabled = false;
    // The set-up places G0, the pendulum's origin: its θ(t) window is in the Fenêtres menu.
    ctx.view[key::mnufenetres].enabled = true;
    ctx.view[key::mnutéta].enabled = true;
}

void pendulumOpened(PendulumContext& ctx) {
    const PendulumState& p = ctx.pendulum;
    PendulumEdits edits = pendulumEdits(ctx);
    edits.setThreadLength(threadLengthOf(p));
    edits.setInitialAngle(initialAngleOf(p));
    applyPendulumMenus(ctx);
}

UnitPoint pendulumOrigin(const WindowMetrics& window, const WorldFrame& frame) {
    const double w = window.clientWidthTwips;
    const double h = window.clientHeightTwips;
    const bool maximised = window.maximised;
    UnitPoint g0;
    if (maximised && w > 18000 && h > 13000) {
        g0 = {w * 2.9 / 16, h * 6.5 / 16};
    } else if (maximised && w > 15000 && w < 18000 && h > 11000 && h < 13000) {
        g0 = {w * 3.9 / 16, h * 8.5 / 16};
    } else if (maximised && w < 10000 && h < 8000) {
        g0 = {w * 6.2 / 16, h * 13.9 / 16};
    } else {
        g0 = {w * 5 / 16, h * 11 / 16};
    }
    // The window's size in twips only roughly matches the drawing's units: the longest thread at
    // the largest angle, with the bob's circle and the support's hatching, must fit in the area.
    const double s = kMinLengthScale;
    const double reach = kLongestThread * std::sin(kLargestAngle) / s + kBobRadius + kOriginMargin;
    const double height = kLongestThread / s + kHatchRun + kOriginMargin;
    const double below = kBobRadius + kOriginMargin;
    const double left = frame.drawLeft + reach;
    const double right = std::max(left, frame.drawRight - reach);
    const double top = frame.drawTop + height;
    const double bottom = std::max(top, frame.drawBottom - below);
    g0.x = std::clamp(g0.x, left, right);
    g0.y = std::clamp(g0.y, top, bottom);
    return g0;
}

void drawPendulum(PendulumContext& ctx, bool printOverPreviousAngle) {
    const Model& s = ctx.state;
    PendulumState& p = ctx.pendulum;
    Surface& surface = ctx.surface;
    const double scale = s.frame.lengthScale;
    const double length = threadLengthOf(p) / scale;  // drawing units
    const double theta = initialAngleOf(p);
    const double x0 = s.frame.originXm / scale;
    const double y0 = s.frame.originYm / scale;
    const double sx = x0;
    const double sy = y0 - length;
    const Colour forceColour = s.defaultForceColour;
    const Colour back = surface.backColour();

    // The vertical through G0 up to S, in dashes: a gap of 20 units below each twentieth of L.
    // The dashes are drawn rather than the gaps erased, so that nothing already drawn along the
    // vertical (the y axis) is cut.
    double dashBottom = y0;
    for (int i = 1; i <= kVerticalGaps; ++i) {
        const double gapTop = y0 - length * i / kVerticalGaps;
        const double gapBottom = std::min(dashBottom, gapTop + kGapLength);
        if (gapBottom < dashBottom) surface.line(sx, dashBottom, sx, gapBottom, forceColour);
        dashBottom = gapTop;
    }

    // The support at S and its hatching.
    surface.line(sx - kSupportHalf, sy, sx + kSupportHalf, sy, forceColour);
    for (int i = 0; i <= 5; ++i) {
        const double x = sx - kSupportHalf + kHatchStep * i;
        surface.line(x, sy, x + kHatchRun, sy - kHatchRun, forceColour);
    }

    // G0, where the bob hangs at rest.
    drawPendulumOriginMark(ctx);

    // The thread and the bob.
    const double bx = sx + length * std::sin(theta);
    const double by = sy + length * std::cos(theta);
    surface.line(sx, sy, bx, by, s.ini.velocityColour);
    surface.line(bx - kCrossHalf, by, bx + kCrossHalf, by, s.ini.trajectoryColour);
    surface.line(bx, by - kCrossHalf, bx, by + kCrossHalf, s.ini.trajectoryColour);
    surface.setFont(FontSpec{});
    surface.setForeColour(ctx.labelColour);
    surface.text("G");
    surface.circle(bx, by, kBobRadius, s.ini.velocityColour);

    // The arc of the angle from the downward vertical to the thread, anticlockwise.
    const double down = 1.5 * kTruePi;
    const double start = theta > 0 ? down : down + theta;
    const double end = theta > 0 ? down + theta : down;
    surface.circle(sx, sy, length / 4, kBlack, start, end);

    // The angle's value beside S, over the previous one.
    if (printOverPreviousAngle && !p.angleText.empty()) {
        surface.setForeColour(back);
        surface.setCurrentPosition(p.angleTextX, p.angleTextY);
        surface.text(p.angleText);
    }
    p.angleText = ctx.format(theta * kRadiansToDegrees, "##0.0 °");
    p.angleTextX = sx + kAngleTextOffset;
    p.angleTextY = sy + length / 4;
    surface.setForeColour(kBlack);
    surface.setCurrentPosition(p.angleTextX, p.angleTextY);
    surface.text(p.angleText);
    surface.setForeColour(ctx.labelColour);
}

void drawPendulumOriginMark(ForcesContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    const double x = f.originXm / f.lengthScale;
    const double y = f.originYm / f.lengthScale;
    Surface& surface = ctx.surface;
    surface.line(x - kCrossHalf, y, x + kCrossHalf, y, kBlack);
    surface.line(x, y - kCrossHalf, x, y + kCrossHalf, kBlack);
    const Colour fore = surface.foreColour();
    surface.setFont(FontSpec{});
    surface.setForeColour(kBlack);
    surface.text("Go");
    surface.setForeColour(fore);
}

long pendulumPointLimit(double N) {
    if (!(N > 0)) return 0;
    return static_cast<long>(std::min(N, static_cast<double>(PendulumState::kMaxPoints)));
}

double threadLengthOf(const PendulumState& p) {
    return p.threadLength > 0 ? p.threadLength : kDefaultThreadLength;
}

double initialAngleOf(const PendulumState& p) {
    return p.initialAngle != 0 ? p.initialAngle : kDefaultInitialAngle;
}

}  // namespace velmora
