#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/ini_settings.h"
#include "core/surface.h"

namespace velmora {

// Size of the drawing in drawing units at normal size, whatever the window's pixel size.
constexpr double kDrawingWidth = 12000;
constexpr double kDrawingHeight = 8010;
// 390 drawing units count as one centimetre of the drawing.
constexpr double kUnitsPerCentimetre = 390;

// Reset values of the scales: 1/390 and 5/390 written to single-precision digits. They go into
// the simulation files, and the files teachers already have hold these exact digits: a new
// simulation saved with the default scales writes the same bytes, and reads back equal to them.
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
    // G is placed when either coordinate is non-zero: a G on the line x = 0 or y = 0 is placed.
    bool originSet() const { return originXm != 0 || originYm != 0; }
};

struct NumberFormats {
    std::string formatShort = "0.0E-0";
    std::string formatValue = "0.00E-0";
    std::string formatParam = "0.0E-00";
    std::string formatAngle = "#0.0";
};

// The codes of `motionKind`: which equations the engine integrates. The numbers are stored in
// the simulation file.
namespace motion {
constexpr int kConstantForces = 0;
constexpr int kFluidFriction = 1;
constexpr int kSolidFriction = 2;
constexpr int kSpring = 3;
constexpr int kConstantAttraction = 4;
constexpr int kNewton = 5;
constexpr int kCoulomb = 6;
constexpr int kPendulum = 7;
constexpr int kUniformField = 8;
constexpr int kMagneticField = 9;
constexpr int kElectricField = 10;
}  // namespace motion

// The values of `frictionMode`, also stored in the simulation file.
namespace friction {
constexpr int kNone = 0;
constexpr int kFluid = 1;
constexpr int kSolid = 2;
}  // namespace friction

// The model's base: the parameters, the world frame, the law and the initial conditions the
// engine integrates, the run's progress, and the display settings every subsystem draws with.
// What each subsystem adds (forces and fields, annotations, measuring tools, files) is its own
// state; the session composes them into the document.
struct Model {
    // Parameters.
    double dt = 0.01;
    double m = 1;
    double q = 1.6e-19;
    double g = 9.81;
    double N = 8000;  // an integer held as a number

    WorldFrame frame;
    bool untitled = true;
    std::string fileName;  // the name last chosen in the main file dialog

    // Initial conditions: the motion always starts at the origin.
    double vx0 = 0, vy0 = 0;

    // Law.
    int motionKind = motion::kConstantForces;
    double lawConstant = 20;
    double bodyRadius = 0;
    double frictionCoefficient = 0;
    int frictionMode = friction::kNone;
    // The coefficient the friction frame holds as text while its command waits for "OK".
    std::string frictionAnswer;

    // Run control.
    long stepIndex = 0;
    double runTime = 0;
    double endTime() const { return dt * N; }
    bool paused = false;
    bool resumedFlag = false;
    bool running = false;
    double stopX = 0, stopY = 0;
    int stopXDirection = 0, stopYDirection = 0;
    // The table holds a trajectory measured in a video or pictures, not a computed one.
    bool measuredData = false;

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

    IniSettings ini;

    char decimalSeparator() const { return commaDecimal ? ',' : '.'; }
};

}  // namespace velmora
