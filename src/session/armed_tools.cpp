#include "session/armed_tools.h"

#include <utility>

#include "core/control_keys.h"
#include "forces/field_commands.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_commands.h"
#include "session/measured_trajectory.h"

namespace velmora {

namespace {

// What every tool of this file shares: the context it works in, its kind, its scale and hint.
class Tool : public ArmedTool {
public:
    Tool(ToolKind kind, ScaleQuantity scale, bool holdsRight, const char* hint)
        : m_kind(kind), m_scale(scale), m_holdsRight(holdsRight), m_hint(hint) {}

    ToolKind kind() const override { return m_kind; }
    ScaleQuantity scaleQuantity() const override { return m_scale; }
    bool holdsRightButton() const override { return m_holdsRight; }
    const char* statusHint() const override { return m_hint; }

private:
    ToolKind m_kind;
    ScaleQuantity m_scale;
    bool m_holdsRight;
    const char* m_hint;
};

// A named force waits to be dragged out from its point of application; the press only records
// that point, which the dispatcher does for every tool. The tool holds the force until the
// release puts it in the list: a tool disarmed before (another command, a cancelled error)
// takes the unfinished force away with it.
class AddForceTool : public Tool {
public:
    AddForceTool(ForcesContext& ctx, Force pending)
        : Tool(ToolKind::AddForce, ScaleQuantity::Force, true,
               "Click gauche pour positionner l'origine du vecteur force, puis étirer le "
               "vecteur avec la souris"),
          m_ctx(ctx),
          m_pending(std::move(pending)) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        if (held) addForceMove(m_ctx, m_pending, e.x, e.y);
        return StepFlow::Continue;
    }
    StepFlow release(const PointerEvent& e) override {
        return addForceRelease(m_ctx, m_pending, e.x, e.y);
    }

private:
    ForcesContext& m_ctx;
    Force m_pending;
};

// A force waits for its new point of application, where the button goes up.
class MoveForceTool : public Tool {
public:
    explicit MoveForceTool(ForcesContext& ctx)
        : Tool(ToolKind::MoveForce, ScaleQuantity::None, false,
               "Click gauche pour indiquer l'origine du vecteur force. "),
          m_ctx(ctx) {}

    StepFlow release(const PointerEvent& e) override {
        moveForceRelease(m_ctx, e.x, e.y);
        return StepFlow::Continue;
    }

private:
    ForcesContext& m_ctx;
};

// G waits to be placed; once placed it stays, and the tool stays armed until another command.
class OriginTool : public Tool {
public:
    explicit OriginTool(SessionContext& ctx)
        : Tool(ToolKind::Origin, ScaleQuantity::Length, false, kPlaceOriginPrompt), m_ctx(ctx) {}

    StepFlow press(const PointerEvent& e) override {
        if (!placeOrigin(m_ctx, e)) return StepFlow::Continue;
        // A trajectory measured in a video or in pictures is placed at G instead of its cross.
        if (m_ctx.state.measuredData) {
            placeMeasuredTrajectory(m_ctx);
            return StepFlow::Continue;
        }
        drawOriginMark(m_ctx);
        for (ControlKey menu : {key::mnureinit, key::mnuaxes, key::mnuchangeaxes}) {
            m_ctx.view[menu].enabled = true;
        }
        return StepFlow::Continue;
    }

private:
    SessionContext& m_ctx;
};

// V0 waits to be dragged from G.
class InitialVelocityTool : public Tool {
public:
    explicit InitialVelocityTool(ForcesContext& ctx)
        : Tool(ToolKind::InitialVelocity, ScaleQuantity::Velocity, true,
               "Click gauche pour positionner l'origine du vecteur vitesse, puis étirer le "
               "vecteur avec la souris"),
          m_ctx(ctx) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        if (held) velocityMove(m_ctx, e.x, e.y);
        return StepFlow::Continue;
    }
    StepFlow release(const PointerEvent& e) override {
        velocityRelease(m_ctx, e.x, e.y);
        return StepFlow::Continue;
    }

private:
    ForcesContext& m_ctx;
};

// E waits to be dragged out; its command leaves the status hint as it was.
class ElectricFieldTool : public Tool {
public:
    explicit ElectricFieldTool(ForcesContext& ctx)
        : Tool(ToolKind::ElectricField, ScaleQuantity::Field, true, ""), m_ctx(ctx) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        return held ? electricFieldMove(m_ctx, e) : StepFlow::Continue;
    }
    StepFlow release(const PointerEvent& e) override { return electricFieldRelease(m_ctx, e); }

private:
    ForcesContext& m_ctx;
};

}  // namespace

std::unique_ptr<ArmedTool> addForceTool(ForcesContext& ctx, Force pending) {
    return std::make_unique<AddForceTool>(ctx, std::move(pending));
}

std::unique_ptr<ArmedTool> moveForceTool(ForcesContext& ctx) {
    return std::make_unique<MoveForceTool>(ctx);
}

std::unique_ptr<ArmedTool> originTool(SessionContext& ctx) {
    return std::make_unique<OriginTool>(ctx);
}

std::unique_ptr<ArmedTool> initialVelocityTool(ForcesContext& ctx) {
    return std::make_unique<InitialVelocityTool>(ctx);
}

std::unique_ptr<ArmedTool> electricFieldTool(ForcesContext& ctx) {
    return std::make_unique<ElectricFieldTool>(ctx);
}

void armTool(Context& ctx, std::unique_ptr<ArmedTool> tool) {
    const std::string hint = tool->statusHint();
    ctx.interaction.arm(std::move(tool));
    if (!hint.empty()) ctx.view.panel(1).text = hint;
}

void drawOriginMark(SessionContext& ctx) {
    // While the simple pendulum is selected the origin is G0, where the bob hangs at rest.
    if (ctx.state.motionKind == motion::kPendulum) {
        drawPendulumOriginMark(ctx);
    } else {
        drawGCross(ctx);
    }
}

}  // namespace velmora
