/*
 * Drives the frame where the user retypes a vector as a magnitude and an angle, for the initial
 * velocity, a listed force, E or B. openModificationFrame stores the purpose in ctx.forces.editing
 * and fills both boxes. cmdmodifok later reads that stored purpose to pick the apply function, so
 * the purpose must stay unchanged while the frame is open. Before anything is applied, both boxes
 * are checked for the wrong decimal separator. askNumber and readTypedNumber read numbers typed in
 * the regional form, for input boxes as well as the frame.
 */
#include "forces/modification_frame.h"

#include <cmath>

#include "core/control_keys.h"
#include "core/guarded_steps.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/vb_error.h"
#include "forces/field_commands.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// The magnitude and angle the boxes return to after an entry with the wrong separator.
std::optional<std::pair<double, double>> currentVector(ForcesContext& ctx) {
    const Model& s = ctx.state;
    switch (ctx.forces.editing.frmmodifPurpose) {
        case kModifyVelocity:
            return std::make_pair(std::hypot(s.vx0, s.vy0), anglevecteur(s.vx0, s.vy0));
        case kModifyForce: {
            const int i = ctx.forces.editing.selectedForce;
            // A selection outside 1..count gives no vector, so after the warning the boxes keep
            // the text the user typed.
            if (i < 1 || i > ctx.forces.list.count) return std::nullopt;
            const Force& f = ctx.forces.list.at(i);
            return std::make_pair(std::hypot(f.fx, f.fy), anglevecteur(f.fx, f.fy));
        }
        case kModifyElectricField:
            return currentElectricField(ctx);
        case kModifyMagneticField:
            return currentMagneticField(ctx);
        default:
            return std::nullopt;
    }
}

// The modification of B narrows the readout frame while it is open; closing the frame, or
// turning it to another vector, gives the readout back its width.
void leaveMagneticFieldModification(ForcesContext& ctx) {
    // The width is restored only while the frame is showing a B edit; the stored purpose outlives
    // the frame's visibility.
    if (ctx.view[key::Frmmodif].visible &&
        ctx.forces.editing.frmmodifPurpose == kModifyMagneticField) {
        restoreReadoutWidth(ctx);
    }
}

}  // namespace

void defineModificationFrame(Presentation& view) {
    // Positions in twips inside the frame: the two boxes beside their labels, the check box,
    // then OK and Annuler side by side.
    auto defineOnce = [&view](ControlKey name, const char* caption, double left, double top,
                              double width, double height) {
        // A name that is already defined is left as it is, so calling this again keeps the
        // existing controls and their state.
        if (view.has(name)) return;
        ControlState c;
        c.caption = caption;
        c.parent = key::Frmmodif;
        c.place(left, top, width, height);
        view.define(name, c);
    };
    defineOnce(key::Txtmodifvaleur, "", 1500, 330, 1650, 330);
    defineOnce(key::Txtmodifangle, "", 1500, 810, 1650, 330);
    defineOnce(key::Checkmodifcoordonnees, "Coordonnées", 150, 1290, 3000, 300);
    defineOnce(key::cmdmodifok, "OK", 240, 1740, 1300, 375);
    defineOnce(key::Cmdmodifannuler, "Annuler", 1800, 1740, 1300, 375);
}

void openModificationFrame(ForcesContext& ctx, int purpose, const std::string& caption,
                           double magnitude, double angle) {
    // This runs before the purpose is overwritten, because it tests the purpose still stored.
    leaveMagneticFieldModification(ctx);
    ctx.forces.editing.frmmodifPurpose = purpose;
    ctx.view[key::Frmmodif].caption = caption;
    ctx.view[key::Frmmodif].visible = true;
    ctx.view[key::Txtmodifvaleur].caption = ctx.format(magnitude, ctx.state.formats.formatValue);
    // The angle box always gets one decimal, whatever formatValue says.
    ctx.view[key::Txtmodifangle].caption = ctx.format(angle, "#0.0");
}

void cmdmodifok(ForcesContext& ctx) {
    // The first step returns End on a bad separator, so the apply step below only runs when both
    // boxes pass.
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        steps.run([&] {
            const std::string& value = ctx.view[key::Txtmodifvaleur].caption;
            const std::string& angle = ctx.view[key::Txtmodifangle].caption;
            // The value box is checked first; when both boxes are wrong, only its message shows.
            std::string message = wrongSeparatorMessage(value, ctx.state.commaDecimal);
            if (message.empty()) message = wrongSeparatorMessage(angle, ctx.state.commaDecimal);
            if (message.empty()) return StepFlow::Continue;
            ctx.user.message(message, kRegionalSettingsTitle, MessageIcon::Warning,
                             MessageButtons::Ok);
            // The boxes go back to the stored vector, so the user retypes from the values still in
            // force.
            if (const auto current = currentVector(ctx)) {
                ctx.view[key::Txtmodifvaleur].caption =
                    ctx.format(current->first, ctx.state.formats.formatValue);
                ctx.view[key::Txtmodifangle].caption = ctx.format(current->second, "#0.0");
            }
            return StepFlow::End;
        });
        steps.runAction([&] {
            // An unknown purpose applies nothing.
            switch (ctx.forces.editing.frmmodifPurpose) {
                case kModifyVelocity:
                    applyVelocityModification(ctx);
                    break;
                case kModifyForce:
                    applyForceModification(ctx);
                    break;
                case kModifyElectricField:
                    applyElectricFieldModification(ctx);
                    break;
                case kModifyMagneticField:
                    applyMagneticFieldModification(ctx);
                    break;
                default:
                    break;
            }
        });
    });
}

void cmdmodifannuler(ForcesContext& ctx) {
    leaveMagneticFieldModification(ctx);
    // Cancelling hides the frame without applying the boxes' text.
    ctx.view[key::Frmmodif].visible = false;
}

// This only reports Enter; moving the focus is left to the caller.
bool txtmodifvaleurKeyPress(ForcesContext&, int keyAscii) { return keyAscii == key::kEnter; }

void txtmodifangleKeyPress(ForcesContext& ctx, int keyAscii) {
    if (keyAscii == key::kEnter) cmdmodifok(ctx);
}

double readTypedNumber(const ForcesContext& ctx, const std::string& text) {
    return readTypedRegional(text, ctx.separator());
}

std::optional<double> askNumber(ForcesContext& ctx, const std::string& prompt,
                                const std::string& title, const std::string& defaultText) {
    // The loop runs until the answer is empty or has the right separator; refuseWrongSeparator
    // shows the message when it refuses.
    for (;;) {
        const std::string answer = ctx.user.inputBox(prompt, title, defaultText);
        if (answer.empty()) return std::nullopt;
        if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) continue;
        // Text that is not a number raises from readTypedNumber here rather than being asked for
        // again.
        return readTypedNumber(ctx, answer);
    }
}

}  // namespace velmora
