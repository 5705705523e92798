/*
 * Reads the route file into points and turns them into a path measured by distance. The
 * constructor stores, once, the cumulative distance per point, the bearing per piece and a
 * curvature per inner point. Every lookup by distance s then finds its piece by binary search in
 * PieceAt and interpolates within it, so an s below zero or past Length() lands on the first or
 * last piece.
 */
#include "tools/demo/Route.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<RoutePoint> LoadRoute(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the route " + path);
    std::vector<RoutePoint> points;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line is taken as the header whatever it holds. Blank lines are skipped but
        // still counted, so errors name the file's own line.
        if (number == 1 || line.empty()) continue;
        std::istringstream fields(line);
        std::string lat, lon, street;
        std::getline(fields, lat, ',');
        std::getline(fields, lon, ',');
        // The street is the rest of the line, commas included.
        std::getline(fields, street);
        RoutePoint p;
        try {
            size_t usedLat = 0, usedLon = 0;
            p.position.latitude = std::stod(lat, &usedLat);
            p.position.longitude = std::stod(lon, &usedLon);
            // stod accepts a leading number and ignores what follows, so without comparing the
            // characters used "41.88x" would pass.
            if (usedLat != lat.size() || usedLon != lon.size()) throw std::invalid_argument("trailing text");
        } catch (const std::exception&) {
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": expected latitude,longitude,street");
        }
        if (std::fabs(p.position.latitude) > 90 || std::fabs(p.position.longitude) > 180 || street.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": position out of range or no street");
        p.street = street;
        points.push_back(std::move(p));
    }
    if (points.size() < 2) throw std::runtime_error("the route " + path + " has fewer than two points");
    return points;
}

RoutePath::RoutePath(std::vector<RoutePoint> points) : m_points(std::move(points)) {
    if (m_points.size() < 2) throw std::invalid_argument("a route needs at least two points");
    m_distance.push_back(0);
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        m_distance.push_back(m_distance.back() +
                             HaversineMeters(m_points[i].position, m_points[i + 1].position));
        m_bearing.push_back(BearingDegrees(m_points[i].position, m_points[i + 1].position));
    }
    m_curvature.assign(m_points.size(), 0.0);
    for (size_t i = 1; i + 1 < m_points.size(); ++i) {
        // Curvature is the change of bearing, in radians, over half the length of the two pieces
        // meeting here. A 10° turn between pieces of 20 m and 30 m gives 0.1745 / 25, about 0.007
        // per metre.
        const double span = (m_distance[i + 1] - m_distance[i - 1]) / 2;
        const double turn = BearingDelta(m_bearing[i - 1], m_bearing[i]) * std::acos(-1.0) / 180.0;
        m_curvature[i] = span > 0 ? turn / span : 0.0;
    }
}

size_t RoutePath::PieceAt(double s) const {
    const auto it = std::upper_bound(m_distance.begin(), m_distance.end(), s);
    const size_t after = size_t(it - m_distance.begin());
    // With distances 0, 100 and 250: s = 100 puts upper_bound at index 2, so piece 1; s = -5 gives
    // piece 0; s = 250 or more gives index 3, which is clamped to piece 1.
    return std::clamp<size_t>(after == 0 ? 0 : after - 1, 0, m_points.size() - 2);
}

GeoPoint RoutePath::PointAt(double s) const {
    const size_t i = PieceAt(s);
    const double length = m_distance[i + 1] - m_distance[i];
    // A zero-length piece yields its first point.
    const double f = length > 0 ? std::clamp((s - m_distance[i]) / length, 0.0, 1.0) : 0.0;
    const GeoPoint& a = m_points[i].position;
    const GeoPoint& b = m_points[i + 1].position;
    return {a.latitude + (b.latitude - a.latitude) * f, a.longitude + (b.longitude - a.longitude) * f};
}

double RoutePath::BearingAt(double s) const { return m_bearing[PieceAt(s)]; }

double RoutePath::CurvatureAt(double s) const {
    const size_t i = PieceAt(s);
    const double length = m_distance[i + 1] - m_distance[i];
    const double f = length > 0 ? std::clamp((s - m_distance[i]) / length, 0.0, 1.0) : 0.0;
    return m_curvature[i] + (m_curvature[i + 1] - m_curvature[i]) * f;
}

const std::string& RoutePath::StreetAt(double s) const { return m_points[PieceAt(s)].street; }

double RoutePath::StartOf(const std::string& street) const {
    for (size_t i = 0; i < m_points.size(); ++i)
        if (m_points[i].street == street) return m_distance[i];
    throw std::invalid_argument("the route has no " + street);
}
