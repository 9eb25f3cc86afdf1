#pragma once

#include <array>
#include <string>

namespace velmora {

// The model page `velmoralgorithme`: nine fixed paragraphs on the physical model, the
// integration method and the limits of the simulation, shown in the labels Label1(0) to
// Label1(8).
inline constexpr const char* kModelPageCaption = "Modèle, algorithme et simulation";
inline constexpr const char* kModelPageClose = "Fermer";
const std::array<const char*, 9>& modelPageParagraphs();

}  // namespace velmora
