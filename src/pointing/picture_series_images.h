#pragma once

#include <optional>
#include <string>

#include "core/picture_files.h"
#include "pointing/image_source.h"
#include "pointing/image_state.h"

namespace velmora {

// The file that shows picture number `fileNumber` of the series being pointed: the numbered
// file, or the chosen one when that file is not there (a chronophotograph, or a series whose
// end is reached, is pointed on the picture chosen).
std::string seriesFile(PictureFiles& files, const ImageState& state, long fileNumber);

// The images of the picture window: image k is the picture numbered k after the chosen one,
// taken k·dt after it, for as long as the numbers follow each other; on a single picture every
// image is pointed on it, up to the table's last row.
class PictureSeriesImages : public ImageSource {
public:
    PictureSeriesImages(PictureFiles*& files, const ImageState& state, const double& dt)
        : m_files(files), m_state(state), m_dt(dt) {}

    long imageCount() const override;
    double imageTime(long k) const override { return static_cast<double>(k) * m_dt; }
    bool evenlySpaced() const override { return true; }
    SourcePicture picture(long k) override;

private:
    // The window may be given its files after the context is made: read them through the slot.
    PictureFiles*& m_files;
    const ImageState& m_state;
    const double& m_dt;
    std::optional<DecodedPicture> m_read;
};

}  // namespace velmora
