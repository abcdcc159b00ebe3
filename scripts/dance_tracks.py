#!/usr/bin/env python3
"""Writes assets/settings/AnimationSettings.json: the tracks of the win dance.

Each track is a closed polyline in the dance area's normalised coordinates (0..1 on both axes,
y up). The shapes are drawn here in units of the area's width, so a circle stays round on the
tall area, and divided by the area's aspect at the end.

Run from the repository root: python3 scripts/dance_tracks.py
"""
import json
import math
import os

# The dance area of the table, in reference units (view/dance_initer.cpp).
AREA_W, AREA_H = 920.0, 1680.0
A = AREA_H / AREA_W  # the area's height in width units
CX, CY = 0.5, A / 2


def closed(points):
    points = list(points)
    if points[0] != points[-1]:
        points.append(points[0])
    return points


def there_and_back(points):
    points = list(points)
    return points + points[-2::-1]


def ellipse(cx, cy, rx, ry, n=40, start=90.0, clockwise=True, tilt=0.0):
    pts = []
    step = -1 if clockwise else 1
    t = math.radians(tilt)
    for i in range(n + 1):
        a = math.radians(start + step * 360.0 * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * math.cos(t) - y * math.sin(t), cy + x * math.sin(t) + y * math.cos(t)))
    return pts


def circle(cx, cy, r, n=40, start=90.0, clockwise=True):
    return ellipse(cx, cy, r, r, n, start, clockwise)


def arc(cx, cy, r, a0, a1, n=16):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rotate(points, degrees, cx=CX, cy=CY):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def move(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def mirror_x(points, cx=CX):
    return [(2 * cx - x, y) for x, y in points]


def mirror_y(points, cy=CY):
    return [(x, 2 * cy - y) for x, y in points]


def star(cx, cy, outer, inner, tips, start=90.0, outer_y=None):
    outer_y = outer if outer_y is None else outer_y
    pts = []
    for i in range(2 * tips):
        a = math.radians(start - 180.0 * i / tips)
        if i % 2 == 0:
            pts.append((cx + outer * math.cos(a), cy + outer_y * math.sin(a)))
        else:
            pts.append((cx + inner * math.cos(a), cy + inner * math.sin(a)))
    return closed(pts)


def rect(x0, y0, x1, y1):
    # From the upper-left corner, clockwise.
    return closed([(x0, y1), (x1, y1), (x1, y0), (x0, y0)])


def shrink(points, factor):
    # Towards the centroid of the corners.
    corners = points[:-1]
    mx = sum(p[0] for p in corners) / len(corners)
    my = sum(p[1] for p in corners) / len(corners)
    return [(mx + (x - mx) * factor, my + (y - my) * factor) for x, y in points]


def arrow_outline(y0, pointing_left):
    # A broad arrow across the area: head of 0.3, shaft 0.12 thick.
    tip, neck, tail = 0.08, 0.38, 0.92
    head, shaft = 0.17, 0.06
    pts = [(tip, y0), (neck, y0 + head), (neck, y0 + shaft), (tail, y0 + shaft), (tail, y0 - shaft),
           (neck, y0 - shaft), (neck, y0 - head)]
    pts = closed(pts)
    return pts if pointing_left else mirror_x(pts)


def curved_arrow(r, a0, a1, barb=0.13):
    # An arc with a head at its end, there and back.
    line = arc(CX, CY, r, a0, a1, 14)
    ex, ey = line[-1]
    px, py = line[-2]
    d = math.atan2(ey - py, ex - px)
    b1 = (ex - barb * math.cos(d - 0.55), ey - barb * math.sin(d - 0.55))
    b2 = (ex - barb * math.cos(d + 0.55), ey - barb * math.sin(d + 0.55))
    out = line + [b1, (ex, ey), b2, (ex, ey)]
    return out + line[-2::-1]


def chart(points, barb=0.12):
    # A chart line ending in an arrow head, there and back.
    ex, ey = points[-1]
    px, py = points[-2]
    d = math.atan2(ey - py, ex - px)
    b1 = (ex - barb * math.cos(d - 0.5), ey - barb * math.sin(d - 0.5))
    b2 = (ex - barb * math.cos(d + 0.5), ey - barb * math.sin(d + 0.5))
    out = list(points) + [b1, (ex, ey), b2, (ex, ey)]
    return out + list(points)[-2::-1]


def teeth(yc, count=3, height=0.28, x0=0.05, x1=0.95):
    # A row of triangles standing on a base line: along the peaks, back along the base.
    base = yc - height / 2
    top = yc + height / 2
    w = (x1 - x0) / count
    pts = [(x0, base)]
    for i in range(count):
        pts.append((x0 + w * (i + 0.5), top))
        pts.append((x0 + w * (i + 1), base))
    return closed(pts + [(x0, base)])


def maltese_arm(reach, half, notch, degrees, inner=0.1):
    # A flared arm with a notched end; the arms stop short of the centre, so they stay apart.
    w = half * inner / reach
    arm = [(CX - w, CY + inner), (CX - half, CY + reach), (CX, CY + notch), (CX + half, CY + reach),
           (CX + w, CY + inner)]
    return rotate(closed(arm), degrees)


def heart(cx, cy, scale, n=48):
    pts = []
    for i in range(n + 1):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * scale, cy + y * scale))
    return pts


def lens(tip_angle, reach, bulge=0.11):
    # A pointed loop from the centre to a tip, made of two arcs `bulge` off the middle line.
    a = math.radians(tip_angle)
    tx, ty = CX + reach * math.cos(a), CY + reach * math.sin(a)
    r = (reach * reach / 4 + bulge * bulge) / (2 * bulge)
    pts = []
    for side in (1, -1):
        # centre of the arc's circle: off the chord's middle, on the other side
        mx, my = (CX + tx) / 2, (CY + ty) / 2
        nx, ny = -math.sin(a) * side, math.cos(a) * side
        off = r - bulge
        ox, oy = mx - nx * off, my - ny * off
        s = math.atan2(CY - oy, CX - ox)
        e = math.atan2(ty - oy, tx - ox)
        while e - s > math.pi:
            e -= 2 * math.pi
        while s - e > math.pi:
            e += 2 * math.pi
        seg = [(ox + r * math.cos(s + (e - s) * i / 12), oy + r * math.sin(s + (e - s) * i / 12))
               for i in range(13)]
        pts += seg if side == 1 else seg[::-1]
    return closed(pts)


def serpentine(x0, y0, x1, y1, runs):
    # Corridors to and fro from the top down, and back up the left wall: a small maze.
    pts = [(x0, y1)]
    step = (y1 - y0) / (runs - 1)
    inner = x0 + 0.2
    for i in range(runs):
        y = y1 - step * i
        if i % 2 == 0:
            pts += [(inner if i else x0, y), (x1, y)]
        else:
            pts += [(x1, y), (inner, y)]
        if i + 1 < runs:
            pts.append((pts[-1][0], y - step))
    pts.append((x0, y0))
    return closed(pts)


def line_cross(cx, cy, rx, ry):
    # A plus drawn with its four strokes, each out from the centre and back.
    return closed([(cx, cy), (cx, cy + ry), (cx, cy), (cx + rx, cy), (cx, cy), (cx, cy - ry), (cx, cy),
                   (cx - rx, cy)])


def calvary():
    # Three crosses on a hill, the middle one tallest: along the hill up each cross and down
    # again, then back along the hill.
    def hill(x):
        return 0.12 + 0.22 * math.cos((x - 0.5) * math.pi * 0.9)

    crosses = [(0.18, 0.98, 0.72, 0.14), (0.5, 1.44, 1.08, 0.19), (0.82, 0.98, 0.72, 0.14)]
    pts = []
    xs = [0.02 + i * 0.96 / 24 for i in range(25)]
    for x in xs:
        for cx, top, bar, reach in crosses:
            if abs(x - cx) < 0.96 / 48:
                g = hill(cx)
                pts += [(cx, g), (cx, g + bar), (cx - reach, g + bar), (cx, g + bar), (cx + reach, g + bar),
                        (cx, g + bar), (cx, g + top), (cx, g)]
        pts.append((x, hill(x)))
    return pts + [(x, hill(x)) for x in reversed(xs[:-1])]


def lily():
    centre = closed([(0.5, 1.74), (0.56, 1.56), (0.62, 1.32), (0.61, 1.08), (0.55, 0.92), (0.57, 0.7),
                     (0.5, 0.36), (0.43, 0.7), (0.45, 0.92), (0.39, 1.08), (0.38, 1.32), (0.44, 1.56)])
    left = closed([(0.41, 0.93), (0.34, 1.2), (0.25, 1.38), (0.13, 1.44), (0.05, 1.36), (0.05, 1.2),
                   (0.13, 1.1), (0.2, 1.17), (0.27, 1.1), (0.33, 0.88)])
    right = mirror_x(left)
    band = rect(0.28, 0.8, 0.72, 0.92)
    return left, right, centre, band


def tracks():
    t = {}
    t["Star"] = star(CX, CY, 0.4, 0.16, 5)

    t["LeftArrow"] = arrow_outline(1.58, True)
    t["RightArrow"] = arrow_outline(0.25, False)
    t["CenterCircl"] = circle(CX, CY, 0.28)

    t["Perimetre"] = rect(0.0, 0.0, 1.0, A)
    t["Perimetre2"] = rect(0.16, 0.25, 0.84, A - 0.25)
    t["Perimetre3"] = rect(0.31, 0.5, 0.69, A - 0.5)
    t["Perimetre4"] = rect(0.42, 0.72, 0.58, A - 0.72)

    # The area cut by its two diagonals: bottom, top, left and right triangles.
    bl, br, tr, tl, c = (0.0, 0.0), (1.0, 0.0), (1.0, A), (0.0, A), (CX, CY)
    t["PerTraingles1"] = shrink(closed([bl, br, c]), 0.9)
    t["PerTraingles2"] = shrink(closed([tr, tl, c]), 0.9)
    t["PerTraingles3"] = shrink(closed([tl, bl, c]), 0.86)
    t["PerTraingles4"] = shrink(closed([br, tr, c]), 0.86)

    t["TriangleUp"] = closed([(0.5, 1.76), (0.95, 1.0), (0.05, 1.0)])
    t["TriangleDown"] = closed([(0.05, 0.83), (0.95, 0.83), (0.5, 0.07)])

    bands = {1: A * 0.875, 2: A * 0.125, 3: A * 0.625, 4: A * 0.375}
    for k, yc in bands.items():
        t["ScheduleTraingles%d" % k] = teeth(yc, count=3, height=0.26)

    t["ScheduleUp"] = chart([(0.05, 1.0), (0.22, 1.22), (0.34, 1.1), (0.52, 1.4), (0.64, 1.3), (0.8, 1.58),
                             (0.9, 1.72)])
    t["ScheduleDown"] = chart([(0.05, 0.8), (0.2, 0.62), (0.32, 0.72), (0.5, 0.42), (0.62, 0.52),
                               (0.78, 0.24), (0.9, 0.1)])

    t["OECDCircl"] = circle(CX, CY, 0.22)
    t["OECDArrow1"] = curved_arrow(0.42, 165, 25)
    t["OECDArrow2"] = curved_arrow(0.42, 345, 205)

    t["VerLine"] = there_and_back([(0.5, 0.06), (0.5, A - 0.06)])
    t["HorLine"] = there_and_back([(0.03, CY), (0.97, CY)])

    ridge = [(0.03, 1.0), (0.2, 1.35), (0.3, 1.24), (0.5, 1.74), (0.65, 1.42), (0.76, 1.52), (0.97, 1.0)]
    t["MountUp"] = closed(ridge)
    t["MountDown"] = closed(mirror_y([(x, y + 0.02) for x, y in ridge]))

    def jet(side):
        # Up the nozzle, then a spray that rises over it and falls wide into the basin.
        nozzle = (0.5, 1.45)
        k, fall = 0.95, 1.3
        spray = []
        for i in range(1, 17):
            s = i / 16
            spray.append((0.5 + side * 0.45 * s, nozzle[1] + fall * (k * s - (k + 1) * s * s)))
        return [(0.5, 0.15), nozzle] + spray + [(0.5 + side * 0.45, 0.15)]

    t["Fountain"] = closed(jet(1) + jet(-1))

    for k in range(4):
        t["MalteseCross%d" % (k + 1)] = maltese_arm(0.47, 0.18, 0.32, -90 * k, inner=0.14)
    t["BigMalCross1"] = maltese_arm(0.86, 0.3, 0.66, 0)
    t["BigMalCross2"] = maltese_arm(0.47, 0.34, 0.33, -90)
    t["BigMalCross3"] = maltese_arm(0.86, 0.3, 0.66, 180)
    t["BigMalCross4"] = maltese_arm(0.47, 0.34, 0.33, 90)

    t["CirclVerHor1"] = circle(CX, CY, 0.45)
    t["CirclVer2"] = ellipse(CX, CY, 0.17, 0.45, clockwise=False)
    t["CirclHor3"] = ellipse(CX, CY, 0.45, 0.17, start=0)

    left, right, centre, band = lily()
    t["LiliyaLeft1"] = left
    t["LiliyaRight2"] = right
    t["LiliyaCentr3"] = centre
    t["LiliyaHor4"] = band

    t["CirclLines1"] = circle(CX, CY, 0.2, 32)
    for k in range(8):
        a = math.radians(90 - 45 * k)
        ex = 0.47 * math.cos(a)
        ey = 0.84 * math.sin(a)
        # the ray reaches the ellipse around the figure
        rr = 1 / math.sqrt((math.cos(a) / 0.47) ** 2 + (math.sin(a) / 0.84) ** 2)
        ex, ey = rr * math.cos(a), rr * math.sin(a)
        t["CirclLines%d" % (k + 2)] = there_and_back(
            [(CX + 0.29 * math.cos(a), CY + 0.29 * math.sin(a)), (CX + ex, CY + ey)])

    # Three long orbits round the nucleus, using the area's height.
    for k, tilt in enumerate((90, 54, 126)):
        t["Atom%d" % (k + 1)] = ellipse(CX, CY, 0.8, 0.15, tilt=tilt)
    t["Atom4"] = circle(CX, CY, 0.05, 16)

    # Stretched up the tall area, so the three loops stand out of the ring.
    def tall(points, factor=1.55):
        return [(x, CY + (y - CY) * factor) for x, y in points]

    t["Triquctrum1"] = tall(circle(CX, CY, 0.47))
    for k, tip in enumerate((90, 210, 330)):
        t["Triquctrum%d" % (k + 2)] = tall(lens(tip, 0.4, bulge=0.07))

    # The middle ring first: half-way through its 20 seconds the dance has drawn it whole.
    rings = circle(CX, CY, 0.31, 36) + circle(CX, CY, 0.16, 24, clockwise=False) + circle(CX, CY, 0.46, 48)
    t["Circulation"] = closed(rings)

    for k, (x, y) in enumerate(((0.27, CY + 0.3), (0.73, CY + 0.3), (0.73, CY - 0.3), (0.27, CY - 0.3))):
        t["FourSquare%d" % (k + 1)] = rect(x - 0.2, y - 0.2, x + 0.2, y + 0.2)

    t["QuadroStar1"] = star(CX, CY, 0.47, 0.1, 4, outer_y=0.86)
    t["QuadroStar2"] = star(0.82, 1.62, 0.15, 0.045, 4)
    t["QuadroStar3"] = star(0.18, 0.22, 0.15, 0.045, 4)

    t["Labirint1"] = serpentine(0.04, CY + 0.1, 0.96, A - 0.04, 4)
    t["Labirint2"] = mirror_x(mirror_y(serpentine(0.04, CY + 0.1, 0.96, A - 0.04, 4)))

    up = closed([(0.5, CY + 0.53), (0.5 + 0.459, CY - 0.265), (0.5 - 0.459, CY - 0.265)])
    t["Magendovid1"] = up
    t["Magendovid2"] = mirror_y(up)

    t["Hurt1"] = heart(0.5, 1.43, 0.026)
    t["Hurt2"] = heart(0.5, 0.52, 0.026)

    t["Peak1"] = closed([(0.6, 1.76), (0.97, 0.1), (0.2, 0.1)])
    t["Peak2"] = closed([(0.27, 1.0), (0.5, 0.1), (0.03, 0.1)])

    for k, (x, y) in enumerate(((0.26, 1.35), (0.74, 1.35), (0.74, 0.48), (0.26, 0.48))):
        t["Cross%d" % (k + 1)] = line_cross(x, y, 0.2, 0.34)

    t["ThreeCross"] = calvary()
    return t


def main():
    out = []
    for name, pts in tracks().items():
        norm = []
        for x, y in pts:
            nx, ny = round(x, 4), round(y / A, 4)
            if not (0 <= nx <= 1 and 0 <= ny <= 1):
                raise SystemExit("%s leaves the area at (%.3f, %.3f)" % (name, x, y))
            norm.append([nx, ny])
        out.append((name, norm))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    path = os.path.join(root, "assets", "settings", "AnimationSettings.json")
    with open(path, "w") as f:
        f.write('{\n  "tracks": [\n')
        for i, (name, pts) in enumerate(out):
            f.write('    {"name": %s, "points": %s}%s\n' % (json.dumps(name), json.dumps(pts),
                                                           "," if i + 1 < len(out) else ""))
        f.write("  ]\n}\n")
    print("%d tracks written to %s" % (len(out), os.path.normpath(path)))


if __name__ == "__main__":
    main()
