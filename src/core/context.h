#pragma once

#include <string>

#include "core/edit_log.h"
#include "core/ini_settings.h"
#include "core/interaction.h"
#include "core/model.h"
#include "core/presentation.h"
#include "core/scene.h"
#include "core/surface.h"
#include "core/trajectory_table.h"
#include "core/user_port.h"

namespace velmora {

// The window's size as the commands see it. Control positions and sizes are kept in twips
// (1/1440 inch), like the window itself; the drawing uses drawing units.
struct WindowMetrics {
    double clientWidthTwips = 9225;
    double clientHeightTwips = 6510;
    bool maximised = false;
    bool minimised = false;
    bool scaleApplied = false;  // false until start-up applies the drawing's coordinate system
};

// What every command of the main window works on: the model's base, the table, the presentation,
// the two ports and the interaction state. The session owns the pieces; each subsystem adds its
// own state in a context of its own built on this one.
struct Context {
    Model& state;
    Interaction& interaction;
    TrajectoryTable& table;
    Presentation& view;
    Surface& surface;
    Scene& scene;
    UserPort& user;
    WindowMetrics& window;
    IniLocation iniLocation;
    // Where the edit paths name the change they make; none outside the session (the printed
    // page, the batch mode), where nothing is undone.
    EditLog* editLog = nullptr;

    char separator() const { return state.decimalSeparator(); }
    // The width and height of the window in its current coordinate system.
    double scaleWidth() const;
    double scaleHeight() const;
    // Drawing units of the main window to twips, for placing controls.
    double unitsToTwipsX(double units) const;
    double unitsToTwipsY(double units) const;
    double lengthToTwipsX(double units) const;
    double lengthToTwipsY(double units) const;
    double twipsToLengthY(double twips) const;
    // Formats with the regional separator.
    std::string format(double value, const std::string& pattern) const;
};

}  // namespace velmora
