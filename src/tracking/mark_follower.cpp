#include "tracking/mark_follower.h"

#include <algorithm>
#include <cmath>

namespace velmora::tracking {

namespace {

// The offset of the vertex of the parabola through (−1, a), (0, b), (1, c), or 0 when it opens
// upward or is flat.
double parabolaPeak(double a, double b, double c) {
    const double curvature = a - 2 * b + c;
    if (!(curvature < 0)) return 0;
    return std::clamp(0.5 * (a - c) / curvature, -1.0, 1.0);
}

float scoreOrZero(float s) { return std::isfinite(s) ? s : 0.0F; }

}  // namespace

std::optional<MapPeak> subpixelPeak(const ScoreMap& map) {
    if (map.width <= 0 || map.height <= 0) return std::nullopt;
    int bestX = 0;
    int bestY = 0;
    float best = -2;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const float s = scoreOrZero(map.at(x, y));
            if (s > best) {
                best = s;
                bestX = x;
                bestY = y;
            }
        }
    }
    MapPeak peak{static_cast<double>(bestX), static_cast<double>(bestY), best};
    const auto s = [&](int dx, int dy) {
        return static_cast<double>(scoreOrZero(map.at(bestX + dx, bestY + dy)));
    };
    const bool insideX = bestX > 0 && bestX + 1 < map.width;
    const bool insideY = bestY > 0 && bestY + 1 < map.height;
    if (insideX && insideY) {
        // f(x, y) = a + bx + cy + dx² + exy + fy² fitted to the 3 × 3 scores. On that grid the
        // columns x, y, xy, x² − 2/3 and y² − 2/3 are orthogonal, so each coefficient is a plain
        // weighted sum.
        double b = 0, c = 0, d = 0, e = 0, f = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const double v = s(dx, dy);
                b += dx * v;
                c += dy * v;
                e += dx * dy * v;
                d += (dx * dx - 2.0 / 3.0) * v;
                f += (dy * dy - 2.0 / 3.0) * v;
            }
        }
        b /= 6;
        c /= 6;
        e /= 4;
        d /= 2;
        f /= 2;
        // The gradient is zero where [2d e; e 2f] (x, y) = −(b, c); a peak needs the matrix
        // negative definite.
        const double det = 4 * d * f - e * e;
        if (d < 0 && det > 0) {
            const double ox = (-2 * f * b + e * c) / det;
            const double oy = (-2 * d * c + e * b) / det;
            if (std::abs(ox) <= 1 && std::abs(oy) <= 1) {
                peak.x += ox;
                peak.y += oy;
                return peak;
            }
        }
    }
    if (insideX) peak.x += parabolaPeak(s(-1, 0), s(0, 0), s(1, 0));
    if (insideY) peak.y += parabolaPeak(s(0, -1), s(0, 0), s(0, 1));
    return peak;
}

bool MarkFollower::seed(const ImageView& image, PixelPoint at) {
    const int box = std::max(3, m_settings.box);
    const int left = static_cast<int>(std::lround(at.x - (box - 1) / 2.0));
    const int top = static_cast<int>(std::lround(at.y - (box - 1) / 2.0));
    if (left < 0 || top < 0 || left + box > image.width || top + box > image.height) return false;
    m_template = cropOf(image, left, top, box, box);
    m_offset = {at.x - left, at.y - top};
    // A new seed after a correction keeps the velocity learnt so far: the mark moves on as it did.
    m_last = at;
    m_lastScore = 1;
    return true;
}

std::optional<FollowStep> MarkFollower::next(const ImageView& image) {
    if (m_template.empty()) return std::nullopt;
    const PixelPoint predicted{m_last.x + m_velocity.x, m_last.y + m_velocity.y};
    const double speed = std::hypot(m_velocity.x, m_velocity.y);
    const int margin = m_settings.searchMargin + static_cast<int>(std::ceil(speed));
    // The window: every top-left position of the template within `margin` of the predicted one,
    // clipped to the image.
    const int predictedLeft = static_cast<int>(std::lround(predicted.x - m_offset.x));
    const int predictedTop = static_cast<int>(std::lround(predicted.y - m_offset.y));
    const int left = std::max(0, predictedLeft - margin);
    const int top = std::max(0, predictedTop - margin);
    const int right = std::min(image.width, predictedLeft + margin + m_template.width);
    const int bottom = std::min(image.height, predictedTop + margin + m_template.height);
    if (right - left < m_template.width || bottom - top < m_template.height) {
        m_lastScore = 0;
        return std::nullopt;
    }
    const GreyImage area = cropOf(image, left, top, right - left, bottom - top);
    const std::optional<MapPeak> peak = subpixelPeak(correlate(area, m_template));
    if (!peak) return std::nullopt;
    m_lastScore = peak->score;
    if (peak->score < m_settings.minScore) return std::nullopt;
    const PixelPoint found{left + peak->x + m_offset.x, top + peak->y + m_offset.y};
    m_velocity = {found.x - m_last.x, found.y - m_last.y};
    m_last = found;
    if (m_settings.blendRate > 0) {
        // The template drifts toward the mark as it looks now, taken at the whole pixel nearest
        // to where it was found.
        const int l = static_cast<int>(std::lround(found.x - m_offset.x));
        const int t = static_cast<int>(std::lround(found.y - m_offset.y));
        if (l >= 0 && t >= 0 && l + m_template.width <= image.width &&
            t + m_template.height <= image.height) {
            const GreyImage now = cropOf(image, l, t, m_template.width, m_template.height);
            const auto rate = static_cast<float>(std::clamp(m_settings.blendRate, 0.0, 1.0));
            for (std::size_t i = 0; i < now.values.size(); ++i) {
                m_template.values[i] = (1 - rate) * m_template.values[i] + rate * now.values[i];
            }
        }
    }
    return FollowStep{found, peak->score};
}

}  // namespace velmora::tracking
