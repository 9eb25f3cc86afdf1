#include "forces/force_commands.h"

#include <cctype>
#include <cmath>
#include <tuple>

#include "core/control_keys.h"
#include "forces/command_helpers.h"
#include "forces/force_edits.h"
#include "forces/frame_edits.h"
#include "forces/law_edits.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// Tolerances of the weight checks: 2 % of |P| for P = m g, 0.2 N for the horizontal part.
constexpr double kWeightTolerance = 0.02;
constexpr double kVerticalTolerance = 0.2;

constexpr const char* kUnknownForce = "Nom de force inconnu";

// The width the force table has when the window starts, in twips, and its height.
constexpr double kGridStartWidth = 5160;
constexpr double kGridHeight = 1005;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool present(const Force& slot) { return slot.fx != 0 || slot.fy != 0; }

// Asks a force name and finds it; 0 (after the message when it is unknown) when there is none.
int askForceName(ForcesContext& ctx, const std::string& prompt, const std::string& title) {
    const ForceList& list = ctx.forces.list;
    const std::string answer = ctx.user.inputBox(prompt, title, list.at(list.count).name);
    if (answer.empty()) return 0;
    const int index = findForce(list, answer);
    if (index == 0) warn(ctx, kUnknownForce, title);
    return index;
}

std::string weightMessage(const ForcesContext& ctx, double weight, double mg) {
    return "Attention ! Si P représente le poids de l'objet, il doit être tel que P = mg. \r"
           "Or, P = " +
           ctx.format(weight, "#0.00") + " N et le produit mg vaut " + ctx.format(mg, "#0.00") +
           " N.\rPour redéfinir P, cliquer sur Annuler.\r"
           "Pour conserver tout de même la valeur de P, clicker sur OK";
}

std::string verticalMessage(const ForcesContext& ctx, double fx) {
    return "Attention ! Si P représente le poids de l'objet, il doit être vertical. \r"
           "Or, Px = " +
           ctx.format(fx, "#0.00") +
           " N.\rPour redéfinir P, cliquer sur Annuler.\r"
           "Pour conserver tout de même la valeur de P, clicker sur OK";
}

// The weight the user refused: the new force goes and the picture is rebuilt without it.
StepFlow dropNewForce(ForcesContext& ctx) {
    forceEdits(ctx).takeBackLast();
    ctx.interaction.pointer.forgetFirstPoint();
    ctx.scene.redessinetout();
    return StepFlow::End;
}

// A force named P is taken for the weight: it should equal m g and be vertical.
StepFlow checkWeight(ForcesContext& ctx, double fx, double fy) {
    const double weight = std::sqrt(fx * fx + fy * fy);
    const double mg = ctx.state.m * ctx.state.g;
    if (std::abs(weight - mg) / weight > kWeightTolerance) {
        const Answer a = ctx.user.message(weightMessage(ctx, weight, mg), "P = m g !",
                                          MessageIcon::Information, MessageButtons::OkCancel);
        if (a != Answer::Ok) return dropNewForce(ctx);
    }
    if (std::abs(fx) > kVerticalTolerance) {
        const Answer a = ctx.user.message(verticalMessage(ctx, fx), "P vertical !",
                                          MessageIcon::Information, MessageButtons::OkCancel);
        if (a != Answer::Ok) return dropNewForce(ctx);
    }
    return StepFlow::Continue;
}

// One row of the force table: name, |F|, angle, components, and the rotated components.
void fillTableRow(ForcesContext& ctx, int row, const std::string& name, double fx, double fy,
                  double angle) {
    GridModel& grid = ctx.view.grid;
    const std::string& pattern = ctx.state.formats.formatValue;
    const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
    const double magnitude = std::sqrt(fx * fx + fy * fy);
    grid.cell(row, 0) = name;
    grid.cell(row, 1) = ctx.format(magnitude, pattern);
    grid.cell(row, 2) = ctx.format(angle, "#0.0");
    grid.cell(row, 3) = ctx.format(fx, pattern);
    grid.cell(row, 4) = ctx.format(fy, pattern);
    if (grid.cols == 7) {
        grid.cell(row, 5) =
            ctx.format(magnitude * std::cos(degreesToRadians(angle - thetaPrime)), pattern);
        grid.cell(row, 6) =
            ctx.format(magnitude * std::sin(degreesToRadians(angle - thetaPrime)), pattern);
    }
}

void fillTableRow(ForcesContext& ctx, int row, const std::string& name, double fx, double fy) {
    fillTableRow(ctx, row, name, fx, fy, anglevecteur(fx, fy));
}

// A modification with "Coordonnées" ticked: the components are typed in the rotated axes when
// they exist, else in x, y.
// Returns false when the command must stop (empty answer, or a refusal that restarted it).
bool askComponents(ForcesContext& ctx, const Force& f, int index) {
    Model& s = ctx.state;
    VectorEditing& e = ctx.forces.editing;
    const std::string& pattern = s.formats.formatValue;
    const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
    if (thetaPrime != 0) {
        const auto rx = askNumber(ctx, "F'x : ", "Coordonnées", ctx.format(e.rotatedX, pattern));
        if (!rx) return false;
        const auto ry = askNumber(ctx, "F'y : ", "Coordonnées", ctx.format(e.rotatedY, pattern));
        if (!ry) return false;
        for (const double v : {*rx, *ry}) {
            if ((std::abs(v) > 0 && std::abs(v) < kSmallest) || std::abs(v) > kLargest) {
                warn(ctx, "Réessayer", kWrongEntryTitle);
                modifyForceCommand(ctx);
                return false;
            }
        }
        effaceforce(ctx, index);
        e.rotatedX = *rx;
        e.rotatedY = *ry;
        e.magnitude = std::sqrt(*rx * *rx + *ry * *ry);
        e.angle = anglevecteur(*rx, *ry) + thetaPrime;
        forceEdits(ctx).setComponents(index, e.magnitude * std::cos(degreesToRadians(e.angle)),
                                      e.magnitude * std::sin(degreesToRadians(e.angle)));
        return true;
    }
    const auto fx = askNumber(ctx, "Fx : ", "Coordonnées", ctx.format(f.fx, pattern));
    if (!fx) return false;
    const auto fy = askNumber(ctx, "Fy : ", "Coordonnées", ctx.format(f.fy, pattern));
    if (!fy) return false;
    if (std::abs(*fx) > kLargest || std::abs(*fy) > kLargest ||
        (std::abs(*fx) < kSmallest && std::abs(*fy) < kSmallest)) {
        warn(ctx, "Réessayer : saisie incorrecte.", kWrongEntryTitle);
        modifyForceCommand(ctx);
        return false;
    }
    effaceforce(ctx, index);
    forceEdits(ctx).setComponents(index, *fx, *fy);
    e.magnitude = std::sqrt(f.fx * f.fx + f.fy * f.fy);
    e.angle = anglevecteur(f.fx, f.fy);
    return true;
}

}  // namespace

void clearEquilibriumMarkers(ForcesState& forces) {
    forces.resultant.resultantShown = false;
    forces.resultant.oneUnknownSolved = false;
    forces.resultant.twoUnknownsSolved = false;
}

int findForce(const ForceList& list, const std::string& name) {
    int found = 0;
    for (int i = 1; i <= list.count; ++i) {
        if (list.at(i).name == name) found = i;
    }
    return found;
}

std::string fluidFrictionName(const ForceList& list) {
    return list.fluidFriction.name.empty() ? "Ff" : list.fluidFriction.name;
}

std::string solidFrictionName(const ForceList& list) {
    return list.solidFriction.name.empty() ? "Fs" : list.solidFriction.name;
}

std::string springTensionName(const ForceList& list) {
    return list.springTension.name.empty() ? "T" : list.springTension.name;
}

std::optional<Force> addForceCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    if (list.count >= ForceList::kCapacity) {
        warn(ctx, kForceListFullMessage, "Ajout force");
        return std::nullopt;
    }
    // The equilibrium solutions no longer hold; the readout starts from a zero force.
    clearEquilibriumMarkers(ctx.forces);
    ctx.view[key::MSFlexGrid].visible = false;
    ctx.view[key::txtechelle].enabled =
        !ctx.forces.frameRegisters.forceScaleTyped && list.count == 0;
    etiquettesforce(ctx);
    const std::string zero = ctx.format(0, s.formats.formatValue);
    for (ControlKey name :
         {key::lblvalv, key::lblvalvx, key::lblvalvy, key::lblvalvx2, key::lblvalvy2}) {
        ctx.view[name].caption = zero;
    }
    ctx.view[key::lblvalalpha].caption = "0";
    // Whatever waited for the mouse gives way; the session arms the drag once a name is given.
    ctx.interaction.disarm();
    // The new force, in the default colour; it takes the slot after the last force once drawn.
    Force f;
    f.colour = s.defaultForceColour;
    // Every force already carrying the name is reported, even when several do.
    const std::string typed = ctx.user.inputBox("Nom de la force :", "Nom", "P");
    std::string answer = typed;
    for (int i = 1; i <= list.count; ++i) {
        if (list.at(i).name == typed) {
            warn(ctx, "Nom de force déjà utilisé", "Ajout force");
            answer.clear();
        }
    }
    // No name (cancelled, empty or already used): nothing waits.
    if (answer.empty()) return std::nullopt;
    // The name, and a colour chosen beforehand with the colour command.
    f.name = answer;
    if (s.pendingColour != kNoColour) {
        f.colour = s.pendingColour;
        s.ini.newForceColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    // The tool the session arms shows how to drag the force out. A drawn force makes the motion
    // one of constant forces again.
    lawEdits(ctx).setKind(motion::kConstantForces);
    return f;
}

void addForceMove(ForcesContext& ctx, const Force& pending, double x, double y) {
    Model& s = ctx.state;
    const double sF = s.frame.forceScale;
    showForceScale(ctx);
    ctx.view[key::txtechelle].enabled = false;
    limitezone(ctx, x, y);
    PointerRegisters& p = ctx.interaction.pointer;
    if (!p.firstPoint) {
        ctx.interaction.disarm({ToolKind::AddForce});
        return;
    }
    const Colour colour = pending.colour == kNoColour ? kBlack : pending.colour;
    ctx.surface.line(p.firstX, p.firstY, p.previousX, p.previousY, ctx.surface.backColour());
    ctx.surface.line(p.firstX, p.firstY, x, y, colour);
    p.previousX = x;
    p.previousY = y;
    showVectorReadout(ctx, sF * (x - p.firstX), sF * (p.firstY - y), true);
}

StepFlow addForceRelease(ForcesContext& ctx, const Force& pending, double x, double y) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    const double sF = s.frame.forceScale;
    const PointerRegisters& p = ctx.interaction.pointer;
    // The force runs from the first point to where the button went up.
    limitezone(ctx, x, y);
    const double fx = sF * (x - p.firstX);
    const double fy = sF * (p.firstY - y);
    // The tool goes: `pending` stays valid until the next pointer event or arming.
    ctx.interaction.disarm({ToolKind::AddForce});
    // A click without a drag defines nothing.
    if (fx == 0 && fy == 0) {
        ctx.interaction.pointer.forgetFirstPoint();
        return StepFlow::Continue;
    }
    // The list filled up while the force waited: it cannot join it.
    if (list.count >= ForceList::kCapacity) {
        warn(ctx, kForceListFullMessage, "Ajout force");
        ctx.interaction.pointer.forgetFirstPoint();
        return StepFlow::Continue;
    }
    Force added = pending;
    added.fx = fx;
    added.fy = fy;
    added.pointX = sF * p.firstX;
    added.pointY = sF * p.firstY;
    const int index = forceEdits(ctx).add(added);
    const Force& f = list.at(index);
    // A short vector keeps only its rubber-band shaft until the next full redraw.
    if (std::abs(fx) > kShortVector * sF || std::abs(fy) > kShortVector * sF) {
        Surface& surface = ctx.surface;
        // The force is drawn again from what the list keeps, not from the pointer's own
        // coordinates: moving or deleting it erases it from the list's values, and the two
        // differ in their last bits, enough to leave a pixel of the old arrow here and there.
        if (p.previousX != p.firstX || p.previousY != p.firstY) {
            surface.line(p.firstX, p.firstY, p.previousX, p.previousY, surface.backColour());
        }
        // The arrowhead writes a default colour back as black: the force keeps it.
        if (f.colour == kNoColour) forceEdits(ctx).setColour(index, kBlack);
        surface.setForeColour(ctx.curveColour);
        drawListForce(ctx, index);
        if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
    }
    ctx.view[key::txtechelle].enabled = false;
    // A force named "P" or "p" is taken for the weight.
    if (upper(f.name) == "P") return checkWeight(ctx, fx, fy);
    return StepFlow::Continue;
}

void modifyForceCommand(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        int index = 0;
        steps.run([&] {
            ctx.surface.setFont(FontSpec{});
            ctx.view[key::txtechelle].enabled = false;
            ctx.view[key::MSFlexGrid].visible = false;
            if (ctx.forces.list.count == 0) return StepFlow::End;
            clearEquilibriumMarkers(ctx.forces);
            return StepFlow::Continue;
        });
        steps.run([&] {
            index = askForceName(ctx, "Nom de la force à modifier : ", "Modification");
            if (index == 0) return StepFlow::End;
            ctx.forces.editing.selectedForce = static_cast<std::int16_t>(index);
            return StepFlow::Continue;
        });
        steps.runAction([&] {
            const Force& f = ctx.forces.list.at(index);
            etiquettesforce(ctx);
            showVectorReadout(ctx, f.fx, f.fy, true);
        });
        steps.runAction([&] {
            openModificationFrame(ctx, kModifyForce, "Modification de la force",
                                  ctx.forces.editing.magnitude, ctx.forces.editing.angle);
        });
    });
}

void applyForceModification(ForcesContext& ctx) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        Model& s = ctx.state;
        VectorEditing& e = ctx.forces.editing;
        const int index = e.selectedForce;
        if (index < 1 || index > ctx.forces.list.count) {
            // The force went away while the frame was open.
            ctx.view[key::Frmmodif].visible = false;
            return;
        }
        const Force& f = ctx.forces.list.at(index);
        ForceEdits edits = forceEdits(ctx);
        double value = 0, angle = 0;
        // The drawn origin in the scale in force before any automatic rescaling.
        const double originX = f.pointX / s.frame.forceScale;
        const double originY = f.pointY / s.frame.forceScale;
        // The magnitude and angle typed in the frame.
        steps.runAction([&] {
            value = readTypedNumber(ctx, ctx.view[key::Txtmodifvaleur].caption);
            angle = readTypedNumber(ctx, ctx.view[key::Txtmodifangle].caption);
        });
        // An entry out of range leaves the frame open.
        steps.run([&] {
            return frameEntryInRange(ctx, value, angle, std::hypot(f.fx, f.fy),
                                     anglevecteur(f.fx, f.fy))
                       ? StepFlow::Continue
                       : StepFlow::End;
        });
        // Accepted: the frame closes.
        steps.runAction([&] {
            e.magnitude = value;
            e.angle = angle;
            ctx.view[key::Frmmodif].visible = false;
        });
        // The old arrow is erased and the new components come from the frame's magnitude and
        // angle, or are typed one by one.
        steps.run([&] {
            if (!ctx.view[key::Checkmodifcoordonnees].checked) {
                effaceforce(ctx, index);
                const auto [fx, fy] = componentsFromPolar(value, angle);
                edits.setComponents(index, fx, fy);
                const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
                e.rotatedX = value * std::cos(degreesToRadians(angle - thetaPrime));
                e.rotatedY = value * std::sin(degreesToRadians(angle - thetaPrime));
                return StepFlow::Continue;
            }
            return askComponents(ctx, f, index) ? StepFlow::Continue : StepFlow::End;
        });
        // With one force alone, the scale follows it so that it spans 390 to 1950 units.
        steps.runAction([&] {
            if (ctx.forces.list.count != 1) return;
            const double larger = std::abs(f.fx) > std::abs(f.fy) ? std::abs(f.fx) : std::abs(f.fy);
            if (larger == 0) return;
            double sF = s.frame.forceScale;
            while (larger > 5 * kUnitsPerCentimetre * sF) sF *= 5;
            while (larger < kUnitsPerCentimetre * sF) sF /= 5;
            if (sF != s.frame.forceScale) frameEdits(ctx).setScale(ScaleQuantity::Force, sF);
        });
        // A force longer than ten centimetres along an axis keeps its components but is not drawn.
        steps.run([&] {
            const double limit = 10 * kUnitsPerCentimetre * s.frame.forceScale;
            if (std::abs(f.fx) > limit || std::abs(f.fy) > limit) {
                warn(ctx, "Tracé de la force impossible (hors échelle) ", "Modification de force");
                return StepFlow::End;
            }
            return StepFlow::Continue;
        });
        // The force is drawn again from its point of application, kept in the new scale.
        steps.runAction([&] {
            showForceScale(ctx);
            showVectorReadout(ctx, f.fx, f.fy, true);
            edits.place(index, s.frame.forceScale * originX, s.frame.forceScale * originY);
            if (f.colour == kNoColour) edits.setColour(index, s.defaultForceColour);
            drawListForce(ctx, index);
        });
        // The erased force may have cut the cross of G.
        steps.runAction([&] {
            if (originPlaced(s)) drawGCross(ctx);
            if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
        });
    });
}

bool moveForceCommand(ForcesContext& ctx) {
    ctx.interaction.disarm({ToolKind::AddForce});
    ctx.surface.setFont(FontSpec{});
    ctx.view[key::txtechelle].enabled = false;
    if (ctx.forces.list.count == 0) return false;
    clearEquilibriumMarkers(ctx.forces);
    const int index = askForceName(ctx, "Nom de la force à déplacer : ", "Déplacement");
    if (index == 0) return false;
    ctx.forces.editing.selectedForce = static_cast<std::int16_t>(index);
    etiquettesforce(ctx);
    showVectorReadout(ctx, ctx.forces.list.at(index).fx, ctx.forces.list.at(index).fy, true);
    return true;
}

void moveForceRelease(ForcesContext& ctx, double x, double y) {
    Model& s = ctx.state;
    const int index = ctx.forces.editing.selectedForce;
    ctx.interaction.disarm({ToolKind::MoveForce});
    if (index < 1 || index > ctx.forces.list.count) return;
    effaceforce(ctx, index);
    forceEdits(ctx).place(index, s.frame.forceScale * x, s.frame.forceScale * y);
    ctx.surface.setForeColour(ctx.labelColour);
    drawListForce(ctx, index);
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

void deleteForceCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    ForceEdits edits = forceEdits(ctx);
    // The scale box and the force table go; the equilibrium solutions no longer hold.
    ctx.view[key::txtechelle].enabled = false;
    ctx.view[key::MSFlexGrid].visible = false;
    clearEquilibriumMarkers(ctx.forces);
    // The name of the last force is proposed.
    const std::string answer = ctx.user.inputBox("Nom de la force à supprimer : ", "Suppression",
                                                 list.at(list.count).name);
    if (answer.empty()) return;
    // The law forces first; the motion kind stays as it was.
    if (answer == springTensionName(list)) {
        edits.removeLawForce(LawForce::Spring);
        lawEdits(ctx).setConstant(0);
        ctx.scene.redessinetout();
        return;
    }
    const bool solid = answer == solidFrictionName(list);
    if (solid || answer == fluidFrictionName(list)) {
        edits.removeLawForce(solid ? LawForce::SolidFriction : LawForce::FluidFriction);
        LawEdits laws = lawEdits(ctx);
        laws.setConstant(0);
        laws.setFrictionCoefficient(0);
        ctx.scene.redessinetout();
        return;
    }
    // Then the forces of the list.
    const int index = findForce(list, answer);
    if (index == 0) {
        warn(ctx, kUnknownForce, "Suppression");
        return;
    }
    // A central force stored in the list (Newton's "Fg") stops acting with its constant.
    etiquettesforce(ctx);
    showVectorReadout(ctx, list.at(index).fx, list.at(index).fy, true);
    effaceforce(ctx, index);
    edits.remove(index);
    lawEdits(ctx).setConstant(0);
    if (list.count == 0) frameEdits(ctx).setTyped(ScaleQuantity::Force, false);
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

void showForceTable(ForcesContext& ctx) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    const ResultantModes& r = ctx.forces.resultant;
    // A zoomed view went back to normal size before this command (the session does that).
    ctx.interaction.disarm();
    // Under the header, one row per list force, per law force present and per solution.
    const Force* slots[] = {&list.fluidFriction, &list.solidFriction, &list.springTension};
    const std::string slotNames[] = {fluidFrictionName(list), solidFrictionName(list),
                                     springTensionName(list)};
    int rows = 1 + list.count;
    for (const Force* slot : slots) rows += present(*slot) ? 1 : 0;
    if (r.resultantShown || r.oneUnknownSolved) rows += 1;
    if (r.twoUnknownsSolved) rows += 2;
    if (rows < 2) return;

    // The grid's size follows its columns, its rows and the window's size; it stands against
    // the right edge of the area.
    const bool rotated = ctx.forces.frameRegisters.rotatedAxesAngle != 0;
    GridModel& grid = ctx.view.grid;
    grid.resize(rows, rotated ? 7 : 5);
    double width = kGridStartWidth * (rotated ? 7.0 / 5 : 1.0);
    double height = kGridHeight;
    if (rows > 3) width *= rotated ? 41.0 / 40 : 21.0 / 20;
    const WindowMetrics& w = ctx.window;
    if (w.clientWidthTwips > 15000 && w.clientHeightTwips > 11000) width *= 5.5 / 7;
    if (w.clientWidthTwips < 10000 && w.clientHeightTwips < 8500) {
        width *= 5.0 / 4;
        height *= 3.0 / 2;
    }
    ControlState& control = ctx.view[key::MSFlexGrid];
    // The width and height are in the window's drawing units, like every size the window sets
    // after its coordinate system is in place.
    control.place(ctx.unitsToTwipsX(s.frame.drawRight - width), control.geometry.top,
                  ctx.lengthToTwipsX(width), ctx.lengthToTwipsY(height));
    control.visible = true;

    // The columns share the grid's width, so no horizontal scroll bar is needed.
    grid.horizontalScrollBar = false;
    const double k = 8700 / w.clientHeightTwips;
    const double l = 1 + 1.0 / (2 * rows);
    const double lFactor = grid.horizontalScrollBar ? l : 1;
    grid.verticalScrollBar = rows >= 4;
    // Beyond three rows every row gets the height of a third of the grid, so that about three
    // rows show at once and the scrolled rows look the same.
    const double rowHeight = rows < 4 ? height / (lFactor * rows * k) : height / (3 * k * lFactor);
    for (auto& h : grid.rowHeights) h = std::nearbyint(rowHeight);

    const char* const header[] = {"", "F(N)", "a(°)", "Fx(N)", "Fy(N)", "F'x(N)", "F'y(N)"};
    for (int c = 0; c < grid.cols; ++c) grid.cell(0, c) = header[c];
    // The list forces, then the law forces present, then the solutions (S summed again here).
    int row = 1;
    for (int i = 1; i <= list.count; ++i, ++row) {
        fillTableRow(ctx, row, list.at(i).name, list.at(i).fx, list.at(i).fy);
    }
    for (int i = 0; i < 3; ++i) {
        if (!present(*slots[i])) continue;
        fillTableRow(ctx, row++, slotNames[i], slots[i]->fx, slots[i]->fy);
    }
    double sx = 0, sy = 0;
    for (int i = 1; i <= list.count; ++i) {
        sx += list.at(i).fx;
        sy += list.at(i).fy;
    }
    if (r.oneUnknownSolved) {
        fillTableRow(ctx, row++, "X", -sx, -sy);
    } else if (r.resultantShown) {
        fillTableRow(ctx, row++, "S", sx, sy);
    }
    if (r.twoUnknownsSolved) {
        fillTableRow(ctx, row++, "X1", r.x1x, r.x1y, r.theta1);
        fillTableRow(ctx, row++, "X2", r.x2x, r.x2y, r.theta2);
    }
    ctx.view.panel(1).text = "Click droit sur le tableau pour l'effacer";
}

void openForceLawMenu(ForcesContext& ctx) {
    if (!ctx.forces.frameRegisters.forceScaleTyped) ctx.view[key::txtechelle].enabled = true;
    ctx.interaction.disarm({ToolKind::AddForce});
    ctx.view[key::MSFlexGrid].visible = false;
}

void openSumMenu(ForcesContext& ctx) {
    ctx.view[key::txtechelle].enabled = false;
    ctx.view[key::MSFlexGrid].visible = false;
}

}  // namespace velmora
