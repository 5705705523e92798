#!/usr/bin/env python3
"""Writes route.csv: a drive through the street grid of Chicago's West Loop and into the Loop.

North-east along South Blue Island Avenue, one of the grid's diagonals, then on streets that run due
north or due east: West Harrison Street, South Halsted Street, the Eisenhower Expressway, which
passes under the Old Post Office (the tunnel) and becomes Congress Parkway, South Wells Street and
West Jackson Boulevard to South State Street.

The street positions are hand-placed from general knowledge of Chicago's street grid (no map data,
survey or other source was used; they are approximate); straight runs and rounded corners are then
densified by interpolation.
Usage: tools/demo/make_route.py > tools/demo/route.csv
"""
import math

LAT0, LON0 = 41.8755, -87.6474  # Halsted Street over the Eisenhower Expressway
M_PER_DEG_LAT = 111049.4
M_PER_DEG_LON = 82900.0
STEP = 3.5  # metres between points on straight runs
RADIUS = 12.0  # corner radius in metres
ARC_STEPS = 8


def lat(v):
    return (v - LAT0) * M_PER_DEG_LAT


def lon(v):
    return (v - LON0) * M_PER_DEG_LON


# Street lines: north-south streets by longitude, east-west streets by latitude.
HALSTED, CANAL, RIVER, WELLS, STATE = (lon(x) for x in (-87.6474, -87.6395, -87.6378, -87.6338, -87.6277))
HARRISON, CONGRESS, JACKSON = (lat(y) for y in (41.8741, 41.8755, 41.8781))

# South Blue Island Avenue runs diagonally, north-east, into West Harrison Street west of Halsted Street.
BLUE_ISLAND_START = (lon(-87.6556), lat(41.8703))
BLUE_ISLAND_END = (lon(-87.6497), HARRISON)

# Corners of the route and the street that begins at each (the first: where the route starts).
WAYPOINTS = [
    (BLUE_ISLAND_START, "South Blue Island Avenue"),
    (BLUE_ISLAND_END, "West Harrison Street"),
    ((HALSTED, HARRISON), "South Halsted Street"),
    ((HALSTED, CONGRESS), "Eisenhower Expressway"),
    ((CANAL, CONGRESS), "Old Post Office tunnel"),
    ((RIVER, CONGRESS), "Congress Parkway"),
    ((WELLS, CONGRESS), "South Wells Street"),
    ((WELLS, JACKSON), "West Jackson Boulevard"),
    ((STATE - 20, JACKSON), None),
]

points = []  # (x, y, street)


def unit(p, q):
    d = math.dist(p, q)
    return ((q[0] - p[0]) / d, (q[1] - p[1]) / d)


def straight(p, q, street, include_end=False):
    n = max(1, math.ceil(math.dist(p, q) / STEP))
    for i in range(n + (1 if include_end else 0)):
        t = i / n
        points.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t, street))


def corner(p, d_in, d_out, street):
    """A circular arc of RADIUS joining the run into corner p (direction d_in) to the run out of it
    (d_out); appends the arc and returns where it begins and ends."""
    turn = math.acos(max(-1.0, min(1.0, d_in[0] * d_out[0] + d_in[1] * d_out[1])))
    tangent = RADIUS * math.tan(turn / 2)
    begin = (p[0] - d_in[0] * tangent, p[1] - d_in[1] * tangent)
    left = d_in[0] * d_out[1] - d_in[1] * d_out[0] > 0
    normal = (-d_in[1], d_in[0]) if left else (d_in[1], -d_in[0])
    centre = (begin[0] + normal[0] * RADIUS, begin[1] + normal[1] * RADIUS)
    steps = max(2, math.ceil(ARC_STEPS * turn / (math.pi / 2)))
    for i in range(steps):
        phi = turn * i / steps
        points.append((centre[0] - normal[0] * RADIUS * math.cos(phi) + d_in[0] * RADIUS * math.sin(phi),
                       centre[1] - normal[1] * RADIUS * math.cos(phi) + d_in[1] * RADIUS * math.sin(phi), street))
    return begin, (p[0] + d_out[0] * tangent, p[1] + d_out[1] * tangent)


at, street = WAYPOINTS[0]
for i in range(1, len(WAYPOINTS) - 1):
    p, next_street = WAYPOINTS[i]
    d_in, d_out = unit(WAYPOINTS[i - 1][0], p), unit(p, WAYPOINTS[i + 1][0])
    if abs(d_in[0] * d_out[1] - d_in[1] * d_out[0]) < 1e-9:  # straight on: only the name changes
        straight(at, p, street)
        at = p
    else:
        points_before = len(points)
        begin, end = corner(p, d_in, d_out, next_street)
        arc = points[points_before:]
        del points[points_before:]
        straight(at, begin, street)
        points.extend(arc)
        at = end
    street = next_street
straight(at, WAYPOINTS[-1][0], street, include_end=True)

print("latitude,longitude,street")
for x, y, street in points:
    print(f"{LAT0 + y / M_PER_DEG_LAT:.7f},{LON0 + x / M_PER_DEG_LON:.7f},{street}")
