#include "fitting/least_squares.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::fitting {

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

constexpr double kPi = 3.14159265358979323846;

// The scans that find starting values look at this many points at most: enough to place a
// sinusoid's peak, few enough that a table of 8000 points is scanned in milliseconds.
constexpr std::size_t kScanPoints = 512;
// Grid of the pulsation scan: a quarter of the width of a peak of the spectrum, so that the
// best grid point is always on the right peak.
constexpr double kScanStepsPerPeak = 4;
// Grid of the time-constant scans, in powers of ten of the time span.
constexpr double kTauLowDecade = -2, kTauHighDecade = 2.5;
constexpr int kTauSteps = 91;

// Levenberg–Marquardt's limits: the relative step below which the estimate has converged, and
// the iterations after which it has not.
constexpr double kStepTolerance = 1e-13;
constexpr int kMaxIterations = 500;

struct Series {
    VectorXd t, y;
    double t0 = 0;    // first time
    double span = 0;  // last time − first time
};

// ---- Linear least squares -----------------------------------------------------------------

struct LinearSolution {
    VectorXd coefficients;
    MatrixXd covariance;  // without the residual variance: (AᵀA)⁻¹
    double rss = 0;
};

// min |A·x − y|², with columns scaled to unit norm so that powers of t of any size are solved
// alike.
LinearSolution solveLinear(const MatrixXd& a, const VectorXd& y, bool wantCovariance) {
    VectorXd norms(a.cols());
    for (Eigen::Index c = 0; c < a.cols(); ++c) {
        const double n = a.col(c).norm();
        norms(c) = n > 0 ? n : 1;
    }
    const MatrixXd scaled = a * norms.cwiseInverse().asDiagonal();
    Eigen::ColPivHouseholderQR<MatrixXd> qr(scaled);
    LinearSolution s;
    const VectorXd xs = qr.solve(y);
    s.coefficients = xs.cwiseQuotient(norms);
    s.rss = (scaled * xs - y).squaredNorm();
    if (wantCovariance) {
        const MatrixXd normal = scaled.transpose() * scaled;
        const MatrixXd inverse = normal.ldlt().solve(MatrixXd::Identity(a.cols(), a.cols()));
        s.covariance =
            norms.cwiseInverse().asDiagonal() * inverse * norms.cwiseInverse().asDiagonal();
    }
    return s;
}

// ---- The nonlinear models -------------------------------------------------------------------

// Value and derivatives of a model at time t.
double modelRow(ModelKind kind, const VectorXd& p, double t, double* d) {
    switch (kind) {
        case ModelKind::Exponential: {
            const double e = std::exp(-t / p(2));
            d[0] = e;
            d[1] = 1 - e;
            d[2] = (p(0) - p(1)) * e * t / (p(2) * p(2));
            return p(1) + (p(0) - p(1)) * e;
        }
        case ModelKind::Sine: {
            const double c = std::cos(p(1) * t + p(2)), s = std::sin(p(1) * t + p(2));
            d[0] = c;
            d[1] = -p(0) * t * s;
            d[2] = -p(0) * s;
            d[3] = 1;
            return p(0) * c + p(3);
        }
        case ModelKind::DampedSine: {
            const double e = std::exp(-t / p(1));
            const double c = std::cos(p(2) * t + p(3)), s = std::sin(p(2) * t + p(3));
            d[0] = e * c;
            d[1] = p(0) * e * c * t / (p(1) * p(1));
            d[2] = -p(0) * e * t * s;
            d[3] = -p(0) * e * s;
            d[4] = 1;
            return p(0) * e * c + p(4);
        }
        default:
            return 0;
    }
}

void residualsAndJacobian(ModelKind kind, const Series& s, const VectorXd& p, VectorXd& r,
                          MatrixXd* j) {
    const Eigen::Index n = s.t.size();
    r.resize(n);
    if (j != nullptr) j->resize(n, p.size());
    double d[5];
    for (Eigen::Index i = 0; i < n; ++i) {
        r(i) = modelRow(kind, p, s.t(i), d) - s.y(i);
        if (j != nullptr) {
            for (Eigen::Index k = 0; k < p.size(); ++k) (*j)(i, k) = d[k];
        }
    }
}

bool finite(const VectorXd& v) { return v.allFinite(); }

// Levenberg–Marquardt from `p`: each step solves the damped normal equations as the least-squares
// problem [J; √λ·D]·δ = [−r; 0], D the columns' norms, which keeps the step's accuracy when J is
// ill-conditioned. Returns the residual sum of squares at the estimate.
double levenbergMarquardt(ModelKind kind, const Series& s, VectorXd& p) {
    VectorXd r;
    MatrixXd j;
    residualsAndJacobian(kind, s, p, r, &j);
    double rss = r.squaredNorm();
    if (!std::isfinite(rss))
        throw FitError("Modélisation impossible : valeurs de départ non valides");
    double lambda = 1e-3;
    const Eigen::Index n = j.rows(), k = j.cols();
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        VectorXd norms = j.colwise().norm();
        for (Eigen::Index c = 0; c < k; ++c) {
            if (!(norms(c) > 0)) norms(c) = 1;
        }
        bool accepted = false;
        bool converged = false;
        while (!accepted) {
            MatrixXd augmented(n + k, k);
            augmented.topRows(n) = j;
            augmented.bottomRows(k) = (std::sqrt(lambda) * norms).asDiagonal();
            VectorXd rhs = VectorXd::Zero(n + k);
            rhs.head(n) = -r;
            const VectorXd step = augmented.colPivHouseholderQr().solve(rhs);
            const VectorXd trial = p + step;
            VectorXd trialR;
            residualsAndJacobian(kind, s, trial, trialR, nullptr);
            const double trialRss = trialR.squaredNorm();
            if (finite(trial) && std::isfinite(trialRss) && trialRss <= rss) {
                const double relative =
                    (step.cwiseAbs().array() / (p.cwiseAbs().array() + 1e-300)).maxCoeff();
                converged = relative < kStepTolerance || trialRss == rss;
                p = trial;
                rss = trialRss;
                lambda = std::max(lambda / 10, 1e-12);
                accepted = true;
            } else {
                lambda *= 10;
                // No step lowers the sum any more: the estimate is where it can go.
                if (lambda > 1e16) return rss;
            }
        }
        if (converged || rss == 0) return rss;
        residualsAndJacobian(kind, s, p, r, &j);
    }
    return rss;
}

// ---- Starting values ------------------------------------------------------------------------

// At most kScanPoints of the series, spread over it.
Series thinned(const Series& s) {
    const auto n = static_cast<std::size_t>(s.t.size());
    if (n <= kScanPoints) return s;
    Series out = s;
    out.t.resize(static_cast<Eigen::Index>(kScanPoints));
    out.y.resize(static_cast<Eigen::Index>(kScanPoints));
    for (std::size_t k = 0; k < kScanPoints; ++k) {
        const auto i = static_cast<Eigen::Index>(k * (n - 1) / (kScanPoints - 1));
        out.t(static_cast<Eigen::Index>(k)) = s.t(i);
        out.y(static_cast<Eigen::Index>(k)) = s.y(i);
    }
    return out;
}

// For a fixed pulsation and time constant (tau ≤ 0: undamped), the best α·E·cos ωt + β·E·sin ωt
// + c, E = exp(−(t − t0)/τ): linear in α, β, c.
LinearSolution oscillationAt(const Series& s, double omega, double tau) {
    MatrixXd a(s.t.size(), 3);
    for (Eigen::Index i = 0; i < s.t.size(); ++i) {
        const double e = tau > 0 ? std::exp(-(s.t(i) - s.t0) / tau) : 1;
        a(i, 0) = e * std::cos(omega * s.t(i));
        a(i, 1) = e * std::sin(omega * s.t(i));
        a(i, 2) = 1;
    }
    return solveLinear(a, s.y, false);
}

// The residual sum of squares of the same fit, from its 3 × 3 normal equations: the scans call it
// thousands of times, and only compare its values.
double oscillationRss(const Series& s, double omega, double tau) {
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d rhs = Eigen::Vector3d::Zero();
    double yy = 0;
    const double mean = s.y.mean();
    for (Eigen::Index i = 0; i < s.t.size(); ++i) {
        const double e = tau > 0 ? std::exp(-(s.t(i) - s.t0) / tau) : 1;
        const Eigen::Vector3d row(e * std::cos(omega * s.t(i)), e * std::sin(omega * s.t(i)), 1);
        const double y = s.y(i) - mean;
        normal.noalias() += row * row.transpose();
        rhs += y * row;
        yy += y * y;
    }
    const Eigen::Vector3d x = normal.ldlt().solve(rhs);
    const double rss = yy - rhs.dot(x);
    return std::isfinite(rss) ? rss : std::numeric_limits<double>::infinity();
}

// The smallest positive spacing of the times, which bounds the pulsations the data can show.
double smallestStep(const Series& s) {
    std::vector<double> t(s.t.data(), s.t.data() + s.t.size());
    std::sort(t.begin(), t.end());
    double step = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] > t[i - 1]) step = std::min(step, t[i] - t[i - 1]);
    }
    return step;
}

// The pulsation whose sinusoid fits best, from a grid between a quarter of a period over the
// span and the thinned series' Nyquist pulsation, refined by golden section around the best
// grid point.
double scanPulsation(const Series& full, double tau) {
    const Series s = thinned(full);
    const double span = s.span;
    const double lowest = kPi / (2 * span);
    const double highest = kPi / smallestStep(s);
    const double step = 2 * kPi / span / kScanStepsPerPeak;
    double best = lowest, bestRss = std::numeric_limits<double>::infinity();
    for (double omega = lowest; omega <= highest; omega += step) {
        const double rss = oscillationRss(s, omega, tau);
        if (rss < bestRss) {
            bestRss = rss;
            best = omega;
        }
    }
    double lo = std::max(lowest / 2, best - step), hi = best + step;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 40; ++k) {
        const double m1 = hi - golden * (hi - lo), m2 = lo + golden * (hi - lo);
        if (oscillationRss(full, m1, tau) < oscillationRss(full, m2, tau)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return (lo + hi) / 2;
}

// The time constant of the grid that fits best, with `rssOf` the residuals of a fixed τ.
template <typename Rss>
double scanTimeConstant(const Series& s, Rss rssOf) {
    double best = s.span, bestRss = std::numeric_limits<double>::infinity();
    for (int k = 0; k < kTauSteps; ++k) {
        const double decade =
            kTauLowDecade + (kTauHighDecade - kTauLowDecade) * k / (kTauSteps - 1);
        const double tau = s.span * std::pow(10.0, decade);
        const double rss = rssOf(tau);
        if (rss < bestRss) {
            bestRss = rss;
            best = tau;
        }
    }
    return best;
}

VectorXd startExponential(const Series& full) {
    const Series s = thinned(full);
    auto basis = [&s](double tau) {
        MatrixXd a(s.t.size(), 2);
        for (Eigen::Index i = 0; i < s.t.size(); ++i) {
            a(i, 0) = 1;
            a(i, 1) = std::exp(-(s.t(i) - s.t0) / tau);
        }
        return solveLinear(a, s.y, false);
    };
    const double tau = scanTimeConstant(s, [&](double t) { return basis(t).rss; });
    const VectorXd c = basis(tau).coefficients;
    VectorXd p(3);
    p << c(0) + c(1) * std::exp(s.t0 / tau), c(0), tau;
    return p;
}

// A·E·cos(ωt + φ) + c from the linear coefficients α, β, c at (ω, τ), E counted from t0.
void oscillationParameters(const LinearSolution& l, double tau, double t0, double& amplitude,
                           double& phase) {
    const double alpha = l.coefficients(0), beta = l.coefficients(1);
    amplitude = std::hypot(alpha, beta) * (tau > 0 ? std::exp(t0 / tau) : 1);
    phase = std::atan2(-beta, alpha);
}

VectorXd startSine(const Series& s) {
    const double omega = scanPulsation(s, 0);
    const LinearSolution l = oscillationAt(s, omega, 0);
    double amplitude = 0, phase = 0;
    oscillationParameters(l, 0, s.t0, amplitude, phase);
    VectorXd p(4);
    p << amplitude, omega, phase, l.coefficients(2);
    return p;
}

VectorXd startDampedSine(const Series& full) {
    double omega = scanPulsation(full, 0);
    const Series s = thinned(full);
    const double tau = scanTimeConstant(s, [&](double t) { return oscillationRss(s, omega, t); });
    // The damping widens the peak: the pulsation is sought again with the damping found.
    omega = scanPulsation(full, tau);
    const LinearSolution l = oscillationAt(full, omega, tau);
    double amplitude = 0, phase = 0;
    oscillationParameters(l, tau, full.t0, amplitude, phase);
    VectorXd p(5);
    p << amplitude, tau, omega, phase, l.coefficients(2);
    return p;
}

double wrapPhase(double phi) {
    phi = std::remainder(phi, 2 * kPi);
    if (phi <= -kPi) phi += 2 * kPi;
    return phi;
}

// A positive amplitude and pulsation, the phase in (−π, π]: the one way of writing the result.
void normaliseOscillation(VectorXd& p, int amplitude, int omega, int phase) {
    if (p(omega) < 0) {
        p(omega) = -p(omega);
        p(phase) = -p(phase);
    }
    if (p(amplitude) < 0) {
        p(amplitude) = -p(amplitude);
        p(phase) += kPi;
    }
    p(phase) = wrapPhase(p(phase));
}

// The covariance of the estimates: s²·(JᵀJ)⁻¹, s² the residual variance.
VectorXd uncertaintiesOf(const MatrixXd& j, double rss) {
    const Eigen::Index n = j.rows(), k = j.cols();
    VectorXd norms = j.colwise().norm();
    for (Eigen::Index c = 0; c < k; ++c) {
        if (!(norms(c) > 0)) norms(c) = 1;
    }
    const MatrixXd scaled = j * norms.cwiseInverse().asDiagonal();
    const MatrixXd inverse = (scaled.transpose() * scaled).ldlt().solve(MatrixXd::Identity(k, k));
    const double variance = rss / static_cast<double>(n - k);
    VectorXd u(k);
    for (Eigen::Index c = 0; c < k; ++c) {
        u(c) = std::sqrt(std::max(0.0, variance * inverse(c, c))) / norms(c);
    }
    return u;
}

}  // namespace

std::size_t pointsNeeded(ModelKind kind) { return describeModel(kind).parameters.size() + 1; }

FitResult fitSeries(ModelKind kind, const std::vector<double>& t, const std::vector<double>& y) {
    if (t.size() != y.size())
        throw FitError("Modélisation impossible : séries de tailles différentes");
    Series s;
    std::vector<double> tv, yv;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A value that is no number is no measurement.
        if (std::isfinite(t[i]) && std::isfinite(y[i])) {
            tv.push_back(t[i]);
            yv.push_back(y[i]);
        }
    }
    const std::size_t needed = pointsNeeded(kind);
    if (tv.size() < needed) {
        throw FitError("Modélisation impossible : il faut au moins " + std::to_string(needed) +
                       " points");
    }
    s.t = Eigen::Map<const VectorXd>(tv.data(), static_cast<Eigen::Index>(tv.size()));
    s.y = Eigen::Map<const VectorXd>(yv.data(), static_cast<Eigen::Index>(yv.size()));
    s.t0 = s.t.minCoeff();
    s.span = s.t.maxCoeff() - s.t0;
    if (!(s.span > 0)) throw FitError("Modélisation impossible : les dates sont toutes égales");

    const Eigen::Index n = s.t.size();
    FitResult result;
    result.kind = kind;
    result.points = static_cast<long>(n);
    VectorXd p, u;
    double rss = 0;
    if (kind == ModelKind::Linear || kind == ModelKind::Quadratic) {
        const int degree = kind == ModelKind::Linear ? 1 : 2;
        MatrixXd a(n, degree + 1);
        for (Eigen::Index i = 0; i < n; ++i) {
            for (int c = 0; c <= degree; ++c) a(i, c) = std::pow(s.t(i), degree - c);
        }
        const LinearSolution l = solveLinear(a, s.y, true);
        p = l.coefficients;
        rss = l.rss;
        const double variance = rss / static_cast<double>(n - (degree + 1));
        u = (variance * l.covariance.diagonal()).cwiseMax(0).cwiseSqrt();
    } else {
        if (kind == ModelKind::Exponential) p = startExponential(s);
        if (kind == ModelKind::Sine) p = startSine(s);
        if (kind == ModelKind::DampedSine) p = startDampedSine(s);
        if (!finite(p)) throw FitError("Modélisation impossible : valeurs de départ non valides");
        rss = levenbergMarquardt(kind, s, p);
        if (kind == ModelKind::Sine) normaliseOscillation(p, 0, 1, 2);
        if (kind == ModelKind::DampedSine) normaliseOscillation(p, 0, 2, 3);
        VectorXd r;
        MatrixXd j;
        residualsAndJacobian(kind, s, p, r, &j);
        rss = r.squaredNorm();
        u = uncertaintiesOf(j, rss);
    }
    if (!finite(p) || !std::isfinite(rss)) {
        throw FitError("Modélisation impossible : le calcul ne converge pas");
    }
    result.values.assign(p.data(), p.data() + p.size());
    result.uncertainties.assign(u.data(), u.data() + u.size());
    result.rms = std::sqrt(rss / static_cast<double>(n));
    return result;
}

}  // namespace velmora::fitting
