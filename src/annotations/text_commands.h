#pragma once

#include "annotations/annotation_context.h"
#include "core/control_keys.h"

namespace velmora {

// "&Ecrire": asks for the text (proposing the last one written) and arms the click that places
// it in the window's current font and colour. Cancelling arms nothing.
void writeTextCommand(AnnotationContext& ctx);

// "Co&uleur": the colour dialog, opened on its last colour; the colour chosen waits for the next
// command that draws something coloured.
void colourCommand(AnnotationContext& ctx);

// "&Arrière-plan": the colour dialog; the colour chosen becomes the background of the drawing and
// of the frames around it, and the scene is redrawn.
void backgroundCommand(AnnotationContext& ctx);
// The drawing's background as the annotations hold it, on the surface and on the frames around
// the drawing (the next redraw clears to it).
void showBackground(AnnotationContext& ctx);

// "&Police": the font dialog; the font chosen becomes the window's, for the next text.
void fontCommand(AnnotationContext& ctx);

// The controls that take the drawing's background colour with it.
inline constexpr ControlKey kBackgroundControls[] = {key::cadreechelle, key::lbl1cm, key::lblpour,
                                                     key::lblunite,     key::Cadre1, key::Cadre2,
                                                     key::cadre3};

}  // namespace velmora
