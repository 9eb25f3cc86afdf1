#pragma once

#include "annotations/annotation_state.h"
#include "core/context.h"
#include "exchange/exchange_state.h"
#include "forces/forces_state.h"

namespace velmora {

// What the file and export commands work on: the shared context, the state they keep between
// commands, and the other subsystems' states that the simulation file stores.
struct ExchangeContext : Context {
    ExchangeState& exchange;
    ForcesState& forces;
    Annotations& annotations;
};

}  // namespace velmora
