/*
 * Applies the set-up's thread and angle to the pendulum's state, naming each change in the edit
 * log when there is one; begin fills only values still 0.
 */
#include "pendulum/pendulum_edits.h"

namespace velmora {

void PendulumEdits::begin(double defaultThread, double defaultAngle) {
    named();
    if (m_pendulum.initialAngle == 0) m_pendulum.initialAngle = defaultAngle;
    if (m_pendulum.threadLength == 0) m_pendulum.threadLength = defaultThread;
}

void PendulumEdits::setThreadLength(double metres) {
    named();
    m_pendulum.threadLength = metres;
}

void PendulumEdits::setInitialAngle(double radians) {
    named();
    m_pendulum.initialAngle = radians;
}

}  // namespace velmora
