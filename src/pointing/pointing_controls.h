#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/presentation.h"

namespace velmora {

// The controls every pointing window has, in its own presentation model.

// A window's state in its control: `visible` while it is loaded and shown, `value` 1 while it is
// minimised (2 while maximised), its geometry in twips.
constexpr int kWindowNormal = 0;
constexpr int kWindowMinimised = 1;
constexpr int kWindowMaximised = 2;

// One item of a menu bar, in display order; a parent is listed before its children; a separator
// has an empty caption.
struct PointingMenuItem {
    ControlKey name;
    ControlKey parent;  // `key::menuBar` for the menu bar
    const char* caption;
    bool enabledAtStart = true;
    bool checkedAtStart = false;
    bool visibleAtStart = true;
};
using PointingMenu = std::vector<PointingMenuItem>;

// An item with the states most items have at loading: enabled, unchecked, visible.
inline PointingMenuItem menuItem(ControlKey name, ControlKey parent, const char* caption) {
    return {name, parent, caption};
}

// A pointing window's menu bar: "&Ouvrir", "&Initialiser" (the scale, the point mode, the
// orientation, then `initialise`), `beforeAlign`, "&Aligner" (enabled or not at start), then
// `afterAlign`, "E&xporter" and "&Tableur", `afterSpreadsheet`, "&Retour", "&Fermer" and "&?".
PointingMenu pointingMenu(const PointingMenu& initialise, const PointingMenu& beforeAlign,
                          bool alignEnabled, const PointingMenu& afterAlign,
                          const PointingMenu& afterSpreadsheet);

// Defines the control of each item as it is at loading, under its own name or, when `window` is
// given, as a member of that window (its parent too).
void defineMenuControls(Presentation& view, const PointingMenu& items,
                        const ControlKey* window = nullptr);

// Widths of the five status panels as shares of the window's width.
inline constexpr std::array<double, 5> kPanelShares = {0.4532, 0.1193, 0.155, 0.1312, 0.0954};

// The value labels of the last mark: x, y and t.
inline constexpr std::array<ControlKey, 3> kValueLabels = {key::lblvalx, key::lblvaly,
                                                           key::lblvalt};

// The window of the table of marks beside a pointing window.
inline constexpr ControlKey kMarkTableWindow = key::tablereperes;

// A label showing `caption`.
ControlState labelControl(const std::string& caption, bool enabled = true);

// The window's own control, hidden, its menus as at loading, the captions of the value labels
// and the values at "0" (enabled or not), and an empty status bar.
void definePointingControls(Presentation& view, ControlKey window, const char* caption,
                            const PointingMenu& menu, bool valuesEnabled);

}  // namespace velmora
