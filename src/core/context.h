#pragma once

#include <functional>
#include <string>

#include "core/ini_settings.h"
#include "core/presentation.h"
#include "core/simulation_state.h"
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

struct Context;

// What the scene redraw asks of the subsystems that own each item of the picture, in its own
// order. An empty hook draws nothing (its subsystem is not there, as in the engine without
// a window).
struct RedrawHooks {
    using Step = std::function<void(Context&)>;
    Step originCross;      // the cross of G and its "G"
    Step axes;             // x and y axes, and the rotated axes
    Step fields;           // g, E and B
    Step forces;           // every force of the list
    Step resultant;        // S, X, X1 and X2
    Step lawForces;        // friction and spring tension
    Step annotations;      // stored drawing items
    Step pendulum;         // the pendulum picture
    Step graphWindows;     // set up the open time-graph windows again
    std::function<void(Context&, long)> graphPoint;  // plot point i in the open graph windows
    Step initialVelocity;  // the "V0" vector
    Step measureMarks;     // marks of the measuring tools
};

// Everything a command of the main window works on. The controller owns the pieces; commands are
// free functions over this context.
struct Context {
    SimulationState& state;
    TrajectoryTable& table;
    Presentation& view;
    Surface& surface;
    UserPort& user;
    WindowMetrics& window;
    IniLocation iniLocation;
    // Runs another menu command as if it had been chosen (set by the controller; empty when the
    // engine runs without a window).
    std::function<void(const std::string&)> runCommand;
    RedrawHooks* redraw = nullptr;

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
    // Places a control given in drawing units.
    void placeInUnits(const std::string& control, double left, double top, double width,
                      double height);
    // Formats with the regional separator.
    std::string format(double value, const std::string& pattern) const;
};

}  // namespace velmora
