#pragma once

namespace velmora {

// Where the images being pointed come from: the frames of a video, or the picture files of a
// numbered series (or one chronophotograph). The pointing commands only ask when each image was
// taken; showing an image is the window's own step (a video moves its media control, a series
// steps through its files).
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // Seconds of image k after image 0.
    virtual double imageTime(long k) const = 0;
    // Whether image k is always k·dt after image 0 (then the exports and the table use dt).
    virtual bool evenlySpaced() const = 0;
};

// Images taken dt apart: the pictures of a series, and the frames of a video whose frames are
// evenly spaced.
class EvenlySpacedImages : public ImageSource {
public:
    explicit EvenlySpacedImages(double dt) : m_dt(dt) {}
    double imageTime(long k) const override { return static_cast<double>(k) * m_dt; }
    bool evenlySpaced() const override { return true; }

private:
    double m_dt;
};

}  // namespace velmora
