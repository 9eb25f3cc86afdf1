#include "forces/frame_commands.h"

#include <cmath>
#include <tuple>

#include "core/number_format.h"
#include "core/scene_redraw.h"
#include "core/window_lifecycle.h"
#include "forces/command_helpers.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

constexpr const char* kPlaceOriginPrompt = "Click gauche pour positionner l'origine";

void showLabel(Context& ctx, const char* caption, const char* valueLabel, const char* text) {
    ctx.view[caption].caption = text;
    ctx.view[caption].visible = true;
    ctx.view[valueLabel].visible = true;
}

void hideLabel(Context& ctx, const char* caption, const char* valueLabel) {
    ctx.view[caption].visible = false;
    ctx.view[valueLabel].visible = false;
}

void showScale(Context& ctx, double scale) {
    ctx.view["txtechelle"].caption =
        ctx.format(kUnitsPerCentimetre * scale, ctx.state.formats.formatValue);
}

void showVelocityCaptions(Context& ctx) {
    showLabel(ctx, "lblv", "lblvalv", "v(m/s)");
    showLabel(ctx, "lblalpha", "lblvalalpha", "alpha(°)");
    showLabel(ctx, "lblvx", "lblvalvx", "vx(m/s)");
    showLabel(ctx, "lblvy", "lblvalvy", "vy(m/s)");
    ctx.view["lblunite"].caption = "m/s";
}

// The area's size in metres in the readout, as the scale command shows it.
void showAreaSize(Context& ctx) {
    const double s = ctx.state.frame.lengthScale;
    ctx.view["lblvalv"].caption = ctx.format((11700 - 1000) * s, ctx.state.formats.formatValue);
    ctx.view["lblvalalpha"].caption = ctx.format((7200 - 900) * s, ctx.state.formats.formatValue);
}

bool lengthModeArmed(const PointerModes& m) {
    return m.rectangleMode || m.curveMode || m.circleMode || m.lineMode || m.zoomMode ||
           m.originMode;
}

// A refused key puts back the scale of the quantity being placed; later modes win.
void restoreScaleBox(Context& ctx) {
    SimulationState& s = ctx.state;
    const PointerModes& m = s.pointerModes;
    FrameRegisters& r = s.frameRegisters;
    // With no mode armed the box belongs to the scale command, which edits the length scale.
    double working = s.frame.lengthScale;
    if (lengthModeArmed(m)) {
        working = s.frame.lengthScale;
        r.lengthScaleModified = false;
    }
    if (m.velocityMode) {
        working = s.frame.velocityScale;
        r.velocityScaleModified = false;
    }
    if (m.vectorMode) {
        working = s.frame.fieldScale;
        r.fieldScaleTyped = false;
    }
    if (m.addForceMode) {
        working = s.frame.forceScale;
        r.forceScaleTyped = false;
    }
    showScale(ctx, working);
}

bool refusedScaleKey(int key) {
    if (key < 13 || (key >= 14 && key <= 42) || key == 47) return true;
    return key > 57 && key != 69 && key != 101 && key != 94 && key != 173;
}

}  // namespace

void scaleCommand(Context& ctx) {
    SimulationState& s = ctx.state;
    WorldFrame& f = s.frame;
    // The controller may already have recorded this command's number; the file name panel needs
    // the one before it.
    const int previousCommand = s.commandNumber;
    // 1.
    const bool anythingSet =
        static_cast<float>(f.lengthScale) != static_cast<float>(kDefaultLengthScale) ||
        s.forces.count != 0 || s.vx0 != 0 || s.vy0 != 0 || originPlaced(s);
    if (anythingSet &&
        ctx.user.message("Voulez-vous réinitialiser ?", "Echelle", MessageIcon::Question,
                         MessageButtons::YesNo) != Answer::Yes) {
        return;
    }
    // 2.
    reinitialise(ctx);
    f.drawLeft = 1000;
    f.drawRight = 11700;
    f.drawTop = 900;
    f.drawBottom = 7200;
    redessinetout(ctx);
    const double top = 7200 + 400 - ctx.twipsToLengthY(ctx.view["lblaid"].geometry.height);
    const char* const buttons[] = {"cmdstopper", "cmdrelancer", "cmdfin"};
    for (int i = 0; i < 3; ++i) {
        ControlState& button = ctx.view[buttons[i]];
        button.place(ctx.unitsToTwipsX(i * 11700.0 / 3), ctx.unitsToTwipsY(top),
                     ctx.lengthToTwipsX(11700.0 / 3), button.geometry.height);
    }
    // 3.
    etiquetteslongueur(ctx);
    s.pointerModes.clearAll();
    ctx.view.panel(1).text = "Indiquer le nouveau rapport d'échelle";
    ctx.view["txtechelle"].enabled = !s.frameRegisters.lengthScaleModified;
    showScale(ctx, f.lengthScale);
    showAreaSize(ctx);
    if (s.pendingColour != kNoColour) {
        s.areaFrameColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    if (s.fileName.empty() || previousCommand == 10) ctx.view.panel(2).text = "Sans nom";
    s.commandNumber = 20;
}

bool scaleBoxKey(Context& ctx, int keyAscii) {
    SimulationState& s = ctx.state;
    // 1.
    if (refusedScaleKey(keyAscii)) {
        restoreScaleBox(ctx);
        return false;
    }
    if (keyAscii != 13) return true;
    GuardedSteps steps(ctx.user, RetryMeaning::RepeatStep, [&ctx] {
        reinitialise(ctx);
        redessinetout(ctx);
    });
    double value = 0;
    // 2.
    steps.run([&] {
        return refuseWrongSeparator(ctx.user, ctx.view["txtechelle"].caption, s.commaDecimal)
                   ? StepFlow::End
                   : StepFlow::Continue;
    });
    // 3.
    steps.run([&] {
        value = readTypedNumber(ctx, ctx.view["txtechelle"].caption);
        if (std::abs(value) < kSmallest || std::abs(value) > kLargest) {
            ctx.user.message("Réessayer", kWrongEntryTitle, MessageIcon::Warning,
                             MessageButtons::Ok);
            ctx.view["txtechelle"].caption.clear();
            return StepFlow::End;
        }
        return StepFlow::Continue;
    });
    // 4. Every armed quantity takes the value (the box shows 390 units of it).
    steps.runAction([&] {
        value /= kUnitsPerCentimetre;
        const PointerModes& m = s.pointerModes;
        if (lengthModeArmed(m) || s.commandNumber == 20) {
            s.frame.lengthScale = value;
            s.frameRegisters.lengthScaleModified = true;
            showAreaSize(ctx);
        }
        if (m.velocityMode) {
            s.frame.velocityScale = value;
            s.frameRegisters.velocityScaleModified = true;
        }
        if (m.vectorMode) {
            s.frame.fieldScale = value;
            s.frameRegisters.fieldScaleTyped = true;
        }
        if (m.addForceMode) {
            s.frame.forceScale = value;
            s.frameRegisters.forceScaleTyped = true;
        }
    });
    // 5.
    steps.runAction([&] {
        ctx.view["txtechelle"].enabled = false;
        ctx.view.panel(1).text = kPlaceOriginPrompt;
    });
    return false;
}

void originCommand(Context& ctx) {
    SimulationState& s = ctx.state;
    const std::string zero = ctx.format(0, s.formats.formatValue);
    showLabel(ctx, "lblv", "lblvalv", "x(m)");
    showLabel(ctx, "lblalpha", "lblvalalpha", "y(m)");
    ctx.view["lblvalv"].caption = zero;
    ctx.view["lblvalalpha"].caption = zero;
    hideLabel(ctx, "lblvx", "lblvalvx");
    hideLabel(ctx, "lblvy", "lblvalvy");
    hideLabel(ctx, "lblvx2", "lblvalvx2");
    hideLabel(ctx, "lblvy2", "lblvalvy2");
    ctx.view["lblunite"].caption = "m";
    s.pointerModes.clearAll();
    s.pointerModes.originMode = true;
    showScale(ctx, s.frame.lengthScale);
    ctx.view["txtechelle"].enabled = false;
    ctx.view["mnuposi"].enabled = true;
    if (s.pendingColour != kNoColour) {
        s.ini.trajectoryColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    ctx.view.panel(1).text = kPlaceOriginPrompt;
}

StepFlow originPress(Context& ctx, const PointerEvent& event, const PointerBranches& branches) {
    SimulationState& s = ctx.state;
    WorldFrame& f = s.frame;
    // G moves only through a reset: a second click leaves it where it is.
    if (originPlaced(s)) return StepFlow::Continue;
    f.originXm = f.lengthScale * event.x;
    f.originYm = f.lengthScale * event.y;
    f.originX = event.x;
    f.originY = event.y;
    ctx.view["mnuvitesse"].enabled = true;
    if (s.measuredData && branches.measuredOrigin) {
        branches.measuredOrigin(ctx, event);
        return StepFlow::Continue;
    }
    if (s.motionKind == 7 && branches.pendulumPivot) {
        branches.pendulumPivot(ctx, event);
    } else {
        drawOriginCross(ctx);
    }
    for (const char* menu : {"mnureinit", "mnuaxes", "mnuchangeaxes"}) {
        ctx.view[menu].enabled = true;
    }
    return StepFlow::Continue;
}

void axesCommand(Context& ctx) {
    SimulationState& s = ctx.state;
    // 1.
    if (!originPlaced(s)) return;
    s.pointerModes.toolMode = false;
    if (s.pendingColour != kNoColour) {
        s.frameRegisters.axesColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    s.frameRegisters.axesDrawn = true;
    // 2 and 3.
    drawAxes(ctx);
    // 4.
    showScale(ctx, s.frame.lengthScale);
    ctx.view["txtechelle"].enabled = !s.frameRegisters.lengthScaleModified;
    ctx.view["mnuchangeaxes"].enabled = true;
}

void changeAxesCommand(Context& ctx) {
    SimulationState& s = ctx.state;
    const std::string answer =
        ctx.user.inputBox("Angle Ox-Ox' (entre -180° et +180°)", "Axes", "30");
    if (answer.empty()) return;
    const auto angle = readRegional(answer, ctx.separator());
    if (!angle) {
        // Not a number: the rotated axes stay as they were.
        ctx.user.message("Réessayer : saisie incorrecte.", kWrongEntryTitle, MessageIcon::Warning,
                         MessageButtons::Ok);
        return;
    }
    s.frameRegisters.rotatedAxesAngle = static_cast<float>(*angle);
    showScale(ctx, s.frame.lengthScale);
    ctx.view["txtechelle"].enabled = !s.frameRegisters.lengthScaleModified;
    changeaxes(ctx);
}

void defineVelocityCommand(Context& ctx) {
    SimulationState& s = ctx.state;
    // 1.
    if (!originPlaced(s)) return;
    showVelocityCaptions(ctx);
    const std::string zero = ctx.format(0, s.formats.formatValue);
    for (const char* name : {"lblvalv", "lblvalvx", "lblvalvy"}) ctx.view[name].caption = zero;
    ctx.view["lblvalalpha"].caption = "0";
    s.editing.x = s.editing.y = 0;
    s.pointerModes.clearAll();
    s.pointerModes.velocityMode = true;
    showScale(ctx, s.frame.velocityScale);
    ctx.view["txtechelle"].enabled = !s.frameRegisters.velocityScaleModified;
    if (s.pendingColour != kNoColour) {
        s.ini.velocityColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    ctx.view.panel(1).text =
        "Click gauche pour positionner l'origine du vecteur vitesse, puis étirer le vecteur avec "
        "la souris";
}

void velocityMove(Context& ctx, double x, double y) {
    SimulationState& s = ctx.state;
    const double sv = s.frame.velocityScale;
    showScale(ctx, sv);
    ctx.view["txtechelle"].enabled = false;
    limitezone(ctx, x, y);
    const double x0 = originUnitsX(ctx);
    const double y0 = originUnitsY(ctx);
    PointerRegisters& p = s.pointer;
    ctx.surface.line(x0, y0, p.previousX, p.previousY, ctx.surface.backColour());
    ctx.surface.line(x0, y0, x, y, s.ini.velocityColour);
    p.previousX = x;
    p.previousY = y;
    showVectorReadout(ctx, sv * (x - x0), sv * (y0 - y), false);
}

void velocityRelease(Context& ctx, double x, double y) {
    SimulationState& s = ctx.state;
    const double sv = s.frame.velocityScale;
    limitezone(ctx, x, y);
    s.pointerModes.velocityMode = false;
    // The last move's readout decides: a drag of 39 units or less along both axes defines nothing.
    if (std::abs(s.editing.x) > kShortVector * sv || std::abs(s.editing.y) > kShortVector * sv) {
        const double x0 = originUnitsX(ctx);
        const double y0 = originUnitsY(ctx);
        s.vx0 = sv * (x - x0);
        s.vy0 = sv * (y0 - y);
        Surface& surface = ctx.surface;
        surface.setFont(FontSpec{});
        surface.setForeColour(s.annotations.curveColour);
        surface.setCurrentPosition((x0 + x) / 2, (y0 + y) / 2);
        printInline(surface, "V0");
        surface.setCurrentPosition(surface.currentX() - 80, surface.currentY());
        flechenom(ctx);
        Colour head = s.ini.velocityColour;
        flechevecteur(ctx, x, y, anglevecteur(s.vx0, s.vy0), head);
        if (s.frame.zoomFactor != 1) redessinetout(ctx);
    }
    ctx.view["mnuaxes"].enabled = true;
    ctx.view["txtechelle"].enabled = false;
}

void modifyVelocityCommand(Context& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        SimulationState& s = ctx.state;
        steps.run([&] {
            if (s.vx0 == 0 && s.vy0 == 0) return StepFlow::End;
            ctx.view["txtechelle"].enabled = false;
            showVelocityCaptions(ctx);
            return StepFlow::Continue;
        });
        steps.runAction([&] {
            openModificationFrame(ctx, kModifyVelocity, "Modification de la vitesse",
                                  std::hypot(s.vx0, s.vy0), anglevecteur(s.vx0, s.vy0));
        });
    });
}

void applyVelocityModification(Context& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        SimulationState& s = ctx.state;
        double value = 0, angle = 0, vx = 0, vy = 0;
        // 1.
        steps.runAction([&] {
            value = readTypedNumber(ctx, ctx.view["Txtmodifvaleur"].caption);
            angle = readTypedNumber(ctx, ctx.view["Txtmodifangle"].caption);
            std::tie(vx, vy) = componentsFromPolar(value, angle);
        });
        // 2.
        steps.run([&] {
            return frameEntryInRange(ctx, value, angle, std::hypot(s.vx0, s.vy0),
                                     anglevecteur(s.vx0, s.vy0))
                       ? StepFlow::Continue
                       : StepFlow::End;
        });
        // 3.
        steps.runAction([&] {
            s.editing.magnitude = value;
            s.editing.angle = angle;
            ctx.view["Frmmodif"].visible = false;
        });
        // 4.
        steps.run([&] {
            if (!ctx.view["Checkmodifcoordonnees"].checked) return StepFlow::Continue;
            const std::string& pattern = s.formats.formatValue;
            const auto typedVx = askNumber(ctx, "Vx : ", "Coordonnées", ctx.format(s.vx0, pattern));
            if (!typedVx) return StepFlow::End;
            if (std::abs(*typedVx) > kLargest) {
                ctx.user.message("Réessayer : saisie incorrecte.", kWrongEntryTitle,
                                 MessageIcon::Warning, MessageButtons::Ok);
                modifyVelocityCommand(ctx);
                return StepFlow::End;
            }
            const auto typedVy = askNumber(ctx, "vy : ", "Coordonnées", ctx.format(s.vy0, pattern));
            if (!typedVy) return StepFlow::End;
            if (std::abs(*typedVy) > kLargest) {
                ctx.user.message("Réessayer : saisie incorrecte.", kWrongEntryTitle,
                                 MessageIcon::Warning, MessageButtons::Ok);
                modifyVelocityCommand(ctx);
                return StepFlow::End;
            }
            vx = *typedVx;
            vy = *typedVy;
            return StepFlow::Continue;
        });
        // 5.
        steps.runAction([&] {
            if (s.vx0 != 0 || s.vy0 != 0) drawVelocityVector(ctx, s.vx0, s.vy0, true);
            ctx.surface.setForeColour(s.annotations.texts[0].colour);
        });
        // 6. The scale follows the vector so that it spans 390 to 1950 units.
        steps.runAction([&] {
            if (vx == 0 && vy == 0) return;
            const double larger = std::abs(vx) > std::abs(vy) ? std::abs(vx) : std::abs(vy);
            double& sv = s.frame.velocityScale;
            while (larger > 1950 * sv) sv *= 5;
            while (larger < kUnitsPerCentimetre * sv) sv /= 5;
        });
        // 7.
        steps.runAction([&] {
            showScale(ctx, s.frame.velocityScale);
            s.vx0 = vx;
            s.vy0 = vy;
            showVectorReadout(ctx, vx, vy, false);
        });
        // 8.
        steps.run([&] {
            if (s.vx0 == 0 && s.vy0 == 0) return StepFlow::End;
            drawVelocityVector(ctx, s.vx0, s.vy0, false);
            ctx.view["mnuaxes"].enabled = true;
            drawOriginCross(ctx);
            return StepFlow::Continue;
        });
    });
}

}  // namespace velmora
