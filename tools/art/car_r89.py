#!/usr/bin/python3
"""Builds the player's car, the R89: an early-nineties two-door sports coupe with a long low nose, a raked
windscreen, a short tail and flared arches. Writes assets/models/car_r89.gltf (+ .bin) and the paint sets in
assets/models/car_r89_paints.gltf. docs/models.md lists its slots, options and materials.

Space is glTF's: +z is the car's front, +x its left, +y up; the ground is y = 0 and the origin lies under the
middle of the car. Units are metres, which are the game's world units.
"""

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import curves as C  # noqa: E402
from lib import gltf as G  # noqa: E402
from lib import mesh as M  # noqa: E402
from lib import surface as S  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")

# ---------------------------------------------------------------------------------------------------- dimensions

FRONT_AXLE, REAR_AXLE = 1.30, -1.15
TRACK = 0.755  # Wheel centre from the middle.
WHEEL_R = 0.31
ARCH_R, ARCH_Y = 0.355, 0.315
NOSE_Z, TAIL_Z = 2.17, -2.13
ARCH_ENDS = [(REAR_AXLE - ARCH_R, REAR_AXLE + ARCH_R), (FRONT_AXLE - ARCH_R, FRONT_AXLE + ARCH_R)]

Z_BUMPER_F = FRONT_AXLE + ARCH_R + 0.03  # Front bumper ahead of this.
Z_DOOR_F, Z_DOOR_R = 0.84, -0.60
Z_BUMPER_R = REAR_AXLE - ARCH_R - 0.03  # Rear bumper behind this.
Z_SCREEN, Z_REAR_GLASS = 0.62, -1.64  # Where the cabin meets the hood and the trunk.

KEY_Z = [-2.13, -2.09, -1.98, -1.64, -0.50, 0.62, 1.30, 1.80, 2.02, 2.12, 2.17]
KEY_W = [0.79, 0.84, 0.866, 0.876, 0.880, 0.880, 0.880, 0.872, 0.845, 0.80, 0.72]
KEY_Y0 = [0.21, 0.18, 0.15, 0.135, 0.13, 0.13, 0.13, 0.14, 0.16, 0.19, 0.24]
KEY_YS = [0.815, 0.83, 0.838, 0.832, 0.815, 0.795, 0.755, 0.705, 0.665, 0.628, 0.588]
KEY_YT = [0.875, 0.91, 0.93, 0.93, 0.88, 0.84, 0.795, 0.742, 0.69, 0.648, 0.603]

# The top line of the cabin, from the windscreen's foot over the roof to the rear window's foot.
ROOF_Z = [-1.66, -1.45, -1.20, -0.98, -0.70, -0.40, -0.18, 0.05, 0.30, 0.52, 0.66]
ROOF_Y = [0.88, 1.01, 1.14, 1.222, 1.258, 1.265, 1.252, 1.155, 1.03, 0.905, 0.79]

BUMPER_LINE = 0.47
SILL_LINE = 0.34

ROWS = 12  # Points on one half of a body section, bottom middle (0) to top middle (11).


def keys(z):
    return (C.pchip(KEY_Z, KEY_W, z), C.pchip(KEY_Z, KEY_Y0, z), C.pchip(KEY_Z, KEY_YS, z),
            C.pchip(KEY_Z, KEY_YT, z))


def arch_height(z):
    """Top of the wheel opening at z, or None outside the arches."""
    for (a, b), centre in zip(ARCH_ENDS, (REAR_AXLE, FRONT_AXLE)):
        if a - 1e-9 <= z <= b + 1e-9:
            return ARCH_Y + math.sqrt(max(ARCH_R ** 2 - (z - centre) ** 2, 0.0))
    return None


def section(z, opening=True):
    """The half section (ROWS x 2: x, y) of the lower body at z; `opening` cuts the wheel arches."""
    w, y0, ys, yt = (float(v) for v in keys(z))
    rows = [
        (0.0, y0), (w - 0.15, y0), (w - 0.06, y0 + 0.03), (w - 0.022, 0.24), (w - 0.004, SILL_LINE),
        (w, BUMPER_LINE), (w - 0.016, ys - 0.10), (w - 0.042, ys - 0.034), (w - 0.075, ys), (w - 0.125, ys + 0.012),
        (0.52 * (w - 0.125), ys + 0.012 + 0.86 * (yt - ys - 0.012)), (0.0, yt)]
    out = []
    last = -1.0
    for i, (x, y) in enumerate(rows):
        y = max(y, last + (0.002 if i >= 3 else 0.0))
        last = y
        out.append([x, y])
    arch = arch_height(z) if opening else None
    if arch is not None:
        for i in range(0, 9):
            if out[i][1] < arch:
                out[i][1] = arch
        for i in range(1, ROWS):
            out[i][1] = max(out[i][1], out[i - 1][1])
    return np.array(out)


def front_rake(z, y):
    """How far the nose's face leans back at height y (it juts at the bumper, slopes above)."""
    t = float(np.clip((z - 1.95) / (NOSE_Z - 1.95), 0, 1))
    return t * (0.10 * float(C.smoothstep(0.34, 0.62, y)) + 0.03 * float(C.smoothstep(0.30, 0.16, y)))


def rear_rake(z, y):
    t = float(np.clip((-1.98 - z) / (-1.98 - TAIL_Z), 0, 1))
    return t * (0.035 * float(C.smoothstep(0.55, 0.92, y)) + 0.03 * float(C.smoothstep(0.30, 0.18, y)))


# ---------------------------------------------------------------------------------------------------- stations

def body_stations():
    """(z, opening) pairs from tail to nose. Each arch end is listed twice, outside then inside, so the sills end in
    a clean vertical face."""
    zs = set(np.round(np.arange(TAIL_Z, NOSE_Z, 0.19), 4))
    zs |= {TAIL_Z, -2.11, -2.09, -2.05, -1.98, 1.98, 2.05, 2.10, 2.14, NOSE_Z}
    zs |= {Z_BUMPER_F, Z_DOOR_F, Z_DOOR_R, Z_BUMPER_R, Z_SCREEN, Z_REAR_GLASS, Z_SCREEN + 0.3}
    for centre in (REAR_AXLE, FRONT_AXLE):
        for deg in range(0, 181, 18):
            zs.add(round(centre + ARCH_R * math.cos(math.radians(deg)), 4))
    ends = {round(v, 4) for pair in ARCH_ENDS for v in pair}
    out = []
    for z in sorted(zs):
        if out and z - out[-1][0] < 0.025 and z not in ends and out[-1][0] not in ends:
            continue
        inside = arch_height(z) is not None
        if z in ends:
            entering = any(abs(z - a) < 1e-6 for a, _ in ARCH_ENDS)
            out += [(z, False), (z, True)] if entering else [(z, True), (z, False)]
        else:
            out.append((z, inside))
    return out


STATIONS = body_stations()


def ring_columns():
    """Lower body ring: right side top to bottom (rows 11..1), the bottom middle, left side rows 1..10; closed."""
    return [(r, -1) for r in range(ROWS - 1, 0, -1)] + [(0, 0)] + [(r, 1) for r in range(1, ROWS - 1)]


COLUMNS = ring_columns()


def body_grid(displace=None):
    """Positions (stations, columns, 3). `displace(x, y, z, row, side)` may return an offset per point."""
    grid = np.zeros((len(STATIONS), len(COLUMNS), 3))
    for i, (z, opening) in enumerate(STATIONS):
        half = section(z, opening)
        for k, (row, side) in enumerate(COLUMNS):
            x, y = half[row]
            zz = z
            if z > 1.9:
                zz = z - front_rake(z, y)
            elif z < -1.9:
                zz = z + rear_rake(z, y)
            p = np.array([x * (1 if side >= 0 else -1), y, zz])
            if displace is not None:
                p = p + displace(p, row, side, z)
            grid[i, k] = p
    return grid


def _band(k):
    a, b = COLUMNS[k], COLUMNS[(k + 1) % len(COLUMNS)]
    side = a[1] if a[1] != 0 else b[1]
    return min(a[0], b[0]), side


def _cap_faces(last, count):
    """Faces of an end cap over ring `last` (indices into the grid), in horizontal bands: (faces, bands)."""
    left = {r: k for k, (r, s) in enumerate(COLUMNS) if s >= 0}
    right = {r: k for k, (r, s) in enumerate(COLUMNS) if s <= 0}
    left[ROWS - 1] = 0
    faces, bands = [], []
    for r in range(ROWS - 1):
        a, b = left[r], left[r + 1]
        c, d = right[r + 1], right[r]
        quad = [(a, b, c), (a, c, d)]
        for f in quad:
            faces.append([last * count + v for v in f])
            bands.append(r)
    return np.array(faces), bands


def classify_body(z0, z1, band, side, cap=None):
    """The part a lower body face belongs to, from its station range, band (lower row) and side."""
    zm = (z0 + z1) / 2
    if cap == "front":
        return "Bumper_Front" if band < 5 else "Nose"
    if cap == "rear":
        return "Bumper_Back" if band < 5 else "Tail"
    if band <= 2:
        if zm > Z_BUMPER_F:
            return "Bumper_Front"
        if zm < Z_BUMPER_R:
            return "Bumper_Back"
        return "Floor"
    lr = "L" if side > 0 else "R"
    if band >= 9:
        if zm > Z_SCREEN:
            return "Hood"
        if zm < Z_REAR_GLASS:
            return "TrunkHood"
        return None  # Under the cabin.
    if zm > Z_BUMPER_F:
        return "Bumper_Front" if band < 5 else "Fender_F" + lr
    if zm < Z_BUMPER_R:
        return "Bumper_Back" if band < 5 else "Fender_R" + lr
    if band == 3 and ARCH_ENDS[0][1] <= zm <= ARCH_ENDS[1][0]:
        return "Threshold_" + lr
    if zm > Z_DOOR_F:
        return "Fender_F" + lr
    if zm < Z_DOOR_R:
        return "Fender_R" + lr
    return "Door_" + lr


def body_parts(displace=None, smooth=38):
    """Every lower body face sorted into parts: {part: (positions, faces, corner normals)}. Normals are smoothed
    over the whole body, so that parts meet without a seam whatever their neighbours are."""
    grid = body_grid(displace)
    s, k = grid.shape[:2]
    pos = grid.reshape(-1, 3)
    faces = M.grid_faces(s, k, wrap=True)
    info = []
    for r in range(s - 1):
        for c in range(k):
            band, side = _band(c)
            info += [(r, band, side, None)] * 2
    for last, cap in ((s - 1, "front"), (0, "rear")):
        f, bands = _cap_faces(last, k)
        centre = pos[last * k:(last + 1) * k].mean(0)
        facing = 1 if cap == "front" else -1
        a, b, c = pos[f[:, 0]], pos[f[:, 1]], pos[f[:, 2]]
        flip = np.cross(b - a, c - a)[:, 2] * facing < 0
        f[flip] = f[flip][:, ::-1]
        faces = np.concatenate([faces, f])
        info += [(last, band, 0, cap) for band in bands]
        del centre
    normals = M.corner_normals(pos, faces, smooth)
    parts = {}
    for fi, (r, band, side, cap) in enumerate(info):
        z0, z1 = (STATIONS[r][0], STATIONS[min(r + 1, s - 1)][0])
        name = classify_body(z0, z1, band, side, cap)
        if name is None:
            continue
        parts.setdefault(name, []).append(fi)
    out = {}
    for name, fis in parts.items():
        fis = np.array(fis)
        out[name] = (pos, faces[fis], normals[fis])
    return out


def part_mesh(parts, name, material="Body", materials=None):
    """A mesh of one part; `materials(face centre, face normal)` may pick a material per face."""
    pos, faces, normals = parts[name]
    mats = material
    if materials is not None:
        # Faces come in pairs, two to a quad: both of a pair get the same material.
        centres = pos[faces].mean(axis=1)
        fn = normals.mean(axis=1)
        mats = []
        for i in range(0, len(faces), 2):
            j = min(i + 2, len(faces))
            pick = materials(centres[i:j].mean(0), fn[i:j].mean(0)) or material
            mats += [pick] * (j - i)
    return M.Mesh().add(pos, faces, mats, normals=normals)


# ---------------------------------------------------------------------------------------------------- surfaces

def side_x(z, y):
    """Outer x of the body's side at (z, y), arches ignored."""
    half = section(z, opening=False)
    rows = half[3:10]
    return float(np.interp(y, rows[:, 1], rows[:, 0]))


def top_y(x, z):
    """Height of the hood and trunk surface at (x, z)."""
    half = section(z, opening=False)
    rows = half[9:][::-1]  # x increasing.
    return float(np.interp(abs(x), rows[:, 0], rows[:, 1]))


def side_surface(side):
    return lambda z, y: np.array([side * side_x(z, y), y, z])


def top_surface():
    return lambda x, z: np.array([x, top_y(x, z), z])


def front_face(x, y):
    return np.array([x, y, NOSE_Z - front_rake(NOSE_Z, y)])


def rear_face(x, y):
    return np.array([x, y, TAIL_Z + rear_rake(TAIL_Z, y)])


def cabin_y(z):
    return float(C.pchip(ROOF_Z, ROOF_Y, z))


# ---------------------------------------------------------------------------------------------------- the cabin

CABIN_ROWS = 6  # Half a cabin section: the belt (0) to the roof's middle (5).
Z_ROOF_F, Z_ROOF_R = -0.16, -1.0  # The roof between the windscreen and the rear window.
Z_B_PILLAR = (-0.66, -0.56)
Z_C_PILLAR = -1.30


def cabin_section(z):
    w = float(keys(z)[0])
    ys = float(keys(z)[2])
    roof = cabin_y(z)
    # The glass leans in; the cabin narrows a little towards both ends.
    narrow = 0.02 * float(C.smoothstep(-0.9, -1.6, z)) + 0.03 * float(C.smoothstep(0.1, 0.6, z))
    rows = [(w - 0.125, ys + 0.012), (w - 0.14, ys + 0.05), (w - 0.26 - narrow, roof - 0.085),
            (w - 0.33 - narrow, roof - 0.02), (0.55 * (w - 0.33 - narrow), roof - 0.002), (0.0, roof)]
    out = []
    # The cabin rises out of the body and settles back into it: flat on it at both ends.
    ramp = float(C.smoothstep(Z_REAR_GLASS, Z_REAR_GLASS + 0.24, z) * C.smoothstep(Z_SCREEN, Z_SCREEN - 0.1, z))
    for i, (x, y) in enumerate(rows):
        floor = top_y(x, z)
        y = floor + max(y - floor, 0.0) * ramp
        out.append([x, y, y - floor])
    return np.array(out)


def cabin_stations():
    zs = set(np.round(np.arange(Z_REAR_GLASS, Z_SCREEN, 0.12), 4))
    zs |= {Z_REAR_GLASS, Z_SCREEN, Z_ROOF_F, Z_ROOF_R, Z_C_PILLAR, *Z_B_PILLAR, 0.5, 0.56, -1.58, -1.52}
    out = []
    for z in sorted(zs):
        if out and z - out[-1] < 0.02:
            continue
        out.append(z)
    return out


def cabin_mesh():
    zs = cabin_stations()
    cols = [(r, 1) for r in range(CABIN_ROWS - 1)] + [(CABIN_ROWS - 1, 0)] + \
        [(r, -1) for r in range(CABIN_ROWS - 2, -1, -1)]
    grid = np.zeros((len(zs), len(cols), 3))
    lift = np.zeros((len(zs), len(cols)))
    for i, z in enumerate(zs):
        half = cabin_section(z)
        for k, (r, side) in enumerate(cols):
            x, y, h = half[r]
            grid[i, k] = [x * (1 if side >= 0 else -1), y, z]
            lift[i, k] = h
    pos = grid.reshape(-1, 3)
    faces = M.grid_faces(len(zs), len(cols))
    normals = M.corner_normals(pos, faces, 38)
    mats = []
    for f in faces:
        i = f[0] // len(cols)
        z0, z1 = zs[i], zs[min(i + 1, len(zs) - 1)]
        zm = (z0 + z1) / 2
        ks = [v % len(cols) for v in f]
        band = min(cols[k][0] for k in ks)
        raised = min(lift.reshape(-1)[v] for v in f)
        if raised < 0.012:
            mats.append("Trim" if zm > 0 else "Body")  # The cowl below the windscreen; the deck below the glass.
        elif band == 0:
            mats.append("Trim" if Z_C_PILLAR < zm < 0.52 else "Body")  # Window seal along the belt.
        elif band == 1:
            if zm > 0.52 or zm < Z_C_PILLAR:
                mats.append("Body")
            elif Z_B_PILLAR[0] <= zm <= Z_B_PILLAR[1]:
                mats.append("Trim")
            else:
                mats.append("Glass")
        elif band == 2:
            mats.append("Body")  # Pillars and roof edge.
        else:
            mats.append("Glass" if zm > Z_ROOF_F or zm < Z_ROOF_R else "Body")
    return M.Mesh().add(pos, faces, mats, normals=normals)


# ---------------------------------------------------------------------------------------------------- wheels

TYRE_W = 0.215
RIM_R = 0.205


def to_axle(mesh):
    """Turns a mesh built about +y (a lathe) so that its axis is +x, the outboard side of a left wheel."""
    return mesh.copy(M.rot_z(-90))


def tyre(radius=WHEEL_R, width=TYRE_W, segments=15):
    h = width / 2
    profile = [(RIM_R, -h + 0.012), (radius - 0.05, -h), (radius - 0.012, -h + 0.02), (radius, -h + 0.05),
               (radius, h - 0.05), (radius - 0.012, h - 0.02), (radius - 0.05, h), (RIM_R, h - 0.012)]
    return to_axle(M.lathe(profile, segments, "Tyre", smooth=50))


def spoke(angle, r0, r1, w0, w1, depth, x_face, material="Wheel_Disks", twist=0.0):
    """One spoke in the wheel's plane from radius r0 to r1, widths w0 to w1, its face at x = x_face."""
    poly = [(-w0 / 2, r0), (w0 / 2, r0), (w1 / 2 + twist, r1), (-w1 / 2 + twist, r1)]
    m = M.extrude_polygon(poly, depth, material, axis="x")
    m = m.copy(offset=(x_face - depth / 2, 0, 0))
    return m.copy(M.rot_x(-angle))


def wheel(design):
    """A left wheel (outboard side +x) of one of the rim designs 0-4."""
    m = tyre()
    face = TYRE_W / 2 - 0.03  # The rim face sits a little inside the tyre's wall.
    # Barrel and brake: dark inside, so the spokes read against it.
    barrel = to_axle(M.lathe([(RIM_R - 0.002, face), (RIM_R - 0.002, -TYRE_W / 2 + 0.02)], 12, "Underside"))
    m.add_mesh(barrel)
    brake = M.lathe([(0.155, -0.04), (0.155, -0.022)], 12, "Brake").add_mesh(M.disc(0.155, 12, -0.022, "Brake"))
    m.add_mesh(to_axle(brake))
    lip_mat = "Chrome" if design == 3 else "Wheel_Disks"
    lip = [(RIM_R - 0.016, face - 0.004), (RIM_R + 0.002, face + 0.006), (RIM_R + 0.006, face + 0.012)]
    m.add_mesh(to_axle(M.lathe(lip[::-1], 15, lip_mat, smooth=60)))
    hub_r = 0.055
    if design == 0:  # Six broad spokes and a flat centre.
        for i in range(6):
            m.add_mesh(spoke(i * 60, hub_r - 0.01, RIM_R - 0.01, 0.07, 0.05, 0.03, face))
    elif design == 1:  # Five split spokes.
        for i in range(5):
            for off in (-6.5, 6.5):
                m.add_mesh(spoke(i * 72 + off, hub_r - 0.01, RIM_R - 0.01, 0.03, 0.022, 0.028, face))
    elif design == 2:  # Cross-laced mesh of twenty thin spokes.
        for i in range(10):
            m.add_mesh(spoke(i * 36, hub_r - 0.01, RIM_R - 0.01, 0.018, 0.014, 0.02, face, twist=0.03))
            m.add_mesh(spoke(i * 36 + 18, hub_r - 0.01, RIM_R - 0.01, 0.018, 0.014, 0.02, face - 0.012,
                             twist=-0.03))
    elif design == 3:  # Deep dish: a chrome step, the spokes set well back.
        dish = [(RIM_R - 0.012, face - 0.005), (RIM_R - 0.04, face - 0.012), (RIM_R - 0.045, face - 0.05)]
        m.add_mesh(to_axle(M.lathe(dish, 18, "Chrome", smooth=40)))
        for i in range(8):
            m.add_mesh(spoke(i * 45, hub_r - 0.01, RIM_R - 0.04, 0.028, 0.024, 0.02, face - 0.045))
    elif design == 4:  # Aero disc with five dark vents.
        m.add_mesh(to_axle(M.cylinder(RIM_R - 0.012, 0.012, 18, "Wheel_Disks", centre=(0, face - 0.012, 0),
                                      caps=True)))
        for i in range(5):
            m.add_mesh(spoke(i * 72 + 36, 0.10, 0.17, 0.035, 0.06, 0.004, face + 0.003, material="Underside"))
    # The centre cap and its nuts.
    m.add_mesh(to_axle(M.cylinder(hub_r, 0.014, 10, "Wheel_Disks" if design != 3 else "Chrome",
                                  centre=(0, face - 0.006 - (0.04 if design == 3 else 0), 0),
                                  top_radius=hub_r * 0.8)))
    return m


# ---------------------------------------------------------------------------------------------------- materials

MATERIALS = [
    G.Material("Body", (0.78, 0.06, 0.07), roughness=0.18, metallic=0.25),
    G.Material("Glass", (0.10, 0.13, 0.18), roughness=0.04, metallic=0.1),
    G.Material("Wheel_Disks", (0.74, 0.75, 0.77), roughness=0.25, metallic=0.85),
    G.Material("Tyre", (0.07, 0.07, 0.075), roughness=0.85),
    G.Material("Trim", (0.05, 0.05, 0.055), roughness=0.55),
    G.Material("Chrome", (0.86, 0.87, 0.9), roughness=0.08, metallic=1.0),
    G.Material("Carbon", (0.10, 0.105, 0.115), roughness=0.22, metallic=0.3),
    G.Material("Underside", (0.035, 0.035, 0.04), roughness=0.9),
    G.Material("Brake", (0.35, 0.35, 0.37), roughness=0.4, metallic=0.7),
    G.Material("Lamp_Head", (1.0, 0.97, 0.88), roughness=0.1, emissive=(1.0, 0.95, 0.82)),
    G.Material("Lamp_Tail", (0.85, 0.05, 0.04), roughness=0.15, emissive=(0.95, 0.06, 0.04)),
    G.Material("Lamp_Indicator", (1.0, 0.55, 0.08), roughness=0.15, emissive=(0.85, 0.42, 0.04)),
    G.Material("Lamp_Reverse", (0.92, 0.92, 0.95), roughness=0.1, emissive=(0.30, 0.30, 0.32)),
    G.Material("Plate", (0.92, 0.92, 0.88), roughness=0.5),
    G.Material("Accent", (0.95, 0.78, 0.10), roughness=0.35),
    G.Material("Reflector", (0.55, 0.04, 0.03), roughness=0.12, emissive=(0.12, 0.0, 0.0)),
    G.Material("Smoke", (0.06, 0.05, 0.06), roughness=0.05, metallic=0.2),
    G.Material("Glow_Head", (1.0, 0.96, 0.80, 0.45), roughness=0.0, emissive=(1.0, 0.92, 0.70), emissive_strength=2.0,
               blend=True),
    G.Material("Glow_Tail", (1.0, 0.10, 0.06, 0.55), roughness=0.0, emissive=(1.0, 0.08, 0.04), emissive_strength=2.5,
               blend=True),
]
# Primitives come in this order in every mesh, so "Body" is always material slot 0 of a part that has it, and
# "Wheel_Disks" slot 0 of every wheel.
MATERIAL_ORDER = ["Body", "Wheel_Disks", "Glass", "Trim", "Chrome", "Carbon", "Underside", "Tyre", "Brake",
                  "Lamp_Head", "Lamp_Tail", "Lamp_Indicator", "Lamp_Reverse", "Plate", "Accent", "Reflector", "Smoke",
                  "Glow_Head", "Glow_Tail"]


def wheel_wells():
    """A dark well in each arch: a part cylinder over the wheel and a wall inboard of it, so that nothing shows
    through the arches."""
    m = M.Mesh()
    inner, outer = 0.58, 0.868
    angles = np.radians(np.linspace(-25, 205, 14))
    r = ARCH_R + 0.004
    for centre in (FRONT_AXLE, REAR_AXLE):
        for side in (1, -1):
            rings = [[(side * x, ARCH_Y + r * math.sin(a), centre + r * math.cos(a)) for a in angles]
                     for x in (inner, outer)]
            tunnel = M.loft(np.array(rings), "Underside", 40)
            _face(tunnel, lambda p: np.array([0, ARCH_Y, centre]) - p * np.array([0, 1, 1]))
            m.add_mesh(tunnel)
            wall = [(side * inner, ARCH_Y + r * math.sin(a), centre + r * math.cos(a)) for a in angles]
            fan = M.polygon_fan(wall, "Underside")
            _face(fan, lambda p: np.array([side, 0, 0]))
            m.add_mesh(fan)
    return m


def _face(mesh, toward):
    """Winds every chunk of `mesh` so that most faces point along `toward(face centre)`."""
    for ch in mesh.chunks:
        f = ch.faces
        a, b, c = ch.pos[f[:, 0]], ch.pos[f[:, 1]], ch.pos[f[:, 2]]
        n = np.cross(b - a, c - a)
        d = np.array([toward(p) for p in (a + b + c) / 3])
        if ((n * d).sum(1) < 0).mean() > 0.5:
            ch.faces = f[:, ::-1]
    return mesh


# ---------------------------------------------------------------------------------------------------- detail helpers

def outward_side(side):
    return np.array([side, 0.0, 0.0])


UP = np.array([0.0, 1.0, 0.0])
FORWARD = np.array([0.0, 0.0, 1.0])
BACKWARD = np.array([0.0, 0.0, -1.0])


def front_patch(x0, x1, y0, y1, height, material, side_material="Trim", nu=2, nv=1, shape=None):
    return S.patch(front_face, x0, x1, y0, y1, nu, nv, height, material, FORWARD, side_material, shape=shape)


def rear_patch(x0, x1, y0, y1, height, material, side_material="Trim", nu=2, nv=1, shape=None):
    return S.patch(rear_face, x0, x1, y0, y1, nu, nv, height, material, BACKWARD, side_material, shape=shape)


def side_patch(side, z0, z1, y0, y1, height, material, side_material="Trim", nu=2, nv=1, shape=None):
    return S.patch(side_surface(side), z0, z1, y0, y1, nu, nv, height, material, outward_side(side),
                   side_material, shape=shape)


def top_patch(x0, x1, z0, z1, height, material, side_material=None, nu=2, nv=2, shape=None):
    return S.patch(top_surface(), x0, x1, z0, z1, nu, nv, height, material, UP, side_material, shape=shape)


def both_sides(mesh):
    """The mesh and its mirror image: a left-side detail made for both sides."""
    return M.Mesh().add_mesh(mesh).add_mesh(mesh.mirrored_x())


def round_lamp(centre, radius, facing, lens, housing="Trim", depth=0.05, segments=12):
    """A round lamp: a housing cylinder and a lens disc, its axis along `facing` (+z or -z)."""
    m = M.cylinder(radius * 1.18, depth, segments, housing, caps=True)
    m.add_mesh(M.disc(radius, segments, depth + 0.004, lens))
    m.add_mesh(M.cylinder(radius, 0.004, segments, lens, centre=(0, depth, 0), caps=False))
    rot = M.rot_x(90) if facing[2] > 0 else M.rot_x(-90)
    return m.copy(rot, centre)


def pipe(centre, radius, length, facing_back=True, segments=12, material="Chrome"):
    """An exhaust tip along -z: a chrome tube with a dark inside."""
    m = M.lathe([(radius, 0), (radius, length), (radius * 0.86, length), (radius * 0.86, 0.02)], segments,
                material, smooth=50)
    m.add_mesh(M.disc(radius * 0.86, segments, 0.02, "Underside"))
    rot = M.rot_x(-90) if facing_back else M.rot_x(90)
    return m.copy(rot, centre)


def arch_sweep(side, centre_z, profile, material, start=4, end=176, steps=14, lift=0.0):
    """A band swept around a wheel arch's edge on one side. `profile` is [(out, radial), ...]: out from the body's
    side, radial away from the wheel."""
    rings = []
    for deg in np.linspace(start, end, steps):
        a = math.radians(deg)
        radial = np.array([0.0, math.sin(a), math.cos(a)])
        edge = np.array([0.0, ARCH_Y, centre_z]) + radial * (ARCH_R + lift)
        x = side_x(edge[2], max(edge[1], 0.2))
        base = np.array([side * x, edge[1], edge[2]])
        rings.append([base + np.array([side * o, 0, 0]) + radial * r for o, r in profile])
    m = M.loft(np.array(rings), material, 40)
    # Close the ends.
    for ring in (rings[0], rings[-1]):
        m.add_mesh(M.polygon_fan(ring, material))
    return _face(m, lambda p: np.array([side * 0.6, p[1] - ARCH_Y, p[2] - centre_z]))


def gap_line(side, z, y0, y1):
    """A dark panel gap down the side at z."""
    surface = side_surface(side)
    return S.strip(surface, [(z, y) for y in np.linspace(y0, y1, 4)], 0.007, 0.0015, "Trim", outward_side(side))


def bar(a, b, radius, material, segments=6):
    """A round tube from point a to point b."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    d = b - a
    length = float(np.linalg.norm(d))
    m = M.cylinder(radius, length, segments, material, caps=True)
    y = d / length
    x = np.cross(y, [0, 0, 1]) if abs(y[2]) < 0.9 else np.cross(y, [1, 0, 0])
    x /= np.linalg.norm(x)
    z = np.cross(x, y)
    return m.copy(np.stack([x, y, z], axis=1), a)


def wing_blade(span, chord, thickness, material, y, z, angle=-8.0):
    """An aerofoil-ish blade across x, its leading edge towards +z."""
    prof = [(0.0, 0.0), (-chord * 0.25, thickness * 0.9), (-chord * 0.7, thickness * 0.6), (-chord, 0.0),
            (-chord * 0.6, -thickness * 0.25), (-chord * 0.2, -thickness * 0.2)]
    m = M.extrude_polygon(prof, span, material, axis="x", smooth=40)
    return m.copy(M.rot_x(-angle), (0, y, z))


def roof_y(x, z):
    w = float(keys(z)[0]) - 0.33
    return cabin_y(z) - 0.02 * (abs(x) / w) ** 2


# ---------------------------------------------------------------------------------------------------- fixed body

def body_mesh(parts):
    m = M.Mesh()
    m.add_mesh(part_mesh(parts, "Floor", "Underside"))
    # A speck on the ground under the floor, out of sight: the body's bounds then reach the road, where the game
    # lays the body's soft contact shadow.
    m.add_mesh(M.box((0.002, 0.002, 0.002), (0, 0.001, 0), "Underside"))
    m.add_mesh(part_mesh(parts, "Nose"))
    m.add_mesh(part_mesh(parts, "Tail"))
    m.add_mesh(cabin_mesh())
    m.add_mesh(wheel_wells())
    # Slim headlamps under the hood's edge, with a black band between them.
    for side in (1, -1):
        lamp = front_patch(0.30, 0.66, 0.485, 0.565, 0.012, "Lamp_Head", nu=3)
        lamp.add_mesh(front_patch(0.62, 0.69, 0.49, 0.555, 0.014, "Lamp_Indicator"))
        m.add_mesh(lamp if side > 0 else lamp.mirrored_x())
    m.add_mesh(front_patch(-0.29, 0.29, 0.50, 0.55, 0.006, "Trim", nu=2))
    m.add_mesh(front_patch(-0.045, 0.045, 0.505, 0.545, 0.012, "Chrome"))  # Badge.
    # A black panel across the tail, on which the lamps sit.
    m.add_mesh(rear_patch(-0.76, 0.76, 0.56, 0.78, 0.004, "Trim", nu=4))
    return m


# ---------------------------------------------------------------------------------------------------- options
# Each returns the option's mesh. Shapes that cover a body part start from that part's faces, so every option of a
# slot meets its neighbours along the same edges.

def bumper_front(parts, option):
    m = part_mesh(parts, "Bumper_Front", materials=lambda c, n: "Trim" if n[1] < -0.6 else None)
    indicator = both_sides(front_patch(0.58, 0.70, 0.405, 0.445, 0.01, "Lamp_Indicator"))
    if option == 0:  # Stock: a plate between two slim intakes.
        m.add_mesh(front_patch(-0.21, 0.21, 0.30, 0.40, 0.012, "Plate"))
        m.add_mesh(both_sides(front_patch(0.26, 0.55, 0.31, 0.37, -0.02, "Trim", nu=2)))
        m.add_mesh(indicator)
    elif option == 1:  # Sport: one wide mouth with a bar, round fog lamps, a chin.
        m.add_mesh(front_patch(-0.46, 0.46, 0.27, 0.41, -0.03, "Trim", nu=4))
        m.add_mesh(front_patch(-0.44, 0.44, 0.335, 0.35, 0.004, "Chrome", nu=4))
        for side in (1, -1):
            m.add_mesh(round_lamp((side * 0.585, 0.33, NOSE_Z - 0.03), 0.045, FORWARD, "Lamp_Head", depth=0.04))
        m.add_mesh(M.box((1.36, 0.025, 0.12), (0, 0.232, NOSE_Z - 0.06), "Trim", bevel=0.01))
        m.add_mesh(indicator)
    elif option == 2:  # Splitter: a carbon blade that juts ahead, canards on the corners, big intakes.
        m.add_mesh(front_patch(-0.21, 0.21, 0.30, 0.40, 0.012, "Plate"))
        m.add_mesh(both_sides(front_patch(0.25, 0.62, 0.27, 0.40, -0.025, "Trim", nu=3)))
        m.add_mesh(M.box((1.5, 0.022, 0.2), (0, 0.215, NOSE_Z - 0.02), "Carbon", bevel=0.008))
        for side in (1, -1):
            for k, y in enumerate((0.30, 0.38)):
                fin = M.box((0.09, 0.012, 0.16 - 0.03 * k), (0, 0, 0), "Carbon", bevel=0.004)
                m.add_mesh(fin.copy(M.rot_z(side * 14) @ M.rot_y(side * 20),
                                    (side * (0.70 - 0.02 * k), y, NOSE_Z - 0.12)))
        m.add_mesh(indicator)
    elif option == 3:  # Rally: a push bar carrying two big lamps.
        m.add_mesh(front_patch(-0.21, 0.21, 0.30, 0.40, 0.012, "Plate"))
        m.add_mesh(both_sides(front_patch(0.26, 0.55, 0.31, 0.37, -0.02, "Trim", nu=2)))
        zb = NOSE_Z + 0.07
        for y in (0.30, 0.44):
            m.add_mesh(bar((-0.56, y, zb), (0.56, y, zb), 0.018, "Trim"))
        for x in (-0.56, -0.2, 0.2, 0.56):
            m.add_mesh(bar((x, 0.24, NOSE_Z - 0.02), (x, 0.46, zb), 0.018, "Trim"))
        for side in (1, -1):
            m.add_mesh(round_lamp((side * 0.36, 0.53, zb - 0.01), 0.075, FORWARD, "Lamp_Head", depth=0.06,
                                  segments=14))
            m.add_mesh(bar((side * 0.36, 0.44, zb), (side * 0.36, 0.46, zb), 0.02, "Trim"))
        m.add_mesh(indicator)
    return m


def bumper_back(parts, option):
    m = part_mesh(parts, "Bumper_Back", materials=lambda c, n: "Trim" if n[1] < -0.6 else None)
    reflectors = both_sides(rear_patch(0.56, 0.72, 0.40, 0.43, 0.008, "Reflector"))
    plate = rear_patch(-0.2, 0.2, 0.32, 0.42, 0.01, "Plate", side_material="Trim")
    if option == 0:  # Stock: the plate, reflectors, a black lower edge.
        m.add_mesh(plate)
        m.add_mesh(reflectors)
        m.add_mesh(rear_patch(-0.66, 0.66, 0.235, 0.27, 0.008, "Trim", nu=4))
    elif option == 1:  # A black diffuser with four fins.
        m.add_mesh(plate)
        m.add_mesh(reflectors)
        m.add_mesh(M.box((1.1, 0.03, 0.28), (0, 0.205, TAIL_Z + 0.12), "Trim", bevel=0.01))
        for x in (-0.36, -0.12, 0.12, 0.36):
            m.add_mesh(M.box((0.014, 0.07, 0.26), (x, 0.245, TAIL_Z + 0.1), "Trim"))
    elif option == 2:  # Race: a carbon diffuser, a rain light and a tow strap.
        m.add_mesh(plate)
        m.add_mesh(M.box((1.3, 0.03, 0.34), (0, 0.20, TAIL_Z + 0.12), "Carbon", bevel=0.01))
        for x in np.linspace(-0.5, 0.5, 6):
            m.add_mesh(M.box((0.014, 0.09, 0.32), (x, 0.25, TAIL_Z + 0.1), "Carbon"))
        m.add_mesh(rear_patch(-0.05, 0.05, 0.25, 0.30, 0.02, "Lamp_Tail"))
        m.add_mesh(rear_patch(0.42, 0.50, 0.24, 0.36, 0.012, "Accent"))
        m.add_mesh(reflectors)
    elif option == 3:  # Wide: a body-coloured lip and tall reflectors at the corners.
        m.add_mesh(plate)
        m.add_mesh(M.box((1.52, 0.05, 0.16), (0, 0.19, TAIL_Z + 0.05), "Body", bevel=0.02, segments=2))
        m.add_mesh(both_sides(rear_patch(0.62, 0.68, 0.26, 0.43, 0.01, "Reflector")))
    return m


def hood(parts, option):
    mat = "Carbon" if option == 4 else "Body"
    m = part_mesh(parts, "Hood", mat)
    if option == 1:  # A power dome.
        m.add_mesh(top_patch(-0.34, 0.34, 0.95, 1.80, 0.05, "Body", nu=6, nv=6,
                             shape=lambda s, t: math.sin(math.pi * s) ** 0.8 * math.sin(math.pi * t) ** 0.6))
    elif option == 2:  # A scoop with a dark mouth.
        base = top_y(0, 1.2)
        scoop = M.box((0.42, 0.10, 0.46), (0, base + 0.02, 1.18), "Body", bevel=0.035, segments=2)
        m.add_mesh(scoop.copy(M.rot_x(-4)))
        m.add_mesh(M.box((0.34, 0.05, 0.02), (0, base + 0.045, 1.415), "Trim"))
    elif option == 3:  # Two louvred vents.
        for side in (1, -1):
            vent = top_patch(0.16, 0.46, 1.05, 1.55, -0.015, "Trim", side_material="Trim", nu=1, nv=1)
            for k in range(5):
                z = 1.10 + k * 0.1
                vent.add_mesh(M.box((0.28, 0.012, 0.018), (0.31, top_y(0.31, z) + 0.002, z), "Trim"))
            m.add_mesh(vent if side > 0 else vent.mirrored_x())
    elif option == 4:  # Carbon, with quick-release pins.
        for side in (1, -1):
            m.add_mesh(M.cylinder(0.018, 0.01, 8, "Chrome", centre=(side * 0.5, top_y(0.5, 1.85), 1.85)))
    return m


def trunk(parts, option):
    mat = "Carbon" if option == 2 else "Body"
    m = part_mesh(parts, "TrunkHood", mat)
    if option == 0:
        m.add_mesh(top_patch(-0.03, 0.03, -2.02, -1.99, 0.006, "Chrome", nu=1, nv=1))
    elif option == 1:  # Ducktail: the trailing edge kicks up.
        xs = np.linspace(-0.74, 0.74, 9)
        rings = []
        for x in xs:
            z0, z1 = -1.96, TAIL_Z + rear_rake(TAIL_Z, top_y(x, TAIL_Z)) + 0.005
            y0, y1 = top_y(x, z0), top_y(x, z1 + 0.02)
            rings.append([(x, y0 - 0.005, z0), (x, y1 + 0.055, z1 - 0.01), (x, y1 + 0.05, z1 + 0.005),
                          (x, y1 - 0.01, z1 + 0.004)])
        duck = M.loft(np.array(rings), "Body", 50)
        duck.add_mesh(M.polygon_fan(rings[0], "Body")).add_mesh(M.polygon_fan(rings[-1], "Body"))
        m.add_mesh(_face(duck, lambda p: np.array([p[0], 1.0, -0.8])))
    elif option == 3:  # Louvres over the rear window, hinged at the trunk.
        for k in range(6):
            z = -1.58 + k * 0.095
            y = cabin_y(z) + 0.03
            m.add_mesh(M.box((0.98 - 0.03 * k, 0.014, 0.055), (0, y, z), "Trim"))
        for side in (1, -1):
            rail = [(side * 0.5, cabin_y(-1.6) + 0.02, -1.62), (side * (0.44), cabin_y(-1.08) + 0.035, -1.08)]
            m.add_mesh(bar(rail[0], rail[1], 0.014, "Trim"))
    return m


def spoiler(option):
    m = M.Mesh()
    z = -1.96
    yb = top_y(0, z)
    if option == 1:  # A carbon lip on the trailing edge.
        rings = []
        for x in np.linspace(-0.72, 0.72, 9):
            y = top_y(x, -2.08)
            rings.append([(x, y - 0.004, -2.02), (x, y + 0.03, -2.10), (x, y - 0.004, -2.105)])
        lip = M.loft(np.array(rings), "Carbon", 40)
        lip.add_mesh(M.polygon_fan(rings[0], "Carbon")).add_mesh(M.polygon_fan(rings[-1], "Carbon"))
        m.add_mesh(_face(lip, lambda p: np.array([p[0], 1.0, -0.5])))
    elif option == 2:  # A body-coloured wing on two posts.
        for side in (1, -1):
            m.add_mesh(M.box((0.035, 0.13, 0.12), (side * 0.48, yb + 0.055, z), "Body", bevel=0.012))
        m.add_mesh(wing_blade(1.32, 0.24, 0.05, "Body", yb + 0.125, z + 0.1, angle=-6))
    elif option == 3:  # A tall carbon wing with end plates.
        for side in (1, -1):
            m.add_mesh(M.box((0.025, 0.32, 0.09), (0, 0, 0), "Trim", bevel=0.008)
                       .copy(M.rot_x(12), (side * 0.44, yb + 0.15, z - 0.02)))
            m.add_mesh(M.box((0.012, 0.14, 0.30), (side * 0.80, yb + 0.31, z - 0.08), "Carbon"))
        m.add_mesh(wing_blade(1.58, 0.30, 0.06, "Carbon", yb + 0.32, z + 0.06, angle=-10))
    elif option == 4:  # A whale tail: a broad tray with raised fences.
        m.add_mesh(wing_blade(1.5, 0.36, 0.07, "Body", yb + 0.06, z + 0.16, angle=-3))
        for side in (1, -1):
            m.add_mesh(M.box((0.025, 0.08, 0.36), (side * 0.74, yb + 0.06, z - 0.03), "Body", bevel=0.01))
        m.add_mesh(M.box((1.46, 0.014, 0.02), (0, yb + 0.07, z - 0.2), "Trim"))
    return m


def muffler(option):
    z = TAIL_Z + 0.12
    y = 0.215
    m = M.Mesh()
    if option == 0:
        m.add_mesh(pipe((-0.46, y, z), 0.032, 0.17))
    elif option == 1:
        for side in (1, -1):
            m.add_mesh(pipe((side * 0.46, y, z), 0.038, 0.17))
    elif option == 2:
        for side in (1, -1):
            for dx in (0.39, 0.51):
                m.add_mesh(pipe((side * dx, y, z), 0.033, 0.17))
    elif option == 3:
        m.add_mesh(pipe((0.0, y + 0.01, z), 0.068, 0.18, segments=16))
    elif option == 4:
        for side in (1, -1):
            tip = M.box((0.16, 0.06, 0.16), (side * 0.30, y, TAIL_Z + 0.03), "Chrome", bevel=0.02)
            tip.add_mesh(M.box((0.13, 0.035, 0.01), (side * 0.30, y, TAIL_Z - 0.052), "Underside"))
            m.add_mesh(tip)
    return m


def toper(option):
    m = M.Mesh()
    if option == 0:  # A short aerial at the back of the roof.
        m.add_mesh(bar((-0.42, roof_y(0.42, -0.92) - 0.01, -0.92), (-0.42, roof_y(0.42, -0.92) + 0.16, -1.0),
                       0.004, "Trim", segments=4))
        m.add_mesh(M.box((0.03, 0.02, 0.05), (-0.42, roof_y(0.42, -0.92), -0.92), "Trim", bevel=0.008))
    elif option == 1:  # A roof scoop.
        zc = -0.45
        yb = roof_y(0, zc)
        m.add_mesh(M.box((0.36, 0.09, 0.52), (0, yb + 0.02, zc), "Body", bevel=0.03, segments=2)
                   .copy(M.rot_x(-3)))
        m.add_mesh(M.box((0.28, 0.045, 0.02), (0, yb + 0.045, zc + 0.26), "Trim"))
    elif option == 2:  # A rack: side rails and two cross bars.
        for side in (1, -1):
            x = side * 0.42
            pts = [(x, roof_y(x, z) + 0.02, z) for z in (-0.05, -0.95)]
            m.add_mesh(bar(pts[0], pts[1], 0.014, "Chrome"))
            for z in (-0.12, -0.88):
                m.add_mesh(M.box((0.04, 0.04, 0.05), (x, roof_y(x, z) + 0.01, z), "Trim", bevel=0.01))
        for z in (-0.25, -0.72):
            y = roof_y(0, z) + 0.055
            m.add_mesh(M.box((0.9, 0.022, 0.04), (0, y, z), "Trim", bevel=0.008))
    elif option == 3:  # A light bar with four lamps.
        z = -0.22
        y = roof_y(0, z) + 0.07
        m.add_mesh(M.box((1.02, 0.08, 0.09), (0, y, z), "Trim", bevel=0.02))
        for x in (-0.37, -0.125, 0.125, 0.37):
            m.add_mesh(round_lamp((x, y, z + 0.03), 0.034, FORWARD, "Lamp_Head", depth=0.03))
        for side in (1, -1):
            m.add_mesh(M.box((0.03, 0.06, 0.05), (side * 0.42, y - 0.05, z), "Trim"))
    elif option == 4:  # Vortex fins at the back of the roof.
        for x in np.linspace(-0.42, 0.42, 8):
            z = -0.93
            fin = M.extrude_polygon([(0.0, 0.0), (-0.1, 0.0), (-0.1, 0.045)], 0.01, "Carbon", axis="x")
            m.add_mesh(fin.copy(None, (x, roof_y(x, z) - 0.004, z + 0.05)))
    return m


def backlights(option):
    m = M.Mesh()
    if option == 0:  # Two clusters: red, with amber and clear inner parts.
        lamp = rear_patch(0.38, 0.74, 0.59, 0.755, 0.014, "Lamp_Tail", nu=2)
        lamp.add_mesh(rear_patch(0.26, 0.38, 0.64, 0.755, 0.014, "Lamp_Indicator"))
        lamp.add_mesh(rear_patch(0.26, 0.38, 0.59, 0.635, 0.014, "Lamp_Reverse"))
        m.add_mesh(both_sides(lamp))
    elif option == 1:  # One band across the tail.
        m.add_mesh(rear_patch(-0.74, 0.74, 0.625, 0.715, 0.014, "Lamp_Tail", nu=6))
        m.add_mesh(rear_patch(-0.16, 0.16, 0.59, 0.62, 0.01, "Lamp_Reverse"))
    elif option == 2:  # Four round lamps.
        for side in (1, -1):
            for x in (0.44, 0.64):
                m.add_mesh(round_lamp((side * x, 0.665, TAIL_Z + 0.02), 0.062, BACKWARD, "Lamp_Tail",
                                      depth=0.03, segments=14))
            m.add_mesh(round_lamp((side * 0.25, 0.665, TAIL_Z + 0.02), 0.035, BACKWARD, "Lamp_Reverse",
                                  depth=0.03))
    elif option == 3:  # Three slim bars a side.
        for side in (1, -1):
            for k, y in enumerate((0.60, 0.655, 0.71)):
                bar_mesh = rear_patch(0.34 + 0.04 * k, 0.75, y, y + 0.03, 0.014, "Lamp_Tail", nu=2)
                m.add_mesh(bar_mesh if side > 0 else bar_mesh.mirrored_x())
    elif option == 4:  # Smoked: dark glass with a thin red line.
        m.add_mesh(rear_patch(-0.75, 0.75, 0.585, 0.765, 0.012, "Smoke", nu=6))
        m.add_mesh(rear_patch(-0.72, 0.72, 0.735, 0.75, 0.02, "Lamp_Tail", nu=6))
        for side in (1, -1):
            m.add_mesh(rear_patch(side * 0.6 - 0.1, side * 0.6 + 0.1, 0.60, 0.62, 0.02, "Lamp_Tail"))
    return m


def mirror(option):
    """A left door mirror."""
    z, y = 0.56, 0.865
    x = side_x(z, 0.8) + 0.02
    m = M.Mesh()
    if option in (0, 1):
        m.add_mesh(M.box((0.05, 0.04, 0.08), (x, y - 0.03, z), "Trim"))
        m.add_mesh(M.box((0.14, 0.085, 0.075), (x + 0.08, y, z - 0.01), "Body", bevel=0.028))
        m.add_mesh(M.box((0.11, 0.06, 0.01), (x + 0.085, y, z - 0.05), "Chrome"))
    elif option == 2:  # Aero: a rounder head on a thin stalk.
        m.add_mesh(bar((x - 0.01, y - 0.04, z), (x + 0.08, y - 0.005, z - 0.01), 0.01, "Trim"))
        m.add_mesh(M.box((0.13, 0.07, 0.085), (x + 0.11, y + 0.01, z - 0.02), "Body", bevel=0.03))
        m.add_mesh(M.box((0.10, 0.05, 0.01), (x + 0.115, y + 0.01, z - 0.065), "Chrome"))
    else:  # Square black.
        m.add_mesh(M.box((0.12, 0.09, 0.06), (x + 0.06, y, z - 0.01), "Trim", bevel=0.01))
        m.add_mesh(M.box((0.1, 0.07, 0.01), (x + 0.065, y, z - 0.045), "Chrome"))
    return m


def door(parts, side, option):
    lr = "L" if side > 0 else "R"
    m = part_mesh(parts, "Door_" + lr)
    extra = M.Mesh()
    extra.add_mesh(gap_line(1, Z_DOOR_F - 0.004, SILL_LINE + 0.01, 0.80))
    extra.add_mesh(gap_line(1, Z_DOOR_R + 0.004, SILL_LINE + 0.01, 0.83))
    extra.add_mesh(side_patch(1, -0.42, -0.30, 0.725, 0.75, 0.01, "Trim"))  # Handle.
    extra.add_mesh(mirror(option))
    if option == 1:  # Three strakes.
        for k, y in enumerate((0.47, 0.54, 0.61)):
            extra.add_mesh(S.strip(side_surface(1), [(z, y) for z in np.linspace(-0.5, 0.45 - 0.12 * k, 5)],
                                   0.03, 0.015, "Body", outward_side(1)))
    elif option == 2:  # A side intake before the rear arch.
        extra.add_mesh(side_patch(1, -0.58, -0.12, 0.40, 0.66, -0.04, "Trim", nu=2, nv=2,
                                  shape=lambda s, t: 0.3 + 0.7 * s))
        for y in (0.385, 0.675):
            extra.add_mesh(S.strip(side_surface(1), [(z, y) for z in np.linspace(-0.58, -0.08, 4)], 0.028, 0.022,
                                   "Body", outward_side(1)))
    elif option == 3:  # A rubbing strip.
        extra.add_mesh(S.strip(side_surface(1), [(z, 0.56) for z in np.linspace(Z_DOOR_R + 0.02, Z_DOOR_F - 0.02, 6)],
                               0.035, 0.012, "Chrome", outward_side(1)))
    m.add_mesh(extra if side > 0 else extra.mirrored_x())
    return m


def fender(parts, front, side, option):
    name = ("Fender_F" if front else "Fender_R") + ("L" if side > 0 else "R")
    m = part_mesh(parts, name)
    centre = FRONT_AXLE if front else REAR_AXLE
    extra = M.Mesh()
    if option == 0:
        if front:
            extra.add_mesh(side_patch(1, 1.58, 1.66, 0.52, 0.55, 0.008, "Lamp_Indicator"))
        else:
            extra.add_mesh(side_patch(1, -1.62, -1.54, 0.52, 0.55, 0.008, "Reflector"))
    if option in (1, 3):  # A rolled lip.
        extra.add_mesh(arch_sweep(1, centre, [(-0.01, -0.004), (0.036, 0.0), (0.042, 0.04), (-0.01, 0.075)],
                                  "Body", start=2, end=178, steps=16))
    if option == 2:  # Bolted black over-fenders.
        extra.add_mesh(arch_sweep(1, centre, [(-0.01, -0.005), (0.05, 0.0), (0.058, 0.04), (0.02, 0.085),
                                              (-0.01, 0.09)], "Trim", start=0, end=180, steps=16))
        for deg in (25, 60, 95, 130, 160):
            a = math.radians(deg)
            zz, yy = centre + (ARCH_R + 0.06) * math.cos(a), ARCH_Y + (ARCH_R + 0.06) * math.sin(a)
            xx = side_x(zz, yy) + 0.045
            extra.add_mesh(M.cylinder(0.007, 0.012, 6, "Chrome", centre=(0, 0, 0)).copy(M.rot_z(-90), (xx, yy, zz)))
    if option == 3:  # Slanted vents behind the arch.
        z0 = FRONT_AXLE - ARCH_R - 0.05 if front else REAR_AXLE + ARCH_R + 0.04
        for k in range(3):
            zz = z0 - 0.075 * k if front else z0 + 0.075 * k
            extra.add_mesh(side_patch(1, zz - 0.026, zz + 0.026, 0.44 + 0.03 * k, 0.68, -0.02, "Trim", nv=1,
                                      nu=1))
    m.add_mesh(extra if side > 0 else extra.mirrored_x())
    return m


def threshold(parts, side, option):
    m = part_mesh(parts, "Threshold_" + ("L" if side > 0 else "R"))
    z0, z1 = ARCH_ENDS[0][1] + 0.02, ARCH_ENDS[1][0] - 0.02
    length = z1 - z0
    zc = (z0 + z1) / 2
    w = float(keys(0)[0])
    extra = M.Mesh()
    if option == 1:  # A body-coloured skirt.
        extra.add_mesh(M.box((0.07, 0.14, length), (w - 0.02, 0.20, zc), "Body", bevel=0.025, segments=2))
    elif option == 2:  # A black skirt with a chrome strip and ribs.
        extra.add_mesh(M.box((0.08, 0.17, length), (w - 0.01, 0.215, zc), "Trim", bevel=0.02))
        extra.add_mesh(M.box((0.012, 0.025, length - 0.04), (w + 0.03, 0.25, zc), "Chrome"))
        for k in range(5):
            z = z0 + 0.2 + k * (length - 0.4) / 4
            extra.add_mesh(M.box((0.016, 0.08, 0.035), (w + 0.03, 0.185, z), "Trim"))
    elif option == 3:  # A wide carbon blade with winglets at both ends.
        extra.add_mesh(M.box((0.15, 0.028, length), (w + 0.0, 0.15, zc), "Carbon", bevel=0.01))
        for z in (z0 + 0.04, z1 - 0.04):
            extra.add_mesh(M.box((0.14, 0.16, 0.02), (w + 0.01, 0.22, z), "Carbon"))
    m.add_mesh(extra if side > 0 else extra.mirrored_x())
    return m


# ---------------------------------------------------------------------------------------------------- assembly

WHEELS = {"FL": (TRACK, FRONT_AXLE), "FR": (-TRACK, FRONT_AXLE), "RL": (TRACK, REAR_AXLE), "RR": (-TRACK, REAR_AXLE)}

# Slot name -> (category, option count). Every option node is named "<category>_<id>".
SLOTS = {
    "Bumper_Front": ("Bumper_Front", 4), "Bumper_Back": ("Bumper_Back", 4), "Hood": ("Hood", 5),
    "TrunkHood": ("TrunkHood", 4), "Spoiler": ("Spoiler", 5), "Muffler": ("Muffler", 5), "Toper": ("Toper", 5),
    "Backlights": ("Backlights", 5),
    "Door_L": ("Doors", 4), "Door_R": ("Doors", 4),
    "Fender_FL": ("Fenders_Front", 4), "Fender_FR": ("Fenders_Front", 4),
    "Fender_RL": ("Fenders_Back", 4), "Fender_RR": ("Fenders_Back", 4),
    "Threshold_L": ("Thresholds", 4), "Threshold_R": ("Thresholds", 4),
    "Wheel_FL": ("Wheel", 5), "Wheel_FR": ("Wheel", 5), "Wheel_RL": ("Wheel", 5), "Wheel_RR": ("Wheel", 5),
}


def option_mesh(parts, slot, option, wheels):
    if slot == "Bumper_Front":
        return bumper_front(parts, option)
    if slot == "Bumper_Back":
        return bumper_back(parts, option)
    if slot == "Hood":
        return hood(parts, option)
    if slot == "TrunkHood":
        return trunk(parts, option)
    if slot == "Spoiler":
        return spoiler(option)
    if slot == "Muffler":
        return muffler(option)
    if slot == "Toper":
        return toper(option)
    if slot == "Backlights":
        return backlights(option)
    side = 1 if slot.endswith("L") else -1
    if slot.startswith("Door"):
        return door(parts, side, option)
    if slot.startswith("Fender"):
        return fender(parts, slot[7] == "F", side, option)
    if slot.startswith("Threshold"):
        return threshold(parts, side, option)
    if slot.startswith("Wheel"):
        return wheels[option] if side > 0 else wheels[option].mirrored_x()
    raise KeyError(slot)


def build():
    """The car's nodes: Body, one node per slot holding its options, the size markers."""
    parts = body_parts()
    roots = [G.Node("Body", body_mesh(parts))]
    wheels = {}
    for i in range(SLOTS["Wheel_FL"][1]):
        wheels[i] = wheel(i)
    mirrored = {}
    for slot, (category, count) in SLOTS.items():
        position = (0, 0, 0)
        if slot.startswith("Wheel"):
            x, z = WHEELS[slot[-2:]]
            position = (x, WHEEL_R, z)
        node = G.Node(slot, translation=position, extras={"slot": category})
        for option in range(count):
            if slot.startswith("Wheel"):
                key = (option, slot[-1] == "L")
                if key not in mirrored:
                    mirrored[key] = wheels[option] if key[1] else wheels[option].mirrored_x()
                mesh = mirrored[key]
            else:
                mesh = option_mesh(parts, slot, option, wheels)
            node.add(G.Node(f"{category}_{option}", mesh, extras={"option": option}))
        roots.append(node)
    lo, hi = np.array([1e9] * 3), np.array([-1e9] * 3)
    for r in roots:
        for n in [r] + r.children:
            if n.extras and n.extras.get("option", 0) != 0:
                continue
            if n.mesh is not None and n.mesh.chunks:
                a, b = n.mesh.bounds()
                lo, hi = np.minimum(lo, a + n.translation), np.maximum(hi, b + n.translation)
    # The body carries every slot but the wheels, so that it pitches, bobs and rolls over them as one; and the two
    # glows that the lights switch: the headlamps' beam and the brake lights.
    body = roots[0]
    for node in [r for r in roots[1:] if not r.name.startswith("Wheel")]:
        roots.remove(node)
        body.add(node)
    body.add(G.Node("Lights_Front", both_sides(front_patch(0.27, 0.69, 0.465, 0.585, 0.03, "Glow_Head", None))))
    body.add(G.Node("Lights_Back", both_sides(rear_patch(0.35, 0.77, 0.57, 0.775, 0.03, "Glow_Tail", None))))
    # Size markers on the ground at the extremes of the stock car (option 0 everywhere, mirrors included).
    roots += [G.Node("Size_Front", translation=(0, 0, round(float(hi[2]), 3))),
              G.Node("Size_Back", translation=(0, 0, round(float(lo[2]), 3))),
              G.Node("Size_Left", translation=(round(float(hi[0]), 3), 0, 0)),
              G.Node("Size_Right", translation=(round(float(lo[0]), 3), 0, 0))]
    return roots


def triangles(node, picks=None):
    """Triangles drawn with option `picks[category]` (0 by default) in every slot."""
    total = node.mesh.triangle_count() if node.mesh is not None else 0
    for c in node.children:
        opt = (c.extras or {}).get("option")
        if opt is not None and opt != (picks or {}).get(node.extras["slot"], 0):
            continue
        total += triangles(c, picks)
    return total


# ---------------------------------------------------------------------------------------------------- paints

BODY_PAINTS = [  # name, colour, roughness, metallic
    ("Rosso", (0.78, 0.06, 0.07), 0.18, 0.25), ("Pearl White", (0.92, 0.92, 0.90), 0.2, 0.1),
    ("Midnight", (0.05, 0.055, 0.07), 0.15, 0.4), ("Electric Blue", (0.06, 0.30, 0.85), 0.18, 0.45),
    ("Sunburst Yellow", (0.97, 0.74, 0.06), 0.2, 0.15), ("Teal", (0.02, 0.52, 0.50), 0.18, 0.5),
    ("Violet", (0.38, 0.10, 0.62), 0.16, 0.55), ("Tangerine", (0.98, 0.38, 0.05), 0.2, 0.2),
    ("Silver", (0.70, 0.72, 0.75), 0.22, 0.8), ("Lime", (0.45, 0.80, 0.10), 0.22, 0.2),
]
WHEEL_PAINTS = [
    ("Silver", (0.74, 0.75, 0.77), 0.25, 0.85), ("Gunmetal", (0.22, 0.23, 0.25), 0.3, 0.8),
    ("Gold", (0.85, 0.66, 0.25), 0.22, 0.9), ("White", (0.93, 0.93, 0.92), 0.3, 0.1),
    ("Black", (0.04, 0.04, 0.045), 0.35, 0.3), ("Bronze", (0.55, 0.36, 0.20), 0.25, 0.85),
    ("Red", (0.80, 0.07, 0.06), 0.25, 0.3),
]
GLASS_PAINTS = [
    ("Clear", (0.10, 0.13, 0.18), 0.04, 0.1), ("Smoked", (0.03, 0.03, 0.035), 0.04, 0.2),
    ("Green Tint", (0.06, 0.20, 0.14), 0.04, 0.15), ("Blue Mirror", (0.18, 0.36, 0.62), 0.03, 0.7),
    ("Gold Mirror", (0.62, 0.48, 0.18), 0.03, 0.85), ("Violet Tint", (0.20, 0.08, 0.28), 0.04, 0.3),
]
PAINT_SETS = [("Body_Paint", BODY_PAINTS), ("Wheel_Disks_Paint", WHEEL_PAINTS), ("Glass_Paint", GLASS_PAINTS)]


def write_paints(path):
    materials, roots = [], []
    for row, (prefix, paints) in enumerate(PAINT_SETS):
        for i, (label, colour, rough, metal) in enumerate(paints):
            name = f"{prefix}_{i}"
            materials.append(G.Material(name, colour, roughness=rough, metallic=metal))
            swatch = M.box((0.5, 0.5, 0.1), (0, 0, 0), name, bevel=0.08, segments=2)
            roots.append(G.Node(name, swatch, translation=(-i * 0.6, 0.4 + row * 0.6, 0), extras={"label": label}))
    G.write(path, roots, materials)


def main():
    os.makedirs(OUT, exist_ok=True)
    roots = build()
    path = os.path.join(OUT, "car_r89.gltf")
    G.write(path, roots, MATERIALS, MATERIAL_ORDER)
    write_paints(os.path.join(OUT, "car_r89_paints.gltf"))
    stock = sum(triangles(r) for r in roots)
    richest = max(sum(triangles(r, {c: o for _, (c, _n) in SLOTS.items()}) for r in roots) for o in range(4))
    print(f"{path}: {stock} triangles stock, up to {richest} with option 0-3 everywhere")
    for r in roots + roots[0].children:
        if r.mesh is not None or r.extras:
            own = r.mesh.triangle_count() if r.mesh else ""
            print("  ", r.name, own, [c.mesh.triangle_count() for c in r.children if c.mesh])
    for r in roots:
        if r.name.startswith("Size"):
            print("  ", r.name, r.translation)


if __name__ == "__main__":
    main()
