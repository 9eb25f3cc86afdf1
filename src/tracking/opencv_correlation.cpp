// The mark follower's module: the normalised correlation of a template over an area, by OpenCV's
// template matching, which computes it through sums over the area and a Fourier transform when
// the template is large. Built as a shared module of its own so that OpenCV and what it pulls in
// (linear algebra, threading) load only when a mark is first followed.

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>

#include "tracking/correlation.h"

extern "C" __attribute__((visibility("default"))) int velmora_correlate(
    const float* area, int areaWidth, int areaHeight, const float* templ, int templWidth,
    int templHeight, float* scores) {
    if (templWidth <= 0 || templHeight <= 0 || areaWidth < templWidth || areaHeight < templHeight) {
        return 1;
    }
    try {
        // Views over the caller's buffers: nothing is copied in, the scores are written in place.
        const cv::Mat areaView(areaHeight, areaWidth, CV_32FC1, const_cast<float*>(area));
        const cv::Mat templView(templHeight, templWidth, CV_32FC1, const_cast<float*>(templ));
        cv::Mat result(areaHeight - templHeight + 1, areaWidth - templWidth + 1, CV_32FC1, scores);
        cv::matchTemplate(areaView, templView, result, cv::TM_CCOEFF_NORMED);
        // matchTemplate writes into `result` in place when the size and type already match.
        return result.data == reinterpret_cast<uchar*>(scores) ? 0 : 2;
    } catch (const cv::Exception&) {
        return 3;
    }
}

// Checked at build time: the entry point keeps the signature the program looks up.
static_assert(std::is_same_v<decltype(&velmora_correlate), velmora::tracking::CorrelationEntry>);
