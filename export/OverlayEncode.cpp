/*
 * Decodes the main video of a clip, blends the painter's patches over each picture at that
 * picture's clip time, re-encodes the pictures with libx264 into an MP4 and copies the audio
 * packets unchanged. EncodeWithOverlay makes an OverlayEncoder and calls Run, which runs Open,
 * Pump, Flush and Finish in that order and stops at the first that fails. Fail keeps only the
 * first error, and ok is derived from that error and the cancelled flag. Pump sends each video
 * packet to the decoder and drains it. Each picture then goes through Overlay, which blends, sends
 * to the encoder, drains packets to the writer and reports progress.
 */
#include "export/OverlayEncode.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <deque>
#include <memory>

#include "export/OverlayBlend.h"

namespace {

// Time base of clip times given to the telemetry and to progress.
constexpr AVRational kMicroseconds{1, 1000000};

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// These deleters let unique_ptr release each FFmpeg object with its own free function on every
// early return.
struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct OutputClose {
    void operator()(AVFormatContext* c) const {
        // Closes the file only when Finish has not already done so, since avio_closep clears pb.
        if (c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Input = std::unique_ptr<AVFormatContext, InputClose>;
using Output = std::unique_ptr<AVFormatContext, OutputClose>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// The planar 8-bit YUV layouts the blend and libx264 both take.
bool Blendable(AVPixelFormat f) {
    // The J variants are the same layouts marked as full range.
    switch (f) {
        case AV_PIX_FMT_YUV420P:
        case AV_PIX_FMT_YUVJ420P:
        case AV_PIX_FMT_YUV422P:
        case AV_PIX_FMT_YUVJ422P:
        case AV_PIX_FMT_YUV444P:
        case AV_PIX_FMT_YUVJ444P:
            return true;
        default:
            return false;
    }
}

bool FullRange(AVPixelFormat f, AVColorRange range) {
    return range == AVCOL_RANGE_JPEG || f == AV_PIX_FMT_YUVJ420P || f == AV_PIX_FMT_YUVJ422P ||
           f == AV_PIX_FMT_YUVJ444P;
}

// BT.709 when the stream says so or says nothing about a high-definition picture.
bool Bt709(AVColorSpace space, int height) {
    if (space == AVCOL_SPC_BT709) return true;
    if (space == AVCOL_SPC_BT470BG || space == AVCOL_SPC_SMPTE170M || space == AVCOL_SPC_FCC) return false;
    // With no colour space stated, a 1920×1080 stream blends with BT.709 weights and a 640×480 one
    // with BT.601.
    return height >= 720;
}

// Holds all FFmpeg state of one encode; it keeps references to the caller's arguments, which live
// for the whole of Run.
class OverlayEncoder {
public:
    OverlayEncoder(const std::string& inPath, const std::string& outPath, const IOverlayTelemetry& telemetry,
                   IFramePainter& painter, const OverlayProgress& progress, const OverlayEncoding& encoding)
        : m_inPath(inPath),
          m_outPath(outPath),
          m_telemetry(telemetry),
          m_painter(painter),
          m_progress(progress),
          m_encoding(encoding) {}

    OverlayResult Run() {
        // Finish runs only when every earlier step succeeded, and a failed step has already
        // recorded its error.
        if (Open() && Pump() && Flush()) Finish();
        m_result.ok = m_result.error.empty() && !m_result.cancelled;
        return m_result;
    }

private:
    bool Fail(const std::string& why) {
        if (m_result.error.empty()) m_result.error = why;
        return false;
    }
    bool ReadFailed(int rc) { return Fail("cannot read " + m_inPath + ": " + AvError(rc)); }
    bool WriteFailed(int rc) { return Fail("cannot write " + m_outPath + ": " + AvError(rc)); }

    bool Open() {
        AVFormatContext* raw = nullptr;
        // The "file:" prefix keeps a colon in the path from being read as another protocol.
        int rc = avformat_open_input(&raw, ("file:" + m_inPath).c_str(), nullptr, nullptr);
        if (rc < 0) return ReadFailed(rc);
        m_input.reset(raw);
        if ((rc = avformat_find_stream_info(raw, nullptr)) < 0) return ReadFailed(rc);
        m_video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_video < 0) return Fail(m_inPath + " holds no video");
        // Asks for the audio stream related to the video; when there is none the index is
        // negative, so no packet matches it in Pump.
        m_audio = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, m_video, nullptr, 0);
        const AVStream* video = raw->streams[m_video];
        const AVCodecParameters* par = video->codecpar;

        const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
        if (!decoder) return Fail(m_inPath + ": no decoder for its video");
        m_decoder.reset(avcodec_alloc_context3(decoder));
        if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), par) < 0) return Fail("out of memory");
        // The packet time base lets the decoder fill best_effort_timestamp in the stream's own
        // units.
        m_decoder->pkt_timebase = video->time_base;
        // Zero lets libavcodec choose the number of decoding threads.
        m_decoder->thread_count = 0;
        m_decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        if ((rc = avcodec_open2(m_decoder.get(), decoder, nullptr)) < 0) return ReadFailed(rc);

        // The encoder takes the decoder's pixel format, so pictures go from decoder to encoder
        // with no conversion; Blendable limits this to layouts both the blend and libx264 take.
        const auto format = AVPixelFormat(par->format);
        if (!Blendable(format)) {
            const char* name = av_get_pix_fmt_name(format);
            return Fail(m_inPath + ": pictures in " + (name ? name : "an unknown format") +
                        " cannot be re-encoded with the instruments");
        }
        const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
        if (!encoder) return Fail("this FFmpeg has no libx264 encoder");
        m_encoder.reset(avcodec_alloc_context3(encoder));
        if (!m_encoder) return Fail("out of memory");
        AVCodecContext* e = m_encoder.get();
        e->width = par->width;
        e->height = par->height;
        e->pix_fmt = format;
        e->sample_aspect_ratio = par->sample_aspect_ratio;
        e->color_range = par->color_range;
        e->colorspace = par->color_space;
        e->color_primaries = par->color_primaries;
        e->color_trc = par->color_trc;
        e->chroma_sample_location = par->chroma_location;
        // The encoder's time base equals the input video stream's, so each frame keeps its input
        // pts unchanged.
        e->time_base = video->time_base;
        AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) {
            e->framerate = rate;
            // At 29.97 frames/s this gives lround(59.94) = 60; a rate under a quarter frame per
            // second still gives at least 1.
            e->gop_size = std::max(1, int(std::lround(2 * av_q2d(rate))));  // a key frame every two seconds
        }
        e->thread_count = m_encoding.threads;
        // Preset and crf are libx264's own options, so they are set on its private data.
        av_opt_set(e->priv_data, "preset", m_encoding.preset.c_str(), 0);
        av_opt_set_int(e->priv_data, "crf", m_encoding.crf, 0);

        AVFormatContext* out = nullptr;
        rc = avformat_alloc_output_context2(&out, nullptr, "mp4", m_outPath.c_str());
        if (rc < 0 || !out) return Fail("cannot make an MP4 writer: " + AvError(rc));
        m_output.reset(out);
        // This flag must be set before avcodec_open2 so that the H.264 headers go into extradata,
        // where the MP4 writer expects them.
        if (out->oformat->flags & AVFMT_GLOBALHEADER) e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(e, encoder, nullptr)) < 0) return Fail("cannot start the H.264 encoder: " + AvError(rc));

        AVStream* videoOut = avformat_new_stream(out, nullptr);
        // Copied only after the encoder is open, so the output stream receives its extradata.
        if (!videoOut || avcodec_parameters_from_context(videoOut->codecpar, e) < 0) return Fail("out of memory");
        videoOut->time_base = e->time_base;
        videoOut->avg_frame_rate = video->avg_frame_rate;
        videoOut->r_frame_rate = video->r_frame_rate;
        // The audio output, when there is one, is always stream 1, which Pump relies on.
        if (m_audio >= 0) {
            AVStream* audioOut = avformat_new_stream(out, nullptr);
            const AVStream* audio = raw->streams[m_audio];
            if (!audioOut || avcodec_parameters_copy(audioOut->codecpar, audio->codecpar) < 0)
                return Fail("out of memory");
            // A zero tag lets the MP4 writer choose the tag for its own container.
            audioOut->codecpar->codec_tag = 0;
            audioOut->time_base = audio->time_base;
        }
        if ((rc = avio_open(&out->pb, m_outPath.c_str(), AVIO_FLAG_WRITE)) < 0) return WriteFailed(rc);
        AVDictionary* options = nullptr;
        // faststart makes the writer move the index to the front of the file when the trailer is
        // written.
        av_dict_set(&options, "movflags", "+faststart", 0);
        rc = avformat_write_header(out, &options);
        av_dict_free(&options);
        if (rc < 0) return WriteFailed(rc);

        // Subtracted from every picture's time so that the first picture lands near clip time 0.
        m_startUs = video->start_time != AV_NOPTS_VALUE ? av_rescale_q(video->start_time, video->time_base, kMicroseconds) : 0;
        if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
            m_durationUs = av_rescale_q(video->duration, video->time_base, kMicroseconds);
        else if (raw->duration != AV_NOPTS_VALUE)
            m_durationUs = raw->duration;
        m_picture.width = par->width;
        m_picture.height = par->height;
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
        // The descriptor gives 1, 1 for 4:2:0, 1, 0 for 4:2:2 and 0, 0 for 4:4:4.
        m_picture.chromaShiftX = desc->log2_chroma_w;
        m_picture.chromaShiftY = desc->log2_chroma_h;
        m_picture.fullRange = FullRange(format, par->color_range);
        m_picture.bt709 = Bt709(par->color_space, par->height);
        // The painter learns the size and span before Overlay asks it for its first picture.
        m_painter.Begin(par->width, par->height, m_telemetry.Span());
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        // A packet of its own for encoder output, so encoded packets never overwrite the one being
        // read.
        m_encoded.reset(av_packet_alloc());
        if (!m_frame || !m_packet || !m_encoded) return Fail("out of memory");
        return true;
    }

    // Reads the input through: pictures to the decoder, sound straight to the writer.
    bool Pump() {
        for (;;) {
            const int rc = av_read_frame(m_input.get(), m_packet.get());
            // End of input is not an error; Flush then drains what the decoder and encoder still
            // hold.
            if (rc == AVERROR_EOF) return true;
            if (rc < 0) return ReadFailed(rc);
            AVPacket* p = m_packet.get();
            if (p->stream_index == m_video) {
                const int sent = avcodec_send_packet(m_decoder.get(), p);
                // The decoder keeps its own reference, so the read packet is released at once.
                av_packet_unref(p);
                if (sent < 0 && sent != AVERROR(EAGAIN)) return ReadFailed(sent);
                if (!DrainDecoder()) return false;
            } else if (p->stream_index == m_audio) {
                const AVStream* in = m_input->streams[m_audio];
                AVStream* out = m_output->streams[1];
                // The writer may have changed the output time base at its header, so audio is
                // rescaled rather than copied as is.
                av_packet_rescale_ts(p, in->time_base, out->time_base);
                p->stream_index = 1;
                p->pos = -1;
                const int written = av_interleaved_write_frame(m_output.get(), p);
                if (written < 0) return WriteFailed(written);
            } else {
                // Subtitle, data and any other streams are dropped.
                av_packet_unref(p);
            }
        }
    }

    bool DrainDecoder() {
        for (;;) {
            const int rc = avcodec_receive_frame(m_decoder.get(), m_frame.get());
            // EAGAIN means the decoder wants more input; EOF comes only after Flush has drained
            // it.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) return ReadFailed(rc);
            const bool ok = Overlay(m_frame.get());
            av_frame_unref(m_frame.get());
            if (!ok) return false;
        }
    }

    bool Overlay(AVFrame* frame) {
        if (frame->width != m_picture.width || frame->height != m_picture.height ||
            frame->format != m_encoder->pix_fmt)
            return Fail(m_inPath + " changes its picture size or format");
        // best_effort_timestamp is preferred over pts, which is used only when the former is
        // missing.
        int64_t pts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        if (pts == AV_NOPTS_VALUE) return Fail(m_inPath + " holds a picture without a time");
        const AVRational tb = m_input->streams[m_video]->time_base;
        // With a 1/90000 time base, pts 90090 and a stream start of 0.1 s give 1,001,000 − 100,000
        // = 901,000 µs.
        const int64_t clipUs = av_rescale_q(pts, tb, kMicroseconds) - m_startUs;
        int rc = av_frame_make_writable(frame);  // the decoder may still refer to its picture
        if (rc < 0) return Fail("out of memory");
        // The plane pointers are read after av_frame_make_writable, because it may have moved the
        // picture into new buffers.
        for (int i = 0; i < 3; ++i) {
            m_picture.plane[i] = frame->data[i];
            m_picture.stride[i] = frame->linesize[i];
        }
        for (const OverlayPatch& patch : m_painter.Paint(m_telemetry.At(clipUs))) BlendPatch(m_picture, patch);
        frame->pts = pts;
        // Clearing the decoder's picture type lets libx264 choose frame types by its own GOP
        // settings.
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        if ((rc = avcodec_send_frame(m_encoder.get(), frame)) < 0) return Fail("the H.264 encoder failed: " + AvError(rc));
        ++m_result.frames;
        return DrainEncoder() && Report(clipUs);
    }

    bool DrainEncoder() {
        // The video output is always stream 0.
        AVStream* out = m_output->streams[0];
        for (;;) {
            const int rc = avcodec_receive_packet(m_encoder.get(), m_encoded.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) return Fail("the H.264 encoder failed: " + AvError(rc));
            // Packets come out in the encoder's time base and must be rescaled to the one the
            // writer settled on.
            av_packet_rescale_ts(m_encoded.get(), m_encoder->time_base, out->time_base);
            m_encoded->stream_index = 0;
            const int written = av_interleaved_write_frame(m_output.get(), m_encoded.get());
            if (written < 0) return WriteFailed(written);
        }
    }

    bool Report(int64_t clipUs) {
        // Without a callback or a known duration nothing is reported, so the encode cannot be
        // cancelled before Finish.
        if (!m_progress || m_durationUs <= 0) return true;
        const double done = std::clamp(double(clipUs) / double(m_durationUs), 0.0, 1.0);
        // Reports only after another half percent: after 0.010, a picture at 0.013 is skipped and
        // one at 0.015 is reported.
        if (done < m_reported + 0.005) return true;
        m_reported = done;
        if (m_progress(done)) return true;
        m_result.cancelled = true;
        return false;
    }

    bool Flush() {
        // A null packet puts the decoder in draining mode; EOF means it was already draining.
        int rc = avcodec_send_packet(m_decoder.get(), nullptr);
        if (rc < 0 && rc != AVERROR_EOF) return ReadFailed(rc);
        if (!DrainDecoder()) return false;
        // A null frame flushes the encoder, and DrainEncoder writes its delayed packets until it
        // returns EOF.
        if ((rc = avcodec_send_frame(m_encoder.get(), nullptr)) < 0 && rc != AVERROR_EOF)
            return Fail("the H.264 encoder failed: " + AvError(rc));
        return DrainEncoder();
    }

    void Finish() {
        int rc = av_write_trailer(m_output.get());
        if (rc < 0) {
            WriteFailed(rc);
            return;
        }
        // Write errors may be recorded only on the IO context, so it is checked after the trailer.
        if (m_output->pb->error < 0) {
            WriteFailed(m_output->pb->error);
            return;
        }
        if ((rc = avio_closep(&m_output->pb)) < 0) {
            WriteFailed(rc);
            return;
        }
        // The final 1.0 report can still mark the result cancelled although the file is complete.
        if (m_progress && !m_progress(1.0)) m_result.cancelled = true;
    }

    const std::string& m_inPath;
    const std::string& m_outPath;
    const IOverlayTelemetry& m_telemetry;
    IFramePainter& m_painter;
    const OverlayProgress& m_progress;
    const OverlayEncoding& m_encoding;
    // The writer before the encoder: its header and trailer refer to nothing the encoder owns.
    Input m_input;
    Output m_output;
    Codec m_decoder, m_encoder;
    Frame m_frame;
    Packet m_packet, m_encoded;
    int m_video = -1, m_audio = -1;
    int64_t m_startUs = 0, m_durationUs = 0;
    // Starts below zero so the first picture always passes the half-percent step.
    double m_reported = -1;
    PlanarPicture m_picture;
    OverlayResult m_result;
};

}  // namespace

OverlayResult EncodeWithOverlay(const std::string& inPath, const std::string& outPath,
                                const IOverlayTelemetry& telemetry, IFramePainter& painter,
                                const OverlayProgress& progress, const OverlayEncoding& encoding) {
    // Sets FFmpeg's process-wide log level so only errors are printed.
    av_log_set_level(AV_LOG_ERROR);
    return OverlayEncoder(inPath, outPath, telemetry, painter, progress, encoding).Run();
}
