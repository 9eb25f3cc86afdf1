#include "forces/modification_frame.h"

#include <cmath>

#include "core/number_format.h"
#include "core/vb_error.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/guarded_steps.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

constexpr int kEnterKey = 13;

// The magnitude and angle the boxes return to after an entry with the wrong separator.
std::optional<std::pair<double, double>> currentVector(Context& ctx, const FrmmodifHandlers& h) {
    const SimulationState& s = ctx.state;
    switch (s.editing.frmmodifPurpose) {
        case kModifyVelocity:
            return std::make_pair(std::hypot(s.vx0, s.vy0), anglevecteur(s.vx0, s.vy0));
        case kModifyForce: {
            const int i = s.editing.selectedForce;
            if (i < 1 || i > s.forces.count) return std::nullopt;
            const Force& f = s.forces.at(i);
            return std::make_pair(std::hypot(f.fx, f.fy), anglevecteur(f.fx, f.fy));
        }
        case kModifyElectricField:
            if (h.electricField.current) return h.electricField.current(ctx);
            return std::nullopt;
        case kModifyMagneticField:
            if (h.magneticField.current) return h.magneticField.current(ctx);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void defineModificationFrame(Presentation& view) {
    auto defineOnce = [&view](const char* name, const char* caption) {
        if (view.has(name)) return;
        ControlState c;
        c.caption = caption;
        view.define(name, c);
    };
    defineOnce("Txtmodifvaleur", "");
    defineOnce("Txtmodifangle", "");
    defineOnce("Checkmodifcoordonnees", "Coordonnées");
    defineOnce("cmdmodifok", "OK");
    defineOnce("Cmdmodifannuler", "Annuler");
}

void openModificationFrame(Context& ctx, int purpose, const std::string& caption, double magnitude,
                           double angle) {
    ctx.state.editing.frmmodifPurpose = purpose;
    ctx.view["Frmmodif"].caption = caption;
    ctx.view["Frmmodif"].visible = true;
    ctx.view["Txtmodifvaleur"].caption = ctx.format(magnitude, ctx.state.formats.formatValue);
    ctx.view["Txtmodifangle"].caption = ctx.format(angle, "#0.0");
}

void cmdmodifok(Context& ctx, const FrmmodifHandlers& handlers) {
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        steps.run([&] {
            const std::string& value = ctx.view["Txtmodifvaleur"].caption;
            const std::string& angle = ctx.view["Txtmodifangle"].caption;
            std::string message = wrongSeparatorMessage(value, ctx.state.commaDecimal);
            if (message.empty()) message = wrongSeparatorMessage(angle, ctx.state.commaDecimal);
            if (message.empty()) return StepFlow::Continue;
            ctx.user.message(message, kRegionalSettingsTitle, MessageIcon::Warning,
                             MessageButtons::Ok);
            if (const auto current = currentVector(ctx, handlers)) {
                ctx.view["Txtmodifvaleur"].caption =
                    ctx.format(current->first, ctx.state.formats.formatValue);
                ctx.view["Txtmodifangle"].caption = ctx.format(current->second, "#0.0");
            }
            return StepFlow::End;
        });
        steps.runAction([&] {
            switch (ctx.state.editing.frmmodifPurpose) {
                case kModifyVelocity:
                    applyVelocityModification(ctx);
                    break;
                case kModifyForce:
                    applyForceModification(ctx);
                    break;
                case kModifyElectricField:
                    if (handlers.electricField.apply) handlers.electricField.apply(ctx);
                    break;
                case kModifyMagneticField:
                    if (handlers.magneticField.apply) handlers.magneticField.apply(ctx);
                    break;
                default:
                    break;
            }
        });
    });
}

void cmdmodifannuler(Context& ctx) { ctx.view["Frmmodif"].visible = false; }

bool txtmodifvaleurKeyPress(Context&, int keyAscii) { return keyAscii == kEnterKey; }

void txtmodifangleKeyPress(Context& ctx, int keyAscii, const FrmmodifHandlers& handlers) {
    if (keyAscii == kEnterKey) cmdmodifok(ctx, handlers);
}

double readTypedNumber(const Context& ctx, const std::string& text) {
    return readTypedRegional(text, ctx.separator());
}

std::optional<double> askNumber(Context& ctx, const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    for (;;) {
        const std::string answer = ctx.user.inputBox(prompt, title, defaultText);
        if (answer.empty()) return std::nullopt;
        if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) continue;
        return readTypedNumber(ctx, answer);
    }
}

}  // namespace velmora
