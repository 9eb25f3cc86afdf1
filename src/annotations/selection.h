#pragma once

#include "annotations/annotation_context.h"

namespace velmora {

// "&Déplacer": the texts blink one after the other until the user chooses one (Enter or a left
// click; Tab or a right click passes to the next, Esc gives up); the chosen text then follows the
// pointer until a right click. A single text is chosen at once. The scene is redrawn at the end.
void moveTextCommand(AnnotationContext& ctx);

// "&Supprimer": the rectangles, then the circles, the lines and the texts blink one after the
// other; Enter or a left click deletes the blinking item, the later items of its list moving down
// by one place. Esc gives up. The scene is redrawn at the end.
void deleteItemCommand(AnnotationContext& ctx);

// Whether a selection blinks or a chosen text follows the pointer: the pointer's right button,
// and a new selection, are then the running operation's.
bool textOperationRunning(const Interaction& interaction);

// The clicks the pointer dispatcher hands over while the operation runs: a right click passes to
// the next item or ends the move, a left click during a selection chooses the blinking item.
void textOperationRightClick(Interaction& interaction);
void selectionLeftClick(Interaction& interaction);

}  // namespace velmora
