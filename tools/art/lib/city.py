"""The city's props and textures: buildings with windows, trees, street lamps, signs, traffic lights and benches.

Textures are small repeating tiles made here and written as PNG: one tile is one window bay of one floor, so a
facade's UVs are (distance along the wall / bay width, -height / floor height). Materials with a texture are white;
the facade's colour comes from the vertex colour, which the game multiplies in.
"""

import math

import numpy as np

from . import mesh as M
from . import png
from .gltf import Material

TEXTURES = "textures"


# ---------------------------------------------------------------------------------------------------- textures

def _tile(size=128):
    return np.ones((size, size, 3))


def _rect(img, x0, y0, x1, y1, colour):
    h, w = img.shape[:2]
    img[int(y0 * h):int(y1 * h), int(x0 * w):int(x1 * w)] = colour


def _glass(img, x0, y0, x1, y1, base=(0.28, 0.40, 0.55), glow=None):
    """A window pane with a sky gradient and a diagonal sheen; `glow` lights its lower part from inside."""
    h, w = img.shape[:2]
    ys, xs = np.mgrid[int(y0 * h):int(y1 * h), int(x0 * w):int(x1 * w)]
    t = (ys - y0 * h) / max((y1 - y0) * h, 1)
    s = (xs - x0 * w) / max((x1 - x0) * w, 1)
    base = np.array(base)
    colour = base[None, None, :] * (1.25 - 0.55 * t[..., None]) + 0.08
    sheen = np.clip(1 - np.abs((s + t * 0.8) - 0.55) * 6, 0, 1)[..., None]
    colour = colour + sheen * 0.22
    if glow is not None:
        colour = colour * (1 - 0.6 * t[..., None]) + np.array(glow) * 0.6 * t[..., None]
    img[ys, xs] = np.clip(colour, 0, 1)


def make_textures(folder):
    """Writes the tiles into `folder`/textures and returns {name: uri}."""
    import os
    os.makedirs(os.path.join(folder, TEXTURES), exist_ok=True)
    tiles = {}

    office = _tile()
    _rect(office, 0, 0, 1, 1, (0.92, 0.92, 0.92))
    _glass(office, 0.06, 0.0, 1.0, 0.74, (0.22, 0.38, 0.55))
    _rect(office, 0.0, 0.0, 0.06, 1, (0.75, 0.76, 0.78))
    _rect(office, 0.0, 0.74, 1, 0.78, (0.70, 0.71, 0.73))
    tiles["facade_office"] = office

    flat = _tile()
    _rect(flat, 0, 0, 1, 1, (0.96, 0.95, 0.93))
    _rect(flat, 0.22, 0.18, 0.78, 0.74, (1.0, 1.0, 1.0))
    _glass(flat, 0.27, 0.22, 0.73, 0.70, (0.25, 0.33, 0.45))
    _rect(flat, 0.27, 0.22, 0.73, 0.32, (0.88, 0.84, 0.76))  # Blind.
    _rect(flat, 0.495, 0.22, 0.505, 0.70, (1, 1, 1))
    _rect(flat, 0.18, 0.74, 0.82, 0.79, (0.80, 0.80, 0.80))  # Sill.
    tiles["facade_flat"] = flat

    brick = _tile()
    ys, xs = np.mgrid[0:128, 0:128]
    mortar = ((ys % 8) < 1) | (((xs + (ys // 8 % 2) * 8) % 16) < 1)
    brick[:] = 0.86
    brick[mortar] = 0.97
    noise = (np.sin(xs * 12.9898 + ys * 78.233) * 43758.5453) % 1
    brick *= (0.94 + 0.06 * noise)[..., None]
    _rect(brick, 0.25, 0.16, 0.75, 0.72, (0.95, 0.95, 0.95))
    _glass(brick, 0.29, 0.2, 0.71, 0.68, (0.24, 0.30, 0.40))
    _rect(brick, 0.495, 0.2, 0.505, 0.68, (0.95, 0.95, 0.95))
    _rect(brick, 0.29, 0.43, 0.71, 0.45, (0.95, 0.95, 0.95))
    _rect(brick, 0.22, 0.72, 0.78, 0.77, (0.98, 0.98, 0.98))
    tiles["facade_brick"] = brick

    shop = _tile()
    _rect(shop, 0, 0, 1, 1, (0.95, 0.95, 0.95))
    _glass(shop, 0.05, 0.30, 0.95, 1.0, (0.30, 0.36, 0.42), glow=(1.0, 0.86, 0.62))
    _rect(shop, 0.0, 0.0, 1.0, 0.22, (0.98, 0.98, 0.98))  # The sign band, tinted by the building.
    _rect(shop, 0.0, 0.22, 1.0, 0.26, (0.35, 0.35, 0.38))
    _rect(shop, 0.47, 0.30, 0.53, 1.0, (0.35, 0.35, 0.38))
    tiles["shop"] = shop

    paving = _tile(64)
    paving[:] = 0.93
    paving[:2, :] = 0.80
    paving[:, :2] = 0.80
    tiles["paving"] = paving

    asphalt = _tile(64)
    ys, xs = np.mgrid[0:64, 0:64]
    grain = (np.sin(xs * 91.7 + ys * 47.3) * 15731.743) % 1
    asphalt[:] = (0.9 + 0.1 * grain)[..., None]
    tiles["asphalt"] = asphalt

    uris = {}
    for name, img in tiles.items():
        uri = f"{TEXTURES}/{name}.png"
        png.write(os.path.join(folder, uri), np.round(np.clip(img, 0, 1) * 255).astype(np.uint8))
        uris[name] = uri
    return uris


def materials(uris):
    return [
        Material("Asphalt", (0.30, 0.31, 0.34), roughness=0.8, texture=uris["asphalt"]),
        Material("Marking", (0.96, 0.96, 0.93), roughness=0.6),
        Material("Kerb", (0.80, 0.79, 0.77), roughness=0.7),
        Material("Pavement", (0.80, 0.76, 0.72), roughness=0.8, texture=uris["paving"]),
        Material("Grass", (0.45, 0.66, 0.30), roughness=0.95),
        Material("Ground", (0.58, 0.62, 0.48), roughness=0.95),
        Material("Facade_Office", (1, 1, 1), roughness=0.35, texture=uris["facade_office"]),
        Material("Facade_Flat", (1, 1, 1), roughness=0.6, texture=uris["facade_flat"]),
        Material("Facade_Brick", (1, 1, 1), roughness=0.7, texture=uris["facade_brick"]),
        Material("Shop", (1, 1, 1), roughness=0.4, texture=uris["shop"]),
        Material("Roof", (0.55, 0.55, 0.57), roughness=0.8),
        Material("Paint", (1, 1, 1), roughness=0.5),
        Material("Metal", (0.30, 0.32, 0.35), roughness=0.4, metallic=0.6),
        Material("Bark", (0.42, 0.30, 0.20), roughness=0.9),
        Material("Leaves", (1, 1, 1), roughness=0.8),
        Material("Lamp_Light", (1.0, 0.95, 0.8), roughness=0.2, emissive=(1.0, 0.9, 0.7)),
        Material("Signal_Red", (0.9, 0.1, 0.08), roughness=0.2, emissive=(0.9, 0.08, 0.05)),
        Material("Signal_Green", (0.1, 0.8, 0.3), roughness=0.2, emissive=(0.05, 0.7, 0.25)),
        Material("Water", (0.20, 0.45, 0.62), roughness=0.05, metallic=0.2),
        Material("Glass", (0.25, 0.38, 0.50), roughness=0.05, metallic=0.2),
    ]


ORDER = ["Ground", "Grass", "Asphalt", "Marking", "Kerb", "Pavement", "Facade_Office", "Facade_Flat", "Facade_Brick",
         "Shop", "Roof", "Paint", "Metal", "Bark", "Leaves", "Lamp_Light", "Signal_Red", "Signal_Green", "Water",
         "Glass"]


# ---------------------------------------------------------------------------------------------------- buildings

def _wall(a, b, y0, y1, material, bay, floor, colour, v0=0.0):
    """A vertical quad from a to b (x, z; seen from outside with a on the left), y0 to y1, tiled by bay x floor."""
    ax, az = a
    bx, bz = b
    length = math.hypot(bx - ax, bz - az)
    u = length / bay
    pts = [(ax, y0, az), (bx, y0, bz), (bx, y1, bz), (ax, y1, az)]
    uv = [(0, -v0), (u, -v0), (u, -v0 - (y1 - y0) / floor), (0, -v0 - (y1 - y0) / floor)]
    return M.Mesh().add(pts, [(0, 1, 2), (0, 2, 3)], material, 0, uv=uv, colour=colour)


def building(width, depth, floors, style, colour, seed=0, shop=True, roof_colour=None):
    """A block standing on y = 0, its front (facing +z) from x = -width/2 to width/2, its back at z = -depth.
    `style` is "office", "flat" or "brick"."""
    rng = np.random.default_rng(seed)
    floor = {"office": 3.4, "flat": 3.0, "brick": 3.1}[style]
    bay = {"office": 2.6, "flat": 3.0, "brick": 2.8}[style]
    bay = width / max(round(width / bay), 1)  # A whole number of bays across the front.
    material = {"office": "Facade_Office", "flat": "Facade_Flat", "brick": "Facade_Brick"}[style]
    colour = tuple(colour) + (1.0,)
    ground = 4.2 if shop else 0.0
    top = ground + floors * floor
    w, d = width / 2, depth
    corners = [(-w, 0.0), (w, 0.0), (w, -d), (-w, -d)]  # Counter-clockwise seen from above? front, right...
    m = M.Mesh()
    ring = [((w, 0.0), (-w, 0.0)), ((-w, 0.0), (-w, -d)), ((-w, -d), (w, -d)), ((w, -d), (w, 0.0))]
    # glTF: +x is to the left when looking along -z at the front; walls are wound to face outwards.
    for a, b in ring:
        a_, b_ = (b, a)
        if shop:
            m.add_mesh(_wall(a_, b_, 0.0, ground, "Shop", bay, ground, colour))
        m.add_mesh(_wall(a_, b_, ground, top, material, bay, floor, colour))
    del corners
    roof = roof_colour or (0.62, 0.62, 0.64)
    m.add_mesh(M.quad((w, top, 0), (w, top, -d), (-w, top, -d), (-w, top, 0), "Roof"))
    # Parapet and rooftop boxes.
    rc = tuple(roof) + (1.0,)
    p = 0.35
    for size, centre in (((width, 0.6, p), (0, top + 0.3, -p / 2)), ((width, 0.6, p), (0, top + 0.3, -d + p / 2)),
                         ((p, 0.6, depth), (w - p / 2, top + 0.3, -d / 2)),
                         ((p, 0.6, depth), (-w + p / 2, top + 0.3, -d / 2))):
        m.add_mesh(M.box(size, centre, "Paint", colour=colour))
    for _ in range(int(rng.integers(1, 3))):
        bw, bd, bh = rng.uniform(2, 4.5), rng.uniform(2, 4), rng.uniform(1.2, 2.6)
        cx, cz = rng.uniform(-w + 3, w - 3), rng.uniform(-d + 3, -3)
        m.add_mesh(M.box((bw, bh, bd), (cx, top + bh / 2, cz), "Paint", colour=rc))
    if shop:
        # An awning over the shop fronts.
        awning = tuple(rng.choice([(0.85, 0.25, 0.2), (0.15, 0.45, 0.7), (0.2, 0.6, 0.35), (0.95, 0.7, 0.15)])) + (1,)
        a = M.quad((w - 0.3, 3.4, 0.0), (-w + 0.3, 3.4, 0.0), (-w + 0.3, 3.0, 1.6), (w - 0.3, 3.0, 1.6), "Paint",
                   colour=awning)
        m.add_mesh(a)
        m.add_mesh(M.quad((w - 0.3, 3.0, 1.6), (-w + 0.3, 3.0, 1.6), (-w + 0.3, 2.6, 1.6), (w - 0.3, 2.6, 1.6),
                          "Paint", colour=awning))
    return m, top


# ---------------------------------------------------------------------------------------------------- street props

def _blob(radius, centre, colour, rng, detail=0):
    """A low-poly lumpy ball (an icosahedron, jittered)."""
    t = (1 + 5 ** 0.5) / 2
    v = np.array([(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
                  (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)], float)
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
         (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
         (8, 6, 7), (9, 8, 1)]
    v = v / np.linalg.norm(v, axis=1, keepdims=True)
    v *= (1 + rng.uniform(-0.12, 0.12, (len(v), 1)))
    v = v * radius * np.array([1, 0.85, 1]) + centre
    return M.Mesh().add(v, f, "Leaves", 0, colour=colour)


def tree(seed, height=6.0, kind="round"):
    rng = np.random.default_rng(seed)
    m = M.cylinder(0.22, height * 0.55, 5, "Bark", caps=False, top_radius=0.15)
    greens = [(0.30, 0.55, 0.22), (0.38, 0.62, 0.25), (0.25, 0.48, 0.22), (0.45, 0.65, 0.28)]
    if kind == "cone":
        for k, (r, y) in enumerate(((1.8, 0.35), (1.35, 0.55), (0.9, 0.75))):
            c = greens[(seed + k) % 4]
            cone = M.cylinder(r, height * 0.38, 7, "Leaves", centre=(0, height * y - 0.4, 0), top_radius=0.05,
                              colour=tuple(np.array(c) * 0.85) + (1,))
            m.add_mesh(cone)
        return m
    for k in range(2):
        c = greens[int(rng.integers(0, 4))]
        r = height * rng.uniform(0.22, 0.3)
        centre = (rng.uniform(-0.5, 0.5), height * (0.62 + 0.16 * k), rng.uniform(-0.5, 0.5))
        m.add_mesh(_blob(r, centre, tuple(c) + (1,), rng))
    return m


def street_lamp(height=7.0, arm=1.6, double=False):
    """A pole on y = 0 with its arm reaching towards +x (and -x when double)."""
    m = M.cylinder(0.09, height, 6, "Metal", caps=False, top_radius=0.06)
    m.add_mesh(M.cylinder(0.16, 0.6, 6, "Metal", caps=True))
    for side in ((1, -1) if double else (1,)):
        m.add_mesh(M.box((arm, 0.08, 0.08), (side * arm / 2, height - 0.1, 0), "Metal"))
        m.add_mesh(M.box((0.7, 0.16, 0.32), (side * (arm - 0.1), height - 0.22, 0), "Metal"))
        m.add_mesh(M.box((0.6, 0.03, 0.24), (side * (arm - 0.1), height - 0.31, 0), "Lamp_Light"))
    return m


def traffic_light(arm=0.0):
    """A post with a signal head facing +z; `arm` reaches it out over the road towards +x."""
    m = M.cylinder(0.08, 4.2, 6, "Metal", caps=False)
    x = 0.0
    if arm:
        m.add_mesh(M.box((arm, 0.1, 0.1), (arm / 2, 4.9, 0), "Metal"))
        m.add_mesh(M.cylinder(0.08, 0.9, 6, "Metal", centre=(0, 4.1, 0), caps=False))
        x = arm - 0.3
    y = 4.2 if arm else 3.2
    m.add_mesh(M.box((0.36, 1.0, 0.28), (x, y, 0), "Paint", colour=(0.12, 0.12, 0.13, 1)))
    for k, mat in enumerate(("Signal_Red", "Paint", "Signal_Green")):
        colour = (0.35, 0.3, 0.1, 1) if mat == "Paint" else None
        m.add_mesh(M.cylinder(0.11, 0.03, 8, mat, caps=True, colour=colour).copy(M.rot_x(90), (x, y + 0.3 - 0.3 * k,
                                                                                              0.14)))
    return m


def sign(kind, seed=0):
    """A road sign facing +z on a post."""
    m = M.cylinder(0.05, 2.6, 5, "Metal", caps=False)
    if kind == "round":  # A speed limit: a red ring and a white face.
        m.add_mesh(M.cylinder(0.42, 0.04, 12, "Paint", colour=(0.85, 0.1, 0.1, 1)).copy(M.rot_x(90), (0, 2.7, 0.04)))
        m.add_mesh(M.disc(0.32, 12, 0.0, "Paint", colour=(0.97, 0.97, 0.97, 1)).copy(M.rot_x(90), (0, 2.7, 0.085)))
        m.add_mesh(M.box((0.06, 0.26, 0.01), (0.09, 2.7, 0.09), "Paint", colour=(0.1, 0.1, 0.1, 1)))
        m.add_mesh(M.box((0.06, 0.26, 0.01), (-0.07, 2.7, 0.09), "Paint", colour=(0.1, 0.1, 0.1, 1)))
    elif kind == "arrow":  # A blue square with a white arrow.
        m.add_mesh(M.box((0.7, 0.7, 0.04), (0, 2.75, 0.03), "Paint", colour=(0.12, 0.35, 0.75, 1)))
        m.add_mesh(M.box((0.12, 0.36, 0.01), (0, 2.68, 0.055), "Paint", colour=(0.97, 0.97, 0.97, 1)))
        tri = [(0.22, 2.84, 0.056), (-0.22, 2.84, 0.056), (0, 3.02, 0.056)]
        m.add_mesh(M.Mesh().add(tri, [(0, 2, 1)], "Paint", 0, colour=(0.97, 0.97, 0.97, 1)))
    else:  # A direction board: green, with white bars for text.
        m = M.cylinder(0.06, 3.2, 5, "Metal", caps=False).add_mesh(
            M.cylinder(0.06, 3.2, 5, "Metal", caps=False, centre=(1.8, 0, 0)))
        m.add_mesh(M.box((2.4, 1.1, 0.06), (0.9, 3.4, 0.05), "Paint", colour=(0.1, 0.48, 0.3, 1)))
        rng = np.random.default_rng(seed)
        for k in range(2):
            length = rng.uniform(1.0, 1.9)
            m.add_mesh(M.box((length, 0.16, 0.01), (0.9 - (1.9 - length) / 2, 3.6 - 0.4 * k, 0.085), "Paint",
                             colour=(0.97, 0.97, 0.97, 1)))
    return m


def bench():
    c = (0.55, 0.36, 0.22, 1)
    m = M.box((1.8, 0.08, 0.45), (0, 0.45, 0), "Paint", colour=c)
    m.add_mesh(M.box((1.8, 0.4, 0.06), (0, 0.75, -0.22), "Paint", colour=c))
    for x in (-0.75, 0.75):
        m.add_mesh(M.box((0.06, 0.45, 0.4), (x, 0.22, 0), "Metal"))
    return m


def bus_shelter():
    m = M.box((4.0, 0.1, 1.6), (0, 2.5, -0.2), "Paint", colour=(0.2, 0.45, 0.7, 1))
    m.add_mesh(M.box((4.0, 2.3, 0.04), (0, 1.2, -0.95), "Glass"))
    for x in (-1.95, 1.95):
        m.add_mesh(M.box((0.08, 2.5, 0.08), (x, 1.25, -0.95), "Metal"))
        m.add_mesh(M.box((0.04, 2.3, 1.4), (x, 1.2, -0.25), "Glass"))
    m.add_mesh(bench().copy(None, (0, 0, -0.6)))
    return m


def planter(seed):
    rng = np.random.default_rng(seed)
    m = M.box((1.4, 0.5, 1.4), (0, 0.25, 0), "Paint", colour=(0.72, 0.70, 0.66, 1))
    m.add_mesh(_blob(0.75, (0, 0.8, 0), (0.35, 0.6, 0.25, 1), rng))
    return m
