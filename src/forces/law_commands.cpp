#include "forces/law_commands.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/control_keys.h"
#include "core/guarded_steps.h"
#include "core/number_format.h"
#include "forces/command_helpers.h"
#include "forces/force_commands.h"
#include "forces/force_edits.h"
#include "forces/frame_edits.h"
#include "forces/law_edits.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// Drawing limits of a law force, in drawing units: shorter than kShortVector along both axes it
// is not drawn; a friction force longer than the largest enlarges the scale once.
constexpr double kLongVector = 1950;
constexpr double kSpringTooLong = 3900;
constexpr double kShortestScale = 1e-40;
constexpr double kGravitationalConstant = 6.67e-11;
constexpr double kCoulombConstant = 9e9;
constexpr double kLargestFriction = 2;

constexpr ControlKey kFrictionControls[] = {key::Shpfrotte, key::Lblh, key::Txth,
                                            key::HScrollfrotte, key::Cmdokfrotte};

void showForceScaleInNewtons(ForcesContext& ctx) {
    ctx.view[key::lblunite].caption = "N";
    showForceScale(ctx);
}

double larger(double a, double b) { return std::abs(a) > std::abs(b) ? std::abs(a) : std::abs(b); }

// What one typed number of the friction and spring commands gives.
enum class Typed { Value, Empty, Restart, Refused };

// The friction and spring commands take numbers without an error trap: a wrong separator starts
// the command again, and a text that is not a number is refused so that nothing changes.
Typed askTyped(ForcesContext& ctx, const std::string& prompt, const std::string& title,
               const std::string& defaultText, double& value) {
    const std::string answer = ctx.user.inputBox(prompt, title, defaultText);
    if (answer.empty()) return Typed::Empty;
    if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) return Typed::Restart;
    const auto number = readRegional(answer, ctx.separator());
    if (!number) {
        warn(ctx, "Réessayer : saisie incorrecte.", title);
        return Typed::Refused;
    }
    value = *number;
    return Typed::Value;
}

// Adds the list entry a law force is drawn with, at G, in the colour of a new force. 0 when the
// list is full.
int openListEntry(ForcesContext& ctx, const std::string& name) {
    Model& s = ctx.state;
    if (ctx.forces.list.count >= ForceList::kCapacity) {
        warn(ctx, kForceListFullMessage, "Ajout force");
        return 0;
    }
    Force f;
    f.name = name;
    f.colour = s.defaultForceColour;
    if (s.pendingColour != kNoColour) {
        f.colour = s.pendingColour;
        s.ini.newForceColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    f.pointX = s.frame.forceScale * originUnitsX(ctx);
    f.pointY = s.frame.forceScale * originUnitsY(ctx);
    return forceEdits(ctx).add(f);
}

// A law force of the slots, drawn like a list force; `erase` draws it in the background colour,
// with its shaft only when `withShaft`.
void slotVector(ForcesContext& ctx, const Force& f, const std::string& name, bool erase,
                bool withShaft) {
    const double sF = ctx.state.frame.forceScale;
    const double ox = f.pointX / sF;
    const double oy = f.pointY / sF;
    const double tx = (f.pointX + f.fx) / sF;
    const double ty = (f.pointY - f.fy) / sF;
    const double alpha = anglevecteur(f.fx, f.fy);
    Surface& surface = ctx.surface;
    Colour colour = erase ? surface.backColour() : (f.colour == kNoColour ? kBlack : f.colour);
    if (withShaft) surface.line(ox, oy, tx, ty, colour);
    surface.setFont(FontSpec{});
    const Colour textColour = surface.foreColour();
    if (erase) surface.setForeColour(colour);
    surface.setCurrentPosition((ox + tx) / 2, (oy + ty) / 2);
    printInline(surface, name);
    surface.setCurrentPosition(surface.currentX() - 40.0 * characterCount(name),
                               surface.currentY());
    if (erase) {
        effaceflechenom(ctx);
        effaceflechevecteur(ctx, tx, ty, alpha);
        surface.setForeColour(textColour);
    } else {
        flechenom(ctx);
        flechevecteur(ctx, tx, ty, alpha, colour);
    }
}

void drawGCrossIfPlaced(ForcesContext& ctx) {
    if (originPlaced(ctx.state)) drawGCross(ctx);
}

void showFrictionFrame(ForcesContext& ctx, bool visible) {
    for (ControlKey name : kFrictionControls) ctx.view[name].visible = visible;
}

// Shows the friction frame with the coefficient h and waits until "OK" hides it. False when the
// program is closing.
bool waitForFrictionFrame(ForcesContext& ctx) {
    Model& s = ctx.state;
    const std::string text = formatGeneral(s.frictionCoefficient, ctx.separator());
    ctx.view[key::Txth].caption = text;
    ctx.view[key::HScrollfrotte].value = static_cast<int>(std::floor(100 * s.frictionCoefficient));
    s.frictionAnswer = text;
    showFrictionFrame(ctx, true);
    while (ctx.view[key::Shpfrotte].visible) {
        if (ctx.view.quitRequested) {
            showFrictionFrame(ctx, false);
            return false;
        }
        ctx.user.waitForEvents();
    }
    return !ctx.view.quitRequested;
}

void frictionCommand(ForcesContext& ctx, bool solid) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    ForceEdits edits = forceEdits(ctx);
    const LawForce law = solid ? LawForce::SolidFriction : LawForce::FluidFriction;
    const LawForce otherLaw = solid ? LawForce::FluidFriction : LawForce::SolidFriction;
    const Force& slot = solid ? list.solidFriction : list.fluidFriction;
    const Force& other = solid ? list.fluidFriction : list.solidFriction;
    const char* defaultName = solid ? "Fs" : "Ff";
    const char* title = solid ? "Frottements solides" : "Frottements fluides";
    showForceScaleInNewtons(ctx);
    // The slot takes its default name, which the other friction gives up if it carried it too.
    edits.nameLawForce(law, defaultName);
    if (other.name == defaultName) edits.nameLawForce(otherLaw, "");
    const std::string name =
        ctx.user.inputBox("Nom de la force de frottements : ", title, slot.name);
    if (name.empty()) return;
    edits.nameLawForce(law, name);
    // The coefficient, from the friction frame; 0.1 is proposed when there is none yet.
    LawEdits laws = lawEdits(ctx);
    const double previous = s.frictionCoefficient;
    if (s.frictionCoefficient == 0) laws.setFrictionCoefficient(0.1);
    if (!waitForFrictionFrame(ctx)) {
        laws.setFrictionCoefficient(previous);  // the program is closing: nothing changes
        return;
    }
    // A frame left empty means no friction.
    if (s.frictionAnswer.empty()) {
        laws.setFrictionCoefficient(0);
        return;
    }
    const auto typed = readRegional(s.frictionAnswer, ctx.separator());
    if (!typed) {
        // A text left with the wrong separator, or not a number: nothing changes.
        warn(ctx, "Réessayer : saisie incorrecte.", title);
        laws.setFrictionCoefficient(previous);
        return;
    }
    const double h = *typed;
    laws.setFrictionCoefficient(h);
    // The force at the start of the motion, from V0.
    double fx = 0, fy = 0;
    if (solid) {
        const double v0 = std::hypot(s.vx0, s.vy0);
        if (v0 != 0) {
            fx = -h * s.vx0 / v0;
            fy = -h * s.vy0 / v0;
        }
    } else {
        fx = -h * s.vx0;
        fy = -h * s.vy0;
    }
    // Friction alone, or in place of the other friction, is the motion's kind; friction added to
    // another kind leaves the kind alone.
    const int frictionKind = solid ? motion::kSolidFriction : motion::kFluidFriction;
    const int otherFrictionKind = solid ? motion::kFluidFriction : motion::kSolidFriction;
    if (s.motionKind == motion::kConstantForces || s.motionKind == otherFrictionKind) {
        laws.setKind(frictionKind);
        laws.setFrictionMode(friction::kNone);
    } else {
        laws.setFrictionMode(solid ? friction::kSolid : friction::kFluid);
    }
    // A force too short to draw counts as zero; it is drawn from G through a list entry.
    const double& sF = s.frame.forceScale;
    if (std::abs(fx) < kShortVector * sF && std::abs(fy) < kShortVector * sF) fx = fy = 0;
    const int entry = openListEntry(ctx, name);
    if (entry == 0) return;
    const Force& f = list.at(entry);
    // A force too long to draw enlarges the scale once.
    if (std::abs(fx) > kLongVector * sF || std::abs(fy) > kLongVector * sF) {
        frameEdits(ctx).setScale(ScaleQuantity::Force, sF * 5);
        edits.place(entry, sF * originUnitsX(ctx), sF * originUnitsY(ctx));
        showForceScaleInNewtons(ctx);
        warn(ctx, "Modification de l'échelle des forces", "force de frottements");
    }
    // The slot's previous force goes and the new one is drawn.
    slotVector(ctx, slot, name, true, solid);
    edits.setComponents(entry, fx, fy);
    ctx.surface.setForeColour(ctx.labelColour);
    slotVector(ctx, f, name, false, true);
    drawGCrossIfPlaced(ctx);
    // The slot keeps the force; the list entry goes and the whole scene is redrawn.
    edits.keepAsLawForce(law, entry);
    edits.defineLawForce(law, true);
    ctx.scene.redessinetout();
}

// The body of the spring command; Restart when a wrong separator starts it again.
Typed springPass(ForcesContext& ctx) {
    Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    ForceEdits edits = forceEdits(ctx);
    const Force& slot = list.springTension;
    showForceScaleInNewtons(ctx);
    // The spring is the motion's law at once, even when the command goes no further.
    LawEdits laws = lawEdits(ctx);
    laws.setKind(motion::kSpring);
    edits.nameLawForce(LawForce::Spring, "T");
    const std::string name = ctx.user.inputBox("Nom de la tension du ressort : ", "Tension", "T");
    if (name.empty()) return Typed::Empty;
    edits.nameLawForce(LawForce::Spring, name);
    // The stiffness k.
    double value = 0;
    const char* kPattern = s.commaDecimal ? "##0,0" : "##0.0";
    Typed t = askTyped(ctx, "Raideur du ressort k en N/m : ", name,
                       ctx.format(s.lawConstant, kPattern), value);
    if (t != Typed::Value) return t;
    laws.setConstant(value);
    const double k = value;
    // The equilibrium position O, metres from G.
    const FrameRegisters& o = ctx.forces.frameRegisters;
    t = askTyped(ctx, "abcisse de la position d'équilibre O en m : ", name,
                 ctx.format(o.centreX, "00E-0"), value);
    if (t != Typed::Value) return t;
    laws.setCentreX(value);
    t = askTyped(ctx, "ordonnée de la position d'équilibre O en m : ", name,
                 ctx.format(o.centreY, "00E-0"), value);
    if (t != Typed::Value) return t;
    laws.setCentreY(value);
    edits.defineLawForce(LawForce::Spring, true);
    if (o.centreX != 0 || o.centreY != 0) drawCentreCross(ctx);
    // The previous tension goes.
    if (slot.fx != 0 || slot.fy != 0) slotVector(ctx, slot, name, true, true);
    const double fx = k * o.centreX;
    const double fy = k * o.centreY;
    // The law stays defined; only its drawing is refused.
    const double sF = s.frame.forceScale;
    const bool tooLong = std::abs(fx) > kSpringTooLong * sF && std::abs(fy) > kSpringTooLong * sF;
    const bool tooShort = std::abs(fx) < kShortVector * sF && std::abs(fy) < kShortVector * sF;
    if (tooLong || tooShort) {
        warn(ctx, "Tracé du vecteur force impossible", "Tension d'un ressort");
        return Typed::Value;
    }
    // The tension at the start is drawn from G through a list entry and kept in the slot.
    const int entry = openListEntry(ctx, name);
    if (entry == 0) return Typed::Value;
    edits.setComponents(entry, fx, fy);
    slotVector(ctx, list.at(entry), name, false, true);
    ctx.surface.setFont(FontSpec{});
    drawGCrossIfPlaced(ctx);
    edits.keepAsLawForce(LawForce::Spring, entry);
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
    return Typed::Value;
}

// Newton and Coulomb: the central force stays in the list under its name.
struct CentralLaw {
    int kind;
    const char* name;
};

// Asks one number of a central-force command under the error reporter: a wrong separator asks
// for a restart, an empty answer ends the command.
StepFlow askCentral(ForcesContext& ctx, const std::string& prompt, const std::string& title,
                    const std::string& defaultText, double& value, bool& restart) {
    const std::string answer = ctx.user.inputBox(prompt, title, defaultText);
    if (answer.empty()) return StepFlow::End;
    if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) {
        restart = true;
        return StepFlow::End;
    }
    value = readTypedNumber(ctx, answer);
    return StepFlow::Continue;
}

// Draws the central force N from G once the scale suits it.
void drawCentralForce(ForcesContext& ctx, int entry) {
    Model& s = ctx.state;
    const Force& f = ctx.forces.list.at(entry);
    showForceScaleInNewtons(ctx);
    forceEdits(ctx).place(entry, s.frame.forceScale * originUnitsX(ctx),
                          s.frame.forceScale * originUnitsY(ctx));
    showVectorReadout(ctx, f.fx, f.fy, true);
    drawListForce(ctx, entry);
    drawGCrossIfPlaced(ctx);
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

// One pass of Newton's or Coulomb's command; true when a wrong separator asks for another.
bool centralPass(ForcesContext& ctx, const CentralLaw& law) {
    Model& s = ctx.state;
    const FrameRegisters& o = ctx.forces.frameRegisters;
    LawEdits laws = lawEdits(ctx);
    const bool comma = s.commaDecimal;
    const bool newton = law.kind == motion::kNewton;
    bool restart = false;
    int entry = 0;
    bool keepEntry = false;  // the entry stays in the list from the test of the scale on
    GuardedSteps steps(ctx.user, RetryMeaning::RepeatStep);
    // The readout shows the force being defined, 0 until it is computed: its captions, not those
    // of whatever was shown before.
    steps.runAction([&] {
        showForceScaleInNewtons(ctx);
        laws.setKind(law.kind);
        etiquettesforce(ctx);
        showVectorReadout(ctx, 0, 0, true);
        ctx.view[key::lblvalalpha].caption = "0";
    });
    if (newton) {
        steps.run([&] {
            double radius = s.bodyRadius;
            const StepFlow flow =
                askCentral(ctx, "Rayon de l'astre en m : ", "Force de gravitation",
                           comma ? "6,38E6" : "6.38E6", radius, restart);
            laws.setBodyRadius(radius);
            return flow;
        });
    }
    steps.run([&] {
        entry = openListEntry(ctx, law.name);
        return entry == 0 ? StepFlow::End : StepFlow::Continue;
    });
    steps.run([&] {
        double value = 0;
        const StepFlow flow = newton ? askCentral(ctx, "Masse de l'astre en kg : ", law.name,
                                                  comma ? "5,98E24" : "5.98E24", value, restart)
                                     : askCentral(ctx, "Charge centrale : ", law.name,
                                                  comma ? "1,6E-19" : "1.6E-19", value, restart);
        if (flow == StepFlow::Continue) {
            laws.setConstant(value * (newton ? kGravitationalConstant : kCoulombConstant));
        }
        return flow;
    });
    steps.run([&] {
        double x = o.centreX;
        const StepFlow flow =
            askCentral(ctx, "abcisse du point central O en m : ", law.name, "00E0", x, restart);
        laws.setCentreX(x);
        return flow;
    });
    steps.run([&] {
        double y = o.centreY;
        const StepFlow flow = askCentral(ctx, "ordonnée du point central O en m : ", law.name,
                                         newton ? "-3E7" : "00E0", y, restart);
        laws.setCentreY(y);
        return flow;
    });
    // The scale tests: Newton only looks at positive coordinates, Coulomb at signed ones.
    steps.run([&] {
        keepEntry = true;
        const double s0 = s.frame.lengthScale;
        const double far = kLongVector * s0;
        const double near = kShortVector * s0;
        const bool refused =
            newton ? (o.centreX > far || o.centreY > far) : (o.centreX < near && o.centreY < near);
        if (!refused) return StepFlow::Continue;
        warn(ctx,
             newton ? "Echelle trop petite : modifier l'échelle puis recommencer."
                    : "Echelle trop grande : modifier l'échelle puis recommencer.",
             "Echelle incorrecte");
        ctx.scene.newSimulation();
        return StepFlow::End;
    });
    steps.run([&] {
        if (o.centreX == 0 && o.centreY == 0) return StepFlow::End;
        drawCentreCross(ctx);
        if (newton) {
            const double s0 = s.frame.lengthScale;
            ctx.surface.circle((s.frame.originXm + o.centreX) / s0,
                               (s.frame.originYm - o.centreY) / s0, s.bodyRadius / s0,
                               s.ini.velocityColour);
        }
        return StepFlow::Continue;
    });
    steps.runAction([&] {
        const Force& f = ctx.forces.list.at(entry);
        const double r = std::hypot(o.centreX, o.centreY);
        const double r3 = r * r * r;
        const double factor = newton ? s.m * s.lawConstant / r3 : -s.lawConstant * s.q / r3;
        forceEdits(ctx).setComponents(entry, factor * o.centreX, factor * o.centreY);
        // With this force alone, the scale follows it: Newton's may grow, Coulomb's only
        // shrinks.
        if (ctx.forces.list.count != 1) return;
        double sF = s.frame.forceScale;
        const double c = larger(f.fx, f.fy);
        if (newton) {
            while (c > kLongVector * sF) sF *= 5;
        }
        while (c < kUnitsPerCentimetre * sF && sF >= kShortestScale) sF /= 5;
        if (sF != s.frame.forceScale) frameEdits(ctx).setScale(ScaleQuantity::Force, sF);
    });
    steps.runAction([&] { drawCentralForce(ctx, entry); });
    if (steps.stopped() && !keepEntry && entry != 0 && entry == ctx.forces.list.count) {
        // Abandoned before its force was computed: the entry would only be a nameless zero.
        forceEdits(ctx).takeBackLast();
    }
    return restart;
}

}  // namespace

void fluidFrictionCommand(ForcesContext& ctx) { frictionCommand(ctx, false); }

void solidFrictionCommand(ForcesContext& ctx) { frictionCommand(ctx, true); }

void frictionScrollChange(ForcesContext& ctx, int value) {
    const std::string text = ctx.format(value / 100.0, "#0.00");
    ctx.view[key::HScrollfrotte].value = value;
    ctx.view[key::Txth].caption = text;
    ctx.state.frictionAnswer = text;
}

void frictionTextEnter(ForcesContext& ctx) {
    Model& s = ctx.state;
    const std::string text = ctx.view[key::Txth].caption;
    s.frictionAnswer = text;
    if (refuseWrongSeparator(ctx.user, text, s.commaDecimal)) return;
    const auto value = readRegional(text, ctx.separator());
    const std::string current = formatGeneral(s.frictionCoefficient, ctx.separator());
    if (value && *value > kLargestFriction) {
        ctx.user.message("Coefficient de frottements trop grand", "Expression numérique",
                         MessageIcon::Warning, MessageButtons::Ok);
        ctx.view[key::Txth].caption = current;
        s.frictionAnswer = current;
        return;
    }
    if (!value || *value < 0) {
        // Not a coefficient: the frame goes back to the one in force.
        ctx.user.message("Réessayer : saisie incorrecte.", "Expression numérique",
                         MessageIcon::Warning, MessageButtons::Ok);
        ctx.view[key::Txth].caption = current;
        s.frictionAnswer = current;
        return;
    }
    // The scroll bar follows; when it moves, its own rule rounds the answer down.
    const int position = static_cast<int>(std::floor(100 * *value));
    if (position != ctx.view[key::HScrollfrotte].value) frictionScrollChange(ctx, position);
}

void frictionOkClick(ForcesContext& ctx) { showFrictionFrame(ctx, false); }

void springTensionCommand(ForcesContext& ctx) {
    while (springPass(ctx) == Typed::Restart) {
    }
}

void newtonCommand(ForcesContext& ctx) {
    while (centralPass(ctx, CentralLaw{motion::kNewton, "Fg"})) {
    }
}

void coulombCommand(ForcesContext& ctx) {
    while (centralPass(ctx, CentralLaw{motion::kCoulomb, "Fe"})) {
    }
}

void drawCentreCross(ForcesContext& ctx) {
    const Model& s = ctx.state;
    const double scale = s.frame.lengthScale;
    const double x = (s.frame.originXm + ctx.forces.frameRegisters.centreX) / scale;
    const double y = (s.frame.originYm - ctx.forces.frameRegisters.centreY) / scale;
    ctx.surface.line(x - 100, y, x + 100, y, s.ini.trajectoryColour);
    ctx.surface.line(x, y - 100, x, y + 100, s.ini.trajectoryColour);
    ctx.surface.setCurrentPosition(x + 50, y + 50);
    ctx.surface.setFont(FontSpec{});
    ctx.surface.text("O");
}

void drawLawForces(ForcesContext& ctx) {
    const Model& s = ctx.state;
    const ForceList& list = ctx.forces.list;
    auto draw = [&ctx](const Force& slot, const std::string& name) {
        if (slot.fx == 0 && slot.fy == 0) return;
        if (slot.pointX != 0 || slot.pointY != 0) {
            slotVector(ctx, slot, name, false, true);
            return;
        }
        // A law force read from a file comes without its point of application (the file keeps
        // only its components): it acts on the body, at G. Without G there is nowhere to draw it.
        if (!originPlaced(ctx.state)) return;
        Force atG = slot;
        atG.pointX = ctx.state.frame.forceScale * originUnitsX(ctx);
        atG.pointY = ctx.state.frame.forceScale * originUnitsY(ctx);
        slotVector(ctx, atG, name, false, true);
    };
    if (s.frictionMode == friction::kFluid || s.motionKind == motion::kFluidFriction) {
        draw(list.fluidFriction, fluidFrictionName(list));
    }
    if (s.frictionMode == friction::kSolid || s.motionKind == motion::kSolidFriction) {
        draw(list.solidFriction, solidFrictionName(list));
    }
    draw(list.springTension, springTensionName(list));
}

}  // namespace velmora
