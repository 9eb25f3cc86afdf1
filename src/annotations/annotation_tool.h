#pragma once

#include <memory>
#include <string>
#include <utility>

#include "annotations/annotation_context.h"
#include "core/armed_tool.h"

namespace velmora {

// What every tool of the drawing commands shares: the context it draws in (a copy of its
// references), its kind, whether it keeps the right button from opening the pop-up menu, and its
// status prompt.
class AnnotationTool : public ArmedTool {
public:
    AnnotationTool(AnnotationContext ctx, ToolKind kind, bool holdsRight, const char* hint)
        : m_ctx(std::move(ctx)), m_kind(kind), m_holdsRight(holdsRight), m_hint(hint) {}

    ToolKind kind() const override { return m_kind; }
    // The scale box stays disabled while a drawing command waits.
    ScaleQuantity scaleQuantity() const override { return ScaleQuantity::None; }
    bool holdsRightButton() const override { return m_holdsRight; }
    const char* statusHint() const override { return m_hint; }

protected:
    AnnotationContext m_ctx;

private:
    ToolKind m_kind;
    bool m_holdsRight;
    const char* m_hint;
};

// Arms `tool` in place of whatever waited and shows its prompt, if it has one, in status panel 1.
inline void armAnnotationTool(AnnotationContext& ctx, std::unique_ptr<ArmedTool> tool) {
    const std::string hint = tool->statusHint();
    ctx.interaction.arm(std::move(tool));
    if (!hint.empty()) ctx.view.panel(1).text = hint;
}

}  // namespace velmora
