/*
 * Checks the exact command strings sent to the map page: movpos with a blank after the comma, plot
 * commands without one, and every angle with six rounded decimals. The strings must be the same
 * under a comma-decimal locale. PositionCommand must convert block values, which are the ddmm.mmmm
 * raw value divided by 100, through the same rule as NmeaToDegrees, unless told the values are
 * already degrees. FormatShort must trim trailing zeros, and MapPageUrl must choose a page by map
 * type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CommaLocale.h"
#include "map/core/MapCommands.h"
#include "telemetry/TelemetrySamples.h"

namespace {

// The text is made by a function rather than stored, so each case is formed when asserted, under
// whatever locale the test has set.
struct CommandCase {
    const char* label;
    std::function<std::string()> form;
    const char* expected;
};

// "block values converted": 35.384201 means 35° 38.4201′, and 35 + 38.4201/60 gives 35.640335.
const CommandCase kCases[] = {
    {"movpos has a blank after the comma", [] { return MovposCommand(35.640335, 139.749037); },
     "movpos(35.640335, 139.749037)"},
    {"southern and western values", [] { return MovposCommand(-33.8688, -151.2093); }, "movpos(-33.868800, -151.209300)"},
    {"six decimals, rounded", [] { return MovposCommand(1.23456789, 0.0000004); }, "movpos(1.234568, 0.000000)"},
    {"path_plot without blank", [] { return PathPlotCommand(35.640335, 139.749037); },
     "path_plot(35.640335,139.749037)"},
    {"pathdrived_plot without blank", [] { return PathDrivedPlotCommand(-35.640335, 139.749037); },
     "pathdrived_plot(-35.640335,139.749037)"},
    {"path_delete", [] { return PathDeleteCommand(); }, "path_delete()"},
    {"pathdrived_delete", [] { return PathDrivedDeleteCommand(); }, "pathdrived_delete()"},
    {"block values converted", [] { return PositionCommand(35.384201, 139.449422, false); },
     "movpos(35.640335, 139.749037)"},
    {"negative block latitude", [] { return PositionCommand(-35.384201, 139.449422, false); },
     "movpos(-35.640335, 139.749037)"},
    {"degrees sent unchanged", [] { return PositionCommand(35.384201, 139.449422, true); },
     "movpos(35.384201, 139.449422)"},
    {"whole numbers", [] { return PathPlotCommand(0.5, -180.0); }, "path_plot(0.500000,-180.000000)"},
};

void ExpectAllCases() {
    for (const auto& c : kCases) EXPECT_EQ(c.form(), c.expected) << c.label;
}

TEST(MapCommands, TextsInTheCLocale) { ExpectAllCases(); }

TEST(MapCommands, TextsUnchangedUnderACommaDecimalLocale) {
    std::string why;
    if (!maptest::UseCommaDecimalLocale(why)) GTEST_SKIP() << why;
    ExpectAllCases();
    // Restored on the normal path, after the expectations; a skip returns before any locale
    // change.
    maptest::UseClassicLocale();
}

// Values divided by 100 go through the one conversion: the same command as the degrees it gives.
TEST(MapCommands, BlockConversionMatchesNmeaRule) {
    // The raw values include both signs, zero, a minutes part just under 60 and one whose degrees
    // go past 180, so the two paths must agree there as well.
    for (double raw : {3538.4201, -3538.4201, 13944.9422, 0.0, 5959.9999, -0.5, 19999.99})
        EXPECT_EQ(PositionCommand(raw / 100.0, raw / 100.0, false),
                  MovposCommand(NmeaToDegrees(raw), NmeaToDegrees(raw)))
            << raw;
}

TEST(MapCommands, ShortNumbers) {
    // Values are rounded to six decimals, trailing zeros and a bare point are dropped (1.0000004
    // gives "1"), and large values print in full digits rather than with an exponent.
    const std::pair<double, const char*> cases[] = {{52, "52"},
                                                    {-4, "-4"},
                                                    {0, "0"},
                                                    {52.5, "52.5"},
                                                    {-0.25, "-0.25"},
                                                    {1.0000004, "1"},
                                                    {1e20, "100000000000000000000"},
                                                    {38.1234567, "38.123457"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(FormatShort(v), text) << v;
}

TEST(MapCommands, PageUrlsByMapType) {
    EXPECT_STREQ(MapPageUrl(kMapGoogle), "file:///res/gmap_ja.html");
    EXPECT_STREQ(MapPageUrl(kMapChina), "file:///res/BMap.html");
    // A map type with no page of its own gets the same page as kMapGoogle.
    EXPECT_STREQ(MapPageUrl(7), "file:///res/gmap_ja.html");
}

}  // namespace
