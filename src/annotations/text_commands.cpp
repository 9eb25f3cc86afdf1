/*
 * Implements the annotation commands for writing a text, picking a pending colour, setting the
 * drawing's background and choosing the font. writeTextCommand stores the answer as textDefault
 * and arms a WriteTextTool; its press fills the next free text slot from that answer, the press
 * point, the window font and a colour, then draws it, disarms and records it through
 * annotationEdits. colourCommand only leaves its choice in state.pendingColour, which such a press
 * takes and resets to kNoColour. backgroundCommand records the colour, then showBackground pushes
 * it to the surface and the frames before the scene is redrawn.
 */
#include "annotations/text_commands.h"

#include <cstddef>
#include <memory>

#include "annotations/annotation_drawing.h"
#include "annotations/annotation_edits.h"
#include "annotations/annotation_tool.h"
#include "annotations/drawing_commands.h"
#include "core/readout_panel.h"
#include "core/vb_error.h"

namespace velmora {

namespace {

const char* const kWritePrompt = "Clicker à la position souhaitée";

std::size_t slot(int index) { return static_cast<std::size_t>(index); }

// The text waits for the press that places it, its top-left corner at the press point.
class WriteTextTool : public AnnotationTool {
public:
    explicit WriteTextTool(const AnnotationContext& ctx)
        : AnnotationTool(ctx, ToolKind::WriteText, false, kWritePrompt) {}

    StepFlow press(const PointerEvent& e) override {
        const Annotations& a = m_ctx.annotations;
        Model& s = m_ctx.state;
        // With no text to write the press is ignored and the tool stays armed.
        if (a.textDefault.empty()) return StepFlow::Continue;
        // A full text list raises the subscript error instead of writing past kTextCapacity.
        if (a.textCount >= Annotations::kTextCapacity) throw VbError(err::kSubscript);
        // A copy of the next free slot, so the fields this press does not set keep the slot's
        // stored values.
        AnnotationText t = a.texts[slot(a.textCount)];
        // The text is written in a colour chosen beforehand, else in the one its slot carries.
        if (s.pendingColour != kNoColour) {
            t.colour = s.pendingColour;
            s.windowForeColour = s.pendingColour;
            // Cleared here so that the pending colour serves this one text only.
            s.pendingColour = kNoColour;
        } else {
            s.windowForeColour = t.foreColour;
        }
        t.font = s.windowFont;
        t.x = e.x;
        t.y = static_cast<float>(e.y);
        t.text = a.textDefault;
        t.foreColour = s.windowForeColour;
        drawText(m_ctx.surface, t, t.foreColour);
        // One press places one text: the tool is disarmed before the edit is recorded, and panel 1
        // is then reset to the interaction's current hint.
        m_ctx.interaction.disarm();
        // The next text gets this one's colour and the window's current font and colour.
        annotationEdits(m_ctx).addText(t, s.windowFont, s.windowForeColour);
        m_ctx.view.panel(1).text = m_ctx.interaction.statusHint;
        return StepFlow::Continue;
    }
};

}  // namespace

void writeTextCommand(AnnotationContext& ctx) {
    leavePointerCommands(ctx);
    Annotations& a = ctx.annotations;
    const std::string answer = ctx.user.inputBox("Texte à afficher", "Texte", a.textDefault);
    // Cancelling, or an empty answer, arms nothing and keeps the previous textDefault.
    if (answer.empty()) return;
    a.textDefault = answer;
    for (int row = 0; row < readout::kRows; ++row) readout::hide(ctx.view, row);
    armAnnotationTool(ctx, std::make_unique<WriteTextTool>(ctx));
}

void colourCommand(AnnotationContext& ctx) {
    Annotations& a = ctx.annotations;
    const auto chosen = ctx.user.chooseColour(a.dialogColour);
    if (!chosen) return;
    // Kept so that either colour dialog reopens on the last colour chosen.
    a.dialogColour = *chosen;
    ctx.state.pendingColour = *chosen;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void backgroundCommand(AnnotationContext& ctx) {
    Annotations& a = ctx.annotations;
    const auto chosen = ctx.user.chooseColour(a.dialogColour);
    if (!chosen) return;
    a.dialogColour = *chosen;
    annotationEdits(ctx).setBackground(*chosen);
    showBackground(ctx);
    ctx.scene.redessinetout();
}

void showBackground(AnnotationContext& ctx) {
    const Colour background = ctx.annotations.background;
    // With no background set, the surface shows light grey while the controls receive −1
    // unchanged.
    ctx.surface.setBackColour(background == kNoColour ? kLightGrey : background);
    // -1 in the presentation is the window's own background, as kNoColour is here.
    for (ControlKey control : kBackgroundControls) ctx.view[control].backColour = background;
}

void fontCommand(AnnotationContext& ctx) {
    Model& s = ctx.state;
    const auto chosen = ctx.user.chooseFont(s.windowFont, s.windowForeColour);
    if (!chosen) return;
    s.windowFont = chosen->font;
    s.windowForeColour = chosen->colour;
    ctx.surface.setFont(chosen->font);
    annotationEdits(ctx).setNextTextLook(s.windowFont, s.windowForeColour);
}

}  // namespace velmora
