#pragma once

#include "annotations/annotation_state.h"
#include "forces/forces_context.h"

namespace velmora {

// What the drawing commands work on: the forces' context, whose readout captions, angle and
// pointer clamp they share, with the stored annotations.
struct AnnotationContext : ForcesContext {
    Annotations& annotations;
};

}  // namespace velmora
