/*
 * Thins a line by Douglas-Peucker splitting on an index-based distance. ApproxDistanceM gives
 * flat-earth metres, and PlaceOnPiece places index k on a piece at its index share. ThinLine first
 * forces every maxSpan-th index to be kept. It then splits pieces taken from a stack at their
 * worst position until every left-out position lies within the tolerance.
 */
#include "map/core/LineThinning.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

double ApproxDistanceM(const GeoPosition& a, const GeoPosition& b) {
    constexpr double kEarthRadiusM = 6371008.8;  // mean radius
    constexpr double kRad = std::numbers::pi / 180.0;
    const double meanLatitude = (a.latitude + b.latitude) / 2 * kRad;
    // Longitude differences shrink with the cosine of the mean latitude: at 60° a degree of
    // longitude counts half.
    const double dx = (b.longitude - a.longitude) * kRad * std::cos(meanLatitude);
    const double dy = (b.latitude - a.latitude) * kRad;
    return kEarthRadiusM * std::hypot(dx, dy);
}

GeoPosition PlaceOnPiece(const std::vector<GeoPosition>& line, size_t a, size_t b, size_t k) {
    if (b == a) return line[a];
    // For example, a=10, b=14 and k=11 give a share of 0.25.
    const double share = double(k - a) / double(b - a);
    return {line[a].latitude + (line[b].latitude - line[a].latitude) * share,
            line[a].longitude + (line[b].longitude - line[a].longitude) * share};
}

std::vector<size_t> ThinLine(const std::vector<GeoPosition>& line, double toleranceM, size_t maxSpan) {
    const size_t n = line.size();
    std::vector<size_t> kept;
    if (n <= 2) {
        for (size_t i = 0; i < n; ++i) kept.push_back(i);
        return kept;
    }
    // A maxSpan of 0 would stop the forcing loop below from advancing.
    maxSpan = std::max<size_t>(maxSpan, 2);
    std::vector<bool> keep(n, false);
    keep[0] = keep[n - 1] = true;
    // The forced indices stop before the last one: with n=2500 and maxSpan 1024, indices 0, 1024,
    // 2048 and 2499 are kept.
    for (size_t i = maxSpan; i < n - 1; i += maxSpan) keep[i] = true;

    // Pieces still to check, split at their worst position until every one is within the tolerance.
    std::vector<std::pair<size_t, size_t>> pieces;
    for (size_t a = 0, b = 1; b < n; ++b)
        if (keep[b]) {
            pieces.emplace_back(a, b);
            a = b;
        }
    while (!pieces.empty()) {
        const auto [a, b] = pieces.back();
        pieces.pop_back();
        double worst = 0;
        size_t at = a;
        // A piece of adjacent indices has no inner position, so worst stays 0 and the piece is
        // dropped.
        for (size_t k = a + 1; k < b; ++k) {
            const double d = ApproxDistanceM(line[k], PlaceOnPiece(line, a, b, k));
            if (d > worst) {
                worst = d;
                at = k;
            }
        }
        // The test is strictly greater, so a position exactly at the tolerance stays out. Each
        // split keeps one more index, so the loop ends.
        if (worst > toleranceM) {
            keep[at] = true;
            pieces.emplace_back(a, at);
            pieces.emplace_back(at, b);
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) kept.push_back(i);
    return kept;
}
