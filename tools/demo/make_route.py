#!/usr/bin/env python3
"""Writes route.csv: a drive through the street grid of Chicago's West Loop and into the Loop, on
streets that run due north-south and due east-west.

North on South Morgan Street, east on West Harrison Street, north on South Halsted Street, east on the
Eisenhower Expressway, which passes under the Old Post Office (the tunnel) and becomes Congress
Parkway, north on South Wells Street and east on West Jackson Boulevard to South State Street.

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
MORGAN, HALSTED, CANAL, RIVER, WELLS, STATE = (lon(x) for x in
                                               (-87.6520, -87.6474, -87.6395, -87.6378, -87.6338, -87.6277))
TAYLOR, HARRISON, CONGRESS, JACKSON = (lat(y) for y in (41.8694, 41.8741, 41.8755, 41.8781))

NORTH, EAST = (0.0, 1.0), (1.0, 0.0)

points = []  # (x, y, street)


def straight(p, q, street, include_end=False):
    n = max(1, math.ceil(math.dist(p, q) / STEP))
    for i in range(n + (1 if include_end else 0)):
        t = i / n
        points.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t, street))


def corner(p, d_in, d_out, street):
    """Turn at corner p from direction d_in into d_out; returns the point where the arc ends."""
    centre = (p[0] - d_in[0] * RADIUS + d_out[0] * RADIUS, p[1] - d_in[1] * RADIUS + d_out[1] * RADIUS)
    for i in range(ARC_STEPS):
        phi = (math.pi / 2) * i / ARC_STEPS
        points.append((centre[0] - d_out[0] * RADIUS * math.cos(phi) + d_in[0] * RADIUS * math.sin(phi),
                       centre[1] - d_out[1] * RADIUS * math.cos(phi) + d_in[1] * RADIUS * math.sin(phi), street))
    return (p[0] + d_out[0] * RADIUS, p[1] + d_out[1] * RADIUS)


def before(p, d):
    return (p[0] - d[0] * RADIUS, p[1] - d[1] * RADIUS)


start = (MORGAN, TAYLOR + 60)
straight(start, before((MORGAN, HARRISON), NORTH), "South Morgan Street")
at = corner((MORGAN, HARRISON), NORTH, EAST, "West Harrison Street")
straight(at, before((HALSTED, HARRISON), EAST), "West Harrison Street")
at = corner((HALSTED, HARRISON), EAST, NORTH, "South Halsted Street")
straight(at, before((HALSTED, CONGRESS), NORTH), "South Halsted Street")
at = corner((HALSTED, CONGRESS), NORTH, EAST, "Eisenhower Expressway")
straight(at, (CANAL, CONGRESS), "Eisenhower Expressway")
straight((CANAL, CONGRESS), (RIVER, CONGRESS), "Old Post Office tunnel")
straight((RIVER, CONGRESS), before((WELLS, CONGRESS), EAST), "Congress Parkway")
at = corner((WELLS, CONGRESS), EAST, NORTH, "South Wells Street")
straight(at, before((WELLS, JACKSON), NORTH), "South Wells Street")
at = corner((WELLS, JACKSON), NORTH, EAST, "West Jackson Boulevard")
straight(at, (STATE - 20, JACKSON), "West Jackson Boulevard", include_end=True)

print("latitude,longitude,street")
for x, y, street in points:
    print(f"{LAT0 + y / M_PER_DEG_LAT:.7f},{LON0 + x / M_PER_DEG_LON:.7f},{street}")
