#include "session/edit_history.h"

#include <algorithm>
#include <sstream>

#include "annotations/text_commands.h"
#include "core/armed_tool.h"
#include "core/control_keys.h"
#include "core/readout_panel.h"
#include "exchange/simulation_file.h"
#include "pointing/image_commands.h"
#include "pointing/image_drawing.h"
#include "pointing/pointing_commands.h"
#include "pointing/trajectory_window.h"
#include "pointing/video_window_controls.h"
#include "session/file_commands.h"
#include "session/image_session.h"
#include "session/scene_redraw.h"
#include "session/video_session.h"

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
        raw(out, a.background);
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
    if (a.background != b.background) return "changer l'arrière-plan";
    return "modifier le dessin";
}

bool sameMarks(const MeasureTable& a, const MeasureTable& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.marked1 == b.marked1 &&
           a.marked2 == b.marked2;
}

// The menus that wait for G, and the readout G shows, follow the state undone or redone as they
// followed the change itself: "Fenêtres" and the others are greyed again once G is taken back.
void showMenusOfState(SessionContext& ctx, bool readoutOfState) {
    const Model& s = ctx.state;
    Presentation& v = ctx.view;
    const bool origin = s.frame.originSet();
    for (ControlKey menu : {key::mnuaxes, key::mnuchangeaxes, key::mnuvitesse, key::mnureinit}) {
        v[menu].enabled = origin;
    }
    v[key::mnufenetres].enabled =
        origin || s.motionKind == motion::kPendulum || s.measuredData || ctx.table.pointCount() > 0;
    // With G placed and nothing computed, the readout is G's position, as placing it left it.
    if (readoutOfState && origin && ctx.table.pointCount() == 0 &&
        s.motionKind != motion::kPendulum) {
        const std::string zero = ctx.format(0, s.formats.formatValue);
        readout::show(v, 0, "x(m)", zero);
        readout::show(v, 1, "y(m)", zero);
        for (int row = 2; row < readout::kRows; ++row) readout::hide(v, row);
    }
}

// The pointing windows draw their marks from the table: once it is undone or redone, the picture
// (or the trajectory beside the video) is drawn again and the values of the image shown follow.
void showMarksAgain(SessionContext& ctx) {
    if (ctx.image != nullptr && imageWindowLoaded(*ctx.image)) {
        ImageContext image = imageContext(ctx);
        redrawPicture(image);
        showMarkValues(image, image.is().image, false);
    }
    if (ctx.video != nullptr && ctx.video->view[kVideoWindow].visible) {
        VideoContext video = videoContext(ctx);
        if (video.video.trajectoryWindow.loaded) redessine(video);
        showMarkValues(video, video.vs().image, false);
    }
}

// The controls of the readout panel and of the scale box.
std::vector<ControlName> panelControls() {
    std::vector<ControlName> keys(std::begin(readout::kCaptions), std::end(readout::kCaptions));
    keys.insert(keys.end(), std::begin(readout::kValues), std::end(readout::kValues));
    for (ControlKey key :
         {key::txtechelle, key::lblunite, key::lbl1cm, key::lblpour, key::Ligne1}) {
        keys.emplace_back(key);
    }
    return keys;
}

ShownPanels shownPanels(Presentation& view) {
    ShownPanels shown;
    for (const ControlName& key : panelControls()) shown.controls.emplace_back(key, view[key]);
    return shown;
}

// What they showed comes back; their place and the background they stand on stay the window's.
void showPanels(Presentation& view, const ShownPanels& shown) {
    for (const auto& [key, kept] : shown.controls) {
        ControlState& c = view[key];
        c.caption = kept.caption;
        c.visible = kept.visible;
        c.enabled = kept.enabled;
        if (key == key::Ligne1) c.backColour = kept.backColour;
    }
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
    // A mark pointed at (0, 0) is still a mark.
    for (const auto* column : {&state.measures.marked1, &state.measures.marked2}) {
        for (const bool marked : *column) bytes.push_back(marked ? '1' : '0');
    }
    return bytes;
}

std::string physicsBytes(const EditableState& state) { return fileBytes(state, false); }

std::string describeChange(const EditableState& before, const EditableState& after) {
    const Model& m0 = before.model;
    const Model& m1 = after.model;
    const ForcesState& f0 = before.forces;
    const ForcesState& f1 = after.forces;
    // The forces, the fields, the frame, V0 and the pendulum name their changes through their
    // edit paths; what is left is named here from the states.
    if (m0.g != m1.g) return "modifier g";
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
        if (!sameMarks(before.measures, after.measures)) return "pointer les marques";
        return describeAnnotations(before.annotations, after.annotations);
    }
    return "modifier la simulation";
}

void EditHistory::restart(const Document& document) {
    m_history.clear();
    m_log.clear();
    m_heldForTool = false;
    m_baseline = takeEditable(document);
    m_baselineBytes = editableBytes(m_baseline);
    m_savedBytes = m_baselineBytes;
}

bool EditHistory::refused(const SessionContext& ctx) { return ctx.state.running; }

bool EditHistory::checkpoint(SessionContext& ctx, bool atOnce) {
    if (m_moving || refused(ctx) || m_buttonDown) return false;
    if (m_heldForTool && !atOnce) {
        // A tool given up (Esc, another window's command) ends the wait as its gesture would.
        const ArmedTool* tool = ctx.interaction.armed();
        if (tool != nullptr && !isMeasuringTool(tool->kind())) return false;
    }
    m_heldForTool = false;
    EditableState now = takeEditable(ctx.document);
    now.shown = shownPanels(ctx.view);
    std::string bytes = editableBytes(now);
    if (bytes == m_baselineBytes) {
        // Whatever was begun came to nothing: its name must not name the next change. The
        // panels show the state as the user sees it last.
        m_log.clear();
        m_baseline.shown = std::move(now.shown);
        return false;
    }
    const std::size_t size = sizeOf(m_baselineBytes);
    // The edit path that made the change named it; a change made elsewhere is named from the
    // states (before the state it started from is handed over).
    std::string name = m_log.name().empty() ? describeChange(m_baseline, now) : m_log.name();
    m_log.clear();
    m_history.record(std::move(name), std::move(m_baseline), size);
    m_baseline = std::move(now);
    m_baselineBytes = std::move(bytes);
    return true;
}

void EditHistory::markSaved() { m_savedBytes = m_baselineBytes; }

void EditHistory::moveTo(SessionContext& ctx, const EditableState& target) {
    Document& d = ctx.document;
    const bool physicsChanged = physicsBytes(target) != physicsBytes(m_baseline);
    const bool marksChanged = !sameMarks(d.measures, target.measures);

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
    m_log.clear();
    m_baseline = takeEditable(d);
    m_baselineBytes = editableBytes(m_baseline);
    // A trajectory computed with other forces would be a lie: it goes, with what was measured
    // on it, as "Réinitialiser" takes it away.
    const bool trajectoryErased = physicsChanged && !m.measuredData && ctx.table.pointCount() > 0;
    if (trajectoryErased) {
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
    AnnotationContext drawing{static_cast<const ForcesContext&>(ctx), d.annotations};
    showBackground(drawing);
    redessinetout(ctx);
    // The panels show what they showed with this state; a trajectory just taken away leaves
    // them to what the state alone implies, as its values are gone with it.
    if (!trajectoryErased) showPanels(ctx.view, target.shown);
    showMenusOfState(ctx, trajectoryErased || target.shown.controls.empty());
    if (marksChanged) showMarksAgain(ctx);
    m_baseline.shown = shownPanels(ctx.view);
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
