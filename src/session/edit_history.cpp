#include "session/edit_history.h"

#include <algorithm>
#include <sstream>

#include "core/armed_tool.h"
#include "exchange/simulation_file.h"
#include "session/file_commands.h"
#include "session/scene_redraw.h"
#include "core/control_keys.h"

namespace velmora {

namespace {

template <class T>
void raw(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// The simulation file's records of the state and the edited values the file does not hold; with
// `withAnnotations` false only what the motion follows from.
std::string fileBytes(const EditableState& s, bool withAnnotations) {
    // The window's layout is not part of the simulation: two states laid out differently but
    // otherwise equal are the same simulation.
    Model model = s.model;
    const WorldFrame layout;
    model.frame.drawLeft = layout.drawLeft;
    model.frame.drawRight = layout.drawRight;
    model.frame.drawTop = layout.drawTop;
    model.frame.drawBottom = layout.drawBottom;
    PendulumState pendulum;
    pendulum.threadLength = s.threadLength;
    pendulum.initialAngle = s.initialAngle;
    const TrajectoryTable noTable;
    std::ostringstream out;
    writeSimulation(out, model, s.forces, withAnnotations ? s.annotations : Annotations{}, noTable,
                    false, &pendulum);
    // Values the simulation file does not hold that the user still edits: the plot options, the
    // tilted field's angle and strength, the step of B, the font and colours of what is drawn next.
    raw(out, s.forces.fields.gx);
    raw(out, s.forces.fields.alpha);
    raw(out, s.forces.fields.gSinAlpha);
    raw(out, s.forces.fields.bStep);
    raw(out, s.forces.list.fluidFrictionDefined);
    raw(out, s.forces.list.solidFrictionDefined);
    raw(out, s.forces.list.springDefined);
    const auto font = [&out](const FontSpec& f) {
        out << f.name << '\0';
        raw(out, f.size);
        raw(out, f.bold);
        raw(out, f.italic);
        raw(out, f.underline);
        raw(out, f.strikeOut);
    };
    if (withAnnotations) {
        raw(out, model.plotStyle);
        raw(out, model.slowDown);
        raw(out, model.timerIntervalMs);
        font(model.windowFont);
        raw(out, model.windowForeColour);
        raw(out, model.defaultForceColour);
        const Annotations& a = s.annotations;
        const auto next =
            static_cast<std::size_t>(std::clamp(a.textCount, 0, Annotations::kTextCapacity));
        font(a.texts[next].font);
        raw(out, a.texts[next].foreColour);
        raw(out, a.texts[next].colour);
        raw(out, a.curveColour);
    }
    return out.str();
}

std::size_t sizeOf(const std::string& bytes) { return sizeof(EditableState) + bytes.size(); }

bool samePlace(const Force& a, const Force& b) {
    return a.pointX == b.pointX && a.pointY == b.pointY;
}
bool sameVector(const Force& a, const Force& b) {
    return a.fx == b.fx && a.fy == b.fy && a.colour == b.colour && a.name == b.name;
}

std::string describeForces(const ForceList& before, const ForceList& after) {
    const auto named = [](const std::string& verb, const Force& f) {
        return verb + " la force " + f.name;
    };
    if (after.count > before.count) return named("ajouter", after.at(after.count));
    if (after.count < before.count) {
        for (int i = 1; i <= before.count; ++i) {
            const bool kept =
                std::any_of(after.forces.begin() + 1, after.forces.begin() + 1 + after.count,
                            [&](const Force& f) { return f.name == before.at(i).name; });
            if (!kept) return named("supprimer", before.at(i));
        }
        return "supprimer une force";
    }
    for (int i = 1; i <= after.count; ++i) {
        const Force& a = before.at(i);
        const Force& b = after.at(i);
        if (sameVector(a, b) && samePlace(a, b)) continue;
        if (sameVector(a, b)) return named("déplacer", b);
        return named("modifier", b);
    }
    return {};
}

std::string describeAnnotations(const Annotations& a, const Annotations& b) {
    struct Kind {
        int before, after;
        const char* added;
    };
    const Kind kinds[] = {{a.textCount, b.textCount, "écrire un texte"},
                          {a.lineCount, b.lineCount, "tracer une ligne"},
                          {a.rectangleCount, b.rectangleCount, "tracer un rectangle"},
                          {a.circleCount, b.circleCount, "tracer un cercle"}};
    for (const Kind& k : kinds) {
        if (k.after > k.before) return k.added;
        if (k.after < k.before) return "supprimer un élément du dessin";
    }
    for (int i = 0; i < b.textCount; ++i) {
        const AnnotationText& x = a.texts[static_cast<std::size_t>(i)];
        const AnnotationText& y = b.texts[static_cast<std::size_t>(i)];
        if (x.x != y.x || x.y != y.y) return "déplacer un texte";
    }
    return "modifier le dessin";
}

}  // namespace

EditableState takeEditable(const Document& d) {
    return EditableState{
        d.model,   d.forces, d.annotations, d.pendulum.threadLength, d.pendulum.initialAngle,
        d.measures};
}

std::string editableBytes(const EditableState& state) {
    std::string bytes = fileBytes(state, true);
    for (const auto* column :
         {&state.measures.x1, &state.measures.y1, &state.measures.x2, &state.measures.y2}) {
        bytes.append(reinterpret_cast<const char*>(column->data()),
                     column->size() * sizeof(double));
    }
    return bytes;
}

std::string physicsBytes(const EditableState& state) { return fileBytes(state, false); }

std::string describeChange(const EditableState& before, const EditableState& after) {
    const Model& m0 = before.model;
    const Model& m1 = after.model;
    const ForcesState& f0 = before.forces;
    const ForcesState& f1 = after.forces;
    const WorldFrame& w0 = m0.frame;
    const WorldFrame& w1 = m1.frame;

    std::string forces = describeForces(f0.list, f1.list);
    if (!forces.empty()) return forces;
    if (before.threadLength != after.threadLength || before.initialAngle != after.initialAngle ||
        (m0.motionKind != m1.motionKind && m1.motionKind == motion::kPendulum)) {
        return "régler le pendule";
    }
    if (w0.originXm != w1.originXm || w0.originYm != w1.originYm) return "placer l'origine";
    if (m0.vx0 != m1.vx0 || m0.vy0 != m1.vy0) return "modifier la vitesse initiale";
    if (f0.fields.gy != f1.fields.gy || f0.fields.gx != f1.fields.gx || m0.g != m1.g) {
        return "modifier g";
    }
    if (f0.fields.gSinAlpha != f1.fields.gSinAlpha || f0.fields.alpha != f1.fields.alpha) {
        return "modifier g*sin(alpha)";
    }
    if (f0.fields.ex != f1.fields.ex || f0.fields.ey != f1.fields.ey ||
        f0.fields.ePointX != f1.fields.ePointX || f0.fields.ePointY != f1.fields.ePointY) {
        return "modifier E";
    }
    if (f0.fields.b != f1.fields.b || f0.fields.bStep != f1.fields.bStep) return "modifier B";
    if (w0.lengthScale != w1.lengthScale || w0.velocityScale != w1.velocityScale ||
        w0.forceScale != w1.forceScale || w0.fieldScale != w1.fieldScale) {
        return "modifier l'échelle";
    }
    if (f0.frameRegisters.axesDrawn != f1.frameRegisters.axesDrawn ||
        f0.frameRegisters.rotatedAxesAngle != f1.frameRegisters.rotatedAxesAngle ||
        f0.frameRegisters.axesColour != f1.frameRegisters.axesColour) {
        return "modifier les axes";
    }
    const ForceList& l0 = f0.list;
    const ForceList& l1 = f1.list;
    const auto sameLawForce = [](const Force& a, const Force& b) {
        return sameVector(a, b) && samePlace(a, b);
    };
    if (m0.motionKind != m1.motionKind || m0.lawConstant != m1.lawConstant ||
        m0.frictionCoefficient != m1.frictionCoefficient || m0.frictionMode != m1.frictionMode ||
        !sameLawForce(l0.fluidFriction, l1.fluidFriction) ||
        !sameLawForce(l0.solidFriction, l1.solidFriction) ||
        !sameLawForce(l0.springTension, l1.springTension) ||
        l0.fluidFrictionDefined != l1.fluidFrictionDefined ||
        l0.solidFrictionDefined != l1.solidFrictionDefined ||
        l0.springDefined != l1.springDefined) {
        return "modifier la loi de force";
    }
    if (m0.dt != m1.dt || m0.m != m1.m || m0.q != m1.q || m0.N != m1.N) {
        return "modifier les paramètres";
    }
    if (m0.plotStyle != m1.plotStyle || m0.slowDown != m1.slowDown ||
        m0.timerIntervalMs != m1.timerIntervalMs) {
        return "modifier les options du tracé";
    }
    if (f0.resultant.resultantShown != f1.resultant.resultantShown ||
        f0.resultant.oneUnknownSolved != f1.resultant.oneUnknownSolved ||
        f0.resultant.twoUnknownsSolved != f1.resultant.twoUnknownsSolved ||
        f0.resultant.sx != f1.resultant.sx || f0.resultant.sy != f1.resultant.sy) {
        return "résoudre la somme des forces";
    }
    if (physicsBytes(before) == physicsBytes(after)) {
        const MeasureTable& p0 = before.measures;
        const MeasureTable& p1 = after.measures;
        if (p0.x1 != p1.x1 || p0.y1 != p1.y1 || p0.x2 != p1.x2 || p0.y2 != p1.y2) {
            return "pointer les marques";
        }
        return describeAnnotations(before.annotations, after.annotations);
    }
    return "modifier la simulation";
}

void EditHistory::restart(const Document& document) {
    m_history.clear();
    m_heldForTool = false;
    m_baseline = takeEditable(document);
    m_baselineBytes = editableBytes(m_baseline);
    m_savedBytes = m_baselineBytes;
}

bool EditHistory::refused(const SessionContext& ctx) { return ctx.state.running; }

bool EditHistory::checkpoint(SessionContext& ctx, bool atOnce) {
    if (m_moving || refused(ctx) || ctx.interaction.pointer.buttonHeld) return false;
    if (m_heldForTool && !atOnce) {
        // A tool given up (Esc, another window's command) ends the wait as its gesture would.
        const ArmedTool* tool = ctx.interaction.armed();
        if (tool != nullptr && !isMeasuringTool(tool->kind())) return false;
    }
    m_heldForTool = false;
    EditableState now = takeEditable(ctx.document);
    std::string bytes = editableBytes(now);
    if (bytes == m_baselineBytes) return false;
    const std::size_t size = sizeOf(m_baselineBytes);
    // Named before the state it started from is handed over.
    std::string name = describeChange(m_baseline, now);
    m_history.record(std::move(name), std::move(m_baseline), size);
    m_baseline = std::move(now);
    m_baselineBytes = std::move(bytes);
    return true;
}

void EditHistory::markSaved() { m_savedBytes = m_baselineBytes; }

void EditHistory::moveTo(SessionContext& ctx, const EditableState& target) {
    Document& d = ctx.document;
    const bool physicsChanged = physicsBytes(target) != physicsBytes(m_baseline);

    // What belongs to the program, the window or the run, not to the simulation, stays as it is.
    const Model kept = d.model;
    d.model = target.model;
    Model& m = d.model;
    m.untitled = kept.untitled;
    m.fileName = kept.fileName;
    m.frame.scaleWindow = kept.frame.scaleWindow;
    m.frame.zoomFactor = kept.frame.zoomFactor;
    m.frame.drawLeft = kept.frame.drawLeft;
    m.frame.drawRight = kept.frame.drawRight;
    m.frame.drawTop = kept.frame.drawTop;
    m.frame.drawBottom = kept.frame.drawBottom;
    m.frictionAnswer = kept.frictionAnswer;
    m.stepIndex = kept.stepIndex;
    m.runTime = kept.runTime;
    m.paused = kept.paused;
    m.resumedFlag = kept.resumedFlag;
    m.running = kept.running;
    m.stopX = kept.stopX;
    m.stopY = kept.stopY;
    m.stopXDirection = kept.stopXDirection;
    m.stopYDirection = kept.stopYDirection;
    m.measuredData = kept.measuredData;
    m.pendingColour = kept.pendingColour;
    m.commaDecimal = kept.commaDecimal;
    m.formats = kept.formats;
    m.simplified = kept.simplified;
    // The settings stay the user's, but for the three colours the simulation file carries.
    IniSettings ini = kept.ini;
    ini.trajectoryColour = target.model.ini.trajectoryColour;
    ini.velocityColour = target.model.ini.velocityColour;
    ini.fieldColour = target.model.ini.fieldColour;
    m.ini = ini;

    // The vector being edited belongs to the command in hand, which undo ends.
    const VectorEditing editing = d.forces.editing;
    d.forces = target.forces;
    d.forces.editing = editing;
    d.forces.editing.selectedForce = 0;

    const Colour dialogColour = d.annotations.dialogColour;
    const std::string textDefault = d.annotations.textDefault;
    d.annotations = target.annotations;
    d.annotations.dialogColour = dialogColour;
    d.annotations.textDefault = textDefault;

    d.pendulum.threadLength = target.threadLength;
    d.pendulum.initialAngle = target.initialAngle;
    d.measures = target.measures;

    ctx.interaction.disarm();
    m_baseline = takeEditable(d);
    m_baselineBytes = editableBytes(m_baseline);
    // A trajectory computed with other forces would be a lie: it goes, with what was measured
    // on it, as "Réinitialiser" takes it away.
    if (physicsChanged && !m.measuredData && ctx.table.pointCount() > 0) {
        ctx.table.setPointCount(0);
        d.pendulum.forgetRun();
        d.analysis.marks.clear();
        ctx.view[key::mnufenetres].enabled = false;
    }
    // The redraw lets the window's events in (its replay yields): the window's mirror must not
    // take the state half restored for a change of its own.
    struct Moving {
        bool& flag;
        explicit Moving(bool& f) : flag(f) { flag = true; }
        ~Moving() { flag = false; }
    } moving(m_moving);
    redessinetout(ctx);
}

bool EditHistory::undo(SessionContext& ctx) {
    if (m_moving || refused(ctx)) return false;
    checkpoint(ctx, true);
    if (!m_history.canUndo()) return false;
    const EditableState target = m_history.undo(m_baseline, sizeOf(m_baselineBytes));
    moveTo(ctx, target);
    return true;
}

bool EditHistory::redo(SessionContext& ctx) {
    if (m_moving || refused(ctx)) return false;
    checkpoint(ctx, true);
    if (!m_history.canRedo()) return false;
    const EditableState target = m_history.redo(m_baseline, sizeOf(m_baselineBytes));
    moveTo(ctx, target);
    return true;
}

void EditHistory::showCommands(Presentation& view, bool running) const {
    const auto show = [&](ControlKey key, const char* caption, bool can, const std::string& name) {
        ControlState& c = view[key];
        c.enabled = can && !running;
        c.caption = can ? std::string(caption) + " : " + name : std::string(caption);
    };
    show(kUndoMenu, kUndoCaption, canUndo(), undoName());
    show(kRedoMenu, kRedoCaption, canRedo(), redoName());
}

void EditHistory::setBounds(std::size_t maxEntries, std::size_t maxBytes) {
    m_history = History<EditableState>(maxEntries, maxBytes);
}

bool confirmDiscard(SessionContext& ctx, EditHistory& history) {
    history.checkpoint(ctx, true);
    if (!history.modified()) return true;
    const std::string name =
        ctx.state.untitled || ctx.state.fileName.empty() ? "Sans nom" : ctx.state.fileName;
    const Answer answer =
        ctx.user.message("Enregistrer les modifications de la simulation « " + name + " » ?",
                         "Velmora", MessageIcon::Warning, MessageButtons::SaveDiscardCancel);
    if (answer == Answer::No) return true;
    if (answer != Answer::Yes) return false;
    if (!saveCommand(ctx)) return false;
    history.markSaved();
    return true;
}

}  // namespace velmora
