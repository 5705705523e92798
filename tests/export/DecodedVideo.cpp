/*
 * Decodes a video file picture by picture and turns each decoded frame into a DecodedPicture with
 * packed rows and a time measured from the stream's start. The constructor opens the file and a
 * decoder for its best video stream. Next feeds packets to that decoder until a frame comes out,
 * and flushes the decoder once the file runs out. PictureTimes drains one reader for its times,
 * and LumaPsnr compares the Y planes of two pictures over a chosen region. Planar points into the
 * picture's own vectors, so the picture must outlive what Planar returns.
 */
#include "tests/export/DecodedVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace cliptest {

PlanarPicture DecodedPicture::Planar() {
    PlanarPicture p;
    for (int i = 0; i < 3; ++i) {
        p.plane[i] = planes[i].data();
        // Rows are packed, so each stride is the plane's width. Chroma width rounds up: a width of
        // 1919 with a shift of 1 gives 960.
        p.stride[i] = i == 0 ? width : AV_CEIL_RSHIFT(width, chromaShiftX);
    }
    p.width = width;
    p.height = height;
    p.chromaShiftX = chromaShiftX;
    p.chromaShiftY = chromaShiftY;
    p.fullRange = fullRange;
    p.bt709 = bt709;
    return p;
}

struct VideoReader::Impl {
    AVFormatContext* input = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    int64_t startUs = 0;
    bool drained = false;

    ~Impl() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }
};

VideoReader::VideoReader(const std::string& path) : m(std::make_unique<Impl>()) {
    // The "file:" prefix keeps a path containing a colon from being read as some other protocol.
    if (avformat_open_input(&m->input, ("file:" + path).c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(m->input, nullptr) < 0)
        throw std::runtime_error("cannot open " + path);
    m->stream = av_find_best_stream(m->input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m->stream < 0) throw std::runtime_error(path + " holds no video");
    const AVStream* s = m->input->streams[m->stream];
    const AVCodec* codec = avcodec_find_decoder(s->codecpar->codec_id);
    m->decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(m->decoder, s->codecpar);
    m->decoder->pkt_timebase = s->time_base;
    if (avcodec_open2(m->decoder, codec, nullptr) < 0) throw std::runtime_error("cannot decode " + path);
    // The stream's start, kept in microseconds and subtracted from every picture's time. For
    // example, 3003 at a time base of 1/90000 becomes 33367 µs.
    m->startUs = s->start_time != AV_NOPTS_VALUE ? av_rescale_q(s->start_time, s->time_base, {1, 1000000}) : 0;
}

VideoReader::~VideoReader() = default;

bool VideoReader::Next(DecodedPicture& picture) {
    for (;;) {
        // EAGAIN means the decoder wants more input. After the flush, the decoder gives up its
        // last frames and then EOF.
        const int rc = avcodec_receive_frame(m->decoder, m->frame);
        if (rc == 0) break;
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) throw std::runtime_error("decoding failed");
        if (m->drained) return false;
        if (av_read_frame(m->input, m->packet) < 0) {
            m->drained = true;
            avcodec_send_packet(m->decoder, nullptr);
            continue;
        }
        // Packets of other streams are dropped. Each packet is unreferenced so that av_read_frame
        // can reuse it.
        if (m->packet->stream_index == m->stream) avcodec_send_packet(m->decoder, m->packet);
        av_packet_unref(m->packet);
    }
    AVFrame* f = m->frame;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    picture.width = f->width;
    picture.height = f->height;
    picture.chromaShiftX = desc->log2_chroma_w;
    picture.chromaShiftY = desc->log2_chroma_h;
    picture.fullRange = f->color_range == AVCOL_RANGE_JPEG || f->format == AV_PIX_FMT_YUVJ420P;
    // An unspecified colorspace counts as BT.709 at 720 lines or more, and as BT.601 below that.
    picture.bt709 = f->colorspace == AVCOL_SPC_BT709 || (f->colorspace == AVCOL_SPC_UNSPECIFIED && f->height >= 720);
    const AVRational tb = m->input->streams[m->stream]->time_base;
    picture.ptsUs = av_rescale_q(f->best_effort_timestamp, tb, {1, 1000000}) - m->startUs;
    for (int i = 0; i < 3; ++i) {
        const int w = i == 0 ? f->width : AV_CEIL_RSHIFT(f->width, picture.chromaShiftX);
        const int h = i == 0 ? f->height : AV_CEIL_RSHIFT(f->height, picture.chromaShiftY);
        picture.planes[i].resize(size_t(w) * size_t(h));
        // Rows are copied one at a time because linesize can exceed the width by padding.
        for (int y = 0; y < h; ++y)
            std::memcpy(picture.planes[i].data() + size_t(y) * size_t(w), f->data[i] + size_t(y) * size_t(f->linesize[i]),
                        size_t(w));
    }
    av_frame_unref(f);
    return true;
}

std::vector<int64_t> PictureTimes(const std::string& path) {
    VideoReader reader(path);
    DecodedPicture p;
    std::vector<int64_t> times;
    while (reader.Next(p)) times.push_back(p.ptsUs);
    return times;
}

double LumaPsnr(const DecodedPicture& a, const DecodedPicture& b, const std::function<bool(int, int)>& include) {
    double sum = 0;
    size_t n = 0;
    // Only the area both pictures cover is compared, each indexed with its own width.
    for (int y = 0; y < a.height && y < b.height; ++y)
        for (int x = 0; x < a.width && x < b.width; ++x) {
            if (!include(x, y)) continue;
            const double d = double(a.planes[0][size_t(y * a.width + x)]) - double(b.planes[0][size_t(y * b.width + x)]);
            sum += d * d;
            ++n;
        }
    // Also 99 when include selects no pixel. A mean squared error of 1 gives about 48.1 dB.
    if (n == 0 || sum == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / (sum / double(n)));
}

}  // namespace cliptest
