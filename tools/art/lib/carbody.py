"""A plainer car body for traffic: one loft from tail to nose whose sections carry the sills, the belt, the glass and
the roof, with wheel arches cut out and flat, slightly raked end faces.

An Outline gives the silhouette as key values along z (length axis, +z front): half width, bottom, belt (the
top of the doors, or the hood and trunk), glass top and roof. Faces are sorted into materials by where they lie:
Body below the belt and on the roof, Glass between the belt and the glass top (but Body on pillars), Glass on steep
top faces (windscreens) and on the upper part of the end faces of one-box bodies.
"""

import math

import numpy as np

from . import curves as C
from . import mesh as M
from . import surface as S


class Outline:
    def __init__(self, **kw):
        self.axles = (1.3, -1.3)  # Front, rear axle z.
        self.wheel_r = 0.30
        self.track = 0.72
        self.arch_r = 0.35
        self.z = []  # Keys along z, tail to nose.
        self.w = []
        self.y0 = []
        self.belt = []
        self.glass = []  # Top of the side glass.
        self.roof = []
        self.tumble = 0.14  # How far the glass leans in at its top.
        self.pillars = []  # (z0, z1) ranges of the side glass band that are Body (pillars).
        self.glass_z = (-99, 99)  # Side glass only within this z range.
        self.front_glass = False  # One-box front: the nose face above the belt is glass.
        self.rear_glass = False
        self.rake_front = 0.08
        self.rake_rear = 0.03
        self.step = 0.34
        self.__dict__.update(kw)

    def keys(self, z):
        return [float(C.pchip(self.z, k, z)) for k in (self.w, self.y0, self.belt, self.glass, self.roof)]

    def arch(self, z):
        for a in self.axles:
            if abs(z - a) <= self.arch_r + 1e-9:
                return self.wheel_r + 0.01 + math.sqrt(max(self.arch_r ** 2 - (z - a) ** 2, 0))
        return None

    @property
    def nose(self):
        return self.z[-1]

    @property
    def tail(self):
        return self.z[0]


ROWS = 9


def section(outline, z, opening=True):
    w, y0, belt, glass, roof = outline.keys(z)
    glass = min(max(glass, belt), roof)
    t = outline.tumble * float(np.clip((glass - belt) / 0.3, 0, 1))
    rows = [(0, y0), (w - 0.12, y0), (w - 0.04, y0 + 0.05), (w - 0.005, y0 + 0.2), (w, belt - 0.08),
            (w - 0.02, belt), (w - 0.02 - t, glass), (w - 0.05 - t, max(roof - 0.03, glass)), (0, roof)]
    out, last = [], -1.0
    for i, (x, y) in enumerate(rows):
        y = max(y, last + (0.001 if i >= 3 else 0))
        last = y
        out.append([x, y])
    arch = outline.arch(z) if opening else None
    if arch is not None:
        for i in range(0, 6):
            out[i][1] = max(out[i][1], arch)
        for i in range(1, ROWS):
            out[i][1] = max(out[i][1], out[i - 1][1])
    return np.array(out)


def stations(outline):
    zs = set(np.round(np.arange(outline.tail, outline.nose, outline.step), 4)) | {outline.tail, outline.nose}
    zs |= set(outline.z)
    zs |= {outline.tail + 0.04, outline.nose - 0.05}
    ends = set()
    for a in outline.axles:
        for deg in range(0, 181, 30):
            zs.add(round(a + outline.arch_r * math.cos(math.radians(deg)), 4))
        ends |= {round(a - outline.arch_r, 4), round(a + outline.arch_r, 4)}
    for z0, z1 in outline.pillars:
        zs |= {z0, z1}
    zs |= set(v for v in outline.glass_z if abs(v) < 90)
    out = []
    for z in sorted(zs):
        if out and z - out[-1][0] < 0.03 and z not in ends and out[-1][0] not in ends:
            continue
        if z in ends:
            entering = any(abs(z - (a - outline.arch_r)) < 1e-6 for a in outline.axles)
            out += [(z, False), (z, True)] if entering else [(z, True), (z, False)]
        else:
            out.append((z, outline.arch(z) is not None))
    return out


COLUMNS = [(r, -1) for r in range(ROWS - 1, 0, -1)] + [(0, 0)] + [(r, 1) for r in range(1, ROWS - 1)]


def rake(outline, z, y, belt):
    front = float(np.clip((z - (outline.nose - 0.25)) / 0.25, 0, 1))
    rear = float(np.clip(((outline.tail + 0.25) - z) / 0.25, 0, 1))
    lift = float(C.smoothstep(belt - 0.3, belt + 0.1, y))
    return -front * outline.rake_front * lift + rear * outline.rake_rear * lift


def body(outline):
    """The body mesh (materials Body, Glass, Underside)."""
    st = stations(outline)
    k = len(COLUMNS)
    grid = np.zeros((len(st), k, 3))
    for i, (z, opening) in enumerate(st):
        half = section(outline, z, opening)
        belt = outline.keys(z)[2]
        for c, (row, side) in enumerate(COLUMNS):
            x, y = half[row]
            grid[i, c] = [x * (1 if side >= 0 else -1), y, z + rake(outline, z, y, belt)]
    pos = grid.reshape(-1, 3)
    faces = M.grid_faces(len(st), k, wrap=True)
    info = []
    for r in range(len(st) - 1):
        for c in range(k):
            a, b = COLUMNS[c], COLUMNS[(c + 1) % k]
            info += [(r, min(a[0], b[0]), None)] * 2
    left = {r: c for c, (r, s) in enumerate(COLUMNS) if s >= 0}
    right = {r: c for c, (r, s) in enumerate(COLUMNS) if s <= 0}
    left[ROWS - 1] = 0
    caps = []
    for last, cap in ((len(st) - 1, "front"), (0, "rear")):
        for r in range(ROWS - 1):
            a, b, c, d = left[r], left[r + 1], right[r + 1], right[r]
            for f in ((a, b, c), (a, c, d)):
                tri = [last * k + v for v in f]
                p = pos[tri]
                n = np.cross(p[1] - p[0], p[2] - p[0])
                if n[2] * (1 if cap == "front" else -1) < 0:
                    tri = tri[::-1]
                caps.append(tri)
                info.append((last, r, cap))
    faces = np.concatenate([faces, np.array(caps)])
    normals = M.corner_normals(pos, faces, 40)
    mats = []
    for f, (r, band, cap) in zip(faces, info):
        z = pos[f][:, 2].mean()
        p = pos[f]
        n = np.cross(p[1] - p[0], p[2] - p[0])
        n = n / max(np.linalg.norm(n), 1e-12)
        belt = outline.keys(z)[2]
        if cap:
            one_box = outline.front_glass if cap == "front" else outline.rear_glass
            if one_box and 5 <= band <= 6:
                mats.append("Glass")
            else:
                mats.append("Body")
            continue
        if band <= 1 or n[1] < -0.7:
            mats.append("Underside")
        elif band == 5:
            pillar = any(a <= z <= b for a, b in outline.pillars)
            inside = outline.glass_z[0] <= z <= outline.glass_z[1]
            tall = outline.keys(z)[3] - belt > 0.12
            mats.append("Glass" if tall and inside and not pillar else "Body")
        elif band >= 6 and abs(n[2]) > 0.45 and n[1] > 0.2:
            mats.append("Glass")  # Windscreen and rear window.
        else:
            mats.append("Body")
    mesh = M.Mesh().add(pos, faces, mats, normals=normals)
    return mesh


def wells(outline):
    m = M.Mesh()
    w = float(max(outline.w)) - 0.02
    inner = outline.track - 0.25
    r = outline.arch_r + 0.004
    angles = np.radians(np.linspace(-20, 200, 8))
    for a in outline.axles:
        for side in (1, -1):
            rings = [[(side * x, outline.wheel_r + 0.01 + r * math.sin(t), a + r * math.cos(t)) for t in angles]
                     for x in (inner, w)]
            tunnel = M.loft(np.array(rings), "Underside", 40)
            _face(tunnel, lambda p: np.array([0, outline.wheel_r, a]) - p * np.array([0, 1, 1]))
            m.add_mesh(tunnel)
            wall = M.polygon_fan([(side * inner, outline.wheel_r + 0.01 + r * math.sin(t), a + r * math.cos(t))
                                  for t in angles], "Underside")
            m.add_mesh(_face(wall, lambda p: np.array([side, 0, 0])))
    return m


def _face(mesh, toward):
    for ch in mesh.chunks:
        f = ch.faces
        a, b, c = ch.pos[f[:, 0]], ch.pos[f[:, 1]], ch.pos[f[:, 2]]
        n = np.cross(b - a, c - a)
        d = np.array([toward(p) for p in (a + b + c) / 3])
        if ((n * d).sum(1) < 0).mean() > 0.5:
            ch.faces = f[:, ::-1]
    return mesh


def wheel(radius, width, segments=10, rim="Rim"):
    """A plain wheel about +x (outboard side +x): tyre, rim face and hub."""
    h = width / 2
    rr = radius * 0.62
    m = M.lathe([(rr, -h), (radius, -h + 0.04), (radius, h - 0.04), (rr, h)], segments, "Tyre", smooth=50)
    m.add_mesh(M.lathe([(rr, h), (rr * 0.8, h - 0.03), (0.0, h - 0.02)], segments, rim, smooth=35))
    # A raised hub cap, so that the wheel reads as a wheel from a distance.
    m.add_mesh(M.lathe([(rr * 0.34, h - 0.025), (rr * 0.28, h), (0.0, h + 0.004)], segments, "Chrome", smooth=35))
    return m.copy(M.rot_z(-90))


def front_face(outline):
    def f(x, y):
        z = outline.nose
        belt = outline.keys(z)[2]
        return np.array([x, y, z + rake(outline, z, y, belt)])
    return f


def rear_face(outline):
    def f(x, y):
        z = outline.tail
        belt = outline.keys(z)[2]
        return np.array([x, y, z + rake(outline, z, y, belt)])
    return f


def lamps(outline, head, tail, head_material="Lamp_Head", tail_material="Lamp_Tail", nu=1):
    """Head and tail lamps on the end faces: `head` and `tail` are (x0, x1, y0, y1) for the left lamp. The outline
    remembers them for `glows`."""
    outline.lamp_rects = (head, tail)
    m = M.Mesh()
    for side in (1, -1):
        hx0, hx1, hy0, hy1 = head
        tx0, tx1, ty0, ty1 = tail
        lamp = S.patch(front_face(outline), hx0, hx1, hy0, hy1, nu, 1, 0.012, head_material, (0, 0, 1), "Trim")
        lamp.add_mesh(S.patch(rear_face(outline), tx0, tx1, ty0, ty1, nu, 1, 0.012, tail_material, (0, 0, -1),
                              "Trim"))
        m.add_mesh(lamp if side > 0 else lamp.mirrored_x())
    return m


def glows(outline, grow=0.02):
    """The switched light glows over both lamps of each end, a little larger and standing off the face: the
    headlamps' (material Glow_Head) and the brake lights' (Glow_Tail), as two meshes."""
    (hx0, hx1, hy0, hy1), (tx0, tx1, ty0, ty1) = outline.lamp_rects
    head = S.patch(front_face(outline), hx0 - grow, hx1 + grow, hy0 - grow, hy1 + grow, 1, 1, 0.03, "Glow_Head",
                   (0, 0, 1), None)
    tail = S.patch(rear_face(outline), tx0 - grow, tx1 + grow, ty0 - grow, ty1 + grow, 1, 1, 0.03, "Glow_Tail",
                   (0, 0, -1), None)
    return (M.Mesh().add_mesh(head).add_mesh(head.mirrored_x()), M.Mesh().add_mesh(tail).add_mesh(tail.mirrored_x()))
