#pragma once

#include <string>

#include "pointing/image_module.h"

namespace velmora {

// The image window `traitebmp`: a chronophotograph, or the pictures of a numbered series one
// after the other, on which the user sets a length scale by dragging across an object of known
// length, points the origin, then one or two marks per image into the MeasureTable. Positions
// over the picture are in twips (see kTwipsPerSourcePixel).

inline constexpr const char* kImageFilter =
    "Fichiers images (*.bmp;*.gif;*.jpg;*.dib)|*.bmp;*.gif;*.jpg;*.dib|"
    "Autres images (*.png;*.jpeg)|*.png;*.jpeg";
inline constexpr const char* kImageOriginPrompt =
    "Click gauche pour sélectionner l'origine (pour 2 points, cliquer 2 fois)";
inline constexpr const char* kImageNextPrompt =
    "Click gauche pour sélectionner la position suivante (pour 2 points, cliquer 2 fois)";
inline constexpr const char* kImagePreviousPrompt =
    "Click gauche pour corriger la position précédente (pour 2 points : rectifier les 2 "
    "positions successivement";

// Whether a name is that of a picture: "bmp", "gif", "jpg" or "dib" at its end in any case, or
// a PNG or JPEG file (".png", ".jpeg").
bool isPictureName(const std::string& name);

// Loading the window with the picture chosen: the pointing starts from nothing, the name is
// taken apart, the picture of its number shown with the orientation sign, and the window shown.
// Raises VbError 53 (file not found) or 321 (bad file format) when the picture is not there or
// cannot be read; the window then stays as it was.
void loadImageWindow(ImageContext& ctx, const std::string& chosen);
bool imageWindowLoaded(const ImageModule& module);

// A menu item of the window chosen, or a parent menu opened.
void imageMenuCommand(ImageContext& ctx, const ControlName& menu);
// Whether choosing `menu` runs a command of the window (its own or a shared one).
bool imageMenuHasCommand(const ControlName& menu);
void imageMenuOpened(ImageContext& ctx, const ControlName& menu);

// The mouse over the picture, at (x, y) twips of the picture; button 1 left, 2 right. `held`
// says whether the left button is down during a move.
void imageMouseDown(ImageContext& ctx, int button, double x, double y);
void imageMouseMove(ImageContext& ctx, bool held, double x, double y);
void imageMouseUp(ImageContext& ctx, int button, double x, double y);

// "&Fermer", and the window's close box.
void closeImageWindow(ImageContext& ctx);

}  // namespace velmora
