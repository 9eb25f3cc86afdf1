// Speed of the motion engine: RK4 steps per second of our step (the one the run uses) against
// Boost.Odeint's runge_kutta4 on the same four problems, and a full 8000-point run drawn into
// the window's image against the same run drawn nowhere. Prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/motion_equations.h"
#include "forces/law_parameters.h"
#include "qtgui/qt_surface.h"
#include "session/main_controller.h"
#include "session/run_control.h"

namespace {

using namespace velmora;

// Steps integrated per benchmark iteration before starting again from the initial state, so that
// no problem runs far from the situation it models.
constexpr int kStepsPerIteration = 1000;

struct Problem {
    const char* name;
    std::function<void(Model&, ForcesState&)> setUp;
};

void projectile(Model& s, ForcesState& forces) {
    s.motionKind = motion::kUniformField;
    forces.fields.gy = -9.81;
    s.vx0 = 5;
    s.vy0 = 8;
    s.dt = 0.001;
}

void dampedSpring(Model& s, ForcesState& forces) {
    s.motionKind = motion::kSpring;
    s.frictionMode = friction::kFluid;
    s.frictionCoefficient = 0.5;
    s.lawConstant = 20;
    s.vx0 = 2;
    s.dt = 0.001;
}

void electronInB(Model& s, ForcesState& forces) {
    s.motionKind = motion::kMagneticField;
    s.q = -1.6e-19;
    s.m = 9.1e-31;
    forces.fields.b = 0.001;
    s.vx0 = 1e6;
    s.dt = 1e-11;
}

void newtonOrbit(Model& s, ForcesState& forces) {
    s.motionKind = motion::kNewton;
    s.lawConstant = 6.67e-11 * 5.98e24;
    s.bodyRadius = kDefaultBodyRadius;
    forces.frameRegisters.centreY = -7e6;
    s.vx0 = std::sqrt(s.lawConstant / 7e6);
    s.dt = 5;
}

const Problem kProblems[] = {{"projectile", projectile},
                             {"spring_fluid", dampedSpring},
                             {"electron_B", electronInB},
                             {"newton_orbit", newtonOrbit}};

Document stateFor(const Problem& problem) {
    Document d;
    Model& s = d.model;
    s.frame.originXm = 10;
    s.frame.originYm = 10;
    s.N = 1e12;  // the end time is never reached
    problem.setUp(s, d.forces);
    return d;
}

// The session without a window around a document, as the batch run builds it.
struct Engine {
    SilentUser user;
    MainController session;

    Engine(const Document& document, Surface& surface) : session(surface, user, IniLocation{}) {
        session.document() = document;
        session.window().scaleApplied = true;
    }
};

// The step the run calls, used as the run uses it: it stops when the step says the run ended, and
// every mean acceleration is consumed (the run stores it in the table), so that the compiler
// cannot drop its computation.
void BM_Ours(benchmark::State& bs, const Problem* problem) {
    const Document d = stateFor(*problem);
    const Model& s = d.model;
    const Acceleration c = constantAcceleration(s, d.forces);
    // Prepared once, as a run prepares it when nothing happens between its steps.
    const Rk4Stepper stepper(lawParameters(s, d.forces), c);
    for (auto _ : bs) {
        MotionPoint p{s.frame.originXm, s.frame.originYm, s.vx0, s.vy0};
        Acceleration mean, meanSum;
        for (int i = 0; i < kStepsPerIteration; ++i) {
            if (stepper.step(p, s.dt, mean) != StepStatus::Stepped) {
                bs.SkipWithError("the step ended the run");
                break;
            }
            meanSum.x += mean.x;
            meanSum.y += mean.y;
        }
        // Copies, so that the loop's own variables need not live in memory.
        const MotionPoint end = p;
        const Acceleration meanTotal = meanSum;
        benchmark::DoNotOptimize(end);
        benchmark::DoNotOptimize(meanTotal);
    }
    bs.SetItemsProcessed(bs.iterations() * kStepsPerIteration);
}

// The same laws written directly as a first-order system for Odeint: (x, y, vx, vy) with y
// downward on screen, as the engine stores it.
using OdeState = std::array<double, 4>;

template <class System>
void odeintLoop(benchmark::State& bs, const Model& s, System system) {
    boost::numeric::odeint::runge_kutta4<OdeState> stepper;
    for (auto _ : bs) {
        OdeState u{s.frame.originXm, s.frame.originYm, s.vx0, s.vy0};
        double t = 0;
        for (int i = 0; i < kStepsPerIteration; ++i) {
            stepper.do_step(system, u, t, s.dt);
            t += s.dt;
        }
        const OdeState end = u;
        benchmark::DoNotOptimize(end);
    }
    bs.SetItemsProcessed(bs.iterations() * kStepsPerIteration);
}

// Each system evaluates the engine's law of the kind with the engine's own arithmetic (the
// constant part, 1/m taken once, one division by r³), so that both sides do the same work per
// evaluation and the comparison is between the two integrators. The system is handed to `use`
// as its own lambda type (not through std::function), which is how Odeint is meant to be used
// and lets it inline the laws.
template <class Use>
void withOdeSystem(const Document& d, Use use) {
    const Model& s = d.model;
    const ForcesState& forces = d.forces;
    const double ox = s.frame.originXm, oy = s.frame.originYm;
    const Acceleration c = constantAcceleration(s, forces);
    const double cx = c.x, cy = c.y, invM = 1 / s.m;
    switch (s.motionKind) {
        case motion::kUniformField: {
            use([cx, cy](const OdeState& u, OdeState& d, double) { d = {u[2], -u[3], cx, cy}; });
            break;
        }
        case motion::kSpring: {
            const double k = s.lawConstant, h = s.frictionCoefficient;
            const double xo = forces.frameRegisters.centreX, yo = forces.frameRegisters.centreY;
            use([=](const OdeState& u, OdeState& d, double) {
                d = {u[2], -u[3], cx - k * (u[0] - ox - xo) * invM - h * u[2] * invM,
                     cy - k * (oy - u[1] - yo) * invM - h * u[3] * invM};
            });
            break;
        }
        case motion::kMagneticField: {
            // Kind 9 ignores the constant part: g + qE/m + the live magnetic term.
            const double qm = s.q * invM, b = forces.fields.b;
            const double gx = forces.fields.gx, gy = forces.fields.gy, ex = forces.fields.ex,
                         ey = forces.fields.ey;
            use([=](const OdeState& u, OdeState& d, double) {
                d = {u[2], -u[3], gx + qm * ex + qm * u[3] * b, gy + qm * ey - qm * u[2] * b};
            });
            break;
        }
        default: {
            const double k = s.lawConstant;
            const double xo = forces.frameRegisters.centreX, yo = forces.frameRegisters.centreY;
            use([=](const OdeState& u, OdeState& d, double) {
                const double dx = u[0] - ox - xo, dy = oy - u[1] - yo;
                const double r2 = dx * dx + dy * dy;
                const double kr = k / (r2 * std::sqrt(r2));
                d = {u[2], -u[3], cx - kr * dx, cy - kr * dy};
            });
            break;
        }
    }
}

void BM_Odeint(benchmark::State& bs, const Problem* problem) {
    const Document d = stateFor(*problem);
    withOdeSystem(d, [&](auto system) { odeintLoop(bs, d.model, system); });
}

// The largest relative difference between our state and Odeint's after one iteration's steps:
// both sides integrate the same problem, so it stays at rounding level.
double disagreement(const Problem& problem) {
    const Document d = stateFor(problem);
    const Model& s = d.model;
    const Acceleration c = constantAcceleration(s, d.forces);
    MotionPoint p{s.frame.originXm, s.frame.originYm, s.vx0, s.vy0};
    Acceleration mean;
    const Rk4Stepper stepper(lawParameters(s, d.forces), c);
    for (int i = 0; i < kStepsPerIteration; ++i) stepper.step(p, s.dt, mean);
    OdeState u{s.frame.originXm, s.frame.originYm, s.vx0, s.vy0};
    withOdeSystem(d, [&](auto system) {
        boost::numeric::odeint::runge_kutta4<OdeState> stepper;
        for (int i = 0; i < kStepsPerIteration; ++i) stepper.do_step(system, u, i * s.dt, s.dt);
    });
    const double ours[] = {p.x, p.y, p.vx, p.vy};
    double worst = 0;
    for (int i = 0; i < 4; ++i) {
        const double scale = std::max(std::fabs(u[i]), std::fabs(ours[i]));
        if (scale > 0) worst = std::max(worst, std::fabs(ours[i] - u[i]) / scale);
    }
    return worst;
}

// A full run: an electron circling in B, 8000 points, all inside the area, drawn as crosses.
Document fullRunState() {
    Document d;
    Model& s = d.model;
    s.frame.lengthScale = 2.5641025641025643e-05;
    s.frame.originX = 6000;
    s.frame.originY = 4000;
    s.frame.originXm = s.frame.lengthScale * 6000;
    s.frame.originYm = s.frame.lengthScale * 4000;
    s.stopX = s.frame.lengthScale * s.frame.drawRight - s.frame.originXm;
    s.stopY = s.frame.originYm - s.frame.lengthScale * s.frame.drawTop;
    electronInB(s, d.forces);
    s.N = 8000;
    return d;
}

void fullRun(benchmark::State& bs, Surface& surface) {
    Engine engine(fullRunState(), surface);
    for (auto _ : bs) {
        rungexy(engine.session.context());
        if (engine.session.table().pointCount() != 8000) {
            bs.SkipWithError("the run did not store 8000 points");
        }
    }
    bs.SetItemsProcessed(bs.iterations() * 8000);
}

void BM_FullRunDrawn(benchmark::State& bs) {
    ui::QtSurface surface(QSize(1600, 1068));
    surface.setScale(0, 0, kDrawingWidth, kDrawingHeight);
    fullRun(bs, surface);
}

void BM_FullRunUndrawn(benchmark::State& bs) {
    NullSurface surface;
    fullRun(bs, surface);
}

// Keeps the items per second of every benchmark while the console shows them as usual. With
// --benchmark_repetitions the median of the repetitions is kept, since the machine is shared and
// single runs are noisy.
class RateReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            auto it = run.counters.find("items_per_second");
            if (it == run.counters.end()) continue;
            const std::string name = run.run_name.str();
            if (median || m_medianOf.count(name) == 0) rates[name] = it->second.value;
            if (median) m_medianOf.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::set<std::string> m_medianOf;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    for (const Problem& p : kProblems) {
        benchmark::RegisterBenchmark((std::string("ours/") + p.name).c_str(), BM_Ours, &p);
        benchmark::RegisterBenchmark((std::string("odeint/") + p.name).c_str(), BM_Odeint, &p);
    }
    benchmark::RegisterBenchmark("run8000/drawn_qimage", BM_FullRunDrawn)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("run8000/null_surface", BM_FullRunUndrawn)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRK4 steps per second, ours / Boost.Odeint runge_kutta4:\n");
    for (const Problem& p : kProblems) {
        const double ours = reporter.rates[std::string("ours/") + p.name];
        const double ref = reporter.rates[std::string("odeint/") + p.name];
        if (ref > 0) {
            std::printf("  %-14s %.2f   (states differ by %.1e)\n", p.name, ours / ref,
                        disagreement(p));
        }
    }
    const double drawn = reporter.rates["run8000/drawn_qimage"];
    const double bare = reporter.rates["run8000/null_surface"];
    if (bare > 0) {
        std::printf(
            "Full 8000-point run, drawn into a QImage / drawn nowhere: %.2f "
            "(%.1f ms vs %.1f ms)\n",
            drawn / bare, 8000e3 / drawn, 8000e3 / bare);
    }
    return 0;
}
