/*
 * Turns a scheduled drive's motion into the per-recording telemetry each camera family writes.
 * FillClipTelemetry sets the picture and clock fields, then hands off to one fill routine per
 * kind: atom kind GPS blocks at 1 Hz plus G-sensor readings at 10 Hz, meta-track chunks at 5 Hz
 * that pair a fix with a reading, or freeGPS boxes at 1 Hz. Each routine samples DriveMotion::At
 * at the clip's offset plus k over its rate. It takes speed and course from the chord to the next
 * sample, and blanks or flags fixes wherever ScheduledDrive::HasFix is false.
 */
#include "tools/demo/ClipTelemetry.h"

#include <cmath>
#include <ctime>

#include "telemetry/TelemetrySamples.h"
#include "tools/fixture/TelemetryEncoding.h"

namespace {

// Standard gravity, used to turn the motion's m/s² accelerations into g.
constexpr double kGravity = 9.80665;
constexpr int kAltitudeM = 21;
constexpr double kMovingChordM = 0.5;  // below this a fix has no usable course

// Road vibration: a small, repeatable wobble in g.
double Wobble(int clipNumber, int sample, int axis) {
    // Mixes clip number, sample index and axis so every axis and clip gets its own wobble, yet the
    // same inputs always give the same value; the result spans -0.02 to +0.02 g.
    uint32_t h = uint32_t(clipNumber) * 2654435761u ^ uint32_t(sample) * 40503u ^ uint32_t(axis) * 97u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (double(h & 0xFFFF) / 65535.0 - 0.5) * 0.04;
}

struct Fix {
    GeoPoint position;
    int speedKmh = 0;
    int headingHalf = 0;
};

// Speed from the distance to the next fix, course from the bearing to it (the route's direction
// while standing).
Fix FixBetween(const GeoPoint& here, const GeoPoint& next, double routeBearing, int rate) {
    Fix f;
    f.position = here;
    const double chord = HaversineMeters(here, next);
    // The chord covers 1/rate seconds; at rate 5 a 2 m chord gives 2 × 5 × 3.6 = 36 km/h.
    f.speedKmh = int(std::lround(chord * rate * 3.6));
    // Under half a metre the bearing between two nearly equal points is noise, so the route's own
    // bearing is used instead.
    const double heading = chord >= kMovingChordM ? BearingDegrees(here, next) : routeBearing;
    // Half-degree units wrap at 180: a heading of 359.5° gives lround(179.75) = 180, which becomes
    // 0.
    f.headingHalf = int(std::lround(heading / 2)) % 180;
    return f;
}

GeoPoint MetaQuantized(const GeoPoint& p) {
    auto q = [](double deg) {
        // Rounds the ddmm.mmmmm form to 1/100000 of a minute and converts it back, so speed and
        // course are derived from the same positions the chunk stores.
        return NmeaToDegrees(double(std::lround(fixture::DegreesToDdmm(deg) * kMetaPositionDen)) /
                             kMetaPositionDen);
    };
    return {q(p.latitude), q(p.longitude)};
}

// A time that cannot be shown locally yields default fields rather than failing.
CalendarFields LocalFields(int64_t t) { return LocalFieldsFromTime(t).value_or(CalendarFields{}); }

CalendarFields UtcFields(int64_t t) {
    const time_t tt = time_t(t);
    std::tm tm{};
    // POSIX gmtime_r; the year and month are shifted from tm's 1900-based and 0-based counts.
    gmtime_r(&tt, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double ForwardG(const MotionState& m) { return m.forwardMs2 / kGravity; }
double RightG(const MotionState& m) { return m.rightMs2 / kGravity; }

void FillAtoms(const ScheduledClip& clip, const ScheduledDrive& drive, fixture::RealClipDesc& d) {
    const DriveMotion& motion = *drive.motion;
    d.gpsAttr[0] = kAtomGpsRate;
    d.gsensorAttr[0] = kAtomGSensorRate;
    d.gsensorAttr[1] = kAtomGSensorRangeG;
    for (int k = 0; k < clip.seconds * kAtomGpsRate; ++k) {
        const double t = clip.offsetS + double(k) / kAtomGpsRate;
        const MotionState m = motion.At(t);
        const bool fix = drive.HasFix(t);
        const Fix f =
            FixBetween(m.position, motion.At(t + 1.0 / kAtomGpsRate).position, m.bearing, kAtomGpsRate);
        // Integer division gives whole seconds since the clip start.
        const CalendarFields local = LocalFields(clip.startTime + k / kAtomGpsRate);
        GpsSample s = fix ? fixture::BlockSample(fixture::DegreesToDdmm(f.position.latitude),
                                                 fixture::DegreesToDdmm(f.position.longitude), f.speedKmh,
                                                 f.headingHalf, true, local)
                          : fixture::BlockSample(0, 0, 0, 0, false, local);
        // Altitude is set only on samples with a fix; samples without one keep BlockSample's
        // value.
        if (fix) s.altitude = kAltitudeM;
        d.gps.push_back(s);
    }
    for (int k = 0; k < clip.seconds * kAtomGSensorRate; ++k) {
        const double t = clip.offsetS + double(k) / kAtomGSensorRate;
        const MotionState m = motion.At(t);
        // Axes are x right (cornering), y forward (acceleration plus the knock), z up at a steady
        // 1 g, each with its own wobble.
        d.gsensor.push_back(
            {fixture::GSensorReading(RightG(m) + Wobble(clip.number, k, 0), kAtomGSensorRangeG),
             fixture::GSensorReading(ForwardG(m) + drive.KnockG(t) + Wobble(clip.number, k, 1),
                                     kAtomGSensorRangeG),
             fixture::GSensorReading(1.0 + Wobble(clip.number, k, 2), kAtomGSensorRangeG)});
    }
}

void FillMeta(const ScheduledClip& clip, const ScheduledDrive& drive, fixture::RealClipDesc& d) {
    const DriveMotion& motion = *drive.motion;
    for (int k = 0; k < clip.seconds * kMetaRate; ++k) {
        const double t = clip.offsetS + double(k) / kMetaRate;
        const MotionState m = motion.At(t);
        const bool fix = drive.HasFix(t);
        Fix f = FixBetween(MetaQuantized(m.position), MetaQuantized(motion.At(t + 1.0 / kMetaRate).position),
                           m.bearing, kMetaRate);
        // Without a fix, the position, speed and course all drop to zero.
        if (!fix) f = Fix{};
        fixture::MetaFix meta;
        meta.latitude = f.position.latitude;
        meta.longitude = f.position.longitude;
        meta.speedKmh = f.speedKmh;
        meta.headingHalf = f.headingHalf;
        meta.gpsStatus = fix ? 1 : 2;  // the receiver is there but has no fix
        // Five chunks share each second's stamp: k = 7 gives 7 / 5 = 1 s after the clip start.
        meta.utc = UtcFields(clip.startTime + k / kMetaRate);
        fixture::MetaChunk c = fixture::MetaChunkAt(
            meta, fixture::GSensorReading(RightG(m) + Wobble(clip.number, k, 0), kMetaGSensorRangeG),
            fixture::GSensorReading(ForwardG(m) + drive.KnockG(t) + Wobble(clip.number, k, 1),
                                    kMetaGSensorRangeG),
            fixture::GSensorReading(1.0 + Wobble(clip.number, k, 2), kMetaGSensorRangeG));
        // Stores the position as ddmm.mmmmm over 100000, overriding what MetaChunkAt set; a
        // latitude of 41.87° is 4152.2 in ddmm, giving 415220000.
        c.latNum = int32_t(std::lround(fixture::DegreesToDdmm(f.position.latitude) * kMetaPositionDen));
        c.lonNum = int32_t(std::lround(fixture::DegreesToDdmm(f.position.longitude) * kMetaPositionDen));
        c.latDen = c.lonDen = kMetaPositionDen;
        d.chunks.push_back(c);
    }
}

// freeGPS kind: one box a second with the fix, its UTC time and the accelerometer.
void FillFreeGps(const ScheduledClip& clip, const ScheduledDrive& drive, fixture::RealClipDesc& d) {
    const DriveMotion& motion = *drive.motion;
    d.freeGpsFormat = fixture::FreeGpsFormat::NmeaText;  // positions to 1e-6 minutes
    for (int k = 0; k < clip.seconds * kFreeGpsRate; ++k) {
        const double t = clip.offsetS + double(k) / kFreeGpsRate;
        const MotionState m = motion.At(t);
        const MotionState next = motion.At(t + 1.0 / kFreeGpsRate);
        const double chord = HaversineMeters(m.position, next.position);
        fixture::FreeGpsPoint p;
        p.utc = UtcFields(clip.startTime + k / kFreeGpsRate);
        // Only this flag marks a lost fix; position, speed and course are still written in the
        // tunnel.
        p.active = drive.HasFix(t);
        p.latitude = m.position.latitude;
        p.longitude = m.position.longitude;
        // Speed is kept unrounded here, unlike the other kinds' whole km/h.
        p.speedKmh = chord * kFreeGpsRate * 3.6;
        p.headingDeg = chord >= kMovingChordM ? BearingDegrees(m.position, next.position) : m.bearing;
        p.altitudeM = kAltitudeM;
        p.accelG = {RightG(m) + Wobble(clip.number, k, 0), ForwardG(m) + drive.KnockG(t) + Wobble(clip.number, k, 1),
                    1.0 + Wobble(clip.number, k, 2)};
        d.freeGps.push_back(p);
    }
}

}  // namespace

void FillClipTelemetry(const ScheduledClip& clip, const ScheduledDrive& drive, fixture::RealClipDesc& desc) {
    desc.kind = drive.kind;
    desc.seconds = clip.seconds;
    desc.width = 1280;
    desc.height = 720;
    desc.roadScene = true;
    desc.start = clip.start;
    // All four sample lists are cleared first, so a reused desc carries no samples from a clip of
    // another kind.
    desc.gps.clear();
    desc.gsensor.clear();
    desc.chunks.clear();
    desc.freeGps.clear();
    // Any kind other than atoms and meta-track is filled as freeGPS.
    if (drive.kind == fixture::Kind::Atoms)
        FillAtoms(clip, drive, desc);
    else if (drive.kind == fixture::Kind::MetaTrack)
        FillMeta(clip, drive, desc);
    else
        FillFreeGps(clip, drive, desc);
}
