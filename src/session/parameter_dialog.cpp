#include "session/parameter_dialog.h"

#include <cctype>
#include <cmath>
#include <functional>

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/number_format.h"
#include "core/parameter_edits.h"
#include "core/vb_error.h"
#include "forces/field_commands.h"
#include "session/image_session.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

constexpr int kSpaceKey = 32;
constexpr int kDtTab = 0, kMassTab = 1, kChargeTab = 2, kFieldTab = 3, kStepsTab = 4;

// Accepted number of steps.
constexpr double kMinSteps = 10;
constexpr double kMaxSteps = 1000000;
// A force named P may differ from m·g by this fraction of P before the user is warned.
constexpr double kWeightTolerance = 0.02;

constexpr const char* kWrongEntryTitle = "Saisie incorrecte";
constexpr const char* kWeightTitle = "P = m g !";

struct TabDesign {
    const char* tabCaption;
    const char* labelCaption;
};

constexpr TabDesign kTabs[kParameterTabCount] = {
    {"dt", "dt (s) :"}, {"m", "m (kg) :"}, {"q", "q (C) :"}, {"g", "g (N/kg) :"}, {"N", "N"},
};

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Reads box i as a number with the regional separator. A text of the right form whose value no
// double holds ("1E400") is an overflow; anything else that is not a number, the empty text
// included, is a type mismatch.
double readBox(const SessionContext& ctx, int tab) {
    return readTypedRegional(ctx.view[parameterBoxName(tab)].caption, ctx.separator());
}

enum class Flow { Continue, Stop };

// Runs one statement of the OK button under the command's error handling: after retry or
// ignore the statement is given up and the next one runs; after cancel the dialog is hidden and
// the command ends, whatever was assigned staying so.
class OkStatements {
public:
    explicit OkStatements(SessionContext& ctx) : m_ctx(ctx) {}

    bool run(const std::function<Flow()>& statement) {
        if (m_stopped) return false;
        try {
            if (statement() == Flow::Stop) m_stopped = true;
        } catch (const VbError& e) {
            const ErrorAction action = gestionerreurs(m_ctx.user, e.number());
            if (action == ErrorAction::Leave || action == ErrorAction::LeaveSilently) {
                m_ctx.view[key::SSTab].visible = false;
                m_stopped = true;
            }
        }
        return !m_stopped;
    }

    bool runAction(const std::function<void()>& statement) {
        return run([&] {
            statement();
            return Flow::Continue;
        });
    }

private:
    SessionContext& m_ctx;
    bool m_stopped = false;
};

// A refusal: the message, then the dialog filled again from the fields.
Flow refuse(SessionContext& ctx, const char* text) {
    ctx.user.message(text, kWrongEntryTitle, MessageIcon::Warning, MessageButtons::Ok);
    openParameterDialog(ctx);
    return Flow::Stop;
}

std::string weightWarning(const SessionContext& ctx, double weight, double mg) {
    return "Attention ! Une force nommée P a été définie. Sa valeur est de " +
           ctx.format(weight, "#0.00") + " N.\r" +
           "Si elle représente le poids de l'objet, elle doit être telle que P = mg.\r" +
           "Or, le produit mg vaut " + ctx.format(mg, "#0.00") + " N.\r" +
           "Pour modifier la valeur de m ou de g, cliquer sur Annuler.\r" +
           "Pour conserver tout de même les valeurs de m et g, clicker sur OK";
}

// A force named P usually stands for the weight: warn when it does not match m·g.
Flow checkWeight(SessionContext& ctx, const Force& force) {
    const double weight = std::sqrt(force.fx * force.fx + force.fy * force.fy);
    const double mg = ctx.state.m * ctx.state.g;
    if (!std::isfinite(weight) || !std::isfinite(mg)) throw VbError(err::kOverflow);
    const double difference = std::abs(mg - weight);
    // Doubles do not trap: 0/0 is the platform's overflow, x/0 its division by zero.
    if (weight == 0) throw VbError(difference == 0 ? err::kOverflow : err::kDivisionByZero);
    if (difference / weight <= kWeightTolerance) return Flow::Continue;
    const Answer answer = ctx.user.message(weightWarning(ctx, weight, mg), kWeightTitle,
                                           MessageIcon::Information, MessageButtons::OkCancel);
    return answer == Answer::Ok ? Flow::Continue : Flow::Stop;
}

// The next tab the user can see, after the last one the first.
int nextVisibleTab(const Presentation& view, int tab) {
    for (int step = 1; step <= kParameterTabCount; ++step) {
        const int next = (tab + step) % kParameterTabCount;
        if (view[key::SSTab(next)].visible) return next;
    }
    return tab;
}

}  // namespace

ControlName parameterBoxName(int tab) { return key::txtparam(tab); }

void defineParameterDialogCaptions(Presentation& view) {
    for (int i = 0; i < kParameterTabCount; ++i) {
        view[key::SSTab(i)].caption = kTabs[i].tabCaption;
        view[key::lblparam(i)].caption = kTabs[i].labelCaption;
        view[key::Cmdparamok(i)].caption = "OK";
        view[key::Cmdparamannuler(i)].caption = "Annuler";
    }
}

void openParameterDialog(SessionContext& ctx) {
    const Model& s = ctx.state;
    Presentation& v = ctx.view;
    ctx.interaction.commandNumber = command::kParameters;
    v[key::SSTab].visible = true;
    v[parameterBoxName(kDtTab)].caption = ctx.format(s.dt, s.formats.formatParam);
    v[parameterBoxName(kMassTab)].caption = ctx.format(s.m, s.formats.formatParam);
    v[parameterBoxName(kChargeTab)].caption = ctx.format(s.q, s.formats.formatParam);
    v[parameterBoxName(kFieldTab)].caption = ctx.format(s.g, "#0.00");
    v[parameterBoxName(kStepsTab)].caption = formatGeneral(s.N, ctx.separator());
}

ControlName parameterFocusBox(const Presentation& view) {
    return parameterBoxName(view[key::SSTab].value);
}

void parameterKey(SessionContext& ctx, int tab, int keyCode) {
    if (tab < 0 || tab >= kParameterTabCount) return;
    if (keyCode == key::kEnter) {
        parameterOk(ctx, tab);
    } else if (keyCode == kSpaceKey) {
        // Tabs hidden by the simplified version are skipped: the user could not see them.
        ctx.view[key::SSTab].value = nextVisibleTab(ctx.view, tab);
    }
}

void parameterCancel(SessionContext& ctx) { ctx.view[key::SSTab].visible = false; }

void parameterOk(SessionContext& ctx, int tab) {
    if (tab < 0 || tab >= kParameterTabCount) return;
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    const std::string text = v[parameterBoxName(tab)].caption;

    // Only the box of this tab is checked for the wrong separator.
    if (refuseWrongSeparator(ctx.user, text, s.commaDecimal)) {
        openParameterDialog(ctx);
        return;
    }
    if (text.empty()) return;

    // What m and g were before this OK: a Cancel of the weight warning puts them back.
    const double massBefore = s.m;
    const double fieldBefore = s.g;

    OkStatements ok(ctx);
    ok.run([&] {
        return readBox(ctx, kDtTab) == 0 ? refuse(ctx, "Intervalle de temps nul : Réessayer")
                                         : Flow::Continue;
    });
    ok.run([&] {
        return readBox(ctx, kMassTab) == 0 ? refuse(ctx, "Masse nulle : Réessayer")
                                           : Flow::Continue;
    });
    // m and g are taken now, for the weight check. A Cancel of that check keeps the dialog open
    // with m and g as they were, so that "Annuler" then changes nothing.
    ParameterEdits edits = parameterEdits(ctx);
    ok.runAction([&] { edits.setMass(readBox(ctx, kMassTab)); });
    ok.runAction([&] { edits.setG(readBox(ctx, kFieldTab)); });
    for (int i = 1; i <= ctx.forces.list.count; ++i) {
        const Force& force = ctx.forces.list.at(i);
        if (upper(force.name) != "P") continue;
        ok.run([&] {
            if (checkWeight(ctx, force) == Flow::Continue) return Flow::Continue;
            edits.setMass(massBefore);
            edits.setG(fieldBefore);
            return Flow::Stop;
        });
    }
    ok.run([&] {
        const double steps = readBox(ctx, kStepsTab);
        if (steps >= kMinSteps && steps <= kMaxSteps) return Flow::Continue;
        return refuse(ctx, "Saisie incorrecte : Réessayer");
    });
    // A step for which the run's end time N·dt is no number would end the run after one point.
    ok.run([&] {
        if (std::isfinite(readBox(ctx, kDtTab) * readBox(ctx, kStepsTab))) return Flow::Continue;
        return refuse(ctx, "Saisie incorrecte : Réessayer");
    });
    ok.runAction([&] { edits.setDt(readBox(ctx, kDtTab)); });
    ok.runAction([&] { v[key::lbldt].caption = ctx.format(s.dt, s.formats.formatParam); });
    ok.runAction([&] { refreshImageDt(ctx); });
    ok.runAction([&] { edits.setMass(readBox(ctx, kMassTab)); });
    ok.runAction([&] { v[key::lblm].caption = ctx.format(s.m, s.formats.formatParam); });
    ok.runAction([&] { edits.setCharge(readBox(ctx, kChargeTab)); });
    ok.runAction([&] { v[key::lblq].caption = ctx.format(s.q, s.formats.formatParam); });
    ok.runAction([&] { edits.setG(readBox(ctx, kFieldTab)); });
    ok.runAction([&] { v[key::lblg].caption = ctx.format(s.g, "0.00"); });
    ok.runAction([&] { edits.setSteps(readBox(ctx, kStepsTab)); });
    // The g tab applies the uniform field at once.
    if (tab == kFieldTab) {
        ok.runAction([&] {
            ctx.interaction.commandNumber = command::kGField;
            gFieldCommand(ctx);
        });
    }
    ok.runAction([&] { v[key::SSTab].visible = false; });
}

}  // namespace velmora
