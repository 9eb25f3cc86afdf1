#pragma once

#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/model.h"

namespace velmora {

// What a body with no radius entered is taken to be: the Earth, in metres.
constexpr double kDefaultBodyRadius = 6380000;

struct Acceleration {
    double x = 0, y = 0;  // m/s², y upward
};

// Everything the laws read, copied out of the document when a run prepares its step, and again
// whenever a command may have run between two steps, since it may change any of it. Positions are
// screen metres (y downward).
struct LawParameters {
    int kind = motion::kConstantForces;
    int frictionMode = friction::kNone;
    double m = 1, q = 0;
    double k = 0;                                  // the law's constant
    double h = 0;                                  // the friction coefficient
    double bodyRadius = 0;                         // metres, the attracting body of Newton's law
    double originXm = 0, originYm = 0;             // G
    double centreX = 0, centreY = 0;               // point O, metres from G (y upward)
    double gx = 0, gy = 0, ex = 0, ey = 0, b = 0;  // the uniform fields
};

// Newton's second law for the moving point. (x, y) are screen metres (y downward), (vx, vy) the
// velocity with vy upward, `c` the constant part of the acceleration; the result is physical
// (y upward), in m/s². A division by zero raises VbError(err::kDivisionByZero), because doubles
// would silently give an infinity or a NaN. `touched`, when given, is set when the point of a
// run under Newton's law lies on or inside the attracting body.
Acceleration acceleration(const LawParameters& law, double x, double y, double vx, double vy,
                          Acceleration c, bool* touched = nullptr);

// What one step did.
enum class StepStatus {
    Stepped,             // the point moved on
    SteppedIntoContact,  // the point moved on, and reached the attracting body during the step
    ContactBeforeStep,   // the point was on the body already: nothing moved
};

// The moving point as the run carries it: position in screen metres (y downward), velocity in
// m/s (vy upward).
struct MotionPoint {
    double x = 0, y = 0, vx = 0, vy = 0;
};

// The laws and the step are written here, inline, because the step is the innermost loop of a
// run: the compiler has to see the law of the kind to fold it into the four stages.
namespace motion_detail {

// Out of line and marked cold: a law only pays for a test and a branch that is never taken.
[[noreturn, gnu::cold, gnu::noinline]] void divisionByZero();

// num/den, raising the division-by-zero error that the run reports instead of letting an
// infinity or a NaN run on into the table and the drawing.
inline double over(double num, double den) {
    if (den == 0) divisionByZero();
    return num / den;
}

// The mass and its inverse, so that the laws divide by m with one multiplication.
struct Mass {
    double m, invM;  // invM = 0 when m = 0: per() raises the error first

    explicit Mass(double mass) : m(mass), invM(mass != 0 ? 1 / mass : 0) {}

    double per(double value) const {
        if (m == 0) divisionByZero();
        return value * invM;
    }
};

using friction::kFluid;
using friction::kSolid;
constexpr int kNoFriction = friction::kNone;

// The friction term h·v/m (fluid) or h·v/(m·|v|) (solid) for the kinds that add friction to
// another law; solid friction at rest is left out when `guardRest`, else it divides by zero.
template <int Mode>
inline void addFriction(const Mass& mass, double h, double vx, double vy, bool guardRest,
                        Acceleration& a) {
    if constexpr (Mode == kFluid) {
        a.x -= mass.per(h * vx);
        a.y -= mass.per(h * vy);
    } else if constexpr (Mode == kSolid) {
        const double v = std::sqrt(vx * vx + vy * vy);
        if (v == 0 && guardRest) return;
        const double mv = mass.m * v;
        a.x -= over(h * vx, mv);
        a.y -= over(h * vy, mv);
    }
}

// One type per law. Each copies the few values it reads out of the state when it is built, once
// per step: the four evaluations of a step then work on local values that nothing can change
// under them, so they stay in registers. The call a(x, y, vx, vy) gives the acceleration.

// Constant forces, the uniform field, and any kind integrated elsewhere: the constant part alone.
struct ConstantLaw {
    double cx, cy;

    ConstantLaw(const LawParameters&, Acceleration c) : cx(c.x), cy(c.y) {}
    Acceleration operator()(double, double, double, double) const { return {cx, cy}; }
};

struct FluidLaw {
    double cx, cy, h;
    Mass mass;

    FluidLaw(const LawParameters& s, Acceleration c) : cx(c.x), cy(c.y), h(s.h), mass(s.m) {}
    Acceleration operator()(double, double, double vx, double vy) const {
        return {cx - mass.per(h * vx), cy - mass.per(h * vy)};
    }
};

struct SolidLaw {
    double cx, cy, h, m;

    SolidLaw(const LawParameters& s, Acceleration c) : cx(c.x), cy(c.y), h(s.h), m(s.m) {}
    Acceleration operator()(double, double, double vx, double vy) const {
        const double v = std::sqrt(vx * vx + vy * vy);
        if (v == 0) return {cx, cy};
        return {cx - over(h * vx, m * v), cy - over(h * vy, m * v)};
    }
};

template <int FrictionMode>
struct SpringLaw {
    double cx, cy, k, h, originXm, xO, originYm, yO;
    Mass mass;

    SpringLaw(const LawParameters& s, Acceleration c)
        : cx(c.x),
          cy(c.y),
          k(s.k),
          h(s.h),
          originXm(s.originXm),
          xO(s.centreX),
          originYm(s.originYm),
          yO(s.centreY),
          mass(s.m) {}
    Acceleration operator()(double x, double y, double vx, double vy) const {
        const double dx = x - originXm - xO;
        const double dy = originYm - y - yO;
        Acceleration a{cx - mass.per(k * dx), cy - mass.per(k * dy)};
        addFriction<FrictionMode>(mass, h, vx, vy, true, a);
        return a;
    }
};

struct AttractionLaw {
    double cx, cy, k, m, xO, yO;

    AttractionLaw(const LawParameters& s, Acceleration c)
        : cx(c.x), cy(c.y), k(s.k), m(s.m), xO(s.centreX), yO(s.centreY) {}
    Acceleration operator()(double x, double y, double, double) const {
        // Everything in screen metres, y downward: hence the opposite sign on y.
        const double dx = x - xO;
        const double dy = y - yO;
        const double md = m * std::sqrt(dx * dx + dy * dy);
        return {cx - over(k * dx, md), cy + over(k * dy, md)};
    }
};

// Newton's law. With `ContactTest`, a point on or inside the body is noted in `touched`; the
// acceleration is still given.
template <bool ContactTest>
struct NewtonLaw {
    double cx, cy, k, originXm, xO, originYm, yO, r2Body;
    mutable bool touched = false;

    NewtonLaw(const LawParameters& s, Acceleration c)
        : cx(c.x),
          cy(c.y),
          k(s.k),
          originXm(s.originXm),
          xO(s.centreX),
          originYm(s.originYm),
          yO(s.centreY),
          r2Body(s.bodyRadius * s.bodyRadius) {}
    Acceleration operator()(double x, double y, double, double) const {
        const double dx = x - originXm - xO;
        const double dy = originYm - y - yO;
        const double r2 = dx * dx + dy * dy;
        const double r3 = r2 * std::sqrt(r2);
        const double kr = over(k, r3);
        const Acceleration a{cx - kr * dx, cy - kr * dy};
        if (ContactTest && r2 <= r2Body) touched = true;
        return a;
    }
};

// Whether a law has met the body: only the Newton law can.
template <class Law>
bool lawTouched(const Law&) {
    return false;
}
template <bool ContactTest>
bool lawTouched(const NewtonLaw<ContactTest>& law) {
    return law.touched;
}

struct CoulombLaw {
    double cx, cy, k, q, originXm, xO, originYm, yO;
    Mass mass;

    CoulombLaw(const LawParameters& s, Acceleration c)
        : cx(c.x),
          cy(c.y),
          k(s.k),
          q(s.q),
          originXm(s.originXm),
          xO(s.centreX),
          originYm(s.originYm),
          yO(s.centreY),
          mass(s.m) {}
    Acceleration operator()(double x, double y, double, double) const {
        const double dx = x - originXm - xO;
        const double dy = originYm - y - yO;
        const double r2 = dx * dx + dy * dy;
        const double r3 = r2 * std::sqrt(r2);
        const double kqmr = over(k * mass.per(q), r3);
        return {cx + kqmr * dx, cy + kqmr * dy};
    }
};

// The magnetic and the electric field kinds: the live magnetic term of the current velocity; the
// constant part is not used, so the forces of the list do not act. q/m and the electric and
// gravity terms do not change during a run: they are worked out once, with the same operations
// in the same order as the law's sum, so the results are the same to the last bit.
template <int FrictionMode>
struct FieldsLaw {
    double ax0, ay0, qm, b, h;
    Mass mass;

    FieldsLaw(const LawParameters& s, Acceleration)
        : ax0(0), ay0(0), qm(s.q * Mass(s.m).invM), b(s.b), h(s.h), mass(s.m) {
        ax0 = s.gx + qm * s.ex;
        ay0 = s.gy + qm * s.ey;
    }
    Acceleration operator()(double, double, double vx, double vy) const {
        // q/m divides by the mass, whose guard the stored quotient would otherwise skip.
        if (mass.m == 0) divisionByZero();
        Acceleration a{ax0 + qm * vy * b, ay0 - qm * vx * b};
        addFriction<FrictionMode>(mass, h, vx, vy, false, a);
        return a;
    }
};

// Builds the law of the current kind and friction mode and hands it to `visit`, which is then
// compiled once per law with the law inlined. `ContactTest` is the contact test of Newton's law.
// Forced inline so that the run loop and the benchmark get the same code for the step.
template <bool ContactTest, class Visit>
[[gnu::always_inline]] inline auto withLaw(const LawParameters& s, Acceleration c, Visit&& visit) {
    switch (s.kind) {
        case motion::kFluidFriction:
            return visit(FluidLaw(s, c));
        case motion::kSolidFriction:
            return visit(SolidLaw(s, c));
        case motion::kSpring:
            switch (s.frictionMode) {
                case kFluid:
                    return visit(SpringLaw<kFluid>(s, c));
                case kSolid:
                    return visit(SpringLaw<kSolid>(s, c));
                default:
                    return visit(SpringLaw<kNoFriction>(s, c));
            }
        case motion::kConstantAttraction:
            return visit(AttractionLaw(s, c));
        case motion::kNewton:
            return visit(NewtonLaw<ContactTest>(s, c));
        case motion::kCoulomb:
            return visit(CoulombLaw(s, c));
        case motion::kUniformField:
            // Friction added to the field g: the constant field with the laws of kinds 1 and 2.
            switch (s.frictionMode) {
                case kFluid:
                    return visit(FluidLaw(s, c));
                case kSolid:
                    return visit(SolidLaw(s, c));
                default:
                    return visit(ConstantLaw(s, c));
            }
        case motion::kMagneticField:
        case motion::kElectricField:
            switch (s.frictionMode) {
                case kFluid:
                    return visit(FieldsLaw<kFluid>(s, c));
                case kSolid:
                    return visit(FieldsLaw<kSolid>(s, c));
                default:
                    return visit(FieldsLaw<kNoFriction>(s, c));
            }
        default:
            return visit(ConstantLaw(s, c));  // constant forces, pendulum
    }
}

// The RK4 step over one law. Forced inline so that each law's copy of the step has the law's
// arithmetic in its four stages instead of four calls.
template <class Law>
[[gnu::always_inline]] inline StepStatus rk4With(MotionPoint& p, double h, Acceleration& mean,
                                                 const Law& a) {
    const double x = p.x, y = p.y, vx = p.vx, vy = p.vy;
    const double h2 = h / 2;
    const Acceleration k1 = a(x, y, vx, vy);
    if (lawTouched(a)) return StepStatus::ContactBeforeStep;
    // Velocities at the three later stages; the positions of a stage advance with the velocity
    // of the stage before it, y downward.
    const double v1x = vx + k1.x * h2, v1y = vy + k1.y * h2;
    const Acceleration k2 = a(x + vx * h2, y - vy * h2, v1x, v1y);
    const double v2x = vx + k2.x * h2, v2y = vy + k2.y * h2;
    const Acceleration k3 = a(x + v1x * h2, y - v1y * h2, v2x, v2y);
    const double v3x = vx + k3.x * h, v3y = vy + k3.y * h;
    const Acceleration k4 = a(x + v2x * h, y - v2y * h, v3x, v3y);

    const double h6 = h / 6;
    const double sumX = k1.x + 2 * k2.x + 2 * k3.x + k4.x;
    const double sumY = k1.y + 2 * k2.y + 2 * k3.y + k4.y;
    p.x = x + h6 * (vx + 2 * v1x + 2 * v2x + v3x);
    p.y = y - h6 * (vy + 2 * v1y + 2 * v2y + v3y);
    mean.x = sumX / 6;
    mean.y = sumY / 6;
    p.vx = vx + h6 * sumX;
    p.vy = vy + h6 * sumY;
    return lawTouched(a) ? StepStatus::SteppedIntoContact : StepStatus::Stepped;
}

// Whether a law divides by the mass through Mass::per, which raises the error for m = 0 at the
// law's first evaluation.
template <class Law, class = void>
struct HasMass : std::false_type {};
template <class Law>
struct HasMass<Law, std::void_t<decltype(std::declval<Law>().mass)>> : std::true_type {};

}  // namespace motion_detail

// One classical fourth-order Runge-Kutta step of length h from `p`, with the constant part `c`:
// step() advances `p` and gives the step's mean acceleration (k1 + 2k2 + 2k3 + k4)/6 in `mean`,
// unless the point already touches the attracting body of Newton's law at the start of the step:
// then `p` is left alone. The law of the kind is chosen once, with the values it reads, not at
// every step; a loop that lets commands run between its steps prepares it again when they may
// have changed the document. The run and the benchmark both step with it; the run loop, not the
// step, tells the user about a contact.
//
// The prepared law is kept by value and step() is inlined where it is called: the caller's loop
// then branches on the law it holds (a branch always taken the same way) and keeps the point in
// registers, instead of calling a function through a pointer at every step.
class Rk4Stepper {
public:
    Rk4Stepper(const LawParameters& law, Acceleration c) { prepare(law, c); }

    void prepare(const LawParameters& law, Acceleration c) {
        motion_detail::withLaw<true>(law, c, [this](const auto& a) {
            using Law = std::decay_t<decltype(a)>;
            if constexpr (motion_detail::HasMass<Law>::value) {
                // With m = 0 the first evaluation raises the error: the step does it at once,
                // and every other step runs without the guard.
                if (a.mass.m == 0) {
                    m_law = ZeroMass{};
                    return;
                }
            }
            m_law = a;
        });
    }

    // As rk4Step with the prepared law.
    [[gnu::always_inline]] StepStatus step(MotionPoint& p, double h, Acceleration& mean) const {
        return stepAny(std::make_index_sequence<std::variant_size_v<Laws>>{}, p, h, mean);
    }

private:
    struct ZeroMass {};
    // The stand-in for a mass of zero comes first, so that a stepper is built empty before its
    // law is prepared.
    using Laws =
        std::variant<ZeroMass, motion_detail::ConstantLaw, motion_detail::FluidLaw,
                     motion_detail::SolidLaw, motion_detail::SpringLaw<motion_detail::kFluid>,
                     motion_detail::SpringLaw<motion_detail::kSolid>,
                     motion_detail::SpringLaw<motion_detail::kNoFriction>,
                     motion_detail::AttractionLaw, motion_detail::NewtonLaw<true>,
                     motion_detail::CoulombLaw, motion_detail::FieldsLaw<motion_detail::kFluid>,
                     motion_detail::FieldsLaw<motion_detail::kSolid>,
                     motion_detail::FieldsLaw<motion_detail::kNoFriction>>;

    template <std::size_t... I>
    [[gnu::always_inline]] StepStatus stepAny(std::index_sequence<I...>, MotionPoint& p, double h,
                                              Acceleration& mean) const {
        StepStatus status = StepStatus::Stepped;
        const std::size_t index = m_law.index();
        static_cast<void>((
            (index == I && (status = stepWith(*std::get_if<I>(&m_law), p, h, mean), true)) || ...));
        return status;
    }

    template <class Law>
    [[gnu::always_inline]] static StepStatus stepWith(const Law& stored, MotionPoint& p, double h,
                                                      Acceleration& mean) {
        // A copy of its own for the step, whose values stay in registers and whose contact flag
        // starts clear.
        Law a = stored;
        if constexpr (motion_detail::HasMass<Law>::value) {
            // Known at preparation: lets the compiler drop the mass guard of every evaluation.
            if (a.mass.m == 0) __builtin_unreachable();
        }
        return motion_detail::rk4With(p, h, mean, a);
    }

    [[noreturn]] static StepStatus stepWith(const ZeroMass&, MotionPoint&, double, Acceleration&) {
        motion_detail::divisionByZero();
    }

    Laws m_law;
};

}  // namespace velmora
