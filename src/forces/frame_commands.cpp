#include "forces/frame_commands.h"

#include <cmath>
#include <tuple>

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "forces/command_helpers.h"
#include "forces/frame_edits.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"
#include "forces/velocity_edits.h"

namespace velmora {

namespace {

void showScale(ForcesContext& ctx, double scale) {
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * scale, ctx.state.formats.formatValue);
}

void showVelocityCaptions(ForcesContext& ctx) {
    readout::show(ctx.view, 0, "v(m/s)");
    readout::show(ctx.view, 1, "alpha(°)");
    readout::show(ctx.view, 2, "vx(m/s)");
    readout::show(ctx.view, 3, "vy(m/s)");
    // A velocity has no rotated components: the pair (or a run's "t(s)") goes.
    readout::hide(ctx.view, 4);
    readout::hide(ctx.view, 5);
    ctx.view[key::lblunite].caption = "m/s";
}

// The area's size in metres in the readout, as the scale command shows it.
void showAreaSize(ForcesContext& ctx) {
    const double s = ctx.state.frame.lengthScale;
    ctx.view[key::lblvalv].caption = ctx.format((11700 - 1000) * s, ctx.state.formats.formatValue);
    ctx.view[key::lblvalalpha].caption =
        ctx.format((7200 - 900) * s, ctx.state.formats.formatValue);
}

// The scale the armed tool places its quantity with, if a tool is armed.
bool armedFor(const Interaction& interaction, ScaleQuantity quantity) {
    return interaction.armed() != nullptr && interaction.armed()->scaleQuantity() == quantity;
}

// A refused key puts back the scale of the quantity the armed tool places, and that scale counts
// as not typed any more.
void restoreScaleBox(ForcesContext& ctx) {
    Model& s = ctx.state;
    const Interaction& m = ctx.interaction;
    FrameEdits edits = frameEdits(ctx);
    // With no tool armed the box belongs to the scale command, which edits the length scale.
    double working = s.frame.lengthScale;
    if (armedFor(m, ScaleQuantity::Length)) {
        working = s.frame.lengthScale;
        edits.setTyped(ScaleQuantity::Length, false);
    }
    if (armedFor(m, ScaleQuantity::Velocity)) {
        working = s.frame.velocityScale;
        edits.setTyped(ScaleQuantity::Velocity, false);
    }
    if (armedFor(m, ScaleQuantity::Field)) {
        working = s.frame.fieldScale;
        edits.setTyped(ScaleQuantity::Field, false);
    }
    if (armedFor(m, ScaleQuantity::Force)) {
        working = s.frame.forceScale;
        edits.setTyped(ScaleQuantity::Force, false);
    }
    showScale(ctx, working);
}

// The scale box takes Enter, Backspace (so that a typo can be corrected), '+', ',', '-', '.', the
// digits, 'E', 'e', '^' and the soft hyphen (character codes 13, 8, 43 to 46, 48 to 57, 69, 101,
// 94 and 173); '/' and the rest are refused.
bool refusedScaleKey(int key) {
    if (key == key::kBackspace) return false;
    if (key < 13 || (key >= 14 && key <= 42) || key == 47) return true;
    return key > 57 && key != 69 && key != 101 && key != 94 && key != 173;
}

}  // namespace

void scaleCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    WorldFrame& f = s.frame;
    // The controller may already have recorded this command's number; the file name panel needs
    // the one before it.
    const int previousCommand = ctx.interaction.commandNumber;
    // A new scale starts a new simulation: ask first when something is already set.
    const bool anythingSet =
        static_cast<float>(f.lengthScale) != static_cast<float>(kDefaultLengthScale) ||
        ctx.forces.list.count != 0 || s.vx0 != 0 || s.vy0 != 0 || originPlaced(s);
    if (anythingSet &&
        ctx.user.message("Voulez-vous réinitialiser ?", "Echelle", MessageIcon::Question,
                         MessageButtons::YesNo) != Answer::Yes) {
        return;
    }
    // A fresh simulation on the full area, redrawn, with the run buttons under it.
    ctx.scene.reinitialise();
    f.drawLeft = 1000;
    f.drawRight = 11700;
    f.drawTop = 900;
    f.drawBottom = 7200;
    ctx.scene.redessinetout();
    const double top = 7200 + 400 - ctx.twipsToLengthY(ctx.view[key::lblaid].geometry.height);
    constexpr ControlKey buttons[] = {key::cmdstopper, key::cmdrelancer, key::cmdfin};
    for (int i = 0; i < 3; ++i) {
        ControlState& button = ctx.view[buttons[i]];
        button.place(ctx.unitsToTwipsX(i * 11700.0 / 3), ctx.unitsToTwipsY(top),
                     ctx.lengthToTwipsX(11700.0 / 3), button.geometry.height);
    }
    // The readout shows the area's size and the scale box waits for the new scale.
    etiquetteslongueur(ctx);
    ctx.interaction.disarm();
    ctx.view.panel(1).text = "Indiquer le nouveau rapport d'échelle";
    ctx.view[key::txtechelle].enabled = !ctx.forces.frameRegisters.lengthScaleModified;
    showScale(ctx, f.lengthScale);
    showAreaSize(ctx);
    takePendingColour(s, s.areaFrameColour);
    if (s.fileName.empty() || previousCommand == command::kNew) ctx.view.panel(2).text = "Sans nom";
    ctx.interaction.commandNumber = command::kScale;
}

bool scaleBoxKey(ForcesContext& ctx, int keyAscii) {
    Model& s = ctx.state;
    // A key that cannot belong to a number is dropped.
    if (refusedScaleKey(keyAscii)) {
        restoreScaleBox(ctx);
        return false;
    }
    if (keyAscii != key::kEnter) return true;
    GuardedSteps steps(ctx.user, RetryMeaning::RepeatStep, [&ctx] {
        ctx.scene.reinitialise();
        ctx.scene.redessinetout();
    });
    double value = 0;
    // Enter: the typed scale, refused with the wrong separator or out of range.
    steps.run([&] {
        return refuseWrongSeparator(ctx.user, ctx.view[key::txtechelle].caption, s.commaDecimal)
                   ? StepFlow::End
                   : StepFlow::Continue;
    });
    steps.run([&] {
        value = readTypedNumber(ctx, ctx.view[key::txtechelle].caption);
        if (std::abs(value) < kSmallest || std::abs(value) > kLargest) {
            ctx.user.message("Réessayer", kWrongEntryTitle, MessageIcon::Warning,
                             MessageButtons::Ok);
            ctx.view[key::txtechelle].caption.clear();
            return StepFlow::End;
        }
        return StepFlow::Continue;
    });
    // The box shows 390 units of the scale. The quantity of the armed tool takes the value, and
    // so does the length scale while the scale command is the current one.
    steps.runAction([&] {
        value /= kUnitsPerCentimetre;
        const Interaction& m = ctx.interaction;
        FrameEdits edits = frameEdits(ctx);
        const auto typed = [&edits, value](ScaleQuantity quantity) {
            edits.setScale(quantity, value);
            edits.setTyped(quantity, true);
        };
        if (armedFor(m, ScaleQuantity::Length) ||
            ctx.interaction.commandNumber == command::kScale) {
            typed(ScaleQuantity::Length);
            showAreaSize(ctx);
        }
        for (const ScaleQuantity q :
             {ScaleQuantity::Velocity, ScaleQuantity::Field, ScaleQuantity::Force}) {
            if (armedFor(m, q)) typed(q);
        }
    });
    // The box closes; G is what waits to be placed next.
    steps.runAction([&] {
        ctx.view[key::txtechelle].enabled = false;
        ctx.view.panel(1).text = kPlaceOriginPrompt;
    });
    return false;
}

void originCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    const std::string zero = ctx.format(0, s.formats.formatValue);
    readout::show(ctx.view, 0, "x(m)");
    readout::show(ctx.view, 1, "y(m)");
    ctx.view[key::lblvalv].caption = zero;
    ctx.view[key::lblvalalpha].caption = zero;
    readout::hide(ctx.view, 2);
    readout::hide(ctx.view, 3);
    readout::hide(ctx.view, 4);
    readout::hide(ctx.view, 5);
    ctx.view[key::lblunite].caption = "m";
    showScale(ctx, s.frame.lengthScale);
    ctx.view[key::txtechelle].enabled = false;
    ctx.view[key::mnuposi].enabled = true;
    takePendingColour(s, s.ini.trajectoryColour);
}

bool placeOrigin(ForcesContext& ctx, const PointerEvent& event) {
    const Model& s = ctx.state;
    // G moves only through a reset: a second click leaves it where it is.
    if (originPlaced(s)) return false;
    frameEdits(ctx).placeOrigin(event.x, event.y);
    ctx.view[key::mnuvitesse].enabled = true;
    // The graph windows need only G.
    ctx.view[key::mnufenetres].enabled = true;
    return true;
}

void axesCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    // The axes start from G; a colour chosen beforehand becomes theirs.
    if (!originPlaced(s)) return;
    Colour colour = ctx.forces.frameRegisters.axesColour;
    takePendingColour(s, colour);
    frameEdits(ctx).drawAxes(colour);
    drawAxes(ctx);
    // The scale box shows the length scale again.
    showScale(ctx, s.frame.lengthScale);
    ctx.view[key::txtechelle].enabled = !ctx.forces.frameRegisters.lengthScaleModified;
    ctx.view[key::mnuchangeaxes].enabled = true;
}

void changeAxesCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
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
    frameEdits(ctx).rotateAxes(*angle);
    showScale(ctx, s.frame.lengthScale);
    ctx.view[key::txtechelle].enabled = !ctx.forces.frameRegisters.lengthScaleModified;
    changeaxes(ctx);
}

bool defineVelocityCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    // V0 starts from G: nothing without it.
    if (!originPlaced(s)) return false;
    showVelocityCaptions(ctx);
    const std::string zero = ctx.format(0, s.formats.formatValue);
    for (ControlKey name : {key::lblvalv, key::lblvalvx, key::lblvalvy})
        ctx.view[name].caption = zero;
    ctx.view[key::lblvalalpha].caption = "0";
    ctx.forces.editing.x = ctx.forces.editing.y = 0;
    showScale(ctx, s.frame.velocityScale);
    ctx.view[key::txtechelle].enabled = !ctx.forces.frameRegisters.velocityScaleModified;
    takePendingColour(s, s.ini.velocityColour);
    return true;
}

void velocityMove(ForcesContext& ctx, double x, double y) {
    Model& s = ctx.state;
    const double sv = s.frame.velocityScale;
    showScale(ctx, sv);
    ctx.view[key::txtechelle].enabled = false;
    limitezone(ctx, x, y);
    const double x0 = originUnitsX(ctx);
    const double y0 = originUnitsY(ctx);
    PointerRegisters& p = ctx.interaction.pointer;
    ctx.surface.line(x0, y0, p.previousX, p.previousY, ctx.surface.backColour());
    ctx.surface.line(x0, y0, x, y, s.ini.velocityColour);
    p.previousX = x;
    p.previousY = y;
    showVectorReadout(ctx, sv * (x - x0), sv * (y0 - y), false);
}

void velocityRelease(ForcesContext& ctx, double x, double y) {
    Model& s = ctx.state;
    const double sv = s.frame.velocityScale;
    limitezone(ctx, x, y);
    ctx.interaction.disarm({ToolKind::InitialVelocity});
    // The last move's readout decides: a drag of 39 units or less along both axes defines nothing.
    if (std::abs(ctx.forces.editing.x) > kShortVector * sv ||
        std::abs(ctx.forces.editing.y) > kShortVector * sv) {
        const double x0 = originUnitsX(ctx);
        const double y0 = originUnitsY(ctx);
        velocityEdits(ctx).set(sv * (x - x0), sv * (y0 - y));
        Surface& surface = ctx.surface;
        surface.setFont(FontSpec{});
        surface.setForeColour(ctx.curveColour);
        surface.setCurrentPosition((x0 + x) / 2, (y0 + y) / 2);
        printInline(surface, "V0");
        surface.setCurrentPosition(surface.currentX() - 80, surface.currentY());
        flechenom(ctx);
        Colour head = s.ini.velocityColour;
        flechevecteur(ctx, x, y, anglevecteur(s.vx0, s.vy0), head);
        if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
    }
    ctx.view[key::mnuaxes].enabled = true;
    ctx.view[key::txtechelle].enabled = false;
}

void modifyVelocityCommand(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        steps.run([&] {
            if (s.vx0 == 0 && s.vy0 == 0) return StepFlow::End;
            ctx.view[key::txtechelle].enabled = false;
            showVelocityCaptions(ctx);
            showVectorReadout(ctx, s.vx0, s.vy0, false);
            return StepFlow::Continue;
        });
        steps.runAction([&] {
            openModificationFrame(ctx, kModifyVelocity, "Modification de la vitesse",
                                  std::hypot(s.vx0, s.vy0), anglevecteur(s.vx0, s.vy0));
        });
    });
}

void applyVelocityModification(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        double value = 0, angle = 0, vx = 0, vy = 0;
        // The magnitude and angle typed in the frame, and the components they give.
        steps.runAction([&] {
            value = readTypedNumber(ctx, ctx.view[key::Txtmodifvaleur].caption);
            angle = readTypedNumber(ctx, ctx.view[key::Txtmodifangle].caption);
            std::tie(vx, vy) = componentsFromPolar(value, angle);
        });
        // An entry out of range leaves the frame open.
        steps.run([&] {
            return frameEntryInRange(ctx, value, angle, std::hypot(s.vx0, s.vy0),
                                     anglevecteur(s.vx0, s.vy0))
                       ? StepFlow::Continue
                       : StepFlow::End;
        });
        // Accepted: the frame closes.
        steps.runAction([&] {
            ctx.forces.editing.magnitude = value;
            ctx.forces.editing.angle = angle;
            ctx.view[key::Frmmodif].visible = false;
        });
        // With "Coordonnées" ticked the components are typed instead.
        steps.run([&] {
            if (!ctx.view[key::Checkmodifcoordonnees].checked) return StepFlow::Continue;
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
        // The old V0 goes.
        steps.runAction([&] {
            if (s.vx0 != 0 || s.vy0 != 0) drawVelocityVector(ctx, s.vx0, s.vy0, true);
            ctx.surface.setForeColour(ctx.labelColour);
        });
        // The new V0, then the scale follows the vector so that it spans 390 to 1950 units.
        steps.runAction([&] {
            velocityEdits(ctx).set(vx, vy);
            if (vx == 0 && vy == 0) return;
            const double larger = std::abs(vx) > std::abs(vy) ? std::abs(vx) : std::abs(vy);
            double sv = s.frame.velocityScale;
            while (larger > 1950 * sv) sv *= 5;
            while (larger < kUnitsPerCentimetre * sv) sv /= 5;
            if (sv != s.frame.velocityScale) frameEdits(ctx).setScale(ScaleQuantity::Velocity, sv);
        });
        // Its readout.
        steps.runAction([&] {
            showScale(ctx, s.frame.velocityScale);
            showVectorReadout(ctx, vx, vy, false);
        });
        // The new V0 is drawn, and the cross of G over it.
        steps.run([&] {
            if (s.vx0 == 0 && s.vy0 == 0) return StepFlow::End;
            drawVelocityVector(ctx, s.vx0, s.vy0, false);
            ctx.view[key::mnuaxes].enabled = true;
            drawGCross(ctx);
            return StepFlow::Continue;
        });
    });
}

}  // namespace velmora
