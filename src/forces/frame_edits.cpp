/*
 * FrameEdits writes the world frame's origin, scales and axes. Each change method first names
 * itself in the edit log, when there is one, and then writes. Axes and typed-scale flags live in
 * the registers, which registers() hands out or refuses. setAccelerationScale and reset write
 * without naming anything.
 */
#include "forces/frame_edits.h"

#include <stdexcept>

namespace velmora {

namespace {

// setScale and setTyped share this name, so a value and its typed flag are logged as one scale
// change.
const char* const kScaleChange = "modifier l'échelle";

}  // namespace

void FrameEdits::placeOrigin(double x, double y) {
    named("placer l'origine");
    // Metres are the length scale times drawing units: with a scale of 0.01 and x = 500, originXm
    // is 5.
    m_frame.originXm = m_frame.lengthScale * x;
    m_frame.originYm = m_frame.lengthScale * y;
    m_frame.originX = x;
    m_frame.originY = y;
}

void FrameEdits::setOriginMetres(double xm, double ym) {
    named("placer l'origine");
    m_frame.originXm = xm;
    m_frame.originYm = ym;
}

FrameRegisters& FrameEdits::registers() {
    // Only an edit built with the two-argument constructor, which leaves m_registers null, reaches
    // this throw.
    if (m_registers == nullptr) throw std::logic_error("the frame's registers are not edited here");
    return *m_registers;
}

void FrameEdits::setScale(ScaleQuantity quantity, double value) {
    named(kScaleChange);
    switch (quantity) {
        case ScaleQuantity::Length:
            m_frame.lengthScale = value;
            break;
        case ScaleQuantity::Velocity:
            m_frame.velocityScale = value;
            break;
        case ScaleQuantity::Field:
            m_frame.fieldScale = value;
            break;
        case ScaleQuantity::Force:
            m_frame.forceScale = value;
            break;
        // An unlisted quantity still names the change but writes no scale.
        default:
            break;
    }
}

void FrameEdits::setTyped(ScaleQuantity quantity, bool typed) {
    named(kScaleChange);
    switch (quantity) {
        case ScaleQuantity::Length:
            registers().lengthScaleModified = typed;
            break;
        case ScaleQuantity::Velocity:
            registers().velocityScaleModified = typed;
            break;
        case ScaleQuantity::Field:
            registers().fieldScaleTyped = typed;
            break;
        case ScaleQuantity::Force:
            registers().forceScaleTyped = typed;
            break;
        default:
            break;
    }
}

void FrameEdits::setAccelerationScale(double value) {
    // Fixed by the field commands g and g·sin(alpha), whose change it follows: not named.
    m_frame.accelerationScale = value;
}

void FrameEdits::drawAxes(Colour colour) {
    named("modifier les axes");
    registers().axesColour = colour;
    registers().axesDrawn = true;
}

void FrameEdits::rotateAxes(double degrees) {
    named("modifier les axes");
    // The angle is stored as a float, so a double in degrees is narrowed here.
    registers().rotatedAxesAngle = static_cast<float>(degrees);
}

void FrameEdits::reset(double length, double velocity, double field, double force,
                       double acceleration) {
    m_frame.originX = m_frame.originY = 0;
    m_frame.originXm = m_frame.originYm = 0;
    // Without registers this throws after the origin has already been zeroed, leaving the scales
    // unchanged.
    registers().axesDrawn = false;
    registers().rotatedAxesAngle = 0;
    registers().lengthScaleModified = false;
    registers().velocityScaleModified = false;
    registers().forceScaleTyped = false;
    m_frame.lengthScale = length;
    m_frame.velocityScale = velocity;
    m_frame.fieldScale = field;
    m_frame.forceScale = force;
    m_frame.accelerationScale = acceleration;
}

}  // namespace velmora
