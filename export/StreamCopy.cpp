/*
 * Joins spans of one or more recordings into one MP4 by copying packets, without decoding.
 * CopyStreams makes a Joiner; Run calls CopyOne for each source in order and Finish once all of
 * them succeed. The first source creates the output streams: video, then audio and a telemetry
 * track where present. Each later source must match its video parameters and audio presence. Each
 * source is read from the key frame at or before its start mark, its times shifted so that key
 * frame lands where the previous source's last picture ended. A stream stops at its first packet
 * past the end mark.
 */
#include "export/StreamCopy.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

namespace {

// Unit of all clip times kept by Joiner.
constexpr AVRational kMicroseconds{1, 1000000};

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
using Input = std::unique_ptr<AVFormatContext, InputClose>;

struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using Packet = std::unique_ptr<AVPacket, PacketFree>;

struct OutputClose {
    void operator()(AVFormatContext* c) const {
        if (c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
using Output = std::unique_ptr<AVFormatContext, OutputClose>;

// Stream indices are −1 when absent; a non-empty error means the source cannot be copied, even
// when input is open.
struct OpenedSource {
    Input input;
    int video = -1;
    int audio = -1;
    int telemetry = -1;  // a GoPro "gpmd" metadata track, kept so that other tools read the clip's telemetry
    std::string error;
};

bool IsTelemetryTrack(const AVStream* s) {
    return s->codecpar->codec_type == AVMEDIA_TYPE_DATA && s->codecpar->codec_tag == MKTAG('g', 'p', 'm', 'd');
}

// "file:" keeps a name with a colon from being read as another protocol; the file protocol opens for
// reading only.
OpenedSource OpenSource(const std::string& path) {
    OpenedSource s;
    AVFormatContext* raw = nullptr;
    int rc = avformat_open_input(&raw, ("file:" + path).c_str(), nullptr, nullptr);
    if (rc < 0) {
        s.error = "cannot read " + path + ": " + AvError(rc);
        return s;
    }
    s.input.reset(raw);
    if ((rc = avformat_find_stream_info(raw, nullptr)) < 0) {
        s.error = "cannot read " + path + ": " + AvError(rc);
        return s;
    }
    s.video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    s.audio = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, s.video, nullptr, 0);
    // A source without video still returns its open input, but the error makes CopyOne stop before
    // using it.
    if (s.video < 0) s.error = path + " holds no video";
    // av_find_best_stream returns a negative error code when there is no audio; it is stored as
    // plain −1.
    if (s.audio < 0) s.audio = -1;
    // Only the first matching track is kept.
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (IsTelemetryTrack(raw->streams[i])) {
            s.telemetry = int(i);
            break;
        }
    return s;
}

// The output holds only the first source's parameters, so a later source must share the codec,
// size, sample rate and exact extradata bytes.
bool SameFormat(const AVCodecParameters* a, const AVCodecParameters* b) {
    return a->codec_id == b->codec_id && a->width == b->width && a->height == b->height &&
           a->sample_rate == b->sample_rate && a->extradata_size == b->extradata_size &&
           (a->extradata_size == 0 || !std::memcmp(a->extradata, b->extradata, size_t(a->extradata_size)));
}

// Both rescale with rounding to the nearest unit: FromUs(1,000,000, 1/90000) is 90000.
int64_t ToUs(int64_t ts, AVRational tb) { return av_rescale_q(ts, tb, kMicroseconds); }
int64_t FromUs(int64_t us, AVRational tb) { return av_rescale_q(us, kMicroseconds, tb); }

class Joiner {
public:
    Joiner(const std::vector<CopySource>& sources, const std::string& outPath, const CopyProgress& progress)
        : m_sources(sources), m_outPath(outPath), m_progress(progress) {
        // Starts as the sum of the requested spans: 0..60000 ms and 0..30000 ms give 90,000,000
        // µs.
        for (const CopySource& s : sources) m_spanUs += (s.toMs - s.fromMs) * 1000;
    }

    CopyResult Run() {
        // Stops at the first source that fails or is cancelled.
        for (size_t i = 0; i < m_sources.size() && m_result.error.empty() && !m_result.cancelled; ++i)
            CopyOne(i);
        if (m_result.error.empty() && !m_result.cancelled) Finish();
        m_result.ok = m_result.error.empty() && !m_result.cancelled;
        // The clip ends at the end of the last picture written.
        m_result.durationMs = m_nextOffsetUs / 1000;
        return m_result;
    }

private:
    bool Fail(const std::string& why) {
        if (m_result.error.empty()) m_result.error = why;
        return false;
    }

    bool StartOutput(const OpenedSource& s) {
        AVFormatContext* raw = nullptr;
        int rc = avformat_alloc_output_context2(&raw, nullptr, "mp4", m_outPath.c_str());
        if (rc < 0 || !raw) return Fail("cannot make an MP4 writer: " + AvError(rc));
        m_output.reset(raw);
        // Streams are created in this order, so video is always output stream 0.
        for (int index : {s.video, s.audio, s.telemetry}) {
            if (index < 0) continue;
            const AVStream* in = s.input->streams[index];
            AVStream* out = avformat_new_stream(raw, nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
                return Fail("out of memory");
            if (index == s.audio) m_audioOut = out->index;
            if (index == s.telemetry) m_telemetryOut = out->index;
            // The MP4 writer picks the tags of picture and sound; the telemetry track keeps its own.
            if (index != s.telemetry) out->codecpar->codec_tag = 0;
            // A starting time base only; the writer may change it at its header, so Write rescales
            // every packet.
            out->time_base = in->time_base;
            if (index == s.video) out->avg_frame_rate = in->avg_frame_rate;
        }
        if ((rc = avio_open(&raw->pb, m_outPath.c_str(), AVIO_FLAG_WRITE)) < 0)
            return Fail("cannot write " + m_outPath + ": " + AvError(rc));
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        rc = avformat_write_header(raw, &options);
        av_dict_free(&options);
        if (rc < 0) return Fail("cannot write " + m_outPath + ": " + AvError(rc));
        // Points into the output's own parameters, so it stays valid as long as m_output.
        m_firstVideo = raw->streams[0]->codecpar;  // the first source's, kept by the writer
        m_hasAudio = s.audio >= 0;
        return true;
    }

    // Writes one packet of source stream `in` as output stream `outIndex`, shifted by shiftUs.
    bool Write(AVPacket* p, const AVStream* in, int outIndex, int64_t shiftUs) {
        // The shift is turned into the source's time base and added to pts and dts alike.
        const int64_t shift = FromUs(shiftUs, in->time_base);
        if (p->pts != AV_NOPTS_VALUE) p->pts += shift;
        if (p->dts != AV_NOPTS_VALUE) p->dts += shift;
        int64_t& lastDts = m_lastDtsUs[outIndex];
        const int64_t dtsUs = ToUs(p->dts != AV_NOPTS_VALUE ? p->dts : p->pts, in->time_base);
        if (dtsUs <= lastDts) {  // a packet that would step back in time across a join is left out
            av_packet_unref(p);
            return true;
        }
        lastDts = dtsUs;
        if (outIndex == 0) {
            // The end of a picture is its pts plus its duration: pts 2.0 s with duration 1/30 s
            // gives 2.0333 s.
            const int64_t endUs = ToUs(p->pts + std::max<int64_t>(p->duration, 0), in->time_base);
            m_videoEndUs = std::max(m_videoEndUs, endUs);
        }
        AVStream* out = m_output->streams[outIndex];
        av_packet_rescale_ts(p, in->time_base, out->time_base);
        // pos −1 drops the byte position, which belongs to the source file.
        p->stream_index = outIndex;
        p->pos = -1;
        const int rc = av_interleaved_write_frame(m_output.get(), p);
        if (rc < 0) return Fail("cannot write " + m_outPath + ": " + AvError(rc));
        return true;
    }

    bool Report() {
        if (!m_progress || m_spanUs <= 0) return true;
        // Asked after every picture, so that a cancel takes effect at once.
        const double done = std::clamp(double(m_videoEndUs - m_leadUs) / double(m_spanUs), 0.0, 1.0);
        if (m_progress(done)) return true;
        m_result.cancelled = true;
        return false;
    }

    void CopyOne(size_t index) {
        const CopySource& source = m_sources[index];
        OpenedSource s = OpenSource(source.path);
        if (!s.error.empty()) {
            Fail(s.error);
            return;
        }
        AVFormatContext* in = s.input.get();
        // The first source creates the output; later ones must match it.
        if (!m_output) {
            if (!StartOutput(s)) return;
        } else if (!SameFormat(m_firstVideo, in->streams[s.video]->codecpar) ||
                   (s.audio >= 0) != m_hasAudio) {
            Fail(source.path + " is recorded in another format than the recording before it");
            return;
        }
        const AVStream* video = in->streams[s.video];
        const AVStream* audio = s.audio >= 0 ? in->streams[s.audio] : nullptr;
        // A source without the telemetry track adds none; one with it adds it only when the first had it.
        const AVStream* telemetry = s.telemetry >= 0 && m_telemetryOut >= 0 ? in->streams[s.telemetry] : nullptr;
        // start_time is in microseconds, and fromMs and toMs are measured from it.
        const int64_t originUs = in->start_time != AV_NOPTS_VALUE ? in->start_time : 0;
        if (source.fromMs > 0) {
            const int64_t target = FromUs(originUs + source.fromMs * 1000, video->time_base);
            // Seeks back to the key frame at or before the start mark; the read loop still skips
            // to the first key frame it meets.
            const int rc = av_seek_frame(in, s.video, target, AVSEEK_FLAG_BACKWARD);
            if (rc < 0) {
                Fail("cannot read " + source.path + ": " + AvError(rc));
                return;
            }
        }
        const int64_t endUs = originUs + source.toMs * 1000;
        // When the span reaches the end of the file the end mark is ignored and every packet up to
        // EOF is kept: toMs 60000 with a duration of 59.98 s keeps the whole tail.
        const bool wholeTail = in->duration != AV_NOPTS_VALUE && source.toMs * 1000 >= in->duration;

        Packet packet(av_packet_alloc());
        // Sound and telemetry cannot be placed until the first key frame fixes baseUs, so they
        // wait here.
        std::deque<Packet> early;  // sound and telemetry read before the first key frame
        bool started = false, videoDone = false, audioDone = audio == nullptr, telemetryDone = telemetry == nullptr;
        int64_t baseUs = 0, shiftUs = 0;
        while (!videoDone || !audioDone || !telemetryDone) {
            const int rc = av_read_frame(in, packet.get());
            if (rc == AVERROR_EOF) break;
            if (rc < 0) {
                Fail("cannot read " + source.path + ": " + AvError(rc));
                return;
            }
            AVPacket* p = packet.get();
            if (p->stream_index == s.video && !videoDone) {
                if (!started) {
                    // Packets before the first key frame, or without a pts, are dropped, since the
                    // clip must start on a picture that decodes alone.
                    if (!(p->flags & AV_PKT_FLAG_KEY) || p->pts == AV_NOPTS_VALUE) {
                        av_packet_unref(p);
                        continue;
                    }
                    started = true;
                    baseUs = ToUs(p->pts, video->time_base);
                    // Moves the key frame to the end of the clip so far: offset 10 s and key frame
                    // at 3 s give a shift of 7 s.
                    shiftUs = m_nextOffsetUs - baseUs;
                    m_result.pieces.push_back({m_nextOffsetUs, baseUs - originUs});
                    if (index == 0) {
                        m_result.firstKeyFrameMs = (baseUs - originUs) / 1000;
                        // The lead is how far the key frame sits before the start mark: fromMs
                        // 5000 and a key frame 3.2 s in give 1.8 s, which is added to the span
                        // that progress measures.
                        m_leadUs = source.fromMs * 1000 - (baseUs - originUs);
                        m_spanUs += m_leadUs;
                    }
                    while (!early.empty()) {
                        AVPacket* a = early.front().get();
                        const bool sound = audio && a->stream_index == s.audio;
                        const AVStream* from = sound ? audio : telemetry;
                        // Waiting packets timed before the key frame are dropped, so sound and
                        // telemetry start with the picture.
                        if (ToUs(a->pts, from->time_base) >= baseUs &&
                            !Write(a, from, sound ? m_audioOut : m_telemetryOut, shiftUs))
                            return;
                        early.pop_front();
                    }
                }
                const int64_t dts = p->dts != AV_NOPTS_VALUE ? p->dts : p->pts;
                // Video stops at its first packet whose decode time reaches the end mark.
                if (!wholeTail && ToUs(dts, video->time_base) >= endUs) {
                    videoDone = true;
                    av_packet_unref(p);
                    continue;
                }
                if (!Write(p, video, 0, shiftUs) || !Report()) return;
            } else if ((audio && p->stream_index == s.audio && !audioDone) ||
                       (telemetry && p->stream_index == s.telemetry && !telemetryDone)) {
                const bool sound = audio && p->stream_index == s.audio;
                const AVStream* from = sound ? audio : telemetry;
                // A packet without pts cannot be placed in the clip and is dropped.
                if (p->pts == AV_NOPTS_VALUE) {
                    av_packet_unref(p);
                } else if (!wholeTail && ToUs(p->pts, from->time_base) >= endUs) {
                    (sound ? audioDone : telemetryDone) = true;
                    av_packet_unref(p);
                } else if (!started) {
                    early.emplace_back(av_packet_clone(p));
                    av_packet_unref(p);
                } else if (ToUs(p->pts, from->time_base) < baseUs) {
                    av_packet_unref(p);
                } else if (!Write(p, from, sound ? m_audioOut : m_telemetryOut, shiftUs)) {
                    return;
                }
            } else {
                av_packet_unref(p);
            }
        }
        // No key frame was found up to the end mark or the end of the file.
        if (!started) {
            Fail(source.path + " holds no picture in the span");
            return;
        }
        // The next source's key frame goes at the end of the last picture, so pictures follow on
        // without a gap.
        m_nextOffsetUs = m_videoEndUs;
    }

    void Finish() {
        int rc = av_write_trailer(m_output.get());
        if (rc < 0) {
            Fail("cannot write " + m_outPath + ": " + AvError(rc));
            return;
        }
        if (m_output->pb->error < 0) {
            Fail("cannot write " + m_outPath + ": " + AvError(m_output->pb->error));
            return;
        }
        if ((rc = avio_closep(&m_output->pb)) < 0) Fail("cannot write " + m_outPath + ": " + AvError(rc));
        // Its answer is ignored here, as the file is already complete.
        if (m_progress && !m_result.cancelled) m_progress(1.0);
    }

    const std::vector<CopySource>& m_sources;
    const std::string m_outPath;
    const CopyProgress& m_progress;
    Output m_output;
    const AVCodecParameters* m_firstVideo = nullptr;
    bool m_hasAudio = false;
    CopyResult m_result;
    int m_audioOut = -1, m_telemetryOut = -1;  // output stream indices; the picture is 0
    // One last decode time per output stream, starting at the lowest value so the first packet
    // always passes.
    int64_t m_lastDtsUs[3] = {INT64_MIN, INT64_MIN, INT64_MIN};
    int64_t m_nextOffsetUs = 0;  // where the next source's first key frame goes in the clip
    int64_t m_videoEndUs = 0;    // end of the last picture written, clip time
    int64_t m_spanUs = 0;
    int64_t m_leadUs = 0;  // from the first key frame to the start mark
};

}  // namespace

CopyResult CopyStreams(const std::vector<CopySource>& sources, const std::string& outPath,
                       const CopyProgress& progress) {
    // An empty list fails before any output file is made.
    if (sources.empty()) {
        CopyResult r;
        r.error = "nothing to copy";
        return r;
    }
    av_log_set_level(AV_LOG_ERROR);  // the writer's notes on its second pass are no news
    return Joiner(sources, outPath, progress).Run();
}
