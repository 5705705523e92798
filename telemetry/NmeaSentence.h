// NMEA 0183 position sentences (RMC, GGA) and logs of them: text read in pieces of any size, sentences
// cut at a line end, at the next '$' or at a "[milliseconds]" stamp, each checked against its checksum
// and gathered into one fix per time of day. The parser holds one sentence at a time in a fixed buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct NmeaSentence {
    enum class Type : uint8_t { Rmc, Gga };
    Type type = Type::Rmc;
    int32_t timeOfDayMs = 0;  // UTC
    bool hasDate = false;     // RMC: day, month, year (two digits: 70..99 are 19xx)
    int year = 0, month = 0, day = 0;
    bool valid = false;  // RMC status A, GGA quality 1..8
    bool hasPosition = false;
    double latitude = 0, longitude = 0;  // decimal degrees
    std::optional<double> speedKnots, courseDeg, altitudeM;
};

// One sentence from its '$' up to (not including) the line end: "$GPRMC,...*hh". None when it is not
// an RMC or GGA sentence of any talker, a field is malformed, or the checksum after '*' does not match
// (a sentence without '*' carries none).
std::optional<NmeaSentence> ParseNmeaSentence(std::string_view sentence);

// The sentences of one time of day together.
struct NmeaFix {
    std::optional<int64_t> stampMs;  // the "[ms]" stamp in force at the fix's RMC (else its first sentence)
    int32_t timeOfDayMs = 0;
    std::optional<int64_t> utcMs;  // ms since 1970, when an RMC gave the date
    bool valid = false;            // the receiver reported a fix (RMC status, else GGA quality)
    bool hasPosition = false;
    double latitude = 0, longitude = 0;
    std::optional<double> altitudeM;
    double speedKmh = 0;
    double headingDeg = 0;
};

class NmeaLogParser {
public:
    static constexpr size_t kMaxSentence = 128;  // longer ones are no NMEA sentences and are skipped
    static constexpr size_t kMaxFixes = 1 << 20;

    // Reads the next piece of the text; a sentence or stamp may run across pieces.
    void Feed(const char* data, size_t length);
    // Ends the text: the last sentence and fix are taken.
    void Finish();

    const std::vector<NmeaFix>& Fixes() const { return m_fixes; }
    std::vector<NmeaFix>& Fixes() { return m_fixes; }
    // Whether a "[digits]" stamp was read before a sentence.
    bool SawStamps() const { return m_sawStamps; }
    size_t Sentences() const { return m_sentences; }

private:
    void EndSentence();
    void Take(const NmeaSentence& s);
    void EndFix();

    char m_sentence[kMaxSentence];
    size_t m_length = 0;
    bool m_inSentence = false;
    bool m_overlong = false;
    bool m_inStamp = false;
    int m_stampDigits = 0;
    uint64_t m_stampValue = 0;
    std::optional<int64_t> m_stamp;
    bool m_sawStamps = false;
    size_t m_sentences = 0;
    std::optional<NmeaFix> m_fix;
    bool m_fixHasRmc = false;
    std::vector<NmeaFix> m_fixes;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
