#pragma once

#include <vector>

#include "analysis/measuring_tools.h"
#include "annotations/annotation_state.h"
#include "core/model.h"
#include "core/run_observer.h"
#include "exchange/exchange_context.h"
#include "exchange/exchange_state.h"
#include "forces/forces_context.h"
#include "forces/forces_state.h"

namespace velmora {

// The document: the composition of the subsystems' states over the model's base.
struct Document {
    Model model;
    ForcesState forces;
    Annotations annotations;
    MeasuringTools tools;
    ExchangeState files;
};

// What the session's own steps (reset, redraw, pointer dispatch, run loop, the commands that
// reach across subsystems) work on: the forces' context, which every drawing step needs, with
// the whole document and the file commands' context beside it. It converts to the context of
// any subsystem a step calls.
struct SessionContext : ForcesContext {
    Document& document;
    ExchangeContext& files;
    // Whoever follows a run point by point.
    std::vector<RunObserver*> runObservers;
};

}  // namespace velmora
