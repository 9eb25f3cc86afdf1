#include "annotations/selection.h"

#include <cstddef>
#include <memory>

#include "annotations/annotation_drawing.h"
#include "annotations/annotation_edits.h"
#include "annotations/annotation_tool.h"
#include "annotations/drawing_commands.h"
#include "core/control_keys.h"
#include "core/key_codes.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "forces/force_commands.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

const char* const kSelectTextPrompt =
    "Entrée(click gauche)pour sélectionner;Tab(click droit)pour passer au suivant;Echap pour "
    "annuler";
const char* const kMoveTextPrompt =
    "Déplacer à la souris le texte qui clignote ; click droit pour sortir. ";
const char* const kDeletePrompt =
    "Entrée ou click gauche pour effacer;Tab ou click droit pour passer au suivant;Echap pour "
    "annuler";

// Each item blinks at most this many times before the next one's turn; a moved text is shown
// again this many times before the move ends by itself.
constexpr int kBlinks = 100;
// How long an item stays shown, or hidden, while it blinks (seconds).
constexpr double kBlinkWait = 0.3;

std::size_t slot(int index) { return static_cast<std::size_t>(index); }

// The key (Enter, Tab or Esc) or click that came for the selection, taken.
int takeSelectionKey(Interaction& in) {
    const int key = in.pendingSelectionKey;
    in.pendingSelectionKey = 0;
    return key;
}

// The selection was ended from elsewhere (a reset, the program quitting) or its item went away.
bool selectionInterrupted(const AnnotationContext& ctx, AnnotationKind kind, int index) {
    return !ctx.interaction.textSelectMode || ctx.view.quitRequested ||
           index >= ctx.annotations.count(kind);
}

enum class Blink { Chosen, Passed, Cancelled };

// Item `index` blinks until the user chooses it, passes it or gives up; after its last blink the
// next item's turn comes. It is left shown unless chosen.
Blink blinkItem(AnnotationContext& ctx, AnnotationKind kind, int index) {
    Surface& surface = ctx.surface;
    const double s = ctx.state.frame.lengthScale;
    for (int blink = 0; blink < kBlinks; ++blink) {
        for (bool shown : {false, true}) {
            drawItem(surface, ctx.annotations, kind, index, s,
                     shown ? kNoColour : surface.backColour());
            ctx.user.pause(kBlinkWait);
            if (selectionInterrupted(ctx, kind, index)) return Blink::Cancelled;
            const int key = takeSelectionKey(ctx.interaction);
            if (key == key::kEnter) return Blink::Chosen;
            if (key == key::kTab || key == key::kEscape) {
                drawItem(surface, ctx.annotations, kind, index, s);
                return key == key::kTab ? Blink::Passed : Blink::Cancelled;
            }
        }
    }
    return Blink::Passed;
}

// The item chosen in one list, if any, and whether the user gave up the whole selection.
struct Choice {
    int index = -1;
    bool cancelled = false;
};

Choice selectFrom(AnnotationContext& ctx, AnnotationKind kind) {
    for (int i = 0; i < ctx.annotations.count(kind); ++i) {
        switch (blinkItem(ctx, kind, i)) {
            case Blink::Chosen:
                return {i, false};
            case Blink::Cancelled:
                return {-1, true};
            case Blink::Passed:
                break;
        }
    }
    return {};
}

// Item `index` leaves its list: every later item, and the slot carrying the next item's colour,
// moves down by one place.
// The chosen text follows the pointer while it is being moved.
class TextMoveTool : public AnnotationTool {
public:
    TextMoveTool(const AnnotationContext& ctx, int index)
        : AnnotationTool(ctx, ToolKind::TextMove, false, ""), m_index(index) {}

    StepFlow move(const PointerEvent& e, bool) override {
        annotationEdits(m_ctx).moveText(m_index, e.x, e.y);
        return StepFlow::Continue;
    }

private:
    int m_index;
};

// Text `index` follows the pointer, shown again at every step where the last moves took it,
// until a right click, another command or the last step.
void moveText(AnnotationContext& ctx, int index) {
    Interaction& in = ctx.interaction;
    Annotations& a = ctx.annotations;
    Surface& surface = ctx.surface;
    in.pendingSelectionKey = 0;
    ctx.view.panel(1).text = kMoveTextPrompt;
    armAnnotationTool(ctx, std::make_unique<TextMoveTool>(ctx, index));
    auto moving = [&] {
        return in.armedWith(ToolKind::TextMove) && !ctx.view.quitRequested && index < a.textCount;
    };
    // Where the text was last drawn, so that it is erased there whatever the moves did since.
    AnnotationText drawn = a.texts[slot(index)];
    for (int step = 0; step < kBlinks && moving(); ++step) {
        drawText(surface, drawn, surface.backColour());
        ctx.user.processEvents();
        if (!moving() || takeSelectionKey(in) == key::kTab) break;
        drawn = a.texts[slot(index)];
        drawText(surface, drawn, drawn.foreColour);
        ctx.user.pause(kBlinkWait);
        if (takeSelectionKey(in) == key::kTab) break;
    }
    in.disarm({ToolKind::TextMove});
}

// What the two commands do when they end, however they end: the selection over, the default
// status, the whole scene drawn again.
void endTextOperation(AnnotationContext& ctx) {
    Interaction& in = ctx.interaction;
    in.textSelectMode = false;
    in.pendingSelectionKey = 0;
    in.disarm({ToolKind::TextMove});
    ctx.view.panel(1).text = in.statusHint;
    ctx.scene.redessinetout();
}

}  // namespace

bool textOperationRunning(const Interaction& in) {
    return in.textSelectMode || in.armedWith(ToolKind::TextMove);
}

void textOperationRightClick(Interaction& in) { in.pendingSelectionKey = key::kTab; }

void selectionLeftClick(Interaction& in) { in.pendingSelectionKey = key::kEnter; }

void moveTextCommand(AnnotationContext& ctx) {
    Interaction& in = ctx.interaction;
    // The blinking loop runs inside this command: a second one would run inside the first.
    if (textOperationRunning(in)) return;
    in.disarm();
    clearEquilibriumMarkers(ctx.forces);
    for (int row = 0; row < readout::kRows; ++row) readout::hide(ctx.view, row);
    ctx.view.panel(1).text = kSelectTextPrompt;
    in.textSelectMode = true;
    in.pendingSelectionKey = 0;
    Choice choice;
    if (ctx.annotations.textCount == 1) {
        choice.index = 0;
    } else {
        choice = selectFrom(ctx, AnnotationKind::Text);
    }
    const bool stillSelecting = in.textSelectMode && !ctx.view.quitRequested;
    in.textSelectMode = false;
    if (stillSelecting && choice.index >= 0) moveText(ctx, choice.index);
    endTextOperation(ctx);
}

void deleteItemCommand(AnnotationContext& ctx) {
    Interaction& in = ctx.interaction;
    if (textOperationRunning(in)) return;
    leavePointerCommands(ctx);
    etiquetteslongueur(ctx);
    const Annotations& a = ctx.annotations;
    takeNextColour(ctx, AnnotationKind::Rectangle);
    ctx.view.panel(1).text = kDeletePrompt;
    in.textSelectMode = true;
    in.pendingSelectionKey = 0;
    for (AnnotationKind kind : {AnnotationKind::Rectangle, AnnotationKind::Circle,
                                AnnotationKind::Line, AnnotationKind::Text}) {
        const Choice choice = selectFrom(ctx, kind);
        if (choice.cancelled) break;
        if (choice.index < 0) continue;
        drawItem(ctx.surface, a, kind, choice.index, ctx.state.frame.lengthScale,
                 ctx.surface.backColour());
        annotationEdits(ctx).remove(kind, choice.index);
        break;
    }
    endTextOperation(ctx);
}

}  // namespace velmora
