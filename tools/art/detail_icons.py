#!/usr/bin/python3
"""The icons of the coupe's tuning options, one per option, for the loot cards and the garage buttons.

Each is a 100 x 100 SVG: the part of the option drawn bright over a faint view of the car around it (side, rear,
front or top view, whichever shows the part best), so that the options of one category differ at a glance. Paints
are the car, its wheel or its windows in the paint's own colour. Writes assets/images/Details/<Category>_<id>.svg for
every option of the project's tunings and adds the missing "Images/Details/<Category>_<id>" entries to the
catalogue; the config's DetailConfig.Icon fields name those addresses.

    /usr/bin/python3 tools/art/detail_icons.py
"""

import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIG = os.path.join(ROOT, "assets", "configs", "Player Projects Config.json")
CATALOGUE = os.path.join(ROOT, "assets", "catalogue.json")
OUT = os.path.join(ROOT, "assets", "images", "Details")

sys.path.insert(0, os.path.dirname(__file__))
from car_r89 import BODY_PAINTS, GLASS_PAINTS, WHEEL_PAINTS  # noqa: E402

FAINT = 'fill="#fff" fill-opacity="0.28"'
BRIGHT = 'fill="#fff"'
DARK = 'fill="#1b1f2a"'


def svg(*parts):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">' + "".join(parts) + "</svg>\n")


def path(d, style=BRIGHT, extra=""):
    return f'<path d="{d}" {style}{extra}/>'


def rect(x, y, w, h, style=BRIGHT, r=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {style}/>'


def circle(x, y, r, style=BRIGHT):
    return f'<circle cx="{x}" cy="{y}" r="{r}" {style}/>'


def line(x1, y1, x2, y2, width=3, opacity=1.0, colour="#fff"):
    return (f'<path d="M{x1} {y1}L{x2} {y2}" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" fill="none"/>')


def hexcolour(rgb, lift=0.0):
    r, g, b = (min(1.0, c + (1.0 - c) * lift) for c in rgb)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


# The coupe from the side, nose to the left: body, glasshouse and the two wheels.
SIDE_BODY = "M6 70V58Q8 51 18 50L32 48L42 37Q46 33 54 33L66 34Q72 35 76 44L88 47Q94 49 94 57V70Z"
SIDE_GLASS = "M36 48L44 39Q47 36 53 36L58 36V48ZM61 36L65 36Q69 37 72 45L61 47Z"
REAR_BODY = "M12 74V54Q14 46 24 44L31 30Q33 26 40 26H60Q67 26 69 30L76 44Q86 46 88 54V74Z"
FRONT_BODY = REAR_BODY
TOP_BODY = "M30 6Q50 2 70 6L76 30V72L70 94Q50 98 30 94L24 72V30Z"


def side_view(*bright, wheels=True):
    parts = [path(SIDE_BODY, FAINT)]
    if wheels:
        parts += [circle(24, 70, 10, FAINT), circle(76, 70, 10, FAINT)]
    return svg(*parts, *bright)


def rear_view(*bright):
    return svg(path(REAR_BODY, FAINT), rect(16, 74, 14, 10, FAINT, 2), rect(70, 74, 14, 10, FAINT, 2), *bright)


def top_view(*bright):
    return svg(path(TOP_BODY, FAINT), *bright)


# ---------------------------------------------------------------------------------------------------- wheels


def wheel_face(spokes, style=BRIGHT, centre=50, tyre=True):
    out = []
    if tyre:
        out.append(path("M50 4a46 46 0 1 1 0 92a46 46 0 0 1 0-92zM50 18a32 32 0 1 0 0 64a32 32 0 0 0 0-64z", FAINT,
                        ' fill-rule="evenodd"'))
    out.append(path("M50 18a32 32 0 1 1 0 64a32 32 0 0 1 0-64zM50 24a26 26 0 1 0 0 52a26 26 0 0 0 0-52z", style,
                    ' fill-rule="evenodd"'))
    out += spokes
    out.append(circle(centre, centre, 7, style))
    return out


def spoke_set(count, width, inner=7, outer=26, offset=0.0, colour="#fff"):
    out = []
    for i in range(count):
        a = math.radians(offset + i * 360.0 / count)
        out.append(line(50 + inner * math.cos(a), 50 + inner * math.sin(a), 50 + outer * math.cos(a),
                        50 + outer * math.sin(a), width, colour=colour))
    return out


WHEELS = {
    0: lambda: wheel_face(spoke_set(6, 9)),
    1: lambda: wheel_face(spoke_set(5, 3.2, offset=-6) + spoke_set(5, 3.2, offset=6)),
    2: lambda: wheel_face(spoke_set(20, 1.6, inner=9)),
    3: lambda: wheel_face([circle(50, 50, 20, FAINT)] + spoke_set(8, 3.5, outer=20)),
}


def wheel_icon(option):
    return svg(*WHEELS[option]())


def wheel_paint_icon(option):
    colour = hexcolour(WHEEL_PAINTS[option][1], 0.15)
    style = f'fill="{colour}" stroke="#fff" stroke-width="1.5"'
    return svg(*wheel_face(spoke_set(6, 9, colour=colour), style))


def body_paint_icon(option):
    colour = hexcolour(BODY_PAINTS[option][1], 0.05)
    return svg(path(SIDE_BODY, f'fill="{colour}" stroke="#fff" stroke-width="2"'),
               path(SIDE_GLASS, 'fill="#233047"'), circle(24, 70, 10, DARK), circle(76, 70, 10, DARK),
               circle(24, 70, 4, BRIGHT), circle(76, 70, 4, BRIGHT))


def glass_paint_icon(option):
    colour = hexcolour(GLASS_PAINTS[option][1], 0.35)
    return side_view(path(SIDE_GLASS, f'fill="{colour}" stroke="#fff" stroke-width="1.5"'))


# ---------------------------------------------------------------------------------------------------- side parts


SPOILERS = {
    0: [line(74, 44, 90, 47, 3)],  # none: the bare deck
    1: [path("M76 44L92 46L92 42Z")],
    2: [rect(78, 32, 16, 5, BRIGHT, 2), rect(80, 36, 3, 10), rect(89, 36, 3, 11)],
    3: [path("M74 22H96V28H74Z"), rect(92, 18, 5, 16, BRIGHT, 1), rect(80, 28, 3, 18), rect(88, 28, 3, 19)],
}


def spoiler_icon(option):
    return side_view(*SPOILERS[option])


TOPERS = {
    0: [line(62, 34, 70, 16, 2.5), circle(70, 16, 2.5)],
    1: [path("M44 33L50 26H62L64 33Z")],
    2: [rect(40, 27, 28, 3), rect(42, 30, 3, 4), rect(63, 30, 3, 4), line(48, 27, 48, 30, 2), line(56, 27, 56, 30, 2)],
    3: [rect(40, 25, 28, 6, BRIGHT, 2), circle(44, 28, 2, DARK), circle(51, 28, 2, DARK), circle(58, 28, 2, DARK),
        circle(65, 28, 2, DARK)],
}


def toper_icon(option):
    return side_view(*TOPERS[option])


DOOR = "M34 50L44 39H60V66H36Z"
DOORS = {
    0: [path(DOOR), path("M38 44L46 40V46H39Z", DARK)],
    1: [path(DOOR), line(40, 56, 58, 55, 2, colour="#1b1f2a"), line(40, 59, 58, 58, 2, colour="#1b1f2a"),
        line(40, 62, 58, 61, 2, colour="#1b1f2a")],
    2: [path(DOOR), path("M48 54H58V62H52Z", DARK), path("M37 44L47 41L46 45Z", DARK)],
    3: [path(DOOR), rect(36, 56, 24, 2.5, DARK), rect(38, 41, 6, 6, DARK)],
}


def doors_icon(option):
    return side_view(*DOORS[option])


def fender_shape(cx):
    return f"M{cx - 16} 64V54Q{cx - 14} 50 {cx} 50Q{cx + 14} 50 {cx + 16} 54V64H{cx + 12}A12 12 0 0 0 {cx - 12} 64Z"


def fender_icon(option, cx, vents_side):
    shape = path(fender_shape(cx))
    features = {
        0: [rect(cx - 2 + vents_side * 9, 54, 6, 3, DARK, 1)],
        1: [path(f"M{cx - 14} 64Q{cx} 44 {cx + 14} 64", 'fill="none" stroke="#1b1f2a" stroke-width="2.5"')],
        2: [path(f"M{cx - 18} 66V56Q{cx} 42 {cx + 18} 56V66H{cx + 12}A12 12 0 0 0 {cx - 12} 66Z", DARK),
            circle(cx - 13, 58, 1.6), circle(cx, 50.5, 1.6), circle(cx + 13, 58, 1.6)],
        3: [line(cx + vents_side * 12, 53, cx + vents_side * 17, 60, 2, colour="#1b1f2a"),
            line(cx + vents_side * 15, 53, cx + vents_side * 20, 60, 2, colour="#1b1f2a"),
            line(cx + vents_side * 18, 53, cx + vents_side * 23, 60, 2, colour="#1b1f2a")],
    }
    return side_view(shape, *features[option])


THRESHOLDS = {
    0: [rect(30, 64, 40, 4, BRIGHT, 1)],
    1: [path("M30 62H70V68Q50 72 30 68Z")],
    2: [path("M30 62H70V70H30Z"), rect(30, 63, 40, 1.8, DARK), line(38, 66, 38, 69, 1.5, colour="#1b1f2a"),
        line(46, 66, 46, 69, 1.5, colour="#1b1f2a"), line(54, 66, 54, 69, 1.5, colour="#1b1f2a"),
        line(62, 66, 62, 69, 1.5, colour="#1b1f2a")],
    3: [path("M28 66H72L76 72H24Z"), path("M24 72L20 66H26Z"), path("M76 72L80 66H74Z")],
}


def thresholds_icon(option):
    return side_view(*THRESHOLDS[option])


# ---------------------------------------------------------------------------------------------------- rear parts


REAR_BUMPER = "M12 60H88V74H12Z"
BUMPERS_BACK = {
    0: [path(REAR_BUMPER), rect(40, 62, 20, 8, DARK, 1), rect(16, 63, 8, 3, DARK), rect(76, 63, 8, 3, DARK),
        rect(12, 72, 76, 2, DARK)],
    1: [path(REAR_BUMPER), rect(26, 68, 48, 6, DARK)] + [rect(30 + 12 * i, 66, 3, 8) for i in range(4)],
    2: [path(REAR_BUMPER), rect(22, 67, 56, 7, DARK)] + [rect(25 + 9 * i, 65, 2.5, 9) for i in range(6)] +
       [rect(46, 61, 8, 4, 'fill="#ff4a4a"'), rect(80, 66, 4, 10, 'fill="#ffd23c"')],
    3: [path("M8 58H92V74H8Z"), rect(8, 58, 84, 3, DARK), rect(10, 62, 4, 10, DARK), rect(86, 62, 4, 10, DARK)],
}


def bumper_back_icon(option):
    return rear_view(*BUMPERS_BACK[option])


def pipe(x, r=3.6):
    return [circle(x, 76, r), circle(x, 76, r * 0.55, DARK)]


MUFFLERS = {
    0: pipe(72),
    1: pipe(24) + pipe(76),
    2: pipe(20) + pipe(29) + pipe(71) + pipe(80),
    3: pipe(50, 6),
}


def muffler_icon(option):
    return rear_view(rect(12, 60, 76, 12, FAINT), *MUFFLERS[option])


RED = 'fill="#ff5151"'
BACKLIGHTS = {
    0: [rect(14, 48, 20, 9, RED, 2), rect(28, 48, 6, 9, 'fill="#ffb347"'), rect(66, 48, 20, 9, RED, 2),
        rect(66, 48, 6, 9, 'fill="#ffb347"')],
    1: [rect(14, 49, 72, 6, RED, 3)],
    2: [circle(19, 52, 4.5, RED), circle(30, 52, 4.5, RED), circle(70, 52, 4.5, RED), circle(81, 52, 4.5, RED)],
    3: [rect(14, 47 + 4 * i, 20, 2.4, RED, 1) for i in range(3)] +
       [rect(66, 47 + 4 * i, 20, 2.4, RED, 1) for i in range(3)],
}


def backlights_icon(option):
    return rear_view(*BACKLIGHTS[option])


# ---------------------------------------------------------------------------------------------------- front parts


FRONT_BUMPER = "M12 58H88V74H12Z"
BUMPERS_FRONT = {
    0: [path(FRONT_BUMPER), rect(40, 61, 20, 7, DARK, 1), rect(18, 62, 16, 3, DARK, 1), rect(66, 62, 16, 3, DARK, 1),
        rect(13, 59, 5, 3, 'fill="#ffb347"'), rect(82, 59, 5, 3, 'fill="#ffb347"')],
    1: [path(FRONT_BUMPER), rect(22, 61, 56, 8, DARK, 3), rect(22, 64, 56, 2), circle(16, 66, 3.2, 'fill="#fff6c2"'),
        circle(84, 66, 3.2, 'fill="#fff6c2"'), rect(12, 72, 76, 2, DARK)],
    2: [path(FRONT_BUMPER), rect(18, 61, 24, 8, DARK, 2), rect(58, 61, 24, 8, DARK, 2), path("M6 74H94L90 79H10Z"),
        path("M12 62L4 60V64Z"), path("M88 62L96 60V64Z")],
    3: [path(FRONT_BUMPER), rect(22, 52, 56, 4, DARK, 2), rect(26, 56, 4, 12, DARK), rect(70, 56, 4, 12, DARK),
        circle(38, 52, 6, 'fill="#fff6c2" stroke="#1b1f2a" stroke-width="2"'),
        circle(62, 52, 6, 'fill="#fff6c2" stroke="#1b1f2a" stroke-width="2"')],
}


def bumper_front_icon(option):
    return svg(path(FRONT_BODY, FAINT), rect(16, 74, 14, 10, FAINT, 2), rect(70, 74, 14, 10, FAINT, 2),
               rect(20, 46, 14, 6, FAINT, 2), rect(66, 46, 14, 6, FAINT, 2), *BUMPERS_FRONT[option])


# ---------------------------------------------------------------------------------------------------- top parts


HOOD = "M30 8Q50 4 70 8L74 36H26Z"
HOODS = {
    0: [path(HOOD)],
    1: [path(HOOD), path("M40 10Q50 8 60 10L62 34H38Z", DARK, ' fill-opacity="0.35"'), path("M42 12H58L59 32H41Z")],
    2: [path(HOOD), path("M42 16H58L60 30H40Z", DARK), path("M44 18H56L57 22H43Z")],
    3: [path(HOOD)] + [rect(34, 14 + 4 * i, 10, 2, DARK) for i in range(4)] +
       [rect(56, 14 + 4 * i, 10, 2, DARK) for i in range(4)],
}


def hood_icon(option):
    return top_view(*HOODS[option])


TRUNK = "M26 70H74L70 92Q50 96 30 92Z"
TRUNKS = {
    0: [path(TRUNK), circle(50, 82, 3.5, DARK)],
    1: [path(TRUNK), path("M28 88Q50 93 72 88L71 94Q50 99 29 94Z", DARK), path("M29 91Q50 96 71 91L70 93Q50 98 30 93Z")],
    2: [path(TRUNK, 'fill="#3a3f4c" stroke="#fff" stroke-width="2"')] +
       [line(30 + 8 * i, 72, 34 + 8 * i, 92, 1.5, 0.6) for i in range(5)],
    3: [path(TRUNK), path("M28 56H72L74 70H26Z", DARK)] + [rect(28, 58 + 3 * i, 44, 1.6) for i in range(4)],
}


def trunk_icon(option):
    return top_view(*TRUNKS[option])


MAKERS = {
    "Wheel": wheel_icon,
    "Wheel_Disks_Paint": wheel_paint_icon,
    "Body_Paint": body_paint_icon,
    "Glass_Paint": glass_paint_icon,
    "Spoiler": spoiler_icon,
    "Toper": toper_icon,
    "Doors": doors_icon,
    "Fenders_Front": lambda option: fender_icon(option, 24, -1),
    "Fenders_Back": lambda option: fender_icon(option, 76, 1),
    "Thresholds": thresholds_icon,
    "Bumper_Back": bumper_back_icon,
    "Muffler": muffler_icon,
    "Backlights": backlights_icon,
    "Bumper_Front": bumper_front_icon,
    "Hood": hood_icon,
    "TrunkHood": trunk_icon,
}


def main():
    with open(CONFIG) as file:
        config = json.load(file)
    os.makedirs(OUT, exist_ok=True)
    written = []
    for project in config["Projects"]:
        for tuning in project["Tunings"]:
            category = tuning["Category"]
            for detail in tuning["Details"]:
                option = detail["InsidePlacementDetailId"]
                name = f"{category}_{option}"
                with open(os.path.join(OUT, name + ".svg"), "w") as file:
                    file.write(MAKERS[category](option))
                written.append(name)

    with open(CATALOGUE) as file:
        catalogue = json.load(file)
    known = {entry["Address"] for entry in catalogue["Entries"]}
    for name in written:
        address = f"Images/Details/{name}"
        if address not in known:
            catalogue["Entries"].append(
                {"Address": address, "Path": f"images/Details/{name}.svg", "Type": "Image", "Labels": [], "Guid": ""})
    with open(CATALOGUE, "w") as file:
        json.dump(catalogue, file, indent=2)
        file.write("\n")
    print(f"{len(written)} option icons in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
