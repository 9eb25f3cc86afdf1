#pragma once

#include <QIcon>
#include <QPixmap>

namespace velmora::ui {

// Number of icons in the main window's tool panel (Fichier, Dessin and Outils groups).
constexpr int kToolIconCount = 22;

// The picture of tool icon `index` (0-21) drawn at `size` device-independent pixels for the given
// device pixel ratio, on a transparent background. Returns a null pixmap for an index out of range
// or a size that is not positive.
QPixmap drawToolIcon(int index, int size = 21, qreal devicePixelRatio = 1.0);

// An icon with 1x and 2x pixmaps, and a disabled look derived by Qt.
QIcon toolIcon(int index);

}  // namespace velmora::ui
