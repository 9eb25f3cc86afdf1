#include "forces/field_commands.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "core/control_keys.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "forces/command_helpers.h"
#include "forces/field_edits.h"
#include "forces/frame_edits.h"
#include "forces/law_edits.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// The g and g' arrows hang from 500 units below the top of the area; the B symbol is centred
// 400 units below it.
constexpr double kArrowTop = 500;
constexpr double kSymbolCentre = 400;
constexpr double kSymbolRadius = 100;
// Widths (twips) of the readout frame: narrowed around "B(T)" alone, and its normal width.
constexpr double kReadoutWidthForB = 1680;
constexpr double kReadoutWidthForBModification = 840;
constexpr double kReadoutWidth = 5040;

constexpr const char* kBHint =
    "+/- pour augmenter ou diminuer B ; *10 ou /10 pour multiplier ou diviser le pas par 10 ; "
    "< ou > pour changer le sens de B";

void restoreTextColour(ForcesContext& ctx) { ctx.surface.setForeColour(ctx.labelColour); }

void redrawWhenZoomed(ForcesContext& ctx) {
    if (ctx.state.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

double symbolX(const ForcesContext& ctx) {
    return (ctx.state.frame.drawLeft + ctx.state.frame.drawRight) / 2;
}

double symbolTop(const ForcesContext& ctx) { return ctx.state.frame.drawTop; }

// The vertical arrow of g or g' of `length` drawing units, with its label; `erase` draws it in
// the background colour.
void gArrow(ForcesContext& ctx, double length, const char* label, bool erase) {
    Surface& surface = ctx.surface;
    const Colour colour = erase ? surface.backColour() : ctx.state.ini.fieldColour;
    const double x = symbolX(ctx);
    const double top = symbolTop(ctx) + kArrowTop;
    const double tip = top + length;
    surface.line(x, top, x, tip, colour);
    surface.line(x, tip, x + 100, tip - 100, colour);
    surface.line(x, tip, x - 100, tip - 100, colour);
    surface.setFont(FontSpec{});
    if (erase) surface.setForeColour(colour);
    surface.setCurrentPosition(x + 200, symbolTop(ctx) + 100 + length);
    printInline(surface, label);
    if (erase) {
        effaceflechenom(ctx);
        restoreTextColour(ctx);
    } else {
        flechenom(ctx);
    }
}

// The E vector from its point of application, as a force is drawn.
void eArrow(ForcesContext& ctx, bool erase) {
    const FieldSet& e = ctx.forces.fields;
    const double fs = ctx.state.frame.fieldScale;
    const double ox = e.ePointX / fs;
    const double oy = e.ePointY / fs;
    const double tx = (e.ePointX + e.ex) / fs;
    const double ty = (e.ePointY - e.ey) / fs;
    const double alpha = anglevecteur(e.ex, e.ey);
    Surface& surface = ctx.surface;
    Colour colour = erase ? surface.backColour() : ctx.state.ini.fieldColour;
    surface.line(ox, oy, tx, ty, colour);
    surface.setFont(FontSpec{});
    if (erase) surface.setForeColour(colour);
    surface.setCurrentPosition((ox + tx) / 2, (oy + ty) / 2);
    printInline(surface, "E");
    surface.setCurrentPosition(surface.currentX() - 40, surface.currentY());
    if (erase) {
        effaceflechenom(ctx);
        effaceflechevecteur(ctx, tx, ty, alpha);
        restoreTextColour(ctx);
    } else {
        flechenom(ctx);
        flechevecteur(ctx, tx, ty, alpha, colour);
    }
}

void bCircle(ForcesContext& ctx, Colour colour) {
    ctx.surface.circle(symbolX(ctx), symbolTop(ctx) + kSymbolCentre, kSymbolRadius, colour);
}

void bCross(ForcesContext& ctx, Colour colour) {
    const double x = symbolX(ctx);
    const double y = symbolTop(ctx) + kSymbolCentre;
    ctx.surface.line(x - 100, y, x + 100, y, colour);
    ctx.surface.line(x, y - 100, x, y + 100, colour);
}

void bDot(ForcesContext& ctx, Colour colour) {
    ctx.surface.point(symbolX(ctx), symbolTop(ctx) + kSymbolCentre, colour);
}

// The mark of the sign of B: a dot out of the plane, a cross into it.
void bMark(ForcesContext& ctx, double b, Colour colour) {
    if (b > 0) bDot(ctx, colour);
    if (b < 0) bCross(ctx, colour);
}

void bLabel(ForcesContext& ctx, bool erase) {
    Surface& surface = ctx.surface;
    surface.setFont(FontSpec{});
    surface.setForeColour(erase ? surface.backColour() : kBlack);
    surface.setCurrentPosition(symbolX(ctx) + 200, symbolTop(ctx) + 300);
    printInline(surface, "B");
    if (erase) {
        effaceflechenom(ctx);
    } else {
        flechenom(ctx);
    }
    restoreTextColour(ctx);
}

void drawBSymbol(ForcesContext& ctx) {
    const Colour colour = ctx.state.ini.fieldColour;
    bCircle(ctx, colour);
    bMark(ctx, ctx.forces.fields.b, colour);
    bLabel(ctx, false);
}

// The readout frame around "B(T)" alone.
void showBReadout(ForcesContext& ctx) {
    readout::show(ctx.view, 0, "B(T)");
    ctx.view[key::lblvalv].caption =
        ctx.format(ctx.forces.fields.bValue, ctx.state.formats.formatValue);
    for (int i = 1; i < 6; ++i) readout::hide(ctx.view, i);
}

void setReadoutWidth(ForcesContext& ctx, double width) {
    ControlState& frame = ctx.view[key::cadre3];
    frame.place(frame.geometry.left, frame.geometry.top, width, frame.geometry.height);
}

// The readout's captions for E; the rotated rows are hidden.
void showECaptions(ForcesContext& ctx) {
    readout::show(ctx.view, 0, "E(V/m)");
    readout::show(ctx.view, 1, "alpha(°)");
    readout::show(ctx.view, 2, "Ex(V/m)");
    readout::show(ctx.view, 3, "Ey(V/m)");
    readout::hide(ctx.view, 4);
    readout::hide(ctx.view, 5);
}

void showEReadout(ForcesContext& ctx) {
    const FieldSet& e = ctx.forces.fields;
    const std::string& pattern = ctx.state.formats.formatValue;
    showECaptions(ctx);
    ctx.view[key::lblvalvx].caption = ctx.format(e.ex, pattern);
    ctx.view[key::lblvalvy].caption = ctx.format(e.ey, pattern);
    ctx.view[key::lblvalv].caption = ctx.format(e.eMagnitude, pattern);
    ctx.view[key::lblvalalpha].caption = ctx.format(wholeDegrees(e.eAngle), "#0.0");
}

void showGReadout(ForcesContext& ctx, bool prime) {
    readout::show(ctx.view, 0, prime ? "g'(m/s2)" : "g(m/s2)");
    readout::show(ctx.view, 2, prime ? "g'x(m/s2)" : "gx(m/s2)");
    readout::show(ctx.view, 3, prime ? "g'y(m/s2)" : "gy(m/s2)");
    readout::hide(ctx.view, 1);
    readout::hide(ctx.view, 4);
    readout::hide(ctx.view, 5);
}

// Both uniform-field scales show "5" m/s² per centimetre.
void useAccelerationScale(ForcesContext& ctx) {
    ctx.view[key::lblunite].caption = "m/s2";
    ctx.view[key::txtechelle].caption = "5";
    ctx.view[key::txtechelle].enabled = false;
    frameEdits(ctx).setAccelerationScale(5.0 / kUnitsPerCentimetre);
}

// Erases the arrow of g or g' that is drawn, if any, as the scene redraw draws it. An arrow that
// is not there is not drawn over in the background colour: that would cut a gap in whatever
// crosses its place (an axis, a force).
void eraseGArrows(ForcesContext& ctx) {
    const Model& s = ctx.state;
    const FieldSet& f = ctx.forces.fields;
    if (f.gy == 0) return;
    const double sa = s.frame.accelerationScale;
    if (f.gSinAlpha != 0) {
        gArrow(ctx, f.gSinAlpha / sa, "g'", true);
    } else {
        gArrow(ctx, s.g / sa, "g", true);
    }
    restoreTextColour(ctx);
}

void showFieldScale(ForcesContext& ctx) {
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * ctx.state.frame.fieldScale, ctx.state.formats.formatValue);
}

// Ex, Ey from the first point of the drag to (x, y), drawing units.
void dragComponents(ForcesContext& ctx, double x, double y) {
    Model& s = ctx.state;
    const double fs = s.frame.fieldScale;
    const double ex = fs * (x - ctx.interaction.pointer.firstX);
    const double ey = fs * (ctx.interaction.pointer.firstY - y);
    FieldEdits edits = fieldEdits(ctx);
    edits.setE(ex, ey);
    edits.showEAs(std::hypot(ex, ey), anglevecteur(ex, ey));
}

}  // namespace

double wholeDegrees(double angle) { return std::nearbyint(angle); }

void gFieldCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    // The readout and the scale box of g.
    showGReadout(ctx, false);
    useAccelerationScale(ctx);
    // g takes the place of whichever arrow was drawn, in a colour chosen beforehand if any.
    eraseGArrows(ctx);
    takePendingColour(s, s.ini.fieldColour);
    gArrow(ctx, s.g / s.frame.accelerationScale, "g", false);
    // The simple pendulum keeps its own kind; it uses g too.
    fieldEdits(ctx).useG(s.g);
    if (s.motionKind != motion::kPendulum) lawEdits(ctx).setKind(motion::kUniformField);
    // The readout values, and g in the "Valeurs" panel.
    ctx.view[key::lblvalv].caption = ctx.format(s.g, "#0.00");
    ctx.view[key::lblvalalpha].caption = ctx.format(0, "#0.00");
    ctx.view[key::lblvalvx].caption = ctx.format(0, "#0.00");
    ctx.view[key::lblvalvy].caption = ctx.format(ctx.forces.fields.gy, "#0.00");
    ctx.view[key::lblg].caption = ctx.format(s.g, "0.00");
    redrawWhenZoomed(ctx);
}

void gSinAlphaCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    useAccelerationScale(ctx);
    // A wrong separator asks again from the start.
    double alpha = 0;
    for (;;) {
        const std::string answer = ctx.user.inputBox("valeur de l'angle alpha (en °)", "angle",
                                                     ctx.format(ctx.forces.fields.alpha, "0"));
        if (answer.empty()) return;
        if (refuseWrongSeparator(ctx.user, answer, s.commaDecimal)) continue;
        const auto value = readRegional(answer, ctx.separator());
        if (!value) {
            // Not a number: the angle stays what it was.
            warn(ctx, "Réessayer : saisie incorrecte.", "angle");
            return;
        }
        alpha = *value;
        break;
    }
    // g' takes the place of whichever arrow was drawn. A zero g' (alpha = 0) is no field: like
    // the scene redraw, it draws nothing, so that nothing is left for the next field to erase.
    eraseGArrows(ctx);
    fieldEdits(ctx).useGSinAlpha(alpha, s.g * std::sin(alpha * kPi / 180));
    takePendingColour(s, s.ini.fieldColour);
    if (ctx.forces.fields.gSinAlpha != 0) {
        gArrow(ctx, ctx.forces.fields.gSinAlpha / s.frame.accelerationScale, "g'", false);
    }
    // The readout of g', and the uniform field of strength g' along -y.
    showGReadout(ctx, true);
    lawEdits(ctx).setKind(motion::kUniformField);
    ctx.view[key::lblvalv].caption = ctx.format(ctx.forces.fields.gSinAlpha, "#0.00");
    ctx.view[key::lblvalalpha].caption = ctx.format(0, "#0.00");
    ctx.view[key::lblvalvx].caption = ctx.format(0, "#0.00");
    ctx.view[key::lblvalvy].caption = ctx.format(ctx.forces.fields.gy, "#0.00");
    redrawWhenZoomed(ctx);
}

void electricFieldCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    // The session arms the drag of E once the command has run.
    ctx.view[key::lblunite].caption = "V/m";
    showFieldScale(ctx);
    ctx.view[key::txtechelle].enabled = true;
    // The E drawn before goes.
    if (ctx.forces.fields.ex != 0 || ctx.forces.fields.ey != 0) eArrow(ctx, true);
    restoreTextColour(ctx);
    // The value labels show 0 until the drag gives them numbers.
    showECaptions(ctx);
    for (ControlKey name : {key::lblvalv, key::lblvalvx, key::lblvalvy}) {
        ctx.view[name].caption = ctx.format(0, s.formats.formatValue);
    }
    ctx.view[key::lblvalalpha].caption = " 0";
    ctx.interaction.pointer.forgetFirstPoint();
    lawEdits(ctx).setKind(motion::kElectricField);
    takePendingColour(s, s.ini.fieldColour);
}

StepFlow electricFieldMove(ForcesContext& ctx, const PointerEvent& event) {
    Model& s = ctx.state;
    showFieldScale(ctx);
    ctx.view[key::txtechelle].enabled = false;
    double x = event.x;
    double y = event.y;
    limitezone(ctx, x, y);
    PointerRegisters& p = ctx.interaction.pointer;
    if (!p.firstPoint) return StepFlow::Continue;
    // The rubber band: the previous shaft goes, the new one is drawn.
    ctx.surface.line(p.firstX, p.firstY, p.previousX, p.previousY, ctx.surface.backColour());
    ctx.surface.line(p.firstX, p.firstY, x, y, s.ini.fieldColour);
    p.previousX = x;
    p.previousY = y;
    dragComponents(ctx, x, y);
    showEReadout(ctx);
    return StepFlow::Continue;
}

StepFlow electricFieldRelease(ForcesContext& ctx, const PointerEvent& event) {
    Model& s = ctx.state;
    ctx.interaction.disarm({ToolKind::ElectricField});
    double x = event.x;
    double y = event.y;
    limitezone(ctx, x, y);
    const PointerRegisters& p = ctx.interaction.pointer;
    dragComponents(ctx, x, y);
    // A click without a drag still leaves its name and arrowhead; E is 0 and the next full
    // redraw shows nothing.
    Surface& surface = ctx.surface;
    surface.setFont(FontSpec{});
    surface.setForeColour(ctx.curveColour);
    surface.setCurrentPosition((p.firstX + x) / 2, (p.firstY + y) / 2);
    printInline(surface, "E");
    surface.setCurrentPosition(surface.currentX() - 40, surface.currentY());
    flechenom(ctx);
    Colour head = s.ini.fieldColour;
    flechevecteur(ctx, x, y, ctx.forces.fields.eAngle, head);
    fieldEdits(ctx).placeE(s.frame.fieldScale * p.firstX, s.frame.fieldScale * p.firstY);
    ctx.view[key::txtechelle].enabled = false;
    redrawWhenZoomed(ctx);
    return StepFlow::Continue;
}

void magneticFieldCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    const FieldSet& f = ctx.forces.fields;
    FieldEdits edits = fieldEdits(ctx);
    // The drags of E and V0 and the placing of G give way.
    ctx.interaction.disarm({ToolKind::ElectricField, ToolKind::InitialVelocity, ToolKind::Origin});
    ctx.view[key::txtechelle].enabled = false;
    // A deletion left the signed value; with none, 1 mT into the plane.
    edits.setB(f.bValue);
    edits.setBMagnitude(std::abs(f.bValue));
    if (f.bValue == 0) {
        edits.setBMagnitude(0.001);
        edits.setB(-0.001);
    }
    ctx.view.panel(1).text = kBHint;
    // The readout frame narrows around "B(T)" while the B frame is open.
    setReadoutWidth(ctx, kReadoutWidthForB);
    showBReadout(ctx);
    ctx.view[key::cadreB].visible = true;
    // The B symbol, and the direction button showing its sense.
    takePendingColour(s, s.ini.fieldColour);
    drawBSymbol(ctx);
    ctx.view[key::cmdB3].caption = f.b < 0 ? "<" : ">";
    lawEdits(ctx).setKind(motion::kMagneticField);
}

// "+" and "-" show the new magnitude under "B(T)", whatever a redraw put in the readout since.
void bPlusClick(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    fieldEdits(ctx).setBMagnitude(f.bValue + f.bStep);
    showBReadout(ctx);
}

void bMinusClick(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    fieldEdits(ctx).setBMagnitude(f.bValue - f.bStep < 0 ? 0 : f.bValue - f.bStep);
    showBReadout(ctx);
}

void bStepTimes10Click(ForcesContext& ctx) {
    fieldEdits(ctx).setBStep(ctx.forces.fields.bStep * 10);
}

void bStepBy10Click(ForcesContext& ctx) { fieldEdits(ctx).setBStep(ctx.forces.fields.bStep / 10); }

void bDirectionClick(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    const Colour colour = ctx.state.ini.fieldColour;
    bCross(ctx, kLightGrey);
    bCircle(ctx, colour);
    ControlState& button = ctx.view[key::cmdB3];
    if (button.caption == "<") {
        bDot(ctx, colour);
        button.caption = ">";
        fieldEdits(ctx).setB(f.bValue);
    } else {
        button.caption = "<";
        fieldEdits(ctx).setB(-f.bValue);
        bCross(ctx, colour);
    }
}

void bOkClick(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    fieldEdits(ctx).setB(ctx.view[key::cmdB3].caption == "<" ? -f.bValue : f.bValue);
    leaveBFrame(ctx);
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void leaveBFrame(ForcesContext& ctx) {
    if (!ctx.view[key::cadreB].visible) return;
    ctx.view[key::cadreB].visible = false;
    restoreReadoutWidth(ctx);
}

void restoreReadoutWidth(ForcesContext& ctx) { setReadoutWidth(ctx, kReadoutWidth); }

std::pair<double, double> currentElectricField(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    return {f.eMagnitude, wholeDegrees(f.eAngle)};
}

std::pair<double, double> currentMagneticField(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    return {f.bValue, f.b > 0 ? 0.0 : 180.0};
}

void modifyElectricFieldCommand(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        const FieldSet& f = ctx.forces.fields;
        steps.run([&] {
            if (f.ex == 0 && f.ey == 0) return StepFlow::End;
            ctx.surface.setFont(FontSpec{});
            ctx.view[key::txtechelle].enabled = false;
            return StepFlow::Continue;
        });
        steps.runAction([&] {
            fieldEdits(ctx).showEAs(std::hypot(f.ex, f.ey), anglevecteur(f.ex, f.ey));
            openModificationFrame(ctx, kModifyElectricField, "Modification du champ électrique",
                                  f.eMagnitude, wholeDegrees(f.eAngle));
        });
    });
}

void applyElectricFieldModification(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        const FieldSet& f = ctx.forces.fields;
        FieldEdits edits = fieldEdits(ctx);
        double value = 0, angle = 0;
        double ex = 0, ey = 0;
        // The magnitude and angle typed in the frame; an entry out of range leaves it open.
        steps.runAction([&] {
            value = readTypedNumber(ctx, ctx.view[key::Txtmodifvaleur].caption);
            angle = readTypedNumber(ctx, ctx.view[key::Txtmodifangle].caption);
        });
        steps.run([&] {
            return frameEntryInRange(ctx, value, angle, f.eMagnitude, wholeDegrees(f.eAngle))
                       ? StepFlow::Continue
                       : StepFlow::End;
        });
        // Accepted: the components from the magnitude and angle, and the frame closes.
        steps.runAction([&] {
            std::tie(ex, ey) = componentsFromPolar(value, angle);
            edits.showEAs(value, angle);
            ctx.view[key::Frmmodif].visible = false;
        });
        // With "Coordonnées" ticked the components are typed instead.
        steps.run([&] {
            if (!ctx.view[key::Checkmodifcoordonnees].checked) return StepFlow::Continue;
            const std::string& pattern = s.formats.formatValue;
            const auto typedX =
                askNumber(ctx, "Ex : ", "Coordonnées du champ E", ctx.format(f.ex, pattern));
            if (!typedX) return StepFlow::End;
            const auto typedY =
                askNumber(ctx, "Ey : ", "Coordonnées du champ E", ctx.format(f.ey, pattern));
            if (!typedY) return StepFlow::End;
            if (std::abs(*typedX) > kLargest || std::abs(*typedY) > kLargest ||
                (std::abs(*typedX) < kSmallest && std::abs(*typedY) < kSmallest)) {
                warn(ctx, "Réessayer : saisie incorrecte.", kWrongEntryTitle);
                modifyElectricFieldCommand(ctx);
                return StepFlow::End;
            }
            ex = *typedX;
            ey = *typedY;
            edits.showEAs(std::hypot(ex, ey), anglevecteur(ex, ey));
            return StepFlow::Continue;
        });
        steps.run([&] { return ex == 0 && ey == 0 ? StepFlow::End : StepFlow::Continue; });
        // The old arrow goes before the new components are stored.
        steps.runAction([&] {
            eArrow(ctx, true);
            edits.setE(ex, ey);
        });
        // Whatever else is drawn, the larger component spans 390 to 1950 units; the
        // point of application keeps its place on the drawing.
        steps.runAction([&] {
            double fs = s.frame.fieldScale;
            const double drawnX = f.ePointX / fs;
            const double drawnY = f.ePointY / fs;
            const double larger = std::abs(ex) > std::abs(ey) ? std::abs(ex) : std::abs(ey);
            while (larger > 5 * kUnitsPerCentimetre * fs) fs *= 5;
            while (larger < kUnitsPerCentimetre * fs) fs /= 5;
            if (fs != s.frame.fieldScale) frameEdits(ctx).setScale(ScaleQuantity::Field, fs);
            showFieldScale(ctx);
            edits.placeE(fs * drawnX, fs * drawnY);
            restoreTextColour(ctx);
            eArrow(ctx, false);
            showEReadout(ctx);
            redrawWhenZoomed(ctx);
        });
    });
}

void modifyMagneticFieldCommand(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        const FieldSet& f = ctx.forces.fields;
        steps.run([&] {
            if (f.b == 0) return StepFlow::End;
            ctx.surface.setFont(FontSpec{});
            ctx.view[key::txtechelle].enabled = false;
            return StepFlow::Continue;
        });
        steps.runAction([&] {
            setReadoutWidth(ctx, kReadoutWidthForBModification);
            showBReadout(ctx);
            ctx.forces.editing.frmmodifPurpose = kModifyMagneticField;
            ctx.view[key::Frmmodif].caption = "Modification du champ magnétique";
            ctx.view[key::Frmmodif].visible = true;
            ctx.view[key::Txtmodifvaleur].caption = ctx.format(f.bValue, s.formats.formatValue);
            ctx.view[key::Txtmodifangle].caption = f.b > 0 ? "0" : "180";
        });
    });
}

void applyMagneticFieldModification(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        const FieldSet& f = ctx.forces.fields;
        FieldEdits edits = fieldEdits(ctx);
        double value = 0, angle = 0, b = 0;
        steps.runAction([&] {
            value = readTypedNumber(ctx, ctx.view[key::Txtmodifvaleur].caption);
            angle = readTypedNumber(ctx, ctx.view[key::Txtmodifangle].caption);
        });
        // B is perpendicular to the plane: only the two senses exist.
        steps.run([&] {
            if (std::abs(value) < kSmallest || std::abs(value) > kLargest) {
                warn(ctx, "Réessayer", kWrongEntryTitle);
                ctx.view[key::Txtmodifvaleur].caption = ctx.format(f.bValue, s.formats.formatValue);
                return StepFlow::End;
            }
            if (angle != 0 && angle != 180) {
                warn(ctx, "Réessayer", kWrongEntryTitle);
                ctx.view[key::Txtmodifangle].caption = f.b > 0 ? "0" : "180";
                return StepFlow::End;
            }
            return StepFlow::Continue;
        });
        // Accepted: the sign comes from the angle, and the frame closes.
        steps.runAction([&] {
            edits.setBMagnitude(value);
            b = angle == 180 ? -value : value;
            ctx.view[key::Frmmodif].visible = false;
            // The frame is closed: the readout gets its width back, even if Bz is not given.
            restoreReadoutWidth(ctx);
        });
        // With "Coordonnées" ticked Bz is typed instead.
        steps.run([&] {
            if (!ctx.view[key::Checkmodifcoordonnees].checked) return StepFlow::Continue;
            const auto bz = askNumber(ctx, "Bz : ", "Coordonnée du champ B",
                                      ctx.format(f.b, s.formats.formatValue));
            if (!bz) return StepFlow::End;
            if ((std::abs(*bz) > 0 && std::abs(*bz) < kSmallest) || std::abs(*bz) > kLargest) {
                warn(ctx, "Réessayer", kWrongEntryTitle);
                modifyMagneticFieldCommand(ctx);
                return StepFlow::End;
            }
            if (*bz == 0) return StepFlow::End;
            b = *bz;
            return StepFlow::Continue;
        });
        // The old mark of the sense goes and the new one is drawn.
        steps.runAction([&] {
            bMark(ctx, f.b < 0 ? -1 : 1, ctx.surface.backColour());
            edits.setB(b);
            takePendingColour(s, s.ini.fieldColour);
            bMark(ctx, f.b, s.ini.fieldColour);
            edits.setBMagnitude(std::abs(f.b));
            showBReadout(ctx);
            setReadoutWidth(ctx, kReadoutWidth);
        });
    });
}

void deleteFieldsCommand(ForcesContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    const Colour back = ctx.surface.backColour();
    // Every field symbol that is drawn is drawn over in the background colour.
    eraseGArrows(ctx);
    if (f.ex != 0 || f.ey != 0) eArrow(ctx, true);
    if (f.b != 0) {
        bCircle(ctx, back);
        bCross(ctx, back);
        bDot(ctx, back);
        bLabel(ctx, true);
    }
    restoreTextColour(ctx);
    // The signed B is kept for the next "B".
    fieldEdits(ctx).removeAll();
    lawEdits(ctx).setKind(motion::kConstantForces);
    redrawWhenZoomed(ctx);
}

void drawFields(ForcesContext& ctx) {
    Model& s = ctx.state;
    const FieldSet& f = ctx.forces.fields;
    const double sa = s.frame.accelerationScale;
    if (f.gy != 0) {
        // g·sin(alpha) leaves its strength set; g sets it back to 0.
        if (f.gSinAlpha != 0) {
            gArrow(ctx, f.gSinAlpha / sa, "g'", false);
        } else {
            gArrow(ctx, s.g / sa, "g", false);
        }
    }
    if (f.ex != 0 || f.ey != 0) eArrow(ctx, false);
    if (f.b != 0) {
        drawBSymbol(ctx);
        readout::show(ctx.view, 0, "B(T)");
        ctx.view[key::lblvalv].caption = ctx.format(std::abs(f.b), s.formats.formatValue);
        for (int i = 1; i < 6; ++i) readout::hide(ctx.view, i);
    }
}

void drawGArrowBand(ForcesContext& ctx) {
    const Model& s = ctx.state;
    const int strokes = 5 * s.frame.zoomFactor;
    const double top = symbolTop(ctx) + kArrowTop;
    const double tip = top + s.g / s.frame.accelerationScale;
    const Colour colour = s.ini.fieldColour;
    for (int k = 0; k <= strokes; ++k) {
        const double x = symbolX(ctx) + k - strokes / 2.0;
        ctx.surface.line(x, top, x, tip, colour);
        ctx.surface.line(x, tip, x + 100, tip - 100, colour);
        ctx.surface.line(x, tip, x - 100, tip - 100, colour);
    }
}

void defineFieldControls(Presentation& view) {
    struct Button {
        ControlKey name;
        const char* caption;
        double left, top;  // twips inside `cadreB`
    };
    // Two rows of three buttons under the frame's caption, 600 × 300 each.
    for (const Button& b :
         {Button{key::CmdB1, "+", 120, 240}, Button{key::cmdB2, "-", 120, 555},
          Button{key::cmdB11, "*10", 765, 240}, Button{key::cmdB22, "/10", 765, 555},
          Button{key::cmdB3, ">", 1410, 240}, Button{key::cmdokB, "OK", 1410, 555}}) {
        if (view.has(b.name)) continue;
        ControlState c;
        c.caption = b.caption;
        c.parent = key::cadreB;
        c.place(b.left, b.top, 600, 300);
        view.define(b.name, c);
    }
}

}  // namespace velmora
