#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/annotations.h"
#include "core/colour.h"
#include "core/force_list.h"
#include "core/measure_table.h"
#include "core/ini_settings.h"
#include "core/surface.h"

namespace velmora {

// Size of the drawing in drawing units at normal size, whatever the window's pixel size.
constexpr double kDrawingWidth = 12000;
constexpr double kDrawingHeight = 8010;
// 390 drawing units count as one centimetre of the drawing.
constexpr double kUnitsPerCentimetre = 390;

// Reset values of the scales: 1/390 and 5/390 written to single-precision digits, as the program
// has always stored them (they also go into the simulation files).
constexpr double kDefaultLengthScale = 0.0025641026;
constexpr double kDefaultForceScale = 0.0025641026;
constexpr double kDefaultVelocityScale = 0.012820513;
constexpr double kVelocityScaleLimit = 1.2820513;
constexpr double kDefaultAccelerationScale = 0.01282051282051282;
constexpr double kDefaultFieldScale = 25.641026;
// Accepted length scales: 0.1 m to 1000000 m per centimetre.
constexpr double kMaxLengthScale = 2564.102564102564;
constexpr double kMinLengthScale = 0.0002564102564102564;

struct ScaleWindow {
    double left = 0, top = 0, right = kDrawingWidth, bottom = kDrawingHeight;
    bool isNormal() const {
        return left == 0 && top == 0 && right == kDrawingWidth && bottom == kDrawingHeight;
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The main window's user coordinate system and the mapping between metres and the drawing.
struct WorldFrame {
    ScaleWindow scaleWindow;
    int zoomFactor = 1;
    double drawLeft = 1000, drawRight = 11700, drawTop = 900, drawBottom = 7200;
    double lengthScale = kDefaultLengthScale;  // metres per drawing unit
    double velocityScale = kDefaultVelocityScale;
    double forceScale = kDefaultForceScale;
    double accelerationScale = kDefaultAccelerationScale;
    double fieldScale = kDefaultFieldScale;
    double originX = 0, originY = 0;    // drawing units
    double originXm = 0, originYm = 0;  // screen metres
    bool originSet() const { return originXm != 0 && originYm != 0; }
};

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
    // The width (twips) the readout frame had before `cadreB` narrowed it.
    double readoutWidthBeforeB = 5040;
};

// The pointer registers of the main window.
struct PointerRegisters {
    bool buttonHeld = false;
    bool firstPoint = false;
    double firstX = 0, firstY = 0;
    double previousX = 0, previousY = 0;
};

// The pointer modes of the main window: which command the next press, drag and release on the
// drawing complete. All false after a reset. The text-selection mode stays in ToolFlags, where the
// key handler already reads it.
struct PointerModes {
    bool toolMode = false;
    bool distanceMode = false;
    bool angleMode = false;
    bool velocityMode = false;
    bool vectorMode = false;
    bool rectangleMode = false;
    bool addForceMode = false;
    bool originMode = false;
    bool zoomMode = false;
    bool lineMode = false;
    bool curveMode = false;
    bool eraserMode = false;
    bool circleMode = false;
    bool writeTextMode = false;
    bool textMoveMode = false;
    bool movePending = false;  // a force waits for its new point of application

    void clearAll() { *this = PointerModes{}; }
};

// The vector that the force, velocity and frame commands are working on, as the readout panel
// shows it, and what the modification frame `Frmmodif` edits.
struct VectorEditing {
    double x = 0, y = 0;        // components (newtons or m/s), y upward
    double magnitude = 0;
    double angle = 0;           // degrees
    double rotatedX = 0, rotatedY = 0;  // components in the rotated axes
    std::int16_t selectedForce = 0;     // the list force a modify or move works on
    int frmmodifPurpose = 1;    // 1 velocity, 2 force, 3 electric field, 4 magnetic field
};

// Which measuring tools and graph windows are on.
struct ToolFlags {
    bool position = false, distance = false, angle = false, velocity = false,
         acceleration = false, energy = false, zoom = false;
    bool graphX = false, graphY = false, graphVx = false, graphVy = false, graphTheta = false;
    bool textSelectMode = false;
    bool anyGraph() const { return graphX || graphY || graphVx || graphVy || graphTheta; }
};

// Resultant and equilibrium problems: the modes set, the markers of what was solved, and the
// results (newtons; directions in degrees).
struct ResultantModes {
    bool resultantGiven = false, oneUnknown = false, twoUnknowns = false;
    bool resultantShown = false, oneUnknownSolved = false, twoUnknownsSolved = false;
    double sx = 0, sy = 0;
    double x1x = 0, x1y = 0, x2x = 0, x2y = 0;
    double theta1 = 0, theta2 = 0;
    Colour colour = paletteColour(11);
};

struct NumberFormats {
    std::string formatShort = "0.0E-0";
    std::string formatValue = "0.00E-0";
    std::string formatParam = "0.0E-00";
    std::string formatAngle = "#0.0";
};

// Every value of the main window that the simulation uses.
struct SimulationState {
    // Parameters.
    double dt = 0.01;
    double m = 1;
    double q = 1.6e-19;
    double g = 9.81;
    double N = 8000;  // an integer held as a number

    WorldFrame frame;
    FrameRegisters frameRegisters;
    bool untitled = true;
    std::string fileName;  // the name last chosen in the main file dialog

    // Initial conditions: the motion always starts at the origin.
    double vx0 = 0, vy0 = 0;
    double runningVelocity = 0;

    // Law.
    int motionKind = 0;
    double lawConstant = 20;
    double bodyRadius = 0;
    double frictionCoefficient = 0;
    int frictionMode = 0;  // 0 none, 1 fluid, 2 solid
    // The coefficient the friction frame holds as text while its command waits for "OK".
    std::string frictionAnswer;

    FieldSet fields;
    ForceList forces;
    ResultantModes resultant;
    int tableToolRow = 0;

    // Run control. constantAx/Ay are the constant part of the acceleration, set when a run starts.
    double constantAx = 0, constantAy = 0;
    long stepIndex = 0;
    double runTime = 0;
    double endTime() const { return dt * N; }
    bool paused = false;
    bool resumedFlag = false;
    bool running = false;
    double stopX = 0, stopY = 0;
    int stopXDirection = 0, stopYDirection = 0;
    int timerTick = 0;

    // Display.
    int plotStyle = 0;
    bool slowDown = false;
    int timerIntervalMs = 1;  // the pacing timer's interval, 1 to 1000 ms
    Colour areaFrameColour = kYellow;
    Colour defaultForceColour = 255;
    Colour pendingColour = kNoColour;
    FontSpec windowFont;
    Colour windowForeColour = kBlack;

    bool commaDecimal = false;
    NumberFormats formats;
    bool simplified = false;

    int commandNumber = 10;
    std::string statusHint = "Click gauche pour sélectionner une option";

    PointerRegisters pointer;
    PointerModes pointerModes;
    VectorEditing editing;
    ToolFlags tools;
    Annotations annotations;
    MeasureTable measures;
    int printWait = 0;
    int pendingSelectionKey = 0;  // Enter, Tab or Esc waiting for the annotation selection
    bool measuredData = false;

    IniSettings ini;

    // Exports and the spreadsheet launcher: the file the last export wrote (full name), the flag
    // that makes the launcher start a program without a file, and the file title (name without
    // folder) last chosen in the main window's file dialog, from which the next name is proposed.
    std::string exportFileName;
    bool launcherDirect = false;
    std::string lastDialogTitle;
    // The main file dialog's default extension, as Save and Open leave it (".dat" or ".tra").
    std::string fileDialogExtension = ".dat";

    char decimalSeparator() const { return commaDecimal ? ',' : '.'; }
};

}  // namespace velmora
