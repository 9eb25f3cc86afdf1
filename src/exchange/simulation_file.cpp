#include "exchange/simulation_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <system_error>

#include "core/file_items.h"
#include "pendulum/pendulum_state.h"

namespace velmora {

namespace {

// ---- Writing ----------------------------------------------------------------------------------

// One record: items joined by commas, ended by CR LF.
class RecordWriter {
public:
    explicit RecordWriter(std::ostream& out) : m_out(out) {}

    // A double, with the shortest digits that read back to the same double.
    RecordWriter& d(double value) { return number(value); }
    // A single: the shortest digits that read back to the same single.
    RecordWriter& s(float value) { return number(value); }
    RecordWriter& i(long long value) { return number(value); }
    // Flags the platform wrote as its "true", -1.
    RecordWriter& flag(bool value) { return i(value ? -1 : 0); }
    RecordWriter& t(const std::string& text) {
        separate();
        m_line += '"';
        for (char c : text) {
            if (c == '"') m_line += '"';  // doubled, so that the text reads back whole
            m_line += c;
        }
        m_line += '"';
        return *this;
    }
    void end() {
        m_line += "\r\n";
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
        m_line.clear();
        m_first = true;
    }

private:
    template <typename T>
    RecordWriter& number(T value) {
        separate();
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        m_line.append(buffer.data(), result.ptr);
        return *this;
    }
    void separate() {
        if (!m_first) m_line += ',';
        m_first = false;
    }

    std::ostream& m_out;
    std::string m_line;
    bool m_first = true;
};

// ---- Reading items ----------------------------------------------------------------------------

// A number item read straight into T, so that a single is not rounded twice. A text where a
// number belongs is a type mismatch.
template <typename T>
T parseNumber(const FileItem& item) {
    if (item.quoted) throw VbError(err::kTypeMismatch);
    return readNumberItem<T>(item.text);
}

// Whole-number fields take the nearest integer (a half to the even one), as the platform converts.
template <typename Integer>
Integer toInteger(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Integer>::max()))) {
        throw VbError(err::kOverflow);
    }
    return static_cast<Integer>(rounded);
}

// Typed reads of the next item.
class FieldReader {
public:
    explicit FieldReader(std::istream& in) : m_items(in) {}

    FileItem item() { return m_items.next(); }
    bool atEnd() { return m_items.atEnd(); }

    double d() {
        m_items.next(m_item);
        return parseNumber<double>(m_item);
    }
    float s() {
        m_items.next(m_item);
        return parseNumber<float>(m_item);
    }
    std::int16_t i() { return toInteger<std::int16_t>(d()); }
    Colour colour() { return toInteger<Colour>(d()); }
    bool flag() { return i() != 0; }
    // A text item; an unquoted one is taken as it stands (a number held by a text field).
    std::string t() { return m_items.next().text; }

private:
    FileItemReader m_items;
    FileItem m_item;  // the number being read, its memory kept for the next one
};

// ---- The records ------------------------------------------------------------------------------

// Highest count each list may hold; the arrays of the drawing annotations keep one slot more, the
// one after the last item, which carries the colour of the next one.
constexpr int kMaxForces = ForceList::kCapacity;
constexpr int kMaxRectangles = Annotations::kRectangleCapacity;
constexpr int kMaxCircles = Annotations::kCircleCapacity;
constexpr int kMaxLines = Annotations::kLineCapacity;
constexpr int kMaxTexts = Annotations::kTextCapacity;

// The parameter dialog accepts N up to this; a larger or negative N from a file would make the
// next run dimension arrays that cannot exist.
constexpr double kMaxN = 1000000;

// The tag of the trailing record that keeps the friction mode. It comes after every record an
// older reader knows, so that reader stops before it; a file without it has no friction mode.
constexpr const char* kFrictionTag = "frottement";
// The tag of the trailing record that keeps the simple pendulum's thread length and initial
// angle, after the friction record when there is one.
constexpr const char* kPendulumTag = "pendule";

int clampCount(int count, int highest) { return std::clamp(count, 0, highest); }

// A value the engine or the drawing cannot use (a time step or a scale that is not positive, a
// count below zero, a motion kind that does not exist) makes the file one this program cannot
// have written.
void requireUsable(bool usable) {
    if (!usable) throw VbError(err::kBadFileFormat);
}

bool isPositive(double value) { return value > 0 && std::isfinite(value); }

void requireSlot(long index, long capacity) {
    if (index < 0 || index >= capacity) throw VbError(err::kSubscript);
}

// Runs the records one by one, handing a failing record to the caller's handler.
class SimulationReader {
public:
    SimulationReader(std::istream& in, SimulationParts parts, TrajectoryTable& table,
                     const RecordErrorHandler& onError)
        : m_stream(in),
          m_in(in),
          m_s(parts.model),
          m_forces(parts.forces),
          m_annotations(parts.annotations),
          m_pendulum(parts.pendulum),
          m_table(table),
          m_onError(onError) {}

    bool run(bool withTrajectory, const std::function<void()>& beforeTrajectory) {
        skipUtf8Bom(m_stream);
        if (!(readHeader() && readForces() && readResultant() && readAnnotations() && readLaw())) {
            return false;
        }
        if (withTrajectory) {
            if (beforeTrajectory) beforeTrajectory();
            if (!readTrajectory()) return false;
        }
        return readTrailingRecords();
    }

private:
    // One record; false when the handler chose to leave. Memory running out while a record is
    // read is the platform's out-of-memory error.
    template <typename Record>
    bool record(Record&& read) {
        return runWithErrorAnswers(
            [&] {
                try {
                    read();
                } catch (const std::bad_alloc&) {
                    throw VbError(err::kOutOfMemory);
                }
            },
            m_onError);
    }

    bool readHeader() {
        WorldFrame& f = m_s.frame;
        FrameRegisters& r = m_forces.frameRegisters;
        FieldSet& e = m_forces.fields;
        FieldReader& in = m_in;
        return record([&] {  // the area and its outline colour
                   f.drawLeft = in.d();
                   f.drawRight = in.d();
                   f.drawBottom = in.d();
                   f.drawTop = in.d();
                   m_s.areaFrameColour = in.colour();
               }) &&
               record([&] {  // the scales
                   readScales(f.lengthScale, f.velocityScale, f.fieldScale, f.forceScale);
               }) &&
               record([&] {  // the typed-scale flags
                   r.lengthScaleModified = in.flag();
                   r.velocityScaleModified = in.flag();
                   r.fieldScaleTyped = in.flag();
                   r.forceScaleTyped = in.flag();
               }) &&
               record([&] {  // G, the axes and V0
                   f.originXm = in.d();
                   f.originYm = in.d();
                   m_s.ini.trajectoryColour = in.colour();
                   r.axesDrawn = in.flag();
                   r.axesColour = in.colour();
                   m_s.vx0 = in.d();
                   m_s.vy0 = in.d();
                   m_s.ini.velocityColour = in.colour();
               }) &&
               record([&] {  // the rotated axes and the fields
                   r.rotatedAxesAngle = in.s();
                   e.ex = in.d();
                   e.ey = in.d();
                   e.ePointX = in.d();
                   e.ePointY = in.d();
                   e.gy = in.d();
                   e.b = in.d();
                   m_s.ini.fieldColour = in.colour();
               }) &&
               // The counts: the loops run on what the file says, the state keeps what fits. A
               // count below zero would shift every later record.
               record([&] {
                   Annotations& a = m_annotations;
                   m_forceCount = count();
                   m_forces.list.count = clampCount(m_forceCount, kMaxForces);
                   m_rectangleCount = count();
                   a.rectangleCount = clampCount(m_rectangleCount, kMaxRectangles);
                   m_circleCount = count();
                   a.circleCount = clampCount(m_circleCount, kMaxCircles);
                   m_lineCount = count();
                   a.lineCount = clampCount(m_lineCount, kMaxLines);
                   m_textCount = count();
                   a.textCount = clampCount(m_textCount, kMaxTexts);
               }) &&
               record([&] {  // the same scales in another order; these stand
                   readScales(f.lengthScale, f.velocityScale, f.forceScale, f.fieldScale);
                   // Every drawing and the origin divide by them.
                   for (double scale :
                        {f.lengthScale, f.velocityScale, f.forceScale, f.fieldScale}) {
                       requireUsable(isPositive(scale));
                   }
                   deriveOrigin();
               });
    }

    int count() {
        const int n = m_in.i();
        requireUsable(n >= 0);
        return n;
    }

    void readScales(double& a, double& b, double& c, double& d) {
        a = m_in.d();
        b = m_in.d();
        c = m_in.d();
        d = m_in.d();
    }

    // The origin in drawing units is not stored: it follows from the metres and the scale.
    void deriveOrigin() {
        WorldFrame& f = m_s.frame;
        if (f.lengthScale == 0) return;
        f.originX = f.originXm / f.lengthScale;
        f.originY = f.originYm / f.lengthScale;
    }

    bool readForces() {
        for (int i = 1; i <= m_forceCount; ++i) {
            const bool ok = record([&] {
                requireSlot(i, ForceList::kCapacity + 1);
                Force& force = m_forces.list.at(i);
                force.pointX = m_in.d();
                force.pointY = m_in.d();
                force.fx = m_in.d();
                force.fy = m_in.d();
                force.colour = m_in.colour();
                force.name = m_in.t();
            });
            if (!ok) return false;
        }
        return true;
    }

    bool readResultant() {
        ResultantModes& r = m_forces.resultant;
        return record([&] {  // the resultant and the equilibrium solutions
            r.sx = m_in.d();
            r.sy = m_in.d();
            r.x1x = m_in.d();
            r.x1y = m_in.d();
            r.x2x = m_in.d();
            r.x2y = m_in.d();
            r.colour = m_in.colour();
            r.resultantShown = m_in.flag();
            r.oneUnknownSolved = m_in.flag();
            r.twoUnknownsSolved = m_in.flag();
            r.theta1 = m_in.d();
            r.theta2 = m_in.d();
        });
    }

    bool readAnnotations() {
        Annotations& a = m_annotations;
        for (int i = 0; i <= m_rectangleCount; ++i) {  // the rectangles
            if (!record([&] {
                    requireSlot(i, Annotations::kRectangleCapacity + 1);
                    AnnotationRectangle& r = a.rectangles[static_cast<std::size_t>(i)];
                    r.x1 = m_in.d();
                    r.y1 = m_in.d();
                    r.x2 = m_in.d();
                    r.y2 = m_in.s();
                    r.colour = m_in.colour();
                })) {
                return false;
            }
        }
        for (int i = 0; i <= m_circleCount; ++i) {  // the circles, two records each
            auto slot = [&]() -> AnnotationCircle& {
                requireSlot(i, Annotations::kCircleCapacity + 1);
                return a.circles[static_cast<std::size_t>(i)];
            };
            const bool ok = record([&] {
                                AnnotationCircle& c = slot();
                                c.x = m_in.d();
                                c.y = m_in.d();
                                c.radius = m_in.s();
                                c.colour = m_in.colour();
                            }) &&
                            record([&] {
                                AnnotationCircle& c = slot();
                                c.kind = m_in.i();
                                c.startAngle = m_in.d();
                                c.endAngle = m_in.s();
                            });
            if (!ok) return false;
        }
        for (int i = 0; i <= m_lineCount; ++i) {  // the lines
            if (!record([&] {
                    requireSlot(i, Annotations::kLineCapacity + 1);
                    AnnotationLine& l = a.lines[static_cast<std::size_t>(i)];
                    l.x1 = m_in.d();
                    l.y1 = m_in.d();
                    l.x2 = m_in.d();
                    l.y2 = m_in.s();
                    l.colour = m_in.colour();
                })) {
                return false;
            }
        }
        for (int i = 0; i < m_textCount; ++i) {  // the texts, three records each
            auto slot = [&]() -> AnnotationText& {
                requireSlot(i, Annotations::kTextCapacity);
                return a.texts[static_cast<std::size_t>(i)];
            };
            const bool ok = record([&] {
                                AnnotationText& t = slot();
                                t.x = m_in.d();
                                t.y = m_in.s();
                                t.text = m_in.t();
                                t.colour = m_in.colour();
                            }) &&
                            record([&] {
                                AnnotationText& t = slot();
                                t.font.name = m_in.t();
                                t.font.size = m_in.d();
                                t.font.bold = m_in.flag();
                                t.font.italic = m_in.flag();
                            }) &&
                            record([&] {
                                AnnotationText& t = slot();
                                t.font.underline = m_in.flag();
                                t.font.strikeOut = m_in.flag();
                                t.foreColour = m_in.colour();
                            });
            if (!ok) return false;
        }
        return true;
    }

    bool readLaw() {
        ForceList& forces = m_forces.list;
        return record([&] {  // the parameters and the motion kind
                   m_s.m = m_in.d();
                   const double dt = m_in.d();
                   requireUsable(isPositive(dt));
                   m_s.dt = dt;
                   m_s.q = m_in.d();
                   m_s.g = m_in.d();
                   const double n = m_in.d();
                   requireUsable(n >= 0 && n <= kMaxN);
                   m_s.N = n;
                   const int kind = m_in.i();
                   requireUsable(kind >= motion::kConstantForces && kind <= motion::kElectricField);
                   m_s.motionKind = kind;
               }) &&
               record([&] {  // the law's constants and point O
                   m_s.frictionCoefficient = m_in.d();
                   m_s.lawConstant = m_in.d();
                   m_forces.frameRegisters.centreX = m_in.d();
                   m_forces.frameRegisters.centreY = m_in.d();
               }) &&
               record([&] {  // the law forces
                   for (Force* f :
                        {&forces.fluidFriction, &forces.solidFriction, &forces.springTension}) {
                       f->fx = m_in.d();
                       f->fy = m_in.d();
                   }
               }) &&
               record([&] {  // the law forces' names
                   forces.fluidFriction.name = m_in.t();
                   forces.solidFriction.name = m_in.t();
                   forces.springTension.name = m_in.t();
               });
    }

    bool readTrajectory() {
        // The loop runs to the count the file gives, so that a file holding more points than
        // the arrays raises the subscript error at the first point that does not fit; the table
        // itself never counts more rows than it has.
        double count = 0;
        if (!record([&] {  // the number of points
                count = m_in.d();
                requireUsable(count >= 0);
                m_table.setPointCount(static_cast<long>(
                    std::clamp(std::floor(count), 0.0, static_cast<double>(m_table.capacity()))));
            })) {
            return false;
        }
        for (long i = 1; static_cast<double>(i) <= count; ++i) {  // each point: three records
            const bool ok = record([&] {
                                requireSlot(i, m_table.capacity());
                                m_table.x(i) = m_in.d();
                                m_table.y(i) = m_in.d();
                            }) &&
                            record([&] {
                                requireSlot(i, m_table.capacity());
                                m_table.vx(i) = m_in.d();
                                m_table.vy(i) = m_in.d();
                            }) &&
                            record([&] {
                                requireSlot(i, m_table.capacity());
                                m_table.ax(i) = m_in.d();
                                m_table.ay(i) = m_in.d();
                            });
            if (!ok) return false;
            // A point skipped beyond the arrays means every later one would fail the same way.
            if (i >= m_table.capacity()) return true;
        }
        return true;
    }

    // Records after the last one an older reader knows, each tagged: the friction mode, the
    // pendulum. Whatever follows them is not this program's (a trajectory read as a data file, a
    // later version's records) and is left alone.
    bool readTrailingRecords() {
        m_s.frictionMode = friction::kNone;
        for (bool tagged = true; tagged;) {
            if (!record([&] { tagged = readTaggedRecord(); })) return false;
        }
        return true;
    }

    // One trailing record; false when there is none, or its tag is not this program's.
    bool readTaggedRecord() {
        if (m_in.atEnd()) return false;
        const FileItem tag = m_in.item();
        if (!tag.quoted) return false;
        if (tag.text == kFrictionTag) {
            const int mode = m_in.i();
            requireUsable(mode == friction::kNone || mode == friction::kFluid ||
                          mode == friction::kSolid);
            m_s.frictionMode = mode;
            return true;
        }
        if (tag.text == kPendulumTag) {
            const double length = m_in.d();
            const double angle = m_in.d();
            // The values the pendulum's set-up accepts, and no other.
            requireUsable(length >= kShortestThread && length <= kLongestThread);
            requireUsable(std::fabs(angle) >= kSmallestAngle && std::fabs(angle) <= kLargestAngle);
            if (m_pendulum != nullptr) {
                m_pendulum->threadLength = length;
                m_pendulum->initialAngle = angle;
            }
            return true;
        }
        return false;
    }

    std::istream& m_stream;
    FieldReader m_in;
    Model& m_s;
    ForcesState& m_forces;
    Annotations& m_annotations;
    PendulumState* m_pendulum;
    TrajectoryTable& m_table;
    const RecordErrorHandler& m_onError;
    // The counts as the file gives them; the loops over the records follow these.
    int m_forceCount = 0, m_rectangleCount = 0, m_circleCount = 0, m_lineCount = 0, m_textCount = 0;
};

}  // namespace

void writeSimulation(std::ostream& out, const Model& s, const ForcesState& forcesState,
                     const Annotations& a, const TrajectoryTable& table, bool withTrajectory,
                     const PendulumState* pendulum) {
    RecordWriter w(out);
    const WorldFrame& f = s.frame;
    const FrameRegisters& r = forcesState.frameRegisters;
    const FieldSet& e = forcesState.fields;
    const ForceList& forces = forcesState.list;

    w.d(f.drawLeft).d(f.drawRight).d(f.drawBottom).d(f.drawTop).i(s.areaFrameColour).end();
    w.d(f.lengthScale).d(f.velocityScale).d(f.fieldScale).d(f.forceScale).end();
    // 1 marks a scale typed in the scale box.
    w.i(r.lengthScaleModified)
        .i(r.velocityScaleModified)
        .i(r.fieldScaleTyped)
        .i(r.forceScaleTyped)
        .end();
    w.d(f.originXm)
        .d(f.originYm)
        .i(s.ini.trajectoryColour)
        .flag(r.axesDrawn)
        .i(r.axesColour)
        .d(s.vx0)
        .d(s.vy0)
        .i(s.ini.velocityColour)
        .end();
    w.s(r.rotatedAxesAngle)
        .d(e.ex)
        .d(e.ey)
        .d(e.ePointX)
        .d(e.ePointY)
        .d(e.gy)
        .d(e.b)
        .i(s.ini.fieldColour)
        .end();
    w.i(forces.count).i(a.rectangleCount).i(a.circleCount).i(a.lineCount).i(a.textCount).end();
    w.d(f.lengthScale).d(f.velocityScale).d(f.forceScale).d(f.fieldScale).end();
    for (int i = 1; i <= std::min(forces.count, kMaxForces); ++i) {
        const Force& force = forces.at(i);
        w.d(force.pointX)
            .d(force.pointY)
            .d(force.fx)
            .d(force.fy)
            .i(force.colour)
            .t(force.name)
            .end();
    }
    const ResultantModes& res = forcesState.resultant;
    w.d(res.sx)
        .d(res.sy)
        .d(res.x1x)
        .d(res.x1y)
        .d(res.x2x)
        .d(res.x2y)
        .i(res.colour)
        .flag(res.resultantShown)
        .flag(res.oneUnknownSolved)
        .flag(res.twoUnknownsSolved)
        .d(res.theta1)
        .d(res.theta2)
        .end();
    for (int i = 0; i <= clampCount(a.rectangleCount, kMaxRectangles); ++i) {
        const AnnotationRectangle& x = a.rectangles[static_cast<std::size_t>(i)];
        w.d(x.x1).d(x.y1).d(x.x2).s(x.y2).i(x.colour).end();
    }
    for (int i = 0; i <= clampCount(a.circleCount, kMaxCircles); ++i) {
        const AnnotationCircle& c = a.circles[static_cast<std::size_t>(i)];
        w.d(c.x).d(c.y).s(c.radius).i(c.colour).end();
        w.i(c.kind).d(c.startAngle).s(c.endAngle).end();
    }
    for (int i = 0; i <= clampCount(a.lineCount, kMaxLines); ++i) {
        const AnnotationLine& l = a.lines[static_cast<std::size_t>(i)];
        w.d(l.x1).d(l.y1).d(l.x2).s(l.y2).i(l.colour).end();
    }
    for (int i = 0; i < std::min(a.textCount, Annotations::kTextCapacity); ++i) {
        const AnnotationText& t = a.texts[static_cast<std::size_t>(i)];
        w.d(t.x).s(t.y).t(t.text).i(t.colour).end();
        w.t(t.font.name).d(t.font.size).flag(t.font.bold).flag(t.font.italic).end();
        w.flag(t.font.underline).flag(t.font.strikeOut).i(t.foreColour).end();
    }
    w.d(s.m).d(s.dt).d(s.q).d(s.g).d(s.N).i(s.motionKind).end();
    w.d(s.frictionCoefficient).d(s.lawConstant).d(r.centreX).d(r.centreY).end();
    w.d(forces.fluidFriction.fx)
        .d(forces.fluidFriction.fy)
        .d(forces.solidFriction.fx)
        .d(forces.solidFriction.fy)
        .d(forces.springTension.fx)
        .d(forces.springTension.fy)
        .end();
    w.t(forces.fluidFriction.name).t(forces.solidFriction.name).t(forces.springTension.name).end();
    if (withTrajectory) {
        const long count = table.pointCount();
        w.i(count).end();
        for (long i = 1; i <= count; ++i) {
            w.d(table.x(i)).d(table.y(i)).end();
            w.d(table.vx(i)).d(table.vy(i)).end();
            w.d(table.ax(i)).d(table.ay(i)).end();
        }
    }
    // Without friction the file is the one an older version wrote.
    if (s.frictionMode != friction::kNone) w.t(kFrictionTag).i(s.frictionMode).end();
    // Only a pendulum that has been set up has a thread and an angle to keep.
    if (pendulum != nullptr && s.motionKind == motion::kPendulum && pendulum->threadLength > 0 &&
        pendulum->initialAngle != 0) {
        w.t(kPendulumTag).d(pendulum->threadLength).d(pendulum->initialAngle).end();
    }
}

void readSimulation(std::istream& in, SimulationParts parts, TrajectoryTable& table,
                    bool withTrajectory) {
    readSimulation(in, parts, table, withTrajectory,
                   [](const VbError& error) -> ErrorAction { throw error; });
}

bool readSimulation(std::istream& in, SimulationParts parts, TrajectoryTable& table,
                    bool withTrajectory, const RecordErrorHandler& onError,
                    const std::function<void()>& beforeTrajectory) {
    SimulationReader reader(in, parts, table, onError);
    return reader.run(withTrajectory, beforeTrajectory);
}

}  // namespace velmora
