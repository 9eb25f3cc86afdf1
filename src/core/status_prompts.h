#pragma once

namespace velmora {

// Prompts that several windows show in their status bar.

// Every drag between two points: a distance, a scale segment, a ruler.
inline constexpr const char* kTwoPointDragPrompt =
    "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au 2ème point";

// While the pointer reads values off a drawing.
inline constexpr const char* kPointerReadPrompt = "Click gauche pour quitter l'option pointeur";

}  // namespace velmora
