/*
 * Sets up one Document and one TrajectoryTable with awkward non-default values, then compares two
 * of each with exact EXPECT_EQ checks. A test fills a source with fillRichSimulation or
 * fillRichTable and passes it through the code under test. It then compares the result with
 * expectSameSimulation or expectSameTable against a copy filled the same way. The values are
 * repeating fractions, extreme exponents, negative numbers, embedded quotes, commas and accented
 * text. A writer that rounds, truncates, swaps fields or mis-escapes strings therefore shows up as
 * a named mismatch.
 */
#pragma once

// A simulation holding something in every field the simulation file stores, and a field-by-field
// comparison, shared by the file and the command tests.
#include <gtest/gtest.h>

#include "core/trajectory_table.h"
#include "session/document.h"

namespace velmora::test {

// Writes through references to sub-objects of d, so any field not assigned here keeps whatever d
// held before the call.
inline void fillRichSimulation(Document& d) {
    Model& s = d.model;
    WorldFrame& f = s.frame;
    // The bounds mix fractional and whole values and are all distinct, so a swapped or
    // integer-rounded bound fails its own check.
    f.drawLeft = 1000.5;
    f.drawRight = 11700;
    f.drawBottom = 7200.25;
    f.drawTop = 900;
    s.areaFrameColour = rgb(1, 2, 3);
    // Scales that no short decimal writes exactly.
    f.lengthScale = 1.0 / 390.0;
    f.velocityScale = 5.0 / 390.0;
    f.fieldScale = 51.282052;
    f.forceScale = 0.1 / 3.0;

    FrameRegisters& r = d.forces.frameRegisters;
    // The booleans alternate true and false, so a writer that emits one constant for all of them
    // cannot pass.
    r.lengthScaleModified = true;
    r.velocityScaleModified = false;
    r.fieldScaleTyped = true;
    r.forceScaleTyped = true;
    // The literal has more digits than a double holds; since the comparison is exact, only a
    // full-precision round trip reproduces the rounded value.
    f.originXm = 0.123456789012345678;
    f.originYm = 1.0 / 3.0;
    s.ini.trajectoryColour = rgb(255, 0, 0);
    r.axesDrawn = true;
    r.axesColour = rgb(0, 0, 128);
    s.vx0 = 3.3;
    s.vy0 = -4.4e-7;
    s.ini.velocityColour = rgb(0, 128, 0);

    // This is a float, unlike the neighbouring doubles, so the file's float path is exercised too.
    r.rotatedAxesAngle = 33.3f;
    FieldSet& e = d.forces.fields;
    e.ex = 1e5;
    e.ey = -2.5e4;
    e.ePointX = 0.7;
    e.ePointY = 0.9;
    e.gy = -9.81;
    e.b = -0.002;
    s.ini.fieldColour = rgb(10, 20, 30);

    ForceList& forces = d.forces.list;
    // Forces are addressed from 1, so slots 1 to 3 are filled to match count = 3.
    forces.count = 3;
    // The second name carries a quote, a comma and a non-ASCII letter, which a text writer must
    // escape or quote to read back.
    const char* const names[] = {"P", "F \"ext\", côté", "T"};
    for (int i = 1; i <= 3; ++i) {
        Force& force = forces.at(i);
        force.name = names[i - 1];
        force.fx = 1.5 * i;
        force.fy = -0.1 * i;
        // The added 1e-17 is about 1e-15 of 0.01, large enough to change low-order bits that a
        // shortened decimal would drop.
        force.pointX = 0.01 * i + 1e-17;
        // 2.0 / (i + 6) gives 2/7, 2/8 and 2/9; two of them have no finite decimal form.
        force.pointY = 2.0 / (i + 6);
        // Force 2 gets kNoColour and forces 1 and 3 get palette entries 9 and 11, so both the
        // no-colour case and real colours are stored.
        force.colour = i == 2 ? kNoColour : paletteColour(i + 8);
    }

    ResultantModes& res = d.forces.resultant;
    res.sx = 1.25;
    res.sy = -3.5;
    res.x1x = 0.1;
    res.x1y = 0.2;
    res.x2x = -0.3;
    // 1e-300 sits near the bottom of the double range and tests that very small exponents survive.
    res.x2y = 1e-300;
    res.colour = rgb(9, 8, 7);
    res.resultantShown = true;
    res.oneUnknownSolved = false;
    res.twoUnknownsSolved = true;
    res.theta1 = 12.5;
    res.theta2 = -170.25;

    Annotations& a = d.annotations;
    // The slot arrays are filled from index 0 through the count inclusive. That gives 3
    // rectangles, 4 circles and 3 lines, while texts fill only indices 0 and 1. The comparison
    // loops use the same bounds.
    a.rectangleCount = 2;
    a.circleCount = 3;
    a.lineCount = 2;
    a.textCount = 2;
    for (int i = 0; i <= 2; ++i) {
        // The aggregate order is x1, y1, x2, y2, colour. The fourth value is a float literal.
        a.rectangles[i] = {100.5 * i, 200.0 + i, 300.0 + i, 400.1f + i, paletteColour(i + 1)};
        a.lines[i] = {1.0 + i, 2.0 / 3 + i, 3.0 + i, 0.1f * i, paletteColour(i + 4)};
    }
    // One kind per circle slot 0 to 3, covering 0, 1 and -1.
    const int kinds[] = {0, 1, -1, 0};
    for (int i = 0; i <= 3; ++i) {
        AnnotationCircle& c = a.circles[i];
        c.x = 5000.0 + i;
        c.y = 3000.0 / (i + 1);
        c.radius = 0.3f * (i + 1);
        c.startAngle = 3.14159 / (i + 2);
        c.endAngle = 1.5707963f * i;
        c.kind = kinds[i];
        c.colour = paletteColour(12 - i);
    }
    a.texts[0].x = 1500;
    a.texts[0].y = 2500.5f;
    a.texts[0].text = "Mouvement d'une particule dans E, « élan »";
    // The font's four flags are set in opposite patterns in the two texts, so any swapped or
    // dropped flag differs.
    a.texts[0].font = {"Times New Roman", 12.5, true, false, true, false};
    a.texts[0].colour = paletteColour(4);
    a.texts[0].foreColour = paletteColour(5);
    a.texts[1].x = -20.25;
    a.texts[1].y = 0.1f;
    a.texts[1].text = "v = \"vite\"";
    a.texts[1].font = {"Arial", 9, false, true, false, true};
    a.texts[1].colour = paletteColour(6);
    a.texts[1].foreColour = kBlack;

    s.m = 2.5;
    s.dt = 0.02;
    s.q = -1.6e-19;
    s.g = 9.81;
    s.N = 30000;
    s.motionKind = 3;
    s.frictionCoefficient = 0.4;
    s.lawConstant = 1.5e11;
    r.centreX = 0.5;
    r.centreY = -0.25;
    // Only the name, fx and fy of these friction forces are compared later. The zeros and
    // kNoColour fill the rest of the aggregate.
    forces.fluidFriction = {"f", -0.5, 0.25, 0, 0, kNoColour};
    forces.solidFriction = {"Fs", 0.75, -1.0 / 7, 0, 0, kNoColour};
    forces.springTension = {"T ressort", 1e-3, 2e3, 0, 0, kNoColour};
}

// Points 1..40 of a table dimensioned to 50; the accelerations of point 40 were never computed.
inline void fillRichTable(TrajectoryTable& t) {
    // redimension must come first so that indices 1 to 50 exist. Point 40's ax and ay keep
    // whatever redimension left there, and expectSameTable still compares them.
    t.redimension(50);
    for (long i = 1; i <= 40; ++i) {
        t.x(i) = 0.1 * i + 1.0 / 3;
        t.y(i) = -0.05 * i * i;
        t.vx(i) = 1.0 / i;
        t.vy(i) = -9.81 * i * 0.01;
        if (i < 40) {
            t.ax(i) = 1e-9 * i;
            t.ay(i) = -9.81;
        }
    }
    // The count is set after the writes; expectSameTable uses it as the upper bound of its point
    // loop.
    t.setPointCount(40);
}

// Uses the parameter names actual and expected and streams the spelled field path into the failure
// message. It is usable only inside functions with those names and is undefined after
// expectSameSimulation.
#define VELMORA_SAME(field) EXPECT_EQ(actual.field, expected.field) << #field

// Every field the file stores, compared exactly.
inline void expectSameSimulation(const Document& actual, const Document& expected) {
    VELMORA_SAME(model.frame.drawLeft);
    VELMORA_SAME(model.frame.drawRight);
    VELMORA_SAME(model.frame.drawBottom);
    VELMORA_SAME(model.frame.drawTop);
    VELMORA_SAME(model.areaFrameColour);
    VELMORA_SAME(model.frame.lengthScale);
    VELMORA_SAME(model.frame.velocityScale);
    VELMORA_SAME(model.frame.fieldScale);
    VELMORA_SAME(model.frame.forceScale);
    VELMORA_SAME(forces.frameRegisters.lengthScaleModified);
    VELMORA_SAME(forces.frameRegisters.velocityScaleModified);
    VELMORA_SAME(forces.frameRegisters.fieldScaleTyped);
    VELMORA_SAME(forces.frameRegisters.forceScaleTyped);
    VELMORA_SAME(model.frame.originXm);
    VELMORA_SAME(model.frame.originYm);
    VELMORA_SAME(model.ini.trajectoryColour);
    VELMORA_SAME(forces.frameRegisters.axesDrawn);
    VELMORA_SAME(forces.frameRegisters.axesColour);
    VELMORA_SAME(model.vx0);
    VELMORA_SAME(model.vy0);
    VELMORA_SAME(model.ini.velocityColour);
    VELMORA_SAME(forces.frameRegisters.rotatedAxesAngle);
    VELMORA_SAME(forces.fields.ex);
    VELMORA_SAME(forces.fields.ey);
    VELMORA_SAME(forces.fields.ePointX);
    VELMORA_SAME(forces.fields.ePointY);
    VELMORA_SAME(forces.fields.gy);
    VELMORA_SAME(forces.fields.b);
    VELMORA_SAME(model.ini.fieldColour);
    VELMORA_SAME(forces.list.count);
    // The bound comes from expected, so the forces are still compared one by one after a count
    // mismatch has already been reported.
    for (int i = 1; i <= expected.forces.list.count; ++i) {
        SCOPED_TRACE("force " + std::to_string(i));
        VELMORA_SAME(forces.list.at(i).name);
        VELMORA_SAME(forces.list.at(i).fx);
        VELMORA_SAME(forces.list.at(i).fy);
        VELMORA_SAME(forces.list.at(i).pointX);
        VELMORA_SAME(forces.list.at(i).pointY);
        VELMORA_SAME(forces.list.at(i).colour);
    }
    VELMORA_SAME(forces.resultant.sx);
    VELMORA_SAME(forces.resultant.sy);
    VELMORA_SAME(forces.resultant.x1x);
    VELMORA_SAME(forces.resultant.x1y);
    VELMORA_SAME(forces.resultant.x2x);
    VELMORA_SAME(forces.resultant.x2y);
    VELMORA_SAME(forces.resultant.colour);
    VELMORA_SAME(forces.resultant.resultantShown);
    VELMORA_SAME(forces.resultant.oneUnknownSolved);
    VELMORA_SAME(forces.resultant.twoUnknownsSolved);
    VELMORA_SAME(forces.resultant.theta1);
    VELMORA_SAME(forces.resultant.theta2);
    const Annotations& a = expected.annotations;
    VELMORA_SAME(annotations.rectangleCount);
    VELMORA_SAME(annotations.circleCount);
    VELMORA_SAME(annotations.lineCount);
    VELMORA_SAME(annotations.textCount);
    // The bound is inclusive, matching the fill, which writes slots 0 through the count.
    for (int i = 0; i <= a.rectangleCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        VELMORA_SAME(annotations.rectangles[i].x1);
        VELMORA_SAME(annotations.rectangles[i].y1);
        VELMORA_SAME(annotations.rectangles[i].x2);
        VELMORA_SAME(annotations.rectangles[i].y2);
        VELMORA_SAME(annotations.rectangles[i].colour);
    }
    for (int i = 0; i <= a.circleCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        VELMORA_SAME(annotations.circles[i].x);
        VELMORA_SAME(annotations.circles[i].y);
        VELMORA_SAME(annotations.circles[i].radius);
        VELMORA_SAME(annotations.circles[i].colour);
        VELMORA_SAME(annotations.circles[i].kind);
        VELMORA_SAME(annotations.circles[i].startAngle);
        VELMORA_SAME(annotations.circles[i].endAngle);
    }
    for (int i = 0; i <= a.lineCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        VELMORA_SAME(annotations.lines[i].x1);
        VELMORA_SAME(annotations.lines[i].y1);
        VELMORA_SAME(annotations.lines[i].x2);
        VELMORA_SAME(annotations.lines[i].y2);
        VELMORA_SAME(annotations.lines[i].colour);
    }
    // Text slots are compared with an exclusive bound, so only indices 0 to count minus one are
    // checked.
    for (int i = 0; i < a.textCount; ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        VELMORA_SAME(annotations.texts[i].x);
        VELMORA_SAME(annotations.texts[i].y);
        VELMORA_SAME(annotations.texts[i].text);
        VELMORA_SAME(annotations.texts[i].colour);
        VELMORA_SAME(annotations.texts[i].font);
        VELMORA_SAME(annotations.texts[i].foreColour);
    }
    VELMORA_SAME(model.m);
    VELMORA_SAME(model.dt);
    VELMORA_SAME(model.q);
    VELMORA_SAME(model.g);
    VELMORA_SAME(model.N);
    VELMORA_SAME(model.motionKind);
    // fillRichSimulation does not write frictionMode. Both documents must therefore carry the same
    // value from their starting state.
    VELMORA_SAME(model.frictionMode);
    VELMORA_SAME(model.frictionCoefficient);
    VELMORA_SAME(model.lawConstant);
    VELMORA_SAME(forces.frameRegisters.centreX);
    VELMORA_SAME(forces.frameRegisters.centreY);
    // Pointers to member step through the three friction forces. Plain EXPECT_EQ is used here, so
    // a failure message does not name which force differs.
    for (auto member :
         {&ForceList::fluidFriction, &ForceList::solidFriction, &ForceList::springTension}) {
        EXPECT_EQ((actual.forces.list.*member).fx, (expected.forces.list.*member).fx);
        EXPECT_EQ((actual.forces.list.*member).fy, (expected.forces.list.*member).fy);
        EXPECT_EQ((actual.forces.list.*member).name, (expected.forces.list.*member).name);
    }
}

#undef VELMORA_SAME

// ASSERT_EQ returns from this function on a count mismatch, so the loop never indexes past the
// shorter table.
inline void expectSameTable(const TrajectoryTable& actual, const TrajectoryTable& expected) {
    ASSERT_EQ(actual.pointCount(), expected.pointCount());
    for (long i = 1; i <= expected.pointCount(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(actual.x(i), expected.x(i));
        EXPECT_EQ(actual.y(i), expected.y(i));
        EXPECT_EQ(actual.vx(i), expected.vx(i));
        EXPECT_EQ(actual.vy(i), expected.vy(i));
        EXPECT_EQ(actual.ax(i), expected.ax(i));
        EXPECT_EQ(actual.ay(i), expected.ay(i));
    }
}

}  // namespace velmora::test
