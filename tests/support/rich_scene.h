#pragma once

#include "core/model.h"
#include "core/trajectory_table.h"
#include "forces/forces_state.h"

namespace velmora::test {

// A scene with most of what the main window draws: G at (4000, 4000) with axes, axes rotated by
// 30°, g, E and B, three list forces and their resultant, a spring with O away from G, V0, and a
// stored trajectory of 40 points (positions, velocities and accelerations).
inline void buildForcesAndTrajectory(Model& s, ForcesState& fs, TrajectoryTable& t) {
    WorldFrame& f = s.frame;
    f.originX = f.originY = 4000;
    f.originXm = f.lengthScale * 4000;
    f.originYm = f.lengthScale * 4000;
    fs.frameRegisters.axesDrawn = true;
    fs.frameRegisters.rotatedAxesAngle = 30;
    fs.fields.gy = -9.81;
    fs.fields.ex = 2000;
    fs.fields.ey = 1000;
    fs.fields.ePointX = f.fieldScale * 8000;
    fs.fields.ePointY = f.fieldScale * 2000;
    fs.fields.b = 0.001;
    const char* names[] = {"P", "R", "F"};
    const double components[][2] = {{0, -9.81}, {-3, 8}, {6, 1}};
    fs.list.count = 3;
    for (int i = 1; i <= 3; ++i) {
        Force& force = fs.list.at(i);
        force.name = names[i - 1];
        force.fx = components[i - 1][0];
        force.fy = components[i - 1][1];
        force.pointX = f.forceScale * 4000;
        force.pointY = f.forceScale * 4000;
        force.colour = paletteColour(i + 8);
    }
    fs.resultant.resultantShown = true;
    fs.resultant.sx = 3;
    fs.resultant.sy = -0.81;
    fs.list.springTension = {"T", -4, 2, f.forceScale * 4000, f.forceScale * 4000, kNoColour};
    fs.list.springDefined = true;
    fs.frameRegisters.centreX = 3;
    fs.frameRegisters.centreY = 1;
    s.vx0 = 5;
    s.vy0 = 5;
    t.redimension(100);
    for (long i = 1; i <= 40; ++i) {
        const double k = static_cast<double>(i);
        t.x(i) = f.originXm + 0.05 * k;
        t.y(i) = f.originYm - 0.02 * k;
        t.vx(i) = 5;
        t.vy(i) = 2 - 0.1 * k;
        t.ay(i) = -9.81;
    }
    t.setPointCount(40);
}

}  // namespace velmora::test
