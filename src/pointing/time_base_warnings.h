#pragma once

#include <string>

#include "pointing/pointing_context.h"

namespace velmora {

// Where the time between two images is probably not the real one, the user is told once for
// each file, with where to change it: every speed and acceleration measured depends on it.

inline constexpr const char* kTimeBaseTitle = "Intervalle de temps";
inline constexpr const char* kSeriesDefaultDtMessage =
    "Les images de cette série sont supposées prises toutes les 0,04 s (25 images par seconde), "
    "l'intervalle par défaut. S'il est autre, le changer dans 'Initialiser>Paramètres' (dt) de "
    "la fenêtre principale avant de pointer.";
inline constexpr const char* kMpegDefaultFramesMessage =
    "Pour un fichier MPEG-1, une image sur 3 est pointée par défaut : dt vaut 3 fois la durée "
    "d'une image du fichier. Le menu 'Initialiser>Options' change le nombre d'images lues, et "
    "'Initialiser>Intervalle de temps' la durée d'une image.";

// Shows `text` unless it was already shown for this `kind` of doubt about `file`.
void tellTimeBaseOnce(PointingContext& ctx, const std::string& file, const char* kind,
                      const char* text);

}  // namespace velmora
