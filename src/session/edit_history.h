#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/control_keys.h"
#include "core/edit_log.h"
#include "history/history.h"
#include "session/document.h"

namespace velmora {

// What undo takes back: the part of the document the user edits — parameters, frame, initial
// velocity, law, forces and fields, annotations, the pendulum's set-up and the pointed marks.
// Not the computed trajectory, the measuring marks on it, the settings nor the window's layout:
// a run is not an edit, and the trajectory goes whenever the physics it came from is undone.
// What the readout panel and the scale box showed with a state: after undo or redo they show
// again what the user saw with it, whichever command had filled them.
struct ShownPanels {
    std::vector<std::pair<ControlName, ControlState>> controls;
};

struct EditableState {
    Model model;
    ForcesState forces;
    Annotations annotations;
    double threadLength = 0;
    double initialAngle = 0;
    MeasureTable measures;
    ShownPanels shown;  // not part of the simulation: never compared
};

EditableState takeEditable(const Document& document);

// The state's bytes as the simulation file writes them, with the pointed marks and the few
// edited values the file does not hold: two states with the same bytes show the same simulation.
std::string editableBytes(const EditableState& state);
// The same bytes without the annotations and the marks: what the trajectory follows from.
std::string physicsBytes(const EditableState& state);

// The name of the change from `before` to `after` as the menu shows it after "Annuler : ",
// for a change that no edit path named: "modifier g", "écrire un texte"...
std::string describeChange(const EditableState& before, const EditableState& after);

// The session's record of the edits: after every window event the document is compared with the
// state last recorded, and a difference becomes one named entry. A drag (button held) and a run
// are never cut in the middle: the change is recorded when the button is released or the run is
// over, so that one drag is one entry, whatever the number of moves.
class EditHistory {
public:
    EditHistory() = default;

    // The state shown now starts the history and counts as saved: start-up, Nouveau, Ouvrir.
    void restart(const Document& document);
    // Records what changed since the last checkpoint. False when nothing did, or when the change
    // is not over: a run going on, a button held, or a placing tool armed by the command that
    // began the change and not used yet (Champ > E sets the law, then its drag places the field:
    // one entry). `atOnce` records without waiting for the tool (undo, save, the next command).
    bool checkpoint(SessionContext& ctx, bool atOnce = false);
    // The command just run armed a tool: its change goes on until the tool's first gesture.
    void holdForTool() { m_heldForTool = true; }
    // A button went down: nothing is recorded until it comes up again.
    void gestureBegan() { m_buttonDown = true; }
    // A gesture of the pointer ended: what the tool began is over. The button is up even when
    // the release ended its command early (a weight refused) and left the drag's registers.
    void gestureEnded() {
        m_heldForTool = false;
        m_buttonDown = false;
    }
    // The simulation shown was just written to its file.
    void markSaved();
    // The simulation shown differs from the one last saved, opened or started.
    bool modified() const { return m_baselineBytes != m_savedBytes; }

    // "Annuler" and "Rétablir": the state before (after) the change, the trajectory erased when
    // the physics changed, the scene redrawn. False when there is nothing to take back or a run
    // is going on.
    bool undo(SessionContext& ctx);
    bool redo(SessionContext& ctx);
    // A run stops the history: its entries could not be told apart from the run's own values.
    static bool refused(const SessionContext& ctx);

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    std::string undoName() const { return m_history.undoName(); }
    std::string redoName() const { return m_history.redoName(); }
    std::size_t undoCount() const { return m_history.undoCount(); }
    std::size_t bytes() const { return m_history.bytes(); }

    // The menu items "Annuler" and "Rétablir": enabled when they can act, naming the change.
    void showCommands(Presentation& view, bool running) const;

    // The bounds, for a session that wants them smaller (tests of the bound).
    void setBounds(std::size_t maxEntries, std::size_t maxBytes);

    // Where the subsystems' edit paths name the change they make; the next entry takes the name.
    EditLog& log() { return m_log; }

private:
    void moveTo(SessionContext& ctx, const EditableState& target);

    History<EditableState> m_history;
    EditLog m_log;
    EditableState m_baseline;
    std::string m_baselineBytes;
    std::string m_savedBytes;
    bool m_heldForTool = false;
    bool m_buttonDown = false;
    bool m_moving = false;
};

// Nouveau, Ouvrir and Quitter with changes not saved ask "Enregistrer / Ne pas enregistrer /
// Annuler". True when the command may go on: saved, not wanted, or nothing to save.
bool confirmDiscard(SessionContext& ctx, EditHistory& history);

// The menu keys of the two commands.
inline constexpr ControlKey kUndoMenu = key::mnuannuler;
inline constexpr ControlKey kRedoMenu = key::mnuretablir;
inline constexpr const char* kUndoCaption = "&Annuler";
inline constexpr const char* kRedoCaption = "&Rétablir";

}  // namespace velmora
