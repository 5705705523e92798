/*
 * Checks the KML track document byte for byte, the file name built from a recording's name and
 * local start time, and ExportKml's writing, overwriting and failure paths. Samples that are
 * unfixed, out of range or at 0°,0° are left out. The same bytes must come out under a
 * comma-decimal locale. The fixture sets the JST-9 zone for every test, and restores the zone and
 * the classic locale afterwards, so a locale switch inside a test cannot leak. Other tests scan a
 * fixture card through CRecordingCatalog and read its telemetry, and check that escaped names give
 * XML that xmllint and gpsbabel accept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "CommaLocale.h"
#include "TrackFileTools.h"
#include "map/core/KmlWriter.h"
#include "map/core/TrackPoints.h"
#include "telemetry/TelemetryTrack.h"
#include "tools/fixture/MovFixture.h"

using maptest::Fix;

namespace {

// The same instant as the GPX tests' 03:34:56 UTC; under the fixture's JST-9 zone it reads
// 12:34:56 local, which is what descriptions and file names show.
constexpr int64_t k20150701_123456_JST = 1435721696;

RecordingEntry Entry(const std::string& name, const std::string& sub, int layout, int64_t start) {
    RecordingEntry e;
    e.fileName = name;
    e.rootFolder = "/card/";
    e.subFolder = sub;
    e.info.layout = layout;
    e.info.startTime = start;
    return e;
}

class KmlWriterTest : public ::testing::Test {
protected:
    void SetUp() override { maptest::SetTimeZone("JST-9"); }
    void TearDown() override {
        maptest::RestoreTimeZone();
        maptest::UseClassicLocale();
    }
};

// Coordinates go as longitude,latitude,altitude, with six decimals for the angles and a whole
// altitude, followed by one empty line. The unfixed middle sample of MetaSamples has no line.
const char kExpectedMetaTrack[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
    "  <Document>\n"
    "    <name>FILE0001.MOV</name>\n"
    "\t<description></description>\n"
    "    <Style id=\"blueLine\">\n"
    "      <LineStyle>\n"
    "        <color>ffff0000</color>\n"
    "        <width>4</width>\n"
    "      </LineStyle>\n"
    "    </Style>\n"
    "    <Placemark>\n"
    "      <name>CAR PATH</name>\n"
    "      <description>GPS Path of Car DV \"2015/07/01/FILE0001.MOV\" 2015/07/01 12:34:56</description>\n"
    "      <styleUrl>#blueLine</styleUrl>\n"
    "      <LineString>\n"
    "        <altitudeMode>relative</altitudeMode>\n"
    "        <coordinates>\n"
    "139.749037,35.640335,12\n"
    "-0.125000,-51.500000,-3\n"
    "\n"
    "        </coordinates>\n"
    "      </LineString>\n"
    "    </Placemark>\n"
    "  </Document>\n"
    "</kml>\n";

// The middle sample is unfixed and must vanish; the last one is south and west, so negative signs
// on both axes are checked.
std::vector<GpsPoint> MetaSamples() {
    return {Fix(35.640335, 139.749037, 12), Fix(1, 2, 3, 0, false), Fix(-51.5, -0.125, -3)};
}

TEST_F(KmlWriterTest, ByteExactDocumentAndFileName) {
    // A scanned subFolder ends in "/": one separator before the name.
    const RecordingEntry e = Entry("FILE0001.MOV", "2015/07/01/", kLayoutMetaTrack, k20150701_123456_JST);
    EXPECT_EQ(KmlDocument(e, MetaSamples()), kExpectedMetaTrack);
    // The name loses its last four characters, and the local start time is appended as
    // _YYYY_MM_DD_HH-MM-SS before the extension.
    EXPECT_EQ(TrackFileName(e, ".KML"), "FILE0001_2015_07_01_12-34-56.KML");
}

TEST_F(KmlWriterTest, DescriptionNamesTheRecordingWithOneSeparator) {
    const struct {
        std::string subFolder, description;
    } cases[] = {
        {"DCIM/MOVIE/", "\"DCIM/MOVIE/NORM0001.MOV\""},
        {"DCIM/MOVIE", "\"DCIM/MOVIE/NORM0001.MOV\""},
        {"EVENT/", "\"EVENT/NORM0001.MOV\""},
        {"", "\"NORM0001.MOV\""},  // a single opened file
    };
    for (const auto& c : cases) {
        // The empty sample list only matters for the coordinates; the description is what each
        // case checks.
        const std::string doc =
            KmlDocument(Entry("NORM0001.MOV", c.subFolder, kLayoutMetaTrack, k20150701_123456_JST), {});
        EXPECT_NE(doc.find("<description>GPS Path of Car DV " + c.description + " 2015/07/01 12:34:56</description>\n"),
                  std::string::npos)
            << c.subFolder << "\n"
            << doc;
    }
}

// A card as the catalogue scans it: the written file, byte for byte.
TEST_F(KmlWriterTest, ScannedRecordingWritesTheExactDocument) {
    maptest::TempFolder card;
    std::filesystem::create_directories(card.Path() + "/DCIM/MOVIE");
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    GpsSample fixed;
    fixed.latitude = 3538.4201;
    fixed.longitude = 13944.9422;
    fixed.altitude = 12;
    // Speed is set, but the KML line carries no speed, so it does not appear in the expected
    // bytes.
    fixed.speedKmh = 40;
    fixed.fixFlags = kGpsFixValid;
    // No fix flags are set, so this sample must be dropped from the written track.
    GpsSample unfixed;
    unfixed.latitude = 1;
    unfixed.longitude = 2;
    unfixed.altitude = 3;
    d.gps = {fixed, unfixed};
    d.idit = "2015-07-01 12:34:56";
    fixture::WriteMov(card.Path() + "/DCIM/MOVIE/NORM0001.MOV", d);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(card.Path()));
    ASSERT_EQ(catalog.Entries().size(), 1u);
    const RecordingEntry& e = catalog.Entries()[0];
    // The catalogue's subFolder ends in "/", which is the form the description must join with
    // exactly one separator.
    ASSERT_EQ(e.subFolder, "DCIM/MOVIE/");
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(e.Path(), e.info, track));

    maptest::TempFolder out;
    std::string path;
    ASSERT_TRUE(ExportKml(out.Path(), e, track.gps, path));
    EXPECT_EQ(path, out.Path() + "/NORM0001_2015_07_01_12-34-56.KML");
    std::string expected = kExpectedMetaTrack;
    // 12 is the length of "FILE0001.MOV"; the first match is the <name> element, which comes
    // before the description.
    expected.replace(expected.find("FILE0001.MOV"), 12, "NORM0001.MOV");
    // 23 is the length of "2015/07/01/FILE0001.MOV".
    expected.replace(expected.find("2015/07/01/FILE0001.MOV"), 23, "DCIM/MOVIE/NORM0001.MOV");
    // 24 is the length of the southern coordinate line with its newline; the fixture card has only
    // one fixed sample.
    expected.replace(expected.find("-0.125000,-51.500000,-3\n"), 24, "");
    EXPECT_EQ(maptest::ReadFile(path), expected);
}

TEST_F(KmlWriterTest, SameBytesUnderACommaDecimalLocale) {
    std::string why;
    if (!maptest::UseCommaDecimalLocale(why)) GTEST_SKIP() << why;
    // The subFolder has no trailing slash here, yet the bytes must equal the slashed form's.
    const RecordingEntry e = Entry("FILE0001.MOV", "2015/07/01", kLayoutMetaTrack, k20150701_123456_JST);
    EXPECT_EQ(KmlDocument(e, MetaSamples()), kExpectedMetaTrack);
}

// The atom kind's samples as its reader gives them: converted from ddmm.mmmm.
TEST_F(KmlWriterTest, BlockLayoutConvertsAndDropsOutOfRangeAndUnfixed) {
    const RecordingEntry e = Entry("FILE0002.MOV", "", kLayoutBlocks, k20150701_123456_JST);
    const auto Block = [](double lat, double lon, int32_t alt, bool fixed = true) {
        return Fix(NmeaToDegrees(lat), NmeaToDegrees(lon), alt, 0, fixed);
    };
    const std::vector<GpsPoint> samples = {
        Block(3538.4201, 13944.9422, 12),  // written converted
        Block(19999.99, 13944.9422, 5),    // 200.66 degrees after conversion: left out
        Block(3538.4201, 13944.9422, 7, false),
        Block(-3538.4201, 13944.9422, 0),
        Block(0, 0, 9),  // 0°,0° with a fix: a receiver without a position yet, left out
    };
    const std::string doc = KmlDocument(e, samples);
    // The negative raw latitude keeps its sign after conversion, giving −35.640335; the
    // out-of-range, unfixed and 0°,0° samples leave no line.
    EXPECT_NE(doc.find("<coordinates>\n139.749037,35.640335,12\n139.749037,-35.640335,0\n\n        </coordinates>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("GPS Path of Car DV \"FILE0002.MOV\" 2015/07/01 12:34:56</description>"), std::string::npos);
}

// A recording whose layout no reader knows has no track to give (ReadTelemetryTrack), and no track or
// one without a usable position gives an empty list.
TEST_F(KmlWriterTest, NoTelemetryGivesAnEmptyList) {
    // One list is empty; the other has an unfixed point and a fixed point at 0°,0°, so neither
    // gives a usable position.
    const std::vector<std::vector<GpsPoint>> tracks = {{}, {Fix(35, 139, 1, 0, false), Fix(0, 0, 1)}};
    for (const auto& track : tracks) {
        const std::string doc = KmlDocument(Entry("A.MOV", "", kLayoutMetaTrack, 0), track);
        EXPECT_NE(doc.find("<coordinates>\n\n        </coordinates>"), std::string::npos) << track.size();
    }
    TelemetryTrack track;
    VideoInfo unknown;
    // A layout value with no reader makes ReadTelemetryTrack fail before the path matters.
    unknown.layout = 2;
    EXPECT_FALSE(ReadTelemetryTrack("/dev/null", unknown, track));
}

TEST_F(KmlWriterTest, FileNameCutsFourCharactersWhateverTheyAre) {
    EXPECT_EQ(TrackFileName(Entry("ABCDEFGH", "", 0, k20150701_123456_JST), ".KML"), "ABCD_2015_07_01_12-34-56.KML");
    // A three-character name loses all of it, so the file name starts with the underscore.
    EXPECT_EQ(TrackFileName(Entry("ABC", "", 0, k20150701_123456_JST), ".GPX"), "_2015_07_01_12-34-56.GPX");
}

TEST_F(KmlWriterTest, ExportWritesOverwritesAndReportsThePath) {
    maptest::TempFolder dir;
    const RecordingEntry e = Entry("FILE0001.MOV", "2015/07/01", kLayoutMetaTrack, k20150701_123456_JST);
    std::string path;
    ASSERT_TRUE(ExportKml(dir.Path(), e, {Fix(1, 2, 3), Fix(4, 5, 6)}, path));
    EXPECT_EQ(path, dir.Path() + "/FILE0001_2015_07_01_12-34-56.KML");
    const auto firstSize = std::filesystem::file_size(path);
    // A second export in the same second replaces the file, without asking.
    ASSERT_TRUE(ExportKml(dir.Path() + "/", e, MetaSamples(), path));
    EXPECT_EQ(path, dir.Path() + "/FILE0001_2015_07_01_12-34-56.KML");
    EXPECT_EQ(maptest::ReadFile(path), kExpectedMetaTrack);
    EXPECT_NE(std::filesystem::file_size(path), firstSize);
    // The folder's first listed entry is that same file, so the second export did not write under
    // another name.
    EXPECT_EQ(std::filesystem::directory_iterator(dir.Path())->path(), path);
}

TEST_F(KmlWriterTest, UnwritableFolderFailsWithTheAttemptedPath) {
    std::string path;
    EXPECT_FALSE(ExportKml("/nonexistent-folder/x", Entry("F.MOV", "", 1, 0), {}, path));
    // On failure the path is still filled in, as folder + "/" + the name TrackFileName gives.
    EXPECT_EQ(path, "/nonexistent-folder/x/" + TrackFileName(Entry("F.MOV", "", 1, 0), ".KML"));
    // A full disk is a failure, not a success.
    if (std::filesystem::exists("/dev/full")) {
        // Writing to /dev/full fails, and WriteWholeFile must report that rather than success.
        EXPECT_FALSE(WriteWholeFile("/dev/full", std::string(100000, 'x')));
    }
}

TEST_F(KmlWriterTest, EscapedNamesGiveValidXmlThatGpsbabelReads) {
    maptest::TempFolder dir("A&B");
    const RecordingEntry e = Entry("<R&D>.MOV", "A&B/", kLayoutMetaTrack, k20150701_123456_JST);
    std::string path;
    ASSERT_TRUE(ExportKml(dir.Path(), e, MetaSamples(), path));
    const std::string doc = maptest::ReadFile(path);
    EXPECT_NE(doc.find("<name>&lt;R&amp;D&gt;.MOV</name>"), std::string::npos);
    EXPECT_NE(doc.find("DV \"A&amp;B/&lt;R&amp;D&gt;.MOV\" 2015"), std::string::npos);

    std::string out;
    EXPECT_EQ(maptest::Run("xmllint --noout " + maptest::Quote(path) + " 2>&1", out), 0) << out;
    // MetaSamples has one unfixed sample, so two of its three points are read back.
    EXPECT_EQ(maptest::GpsbabelTrackPoints("kml", path, out), 2) << out;
}

TEST_F(KmlWriterTest, GpsbabelReadsEveryWrittenPoint) {
    maptest::TempFolder dir;
    std::vector<GpsPoint> samples;
    // Samples with i % 7 == 3 are unfixed: i = 3, 10, 17, 24, 31, 38, 45, so 50 − 7 = 43 points
    // are expected.
    for (int i = 0; i < 50; ++i) samples.push_back(Fix(35.6 + i * 0.0001, 139.7 + i * 0.0002, i, 0, i % 7 != 3));
    std::string path;
    ASSERT_TRUE(ExportKml(dir.Path(), Entry("FILE0009.MOV", "", kLayoutMetaTrack, k20150701_123456_JST), samples, path));
    std::string out;
    EXPECT_EQ(maptest::Run("xmllint --noout " + maptest::Quote(path) + " 2>&1", out), 0) << out;
    EXPECT_EQ(maptest::GpsbabelTrackPoints("kml", path, out), 43) << out;
}

// Only &, < and > are escaped and quotes pass through. Each invalid byte, control character other
// than tab, overlong sequence byte or cut sequence byte becomes U+FFFD (EF BF BD). Valid multibyte
// UTF-8 is kept.
TEST(XmlText, EscapesAndRepairs) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain \"quoted\" 'x'", "plain \"quoted\" 'x'"},
        {"A&B<C>", "A&amp;B&lt;C&gt;"},
        {"日本/ß", "日本/ß"},
        {std::string("bad\xff") + "x", "bad\xEF\xBF\xBDx"},
        {std::string("ctl\x01\x1f") + "\t", "ctl\xEF\xBF\xBD\xEF\xBF\xBD\t"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong "/"
        {"\xE6\x97", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut sequence
    };
    for (const auto& c : cases) EXPECT_EQ(XmlText(c.in), c.out) << c.in;
}

}  // namespace
