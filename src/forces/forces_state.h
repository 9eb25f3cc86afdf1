#pragma once

#include <cstdint>

#include "core/colour.h"
#include "forces/force_list.h"

namespace velmora {

// Registers of the frame commands: axes, rotated axes, point O.
struct FrameRegisters {
    bool axesDrawn = false;
    float rotatedAxesAngle = 0;  // degrees
    Colour axesColour = kBlack;
    double centreX = 0, centreY = 0;  // point O, metres from the origin
    bool lengthScaleModified = false;
    bool velocityScaleModified = false;
    bool fieldScaleTyped = false;
    bool forceScaleTyped = false;
};

struct FieldSet {
    double gx = 0, gy = 0;  // m/s²
    double alpha = 30;      // degrees, for g·sin(alpha)
    double gSinAlpha = 0;   // strength of the g·sin(alpha) field
    double ex = 0, ey = 0;  // V/m
    double exDrawn = 0, eyDrawn = 0, ePointX = 0, ePointY = 0;
    double b = 0;  // tesla, signed
    double bStep = 0.001;
    // The magnitude `cadreB` edits, tesla; a deletion of the fields leaves the signed B here so
    // that the next B starts from it.
    double bValue = 0;
    double eMagnitude = 0, eAngle = 0;  // V/m and degrees, for the readouts and `Frmmodif`
};

// Resultant and equilibrium problems: which problem is posed, the markers of what was solved, and
// the results (newtons; directions in degrees).
struct ResultantModes {
    bool resultantGiven = false, oneUnknown = false, twoUnknowns = false;
    bool resultantShown = false, oneUnknownSolved = false, twoUnknownsSolved = false;
    double sx = 0, sy = 0;
    double x1x = 0, x1y = 0, x2x = 0, x2y = 0;
    double theta1 = 0, theta2 = 0;
    Colour colour = paletteColour(11);
};

// What the modification frame `Frmmodif` is editing.
enum FrmmodifPurpose : int {
    kModifyVelocity = 1,
    kModifyForce = 2,
    kModifyElectricField = 3,
    kModifyMagneticField = 4,
};

// The vector that the force, velocity and frame commands are working on, as the readout panel
// shows it, and what the modification frame `Frmmodif` edits.
struct VectorEditing {
    double x = 0, y = 0;  // components (newtons or m/s), y upward
    double magnitude = 0;
    double angle = 0;                   // degrees
    double rotatedX = 0, rotatedY = 0;  // components in the rotated axes
    std::int16_t selectedForce = 0;     // the list force a modify or move works on
    int frmmodifPurpose = kModifyVelocity;
};

// The state of forces, fields, force laws and the frame: everything this subsystem draws and
// edits beyond the model's base.
struct ForcesState {
    ForceList list;
    FieldSet fields;
    FrameRegisters frameRegisters;
    ResultantModes resultant;
    VectorEditing editing;
};

}  // namespace velmora
