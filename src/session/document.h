#pragma once

#include <array>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/time_graphs.h"
#include "annotations/annotation_state.h"
#include "core/measure_table.h"
#include "core/model.h"
#include "core/run_observer.h"
#include "exchange/exchange_context.h"
#include "exchange/exchange_state.h"
#include "forces/forces_context.h"
#include "forces/forces_state.h"
#include "pendulum/pendulum_context.h"
#include "pendulum/pendulum_state.h"
#include "printing/print_settings.h"

namespace velmora {

class VideoModule;
class ImageModule;

// The document: the composition of the subsystems' states over the model's base.
struct Document {
    Model model;
    ForcesState forces;
    Annotations annotations;
    AnalysisState analysis;
    ExchangeState files;
    // The simple pendulum: its thread, its initial angle, its run's angles and its θ(t) window.
    PendulumState pendulum;
    // The marks pointed in the video and image modules.
    MeasureTable measures;
    // The printed page's mode, copies, title and comment, and the print waits.
    PrintSettings printing;
};

// What the session's own steps (reset, redraw, pointer dispatch, run loop, the commands that
// reach across subsystems) work on: the forces' context, which every drawing step needs, with
// the whole document and the file commands' context beside it. It converts to the context of
// any subsystem a step calls.
struct SessionContext : ForcesContext {
    Document& document;
    ExchangeContext& files;
    AnalysisContext& analysis;
    // The drawing surfaces of the time-graph windows (fenetre1, fenetre2); never null.
    std::array<Surface*, graph::kWindows> graphSurfaces;
    // The drawing surface of the energy window; never null.
    Surface* energySurface;
    // Whoever follows a run point by point.
    std::vector<RunObserver*> runObservers;
    // The video window's module, which the session keeps.
    VideoModule* video = nullptr;
    // The image window's module, which the session keeps.
    ImageModule* image = nullptr;
    // The drawing surface of the pendulum's θ(t) window; never null once the session is built.
    Surface* thetaSurface = nullptr;

    GraphContext graphContext() {
        return GraphContext{static_cast<const Context&>(*this), document.analysis.graphs,
                            graphSurfaces};
    }
    PendulumContext pendulumContext() {
        return PendulumContext{{static_cast<const ForcesContext&>(*this), document.analysis},
                               document.pendulum,
                               *thetaSurface};
    }
};

}  // namespace velmora
