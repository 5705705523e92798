// The script calls that drive a map page, formed the same in every locale.
#pragma once

#include <string>
#include <vector>

#include "catalogue/DriveTelemetry.h"

constexpr int kMapGoogle = 0;  // Google page
constexpr int kMapChina = 1;   // Baidu page

// The page address for a map type; anything but kMapChina gives the Google page.
const char* MapPageUrl(int mapType);

// "%f": fixed notation, six decimals, period as separator, whatever the process locale.
std::string FormatFixed6(double v);
// A whole value as an integer ("52"), any other with up to six decimals and no trailing zeros ("52.5").
std::string FormatShort(double v);

std::string MovposCommand(double lat, double lon);          // "movpos(lat, lon)"
std::string PathPlotCommand(double lat, double lon);        // "path_plot(lat,lon)"
std::string PathDeleteCommand();                            // "path_delete()"
std::string PathDrivedPlotCommand(double lat, double lon);  // "pathdrived_plot(lat,lon)"
std::string PathDrivedDeleteCommand();                      // "pathdrived_delete()"

// The position command as the map window sends it. Values not alreadyDegrees are ddmm.mmmm divided by
// 100 and go through the one conversion (NmeaToDegrees); the plotter sends degrees.
std::string PositionCommand(double lat, double lon, bool alreadyDegrees);

// "drive_set(id,[[lat,lon],...])": the drive line of the pages; "drive_delete()" empties it.
std::string DriveSetCommand(int driveId, const std::vector<DrivePoint>& points);
std::string DriveDeleteCommand();
