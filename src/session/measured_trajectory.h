#pragma once

#include "session/document.h"

namespace velmora {

inline constexpr const char* kMeasuredYUpHint =
    "L'axe Oy est orienté vers le haut : les valeurs de y sont de signe opposées aux valeurs "
    "affichées dans le module vidéo.";

// The origin click on a trajectory measured in a video or in pictures (G just placed): the
// trajectory, stored relative to its first mark, is moved to start at G and drawn in large
// crosses; the measuring tools are switched off and their marks forgotten, the acceleration
// scale and the potential energy offset go back to their defaults, the table no longer counts as
// a measurement, and the time graphs can be opened.
void placeMeasuredTrajectory(SessionContext& ctx);

}  // namespace velmora
