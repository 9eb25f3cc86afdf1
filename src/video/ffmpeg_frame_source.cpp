// The frame source over the FFmpeg libraries. The file is opened once and read once when it opens,
// packet by packet, to count its frames and collect their timestamps (only the first frame is
// decoded on the way, to check that the decoder gives its frames the packets' timestamps); the
// last group of pictures is then decoded to make sure the end is whole, where that is cheap or
// the packets give reason to doubt it. Frame k is the
// frame whose timestamp is the k-th in display order. Asking for it seeks to the key frame before
// it and decodes forward until that timestamp comes out; asking for the next frame decodes only
// that frame. Files without usable timestamps (raw elementary streams) number their frames by
// counting them from the start instead.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "core/error_report.h"
#include "core/vb_error.h"
#include "video/ffmpeg_module.h"
#include "video/frame_source.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

namespace velmora {

namespace {

namespace fs = std::filesystem;

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Attempts at seeking further and further back before decoding from the start of the file.
constexpr int kSeekAttempts = 5;

// The largest images accepted, 8K UHD either way round: a file declaring larger ones is refused
// before anything is decoded, since one such image alone would take gigabytes.
constexpr int kLongestSide = 7680;
constexpr int kShortestSide = 4320;
constexpr std::int64_t kMostPixels = std::int64_t{kLongestSide} * kShortestSide;

// The end of a file whose packets all came whole is decoded to check it only while that costs
// about as much as decoding four full-HD images: a phone's video holds a key frame every second
// or two, and decoding its whole last group would cost more than reading every packet of the
// file. Past that, whole packets are trusted; a packet cut short or marked damaged, or a read
// that failed, still has the end decoded whatever it costs.
constexpr std::int64_t kEndCheckPixels = std::int64_t{4} * 1920 * 1080;

std::string ffmpegText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

[[noreturn]] void badFormat(const std::string& detail) {
    throw VbError(err::kBadFileFormat, detail);
}

// A failure of the libraries: memory that could not be had is said as such, anything else is a
// file the program cannot read.
[[noreturn]] void libraryFailure(int code) {
    if (code == AVERROR(ENOMEM)) throw VbError(err::kOutOfMemory, ffmpegText(code));
    badFormat(ffmpegText(code));
}

void checkFrameSize(int width, int height) {
    const int longest = std::max(width, height);
    const int shortest = std::min(width, height);
    if (longest <= kLongestSide && shortest <= kShortestSide) return;
    throw ToldError(err::kBadFileFormat, "frame too large",
                    "Images trop grandes : " + std::to_string(width) + " × " +
                        std::to_string(height) + " pixels (au plus " +
                        std::to_string(kLongestSide) + " × " + std::to_string(kShortestSide) + ")");
}

// The libraries write their remarks on the error output; our messages are the program's own.
void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// The name handed to the libraries: the local file named, whatever the name looks like. The
// libraries read names as URLs ("http://...", "concat:a|b", "file:x" relative to the current
// folder), so the name becomes an absolute path behind an explicit "file:".
std::string localFileUrl(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::u8path(path), ec);
    if (ec) throw VbError(errorNumberFromErrorCode(ec), ec.message());
    return "file:" + absolute.u8string();
}

// A file that does not exist, or that is no regular file, is reported as such before the
// libraries try it.
void checkFileExists(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(fs::u8path(path), ec);
    if (status.type() == fs::file_type::not_found) throw VbError(err::kFileNotFound);
    if (ec) throw VbError(errorNumberFromErrorCode(ec), ec.message());
    if (!fs::is_regular_file(status)) throw VbError(err::kPathFileAccess);
}

class FfmpegFrameSource final : public FrameSource {
public:
    explicit FfmpegFrameSource(const std::string& path);

    long frameCount() const override { return m_count; }
    double frameDuration() const override { return m_duration; }
    bool evenlySpaced() const override { return m_even; }
    double frameTime(long k) const override;
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    const VideoImage& frame(long k) override;
    long framesDecoded() const override { return m_framesDecoded; }
    long packetsRead() const override { return m_packetsRead; }
    int inputsOpened() const override { return m_inputsOpened; }
    std::string notice() const override { return m_notice; }

private:
    void openInput();
    void openDecoder();
    void scanPackets();
    bool sendToDecoder(const AVPacket* packet);
    void chooseTimes();
    void countFrames();
    bool timesMatchDecoder() const;
    bool gridMatchesPackets() const;
    int readPacket();
    void rewind();
    void forgetDecoderPosition();
    void seekBefore(std::int64_t timestamp);
    bool receiveFrame();
    std::int64_t stampOfFrame() const;
    std::int64_t timestampOfFrame() const { return m_lastTimestamp; }
    bool decodeForwardTo(std::int64_t target);
    bool keyFrameBetween(std::int64_t after, std::int64_t upTo) const;
    std::int64_t seekTimeOfKeyBefore(std::int64_t timestamp) const;
    const VideoImage& frameByTimestamp(long k);
    const VideoImage& frameByCounting(long k);
    void convert();
    void keepFramesThatDecode();
    bool endNeedsDecoding() const;
    long framesDecodingFrom(long first);

    std::string m_path;
    std::unique_ptr<AVFormatContext, FormatCloser> m_format;
    std::unique_ptr<AVCodecContext, CodecCloser> m_codec;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
    int m_stream = -1;
    AVRational m_timeBase{1, 1};
    AVRational m_rate{0, 1};
    int m_width = 0;
    int m_height = 0;

    long m_count = 0;
    // Display timestamps (in the stream's time base) of frames 0 to count - 1, ascending, and
    // those of the key frames; unused when the frames are counted. m_keySeek[i] is where a seek
    // lands on key frame i: its decoding timestamp, which some demuxers (MPEG program streams)
    // seek by and which is never after its display timestamp.
    std::vector<std::int64_t> m_times;
    std::vector<std::int64_t> m_keyTimes;
    std::vector<std::int64_t> m_keySeek;
    // The packets' own timestamps, those that have one, ascending: what evenly spaced times must
    // agree with.
    std::vector<std::int64_t> m_packetTimes;
    // The timestamps the decoder gave the first frame of the file, read while the packets are
    // counted; whether one came out.
    std::int64_t m_firstFramePts = AV_NOPTS_VALUE;
    std::int64_t m_firstFrameBest = AV_NOPTS_VALUE;
    bool m_firstFrameDecoded = false;
    bool m_counting = false;
    // Whether a video packet came marked damaged or the reading of the file ended on an error
    // rather than at its end: then the frames at the end are decoded to know which can be shown.
    bool m_packetsDoubtful = false;
    bool m_grid = false;  // the times are the declared rate's, from the first timestamp
    double m_duration = 0.04;
    bool m_even = true;

    // Where the decoder is: the number of the last frame it gave (-1 for none since the last
    // seek), whether it is at the start of the file, whether its input has reached the end of
    // the file.
    long m_decoded = -1;
    bool m_atStart = false;
    bool m_drained = false;
    std::int64_t m_lastTimestamp = AV_NOPTS_VALUE;  // of the last frame decoded
    long m_shown = -1;                              // the number of the frame in m_image
    long m_framesDecoded = 0;
    long m_packetsRead = 0;
    int m_inputsOpened = 0;
    VideoImage m_image;
    std::string m_notice;
};

FfmpegFrameSource::FfmpegFrameSource(const std::string& path) : m_path(localFileUrl(path)) {
    quietLibraries();
    checkFileExists(path);
    m_packet.reset(av_packet_alloc());
    m_frame.reset(av_frame_alloc());
    if (!m_packet || !m_frame) throw VbError(err::kOutOfMemory);
    openInput();
    openDecoder();
    scanPackets();
    chooseTimes();
    if (!m_counting && !timesMatchDecoder()) {
        m_counting = true;
        countFrames();
    }
    keepFramesThatDecode();
}

void FfmpegFrameSource::openInput() {
    m_format.reset();
    AVFormatContext* format = nullptr;
    // Local files only, for the file named and for every file it refers to (a playlist or a
    // concatenation list): no network, no other protocol. A name is never a pattern for a
    // numbered series of pictures either.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "pattern_type", "none", 0);
    ++m_inputsOpened;
    int r = avformat_open_input(&format, m_path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (r < 0) libraryFailure(r);
    m_format.reset(format);
    // The size the headers declare is checked before the stream information is looked for,
    // which decodes; where the headers say nothing, the decoders it uses refuse larger images.
    // (A cover picture is not the video: it is never shown, so its size does not matter.)
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVCodecParameters* p = stream->codecpar;
        const bool cover = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && !cover) checkFrameSize(p->width, p->height);
    }
    std::vector<AVDictionary*> streamOptions(format->nb_streams, nullptr);
    for (AVDictionary*& o : streamOptions) {
        av_dict_set_int(&o, "max_pixels", kMostPixels, 0);
    }
    r = avformat_find_stream_info(format, streamOptions.empty() ? nullptr : streamOptions.data());
    for (AVDictionary*& o : streamOptions) av_dict_free(&o);
    if (r < 0) libraryFailure(r);
    m_stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_stream < 0) badFormat("no video stream");
    checkFrameSize(format->streams[m_stream]->codecpar->width,
                   format->streams[m_stream]->codecpar->height);
    // Only the video's packets are of any use: the others are not even read.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (static_cast<int>(i) != m_stream) format->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = format->streams[m_stream];
    m_timeBase = stream->time_base;
    m_rate = av_guess_frame_rate(format, stream, nullptr);
}

void FfmpegFrameSource::openDecoder() {
    const AVCodecParameters* parameters = m_format->streams[m_stream]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (decoder == nullptr) badFormat("no decoder");
    m_codec.reset(avcodec_alloc_context3(decoder));
    if (!m_codec) throw VbError(err::kOutOfMemory);
    int r = avcodec_parameters_to_context(m_codec.get(), parameters);
    if (r < 0) libraryFailure(r);
    m_codec->pkt_timebase = m_timeBase;
    // Slices only: threads decoding several frames at once would hold frames back, and the next
    // image must come out of the packet that holds it.
    m_codec->thread_count = 0;
    m_codec->thread_type = FF_THREAD_SLICE;
    // A stream whose images grow larger part-way is refused image by image.
    m_codec->max_pixels = kMostPixels;
    r = avcodec_open2(m_codec.get(), decoder, nullptr);
    if (r < 0) libraryFailure(r);
    m_width = parameters->width;
    m_height = parameters->height;
    if (m_width <= 0 || m_height <= 0) badFormat("no image size");
}

int FfmpegFrameSource::readPacket() {
    const int r = av_read_frame(m_format.get(), m_packet.get());
    if (r >= 0) ++m_packetsRead;
    return r;
}

// Hands one packet (null: the end of the file) to the decoder and takes the first frame it gives,
// if it gives one; true once the first frame is out.
bool FfmpegFrameSource::sendToDecoder(const AVPacket* packet) {
    AVCodecContext* codec = m_codec.get();
    // A damaged packet is left out; the frames around it still decode.
    avcodec_send_packet(codec, packet);
    const int r = avcodec_receive_frame(codec, m_frame.get());
    if (r == 0) {
        ++m_framesDecoded;
        m_firstFrameDecoded = true;
        m_firstFramePts = m_frame->pts;
        m_firstFrameBest = m_frame->best_effort_timestamp;
        return true;
    }
    if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) libraryFailure(r);
    return false;
}

// The one pass over the file: every video packet is counted, with its timestamps and whether it
// starts a key frame; the first packets also go to the decoder until it gives the first frame.
void FfmpegFrameSource::scanPackets() {
    bool everyTimestamp = true;
    std::vector<std::int64_t> times;
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;  // display, seek timestamps
    AVPacket* packet = m_packet.get();
    bool decoding = true;
    // A read error part-way (a truncated file) ends the scan: the frames before it stand.
    int read = 0;
    while ((read = readPacket()) >= 0) {
        if (packet->stream_index == m_stream) {
            ++m_count;
            if (packet->flags & (AV_PKT_FLAG_CORRUPT | AV_PKT_FLAG_DISCARD)) {
                m_packetsDoubtful = true;
            }
            if (packet->pts == AV_NOPTS_VALUE) {
                everyTimestamp = false;
            } else {
                times.push_back(packet->pts);
                if (packet->flags & AV_PKT_FLAG_KEY) {
                    const std::int64_t dts = packet->dts;
                    keys.emplace_back(packet->pts, dts == AV_NOPTS_VALUE
                                                       ? packet->pts
                                                       : std::min(dts, packet->pts));
                }
            }
            if (decoding && sendToDecoder(packet)) decoding = false;
        }
        av_packet_unref(packet);
    }
    if (read != AVERROR_EOF) m_packetsDoubtful = true;
    // A decoder that holds its frames back gives the first one at the end of the file.
    if (decoding && m_count > 0) sendToDecoder(nullptr);
    forgetDecoderPosition();
    if (m_count == 0) badFormat("no frame");
    std::sort(times.begin(), times.end());
    std::sort(keys.begin(), keys.end());
    const bool distinct = std::adjacent_find(times.begin(), times.end()) == times.end();
    const bool rateKnown = m_rate.num > 0 && m_rate.den > 0;
    if (everyTimestamp && distinct) {
        m_times = times;
    } else if (!times.empty() && rateKnown) {
        // Some frames carry no timestamp of their own (MPEG program streams): the frames are
        // evenly spaced at the declared rate from the first one.
        m_grid = true;
        const std::int64_t start = times.front();
        m_times.resize(static_cast<std::size_t>(m_count));
        for (long k = 0; k < m_count; ++k) {
            m_times[static_cast<std::size_t>(k)] =
                start + av_rescale_q(k, av_inv_q(m_rate), m_timeBase);
        }
    } else {
        m_counting = true;
    }
    m_packetTimes = std::move(times);
    for (const auto& key : keys) {
        m_keyTimes.push_back(key.first);
        m_keySeek.push_back(key.second);
    }
}

void FfmpegFrameSource::chooseTimes() {
    const bool rateKnown = m_rate.num > 0 && m_rate.den > 0;
    const double declared = rateKnown ? av_q2d(av_inv_q(m_rate)) : 0;
    if (m_counting || m_count < 2) {
        countFrames();
        return;
    }
    std::vector<std::int64_t> steps;
    steps.reserve(m_times.size() - 1);
    for (std::size_t i = 1; i < m_times.size(); ++i) steps.push_back(m_times[i] - m_times[i - 1]);
    std::vector<std::int64_t> sorted = steps;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                     sorted.end());
    const std::int64_t median = sorted[sorted.size() / 2];
    // One tick of the time base, or 1 % of the interval, is rounding, not a different spacing.
    const std::int64_t tolerance = std::max<std::int64_t>(1, median / 100);
    m_even = std::all_of(steps.begin(), steps.end(), [&](std::int64_t step) {
        return step >= median - tolerance && step <= median + tolerance;
    });
    const double tick = av_q2d(m_timeBase);
    const double medianSeconds = static_cast<double>(median) * tick;
    if (m_even) {
        // The declared rate gives the exact interval where the timestamps round it to ticks.
        const bool declaredFits = declared > 0 && std::abs(declared - medianSeconds) <=
                                                      std::max(tick, medianSeconds / 100);
        m_duration = declaredFits ? declared : medianSeconds;
    } else {
        m_duration = static_cast<double>(m_times.back() - m_times.front()) * tick /
                     static_cast<double>(m_count - 1);
    }
}

// Frames numbered by counting them: evenly spaced at the declared rate.
void FfmpegFrameSource::countFrames() {
    const bool rateKnown = m_rate.num > 0 && m_rate.den > 0;
    m_duration = rateKnown ? av_q2d(av_inv_q(m_rate)) : 0.04;
    m_even = true;
}

// Whether the timestamps collected are those the decoder gives its frames. Where every packet
// carries its own, the decoder passes them on to its frames and the first frame tells whether the
// decoder gives the file's first frame at all (it drops pictures that refer to one before the
// start of the file). Evenly spaced times must also agree with every timestamp the packets carry.
bool FfmpegFrameSource::timesMatchDecoder() const {
    if (!m_firstFrameDecoded) return false;
    // The timestamp stampOfFrame reads, with no frame before it.
    const std::int64_t first =
        m_grid || m_firstFrameBest == AV_NOPTS_VALUE ? m_firstFramePts : m_firstFrameBest;
    if (first != m_times.front()) return false;
    return !m_grid || gridMatchesPackets();
}

bool FfmpegFrameSource::gridMatchesPackets() const {
    // Half an interval apart is a different frame; less is rounding to the time base.
    const std::int64_t slack =
        std::max<std::int64_t>(0, av_rescale_q(1, av_inv_q(m_rate), m_timeBase) / 2 - 1);
    return std::all_of(m_packetTimes.begin(), m_packetTimes.end(), [&](std::int64_t t) {
        const auto near = std::lower_bound(m_times.begin(), m_times.end(), t - slack);
        return near != m_times.end() && *near <= t + slack;
    });
}

double FfmpegFrameSource::frameTime(long k) const {
    if (m_counting || m_times.empty()) return static_cast<double>(k) * m_duration;
    const std::size_t i = static_cast<std::size_t>(std::clamp(k, 0L, m_count - 1));
    return static_cast<double>(m_times[i] - m_times.front()) * av_q2d(m_timeBase);
}

// The decoder forgets the frames it holds; where it is in the file is no longer known.
void FfmpegFrameSource::forgetDecoderPosition() {
    avcodec_flush_buffers(m_codec.get());
    m_drained = false;
    m_decoded = -1;
    m_atStart = false;
    m_lastTimestamp = AV_NOPTS_VALUE;
}

// Back to the start of the file with a decoder that has forgotten everything: the file is opened
// again, which every demuxer can do, whether it seeks or not. Only files whose frames are
// counted, and frames no seek reaches, come back this way.
void FfmpegFrameSource::rewind() {
    if (m_atStart) return;
    openInput();
    forgetDecoderPosition();
    m_atStart = true;
}

void FfmpegFrameSource::seekBefore(std::int64_t timestamp) {
    const int r = avformat_seek_file(m_format.get(), m_stream, INT64_MIN, timestamp, timestamp, 0);
    if (r < 0) {
        rewind();
        return;
    }
    forgetDecoderPosition();
}

// Where to seek for the key frame before `timestamp`: its decoding timestamp, before which no
// part of it lies; the timestamp itself when no key frame comes before it.
std::int64_t FfmpegFrameSource::seekTimeOfKeyBefore(std::int64_t timestamp) const {
    const auto it = std::upper_bound(m_keyTimes.begin(), m_keyTimes.end(), timestamp);
    if (it == m_keyTimes.begin()) return timestamp;
    return m_keySeek[static_cast<std::size_t>(it - m_keyTimes.begin() - 1)];
}

// The next frame in display order into m_frame; false once the file has given all its frames.
bool FfmpegFrameSource::receiveFrame() {
    AVCodecContext* codec = m_codec.get();
    for (;;) {
        int r = avcodec_receive_frame(codec, m_frame.get());
        if (r == 0) {
            ++m_framesDecoded;
            m_lastTimestamp = stampOfFrame();
            return true;
        }
        if (r == AVERROR_EOF) return false;
        if (r != AVERROR(EAGAIN)) libraryFailure(r);
        if (m_drained) return false;
        m_atStart = false;
        r = readPacket();
        if (r < 0) {
            // The end of the file: the decoder gives up the frames it still holds.
            avcodec_send_packet(codec, nullptr);
            m_drained = true;
            continue;
        }
        // A damaged packet is left out; the frames around it still decode.
        if (m_packet->stream_index == m_stream) avcodec_send_packet(codec, m_packet.get());
        av_packet_unref(m_packet.get());
    }
}

// The timestamp of the frame just decoded, AV_NOPTS_VALUE when it cannot be told. A frame of an
// MPEG program stream may carry no timestamp of its own (the decoder's guess from the packets'
// decoding times is wrong where a packet is damaged): it is the frame after the previous one.
std::int64_t FfmpegFrameSource::stampOfFrame() const {
    const AVFrame* f = m_frame.get();
    std::int64_t t =
        m_grid ? f->pts
               : (f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts);
    if (t != AV_NOPTS_VALUE || m_lastTimestamp == AV_NOPTS_VALUE || m_times.empty()) return t;
    const auto next = std::upper_bound(m_times.begin(), m_times.end(), m_lastTimestamp);
    return next != m_times.end() ? *next : t;
}

// Decodes on until the frame of `target` comes out. False when a later frame comes first or the
// file ends: the frame is not where the decoder is.
bool FfmpegFrameSource::decodeForwardTo(std::int64_t target) {
    while (receiveFrame()) {
        const std::int64_t t = timestampOfFrame();
        if (t == AV_NOPTS_VALUE) continue;
        if (t == target) return true;
        if (t > target) return false;
    }
    return false;
}

bool FfmpegFrameSource::keyFrameBetween(std::int64_t after, std::int64_t upTo) const {
    const auto it = std::upper_bound(m_keyTimes.begin(), m_keyTimes.end(), after);
    return it != m_keyTimes.end() && *it <= upTo;
}

const VideoImage& FfmpegFrameSource::frame(long k) {
    if (k < 0 || k >= m_count) throw VbError(err::kSubscript);
    if (k == m_shown) return m_image;
    try {
        return m_counting ? frameByCounting(k) : frameByTimestamp(k);
    } catch (const std::bad_alloc&) {
        m_shown = -1;
        throw VbError(err::kOutOfMemory);
    }
}

const VideoImage& FfmpegFrameSource::frameByTimestamp(long k) {
    const std::int64_t target = m_times[static_cast<std::size_t>(k)];
    auto found = [&]() -> const VideoImage& {
        m_decoded = k;
        convert();
        m_shown = k;
        return m_image;
    };
    // Forward from where the decoder is, unless a key frame on the way lets it jump.
    if (m_decoded >= 0 && k > m_decoded &&
        (k == m_decoded + 1 ||
         !keyFrameBetween(m_times[static_cast<std::size_t>(m_decoded)], target))) {
        if (decodeForwardTo(target)) return found();
    }
    // From the key frame before the frame. Should the seek land after it, or on a frame that
    // needs a picture from before the key frame, it starts further back.
    const std::int64_t interval =
        m_count > 1 ? std::max<std::int64_t>(1, m_times[1] - m_times[0]) : 1;
    // The first seek asks for the frame's own time, which the demuxers that seek by display
    // times land right before; the next ones for the decoding time of a key frame before it,
    // which those that seek by decoding times (MPEG streams) need, further and further back.
    std::int64_t back = 0;
    for (int attempt = 0; attempt < kSeekAttempts; ++attempt) {
        seekBefore(attempt == 0 ? target : seekTimeOfKeyBefore(target - back));
        bool first = true;
        bool retry = false;
        while (receiveFrame()) {
            const std::int64_t t = timestampOfFrame();
            if (t == AV_NOPTS_VALUE) continue;
            if (first && t > target) {
                retry = true;
                break;
            }
            first = false;
            if (t == target) {
                const bool damaged = (m_frame->flags & AV_FRAME_FLAG_CORRUPT) != 0 ||
                                     m_frame->decode_error_flags != 0;
                if (!damaged) return found();
                retry = true;
                break;
            }
            if (t > target) break;
        }
        if (!retry) break;
        if (attempt > 0) back = back == 0 ? 16 * interval : 4 * back;
    }
    rewind();
    if (decodeForwardTo(target)) return found();
    badFormat("frame " + std::to_string(k) + " not found");
}

const VideoImage& FfmpegFrameSource::frameByCounting(long k) {
    if (k <= m_decoded || m_decoded < 0) rewind();
    while (m_decoded < k) {
        if (!receiveFrame()) badFormat("frame " + std::to_string(k) + " not found");
        ++m_decoded;
    }
    convert();
    m_shown = k;
    return m_image;
}

// The decoded frame as 32-bit RGB words at its own size.
void FfmpegFrameSource::convert() {
    const AVFrame* f = m_frame.get();
    const int w = f->width;
    const int h = f->height;
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), w, h,
                                        static_cast<AVPixelFormat>(f->format), w, h,
                                        AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler) badFormat("no conversion to RGB");
    // The colour matrix and range the frame says it was coded with (a JPEG frame uses the full
    // range of its bytes).
    const int matrix = f->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int fullRange = f->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    sws_setColorspaceDetails(m_scaler.get(), sws_getCoefficients(matrix), fullRange,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    m_image.width = w;
    m_image.height = h;
    // Every word is written by the conversion: the image is not cleared first.
    m_image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::uint8_t* target[4] = {reinterpret_cast<std::uint8_t*>(m_image.pixels.data()), nullptr,
                               nullptr, nullptr};
    const int targetStride[4] = {w * 4, 0, 0, 0};
    sws_scale(m_scaler.get(), f->data, f->linesize, 0, h, target, targetStride);
    // Opaque whatever the source: no alpha comes from a video.
    for (std::uint32_t& pixel : m_image.pixels) pixel |= 0xFF000000u;
}

// The packets may promise more frames than the decoder gives (a damaged end, pictures it refuses,
// timestamps that repeat): the count is that of the frames that can be shown, so that none is
// offered that cannot be reached. Only the end is decoded, from its last key frame, unless that
// fails: then from the key frame before, and so on; and only when endNeedsDecoding says so.
void FfmpegFrameSource::keepFramesThatDecode() {
    const long promised = m_count;
    long kept = 0;
    if (!m_counting && !endNeedsDecoding()) {
        kept = promised;
    } else if (!m_counting) {
        // These pictures are decoded only to learn which come out whole, never shown: the loop
        // filter, which smooths the edges of blocks and detects no damage, is left out while
        // they are, which spares a good part of decoding them.
        m_codec->skip_loop_filter = AVDISCARD_ALL;
        long end = m_count;
        auto key = std::upper_bound(m_keyTimes.begin(), m_keyTimes.end(), m_times.back());
        while (end > 0 && kept == 0) {
            long first = 0;
            if (key != m_keyTimes.begin()) {
                --key;
                first = static_cast<long>(std::lower_bound(m_times.begin(), m_times.end(), *key) -
                                          m_times.begin());
                if (first >= end) continue;
            }
            const long reached = framesDecodingFrom(first);
            if (reached > first) kept = reached;
            end = first;
        }
        m_codec->skip_loop_filter = AVDISCARD_DEFAULT;
        // Frames evenly spaced from the first timestamp that the decoder does not give at those
        // times are numbered by counting them instead.
        if (kept < promised && m_grid) {
            m_counting = true;
            countFrames();
        }
    }
    if (m_counting) {
        // Without timestamps a frame is reached only by decoding from the start, so the count
        // costs no more than showing the last frame would.
        rewind();
        while (kept < promised && receiveFrame()) ++kept;
    }
    // The next frame asked for is reached by a seek, or by counting from the start.
    forgetDecoderPosition();
    m_shown = -1;
    if (kept == 0) badFormat("no frame decodes");
    if (kept == promised) return;
    m_count = kept;
    if (!m_counting) m_times.resize(static_cast<std::size_t>(kept));
    m_notice = "La fin de la vidéo est endommagée : " +
               (kept == 1 ? std::string("seule sa première image")
                          : "seules ses " + std::to_string(kept) + " premières images") +
               " sur " + std::to_string(promised) +
               (kept == 1 ? " peut être montrée." : " peuvent être montrées.");
}

// Whether the frames at the end must be decoded to know that they can be shown: always when the
// packets give a reason to doubt them or their times are not each packet's own, otherwise only
// while decoding the last group of pictures is cheap.
bool FfmpegFrameSource::endNeedsDecoding() const {
    if (m_packetsDoubtful || m_grid || m_keyTimes.empty()) return true;
    const auto lastKey = std::lower_bound(m_times.begin(), m_times.end(), m_keyTimes.back());
    const auto lastGroup = static_cast<std::int64_t>(m_times.end() - lastKey);
    return lastGroup * m_width * m_height <= kEndCheckPixels;
}

// Decodes from the key frame of frame `first` to the end of the file; returns the number just
// past the frames from `first` on that came out whole and in order.
long FfmpegFrameSource::framesDecodingFrom(long first) {
    const std::int64_t start = m_times[static_cast<std::size_t>(first)];
    // A seek to the frame's own time may land after its key frame (a demuxer seeking by decoding
    // times): then once more from the key frame's decoding time. The start of the file is
    // reached by a seek to the first key frame's decoding time, else by opening the file again.
    const bool canSeekEarlier =
        first > 0 ? seekTimeOfKeyBefore(start) < start : !m_keyTimes.empty();
    std::vector<std::int64_t> whole;
    for (int attempt = 0; attempt < 2; ++attempt) {
        whole.clear();
        if (first == 0) {
            if (attempt == 0 && canSeekEarlier) {
                seekBefore(seekTimeOfKeyBefore(start));
            } else {
                rewind();
            }
        } else {
            seekBefore(attempt == 0 ? start : seekTimeOfKeyBefore(start));
        }
        bool landedAfter = false;
        try {
            while (receiveFrame()) {
                const bool damaged = (m_frame->flags & AV_FRAME_FLAG_CORRUPT) != 0 ||
                                     m_frame->decode_error_flags != 0;
                const std::int64_t t = timestampOfFrame();
                if (damaged || t == AV_NOPTS_VALUE) continue;
                if (whole.empty() && t > start && attempt == 0 && canSeekEarlier) {
                    landedAfter = true;
                    break;
                }
                whole.push_back(t);
            }
        } catch (const VbError& e) {
            // A picture the decoder refuses ends what it gives; a lack of memory is no damage.
            if (e.number() == err::kOutOfMemory) throw;
        }
        if (!(landedAfter || (whole.empty() && attempt == 0 && canSeekEarlier))) break;
    }
    std::sort(whole.begin(), whole.end());
    long k = first;
    while (k < m_count &&
           std::binary_search(whole.begin(), whole.end(), m_times[static_cast<std::size_t>(k)])) {
        ++k;
    }
    return k;
}

}  // namespace

std::unique_ptr<FrameSource> openFfmpegVideoFile(const std::string& path) {
    try {
        return std::make_unique<FfmpegFrameSource>(path);
    } catch (const std::bad_alloc&) {
        throw VbError(err::kOutOfMemory);
    }
}

}  // namespace velmora
