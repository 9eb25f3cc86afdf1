/*
 * Writes every change of g, g·sin(alpha), E and B into the shared FieldSet, naming each user-made
 * change in the edit log before writing it. reset and startup write without naming.
 */
#include "forces/field_edits.h"

#include <cmath>

namespace velmora {

namespace {

// The angle of the tilted plane when nothing else was typed, degrees.
constexpr double kDefaultAlpha = 30;

}  // namespace

// g points along -y: useG(9.81) leaves gx 0 and gy -9.81, and zeroes gSinAlpha.
void FieldEdits::useG(double g) {
    named("modifier g");
    m_fields.gx = 0;
    m_fields.gy = -g;
    m_fields.gSinAlpha = 0;
}

void FieldEdits::useGSinAlpha(double alpha, double strength) {
    named("modifier g*sin(alpha)");
    m_fields.alpha = alpha;
    m_fields.gSinAlpha = strength;
    m_fields.gx = 0;
    m_fields.gy = -strength;
}

void FieldEdits::setE(double ex, double ey) {
    named("modifier E");
    m_fields.ex = ex;
    m_fields.ey = ey;
}

void FieldEdits::showEAs(double magnitude, double angle) {
    m_fields.eMagnitude = magnitude;
    m_fields.eAngle = angle;
}

void FieldEdits::placeE(double x, double y) {
    named("modifier E");
    m_fields.ePointX = x;
    m_fields.ePointY = y;
}

void FieldEdits::setB(double b) {
    named("modifier B");
    m_fields.b = b;
}

void FieldEdits::setBMagnitude(double value) {
    named("modifier B");
    m_fields.bValue = value;
}

void FieldEdits::setBStep(double step) {
    named("modifier B");
    m_fields.bStep = step;
}

void FieldEdits::removeAll() {
    named("supprimer les champs");
    m_fields.gx = m_fields.gy = 0;
    m_fields.ex = m_fields.ey = 0;
    // The signed B goes into bValue before it is cleared, so a B of -0.002 comes back as -0.002. A
    // zero B leaves the earlier bValue.
    if (m_fields.b != 0) m_fields.bValue = m_fields.b;
    m_fields.b = 0;
}

// gx, alpha and bValue are left as they are. bStep returns to 0.001.
void FieldEdits::reset() {
    m_fields.gy = 0;
    m_fields.gSinAlpha = 0;
    m_fields.ex = m_fields.ey = 0;
    m_fields.exDrawn = m_fields.eyDrawn = 0;
    m_fields.ePointX = m_fields.ePointY = 0;
    m_fields.b = 0;
    m_fields.bStep = 0.001;
}

void FieldEdits::startup() {
    m_fields.gx = 0;
    m_fields.gy = 0;
    m_fields.alpha = kDefaultAlpha;
    m_fields.gSinAlpha = 0;
}

}  // namespace velmora
