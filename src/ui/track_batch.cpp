#include "ui/track_batch.h"

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>

#include "core/number_format.h"
#include "core/vb_error.h"
#include "pointing/image_names.h"
#include "pointing/video_commands.h"
#include "tracking/follow_through.h"
#include "video/frame_source.h"

namespace velmora::ui {

namespace {

// The step a picture series is given when it is opened in the window: 25 images per second.
constexpr double kPictureStep = 0.04;

// The images of a numbered picture series from its first picture: image k is the picture that
// follows it k numbers later, as long as the files follow each other without a gap.
class PictureSeries {
public:
    explicit PictureSeries(const std::string& first) : m_name(analysePictureName(first)) {
        while (QFileInfo::exists(QString::fromStdString(fileOf(m_count)))) ++m_count;
    }
    long count() const { return m_count; }
    std::string fileOf(long k) const { return pictureFileName(m_name, m_name.number + k); }
    // The picture of image k, kept until the next call; an empty view when it cannot be read.
    tracking::ImageView picture(long k) {
        m_shown = QImage(QString::fromStdString(fileOf(k)));
        if (m_shown.isNull()) return {};
        m_shown = m_shown.convertToFormat(QImage::Format_RGB32);
        // One row after the other with no padding: RGB32 rows are whole words.
        return tracking::viewOf(m_shown.width(), m_shown.height(),
                                reinterpret_cast<const std::uint32_t*>(m_shown.constBits()));
    }

private:
    PictureName m_name;
    long m_count = 0;
    QImage m_shown;
};

std::string fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

int follow(const CommandLine& request, const tracking::ImageSeries& images, long count,
           std::ostream& output, std::ostream& messages) {
    if (request.trackFrom >= count || request.trackTo >= count) {
        const long asked = request.trackTo >= count ? request.trackTo : request.trackFrom;
        return reportImageOutside(messages, asked, count, "");
    }
    tracking::FollowSettings settings;
    settings.box = request.trackBox;
    const long to = request.trackTo >= 0 ? request.trackTo : count - 1;
    const tracking::FollowOutcome outcome = tracking::followThrough(
        images, request.trackFrom, to, {request.trackX, request.trackY}, settings,
        [&output](const tracking::FollowedImage& f) {
            // Printed as each image is followed, so that a long video shows its progress and a
            // lost mark leaves every line before it.
            output << f.image << ' ' << formatGeneral(f.time, '.') << ' ' << fixed(f.position.x, 3)
                   << ' ' << fixed(f.position.y, 3) << ' ' << fixed(f.score, 3) << std::endl;
        });
    switch (outcome.end) {
        case tracking::FollowOutcome::End::Done:
            return kExitOk;
        case tracking::FollowOutcome::End::BadStart:
            messages << "Velmora: la boîte de " << request.trackBox << " pixels autour de ("
                     << formatGeneral(request.trackX, '.') << ", "
                     << formatGeneral(request.trackY, '.') << ") sort de l'image "
                     << request.trackFrom << "\n";
            return kExitFileError;
        case tracking::FollowOutcome::End::Lost:
            break;
    }
    messages << "Velmora: marque perdue à l'image " << outcome.lostImage << " (ressemblance "
             << fixed(outcome.lostScore, 3) << ", moins de " << fixed(settings.minScore, 2)
             << ")\n";
    return kExitFileError;
}

}  // namespace

int runTrackBatch(const CommandLine& request, std::ostream& output, std::ostream& messages) {
    try {
        if (isVideoName(request.file)) {
            std::unique_ptr<FrameSource> source = openVideoFile(request.file);
            if (!source->notice().empty()) {
                messages << source->notice() << " (" << request.file << ")\n";
            }
            FrameSource& video = *source;
            const tracking::ImageSeries images{
                [&video](long k) {
                    const VideoImage& image = video.frame(k);
                    return tracking::viewOf(image.width, image.height, image.pixels.data());
                },
                [&video](long k) { return video.frameTime(k); }};
            return follow(request, images, video.frameCount(), output, messages);
        }
        PictureSeries series(request.file);
        if (series.count() == 0 || series.picture(0).width == 0) {
            messages << "Velmora: " << request.file
                     << " n'est ni une vidéo ni la première image d'une série\n";
            return kExitFileError;
        }
        const tracking::ImageSeries images{
            [&series](long k) { return series.picture(k); },
            [](long k) { return static_cast<double>(k) * kPictureStep; }};
        return follow(request, images, series.count(), output, messages);
    } catch (const VbError& error) {
        return reportVideoFailure(messages, request.file, error);
    }
}

}  // namespace velmora::ui
