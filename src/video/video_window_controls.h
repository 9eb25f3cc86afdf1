#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/presentation.h"

namespace velmora {

// The video window `traiteavi` and, for the marks it draws, the trajectory window `trajectoire`,
// in the module's own presentation model. The trajectory window's menus are kept under
// "trajectoire." + their names.
inline constexpr const char* kVideoWindow = "traiteavi";
inline constexpr const char* kVideoCaption = "Traitement vidéo";
inline constexpr const char* kTrajectoryWindow = "trajectoire";
inline constexpr const char* kTrajectoryCaption = "Trajectoire (vidéo)";
std::string trajectoryControl(const std::string& name);

// A window's state in its control: `visible` while it is loaded and shown, `value` 1 while it is
// minimised, its geometry in twips.
constexpr int kWindowNormal = 0;
constexpr int kWindowMinimised = 1;

// One item of the video window's menu bar, in display order; a parent is listed before its
// children; a separator has an empty caption.
struct VideoMenuItem {
    const char* name;
    const char* parent;  // "" for the menu bar
    const char* caption;
    bool enabledAtStart = true;
    bool checkedAtStart = false;
    bool visibleAtStart = true;
};
const std::vector<VideoMenuItem>& videoMenu();

// An item with the states most items have at loading: enabled, unchecked, visible.
inline VideoMenuItem menuItem(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption};
}

// Defines the control of each item as it is at loading, named `prefix` + its name (its parent
// too).
void defineMenuControls(Presentation& view, const std::vector<VideoMenuItem>& items,
                        const std::string& prefix = {});

// Widths of the five status panels as shares of the window's width.
inline constexpr std::array<double, 5> kVideoPanelShares = {0.4532, 0.1193, 0.155, 0.1312, 0.0954};

// The window's value labels, their captions, the image number box and the arrows.
inline constexpr std::array<const char*, 3> kValueLabels = {"lblvalx", "lblvaly", "lblvalt"};

// Defines every control as the window is when it loads (the windows themselves hidden).
void defineVideoControls(Presentation& view);

}  // namespace velmora
