// Thinning a line of positions to what a map can show, keeping where each left-out position was.
#pragma once

#include <cstddef>
#include <vector>

struct GeoPosition {
    double latitude = 0, longitude = 0;  // decimal degrees
};

// Distance in metres between two close positions (local flat approximation of the Earth).
double ApproxDistanceM(const GeoPosition& a, const GeoPosition& b);

// Where the thinned line puts position k: on the straight piece between the kept positions a and b
// around it (a <= k <= b), at the share (k - a) / (b - a) of its length.
GeoPosition PlaceOnPiece(const std::vector<GeoPosition>& line, size_t a, size_t b, size_t k);

// The positions to keep, ascending, first and last always among them: every position left out lies
// within toleranceM metres of where the thinned line puts it by its index (PlaceOnPiece), so a share
// along a piece maps back to the index of the position that was there, and the line itself strays
// no further than toleranceM from the original (a Douglas-Peucker split on that distance). Two kept
// positions are never more than maxSpan indices apart, which also bounds the work on any input.
std::vector<size_t> ThinLine(const std::vector<GeoPosition>& line, double toleranceM, size_t maxSpan = 1024);
