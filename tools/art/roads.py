#!/usr/bin/python3
"""Builds the road parts: six for the idle road, four for the race road, and one sector of each. A part is asphalt
with markings, kerbs and pavements, the buildings, trees, lamps and signs along it, and empty nodes that mark its
entry and exit and trace the splines of its lanes. docs/models.md describes the nodes.

Parts are designed as they lie in the game, running from the entry at the origin towards +z (and +x is the
driver's left), and written turned half round about y: in the file the road runs towards -z and every marker faces
-z. The idle road is a boulevard: the player's two lanes, a tree-lined median, and a two-lane carriageway on the
left that carries the side traffic. The race road is a two-lane street.
"""

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import city  # noqa: E402
from lib import curves as C  # noqa: E402
from lib import gltf as G  # noqa: E402
from lib import mesh as M  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")

LANE = 1.5  # A lane's centre from its road's centre.
ROAD = 3.6  # Asphalt half width.
KERB = 0.25
WALK = 3.75  # Pavement width.
RISE = 0.15  # Kerb and pavement height.
SIDE_ROAD = 10.0  # Centre of the idle road's side carriageway, to the left.
DASH, PERIOD = 3.0, 9.0  # Lane dashes; part lengths are whole periods so that dashes line up across parts.
GROUND = 160.0  # Ground reaches this far to each side.

HALF_TURN = np.diag([-1.0, 1.0, -1.0])


class Part:
    """One road part being built in design space; `shift(z)` is the road's sideways offset, 0 at the entry."""

    def __init__(self, name, length, shift=0.0, seed=0, race=False):
        self.name, self.length, self.race = name, length, race
        self.offset = shift
        self.rng = np.random.default_rng(seed)
        self.road = M.Mesh()
        self.props = []  # (name, mesh, position, yaw degrees)
        self.splines = {}  # name -> list of points (design space)
        self.prop_meshes = {}

    # Shape of the bend ------------------------------------------------------------------------------------
    def dx(self, z):
        return self.offset * float(C.smoothstep(0, self.length, z))

    def heading(self, z):
        """Yaw in degrees of the road at z (0 is +z); exactly 0 at the entry and the exit."""
        t = min(max(z / self.length, 0.0), 1.0)
        return math.degrees(math.atan(self.offset * 6 * t * (1 - t) / self.length))

    def bend(self, mesh):
        """Shears a mesh built on the straight road onto the bend."""
        out = M.Mesh()
        for ch in mesh.chunks:
            c = M.Chunk(ch.pos.copy(), ch.faces, ch.material, ch.smooth, ch.uv, ch.colour, ch.normals)
            c.pos[:, 0] += np.array([self.dx(z) for z in c.pos[:, 2]])
            out.chunks.append(c)
        return out

    def at(self, x, z):
        return np.array([x + self.dx(z), 0.0, z])

    # Surfaces -----------------------------------------------------------------------------------------------
    def strip(self, x0, x1, y, z0, z1, material, step=None, uv=(0.25, 0.25), colour=None):
        """A flat band from x0 to x1 (x0 < x1) at height y, cut every `step` along z so that it bends."""
        step = step or (6.0 if self.offset else (z1 - z0))
        zs = np.linspace(z0, z1, max(int(math.ceil((z1 - z0) / step)), 1) + 1)
        pts, faces, uvs = [], [], []
        for i, z in enumerate(zs):
            for x in (x0, x1):
                pts.append((x, y, z))
                uvs.append((x * uv[0], z * uv[1]))
        for i in range(len(zs) - 1):
            a = 2 * i
            faces += [(a, a + 2, a + 3), (a, a + 3, a + 1)]
        m = M.Mesh().add(pts, faces, material, 0, uv=np.array(uvs), colour=colour)
        self._face_up(m)
        self.road.add_mesh(self.bend(m))

    def strip_x(self, z0, z1, y, x0, x1, material, uv=(0.25, 0.25), colour=None):
        """A band across the road (a side street, a stop line): from x0 to x1 between z0 and z1."""
        xs = np.linspace(x0, x1, max(int(math.ceil(abs(x1 - x0) / 12)), 1) + 1)
        pts, faces, uvs = [], [], []
        for x in xs:
            for z in (z0, z1):
                pts.append((x, y, z))
                uvs.append((x * uv[0], z * uv[1]))
        for i in range(len(xs) - 1):
            a = 2 * i
            faces += [(a, a + 2, a + 3), (a, a + 3, a + 1)]
        m = M.Mesh().add(pts, faces, material, 0, uv=np.array(uvs), colour=colour)
        self._face_up(m)
        self.road.add_mesh(self.bend(m))

    @staticmethod
    def _face_up(m):
        for ch in m.chunks:
            f = ch.faces
            a, b, c = ch.pos[f[:, 0]], ch.pos[f[:, 1]], ch.pos[f[:, 2]]
            flip = np.cross(b - a, c - a)[:, 1] < 0
            ch.faces = np.where(flip[:, None], f[:, ::-1], f)

    def kerb(self, x, facing, z0, z1, colour=None):
        """A kerb whose road side is at x, facing +x (facing 1) or -x (-1)."""
        step = 6.0 if self.offset else (z1 - z0)
        n = max(int(math.ceil((z1 - z0) / step)), 1)
        zs = np.linspace(z0, z1, n + 1)
        m = M.Mesh()
        top0, top1 = (x, x - facing * KERB)
        for a, b in zip(zs[:-1], zs[1:]):
            # The face towards the road, and the top.
            if facing > 0:
                m.add_mesh(M.quad((x, 0, a), (x, 0, b), (x, RISE, b), (x, RISE, a), "Kerb", colour=colour))
            else:
                m.add_mesh(M.quad((x, 0, b), (x, 0, a), (x, RISE, a), (x, RISE, b), "Kerb", colour=colour))
        self.road.add_mesh(self.bend(m))
        lo, hi = sorted((top0, top1))
        self.strip(lo, hi, RISE, z0, z1, "Kerb", colour=colour)

    def race_kerb(self, x, facing, z0, z1):
        """Red and white kerb stones."""
        z = z0
        k = 0
        while z < z1 - 1e-6:
            e = min(z + 3.0, z1)
            self.kerb(x, facing, z, e, colour=(0.85, 0.15, 0.12, 1) if k % 2 else (0.98, 0.98, 0.98, 1))
            z, k = e, k + 1

    def dashes(self, x, z0, z1, width=0.15):
        z = z0 + (PERIOD - DASH) / 2
        while z + DASH <= z1 + 1e-6:
            self.strip(x - width / 2, x + width / 2, 0.012, z, z + DASH, "Marking", step=DASH)
            z += PERIOD

    def line(self, x, z0, z1, width=0.15):
        self.strip(x - width / 2, x + width / 2, 0.012, z0, z1, "Marking")

    def carriageway(self, centre, z0, z1, kerbs=(True, True), race=False, divider=True):
        self.strip(centre - ROAD, centre + ROAD, 0.0, z0, z1, "Asphalt")
        if divider:
            self.dashes(centre, z0, z1)
        for side in (-1, 1):
            self.line(centre + side * (ROAD - 0.3), z0, z1)
        for side, on in zip((-1, 1), kerbs):
            if on:
                if race:
                    self.race_kerb(centre + side * ROAD, -side, z0, z1)
                else:
                    self.kerb(centre + side * ROAD, -side, z0, z1)

    def pavement(self, x0, x1, z0, z1):
        self.strip(x0, x1, RISE, z0, z1, "Pavement", uv=(0.5, 0.5))

    def ground(self):
        self.strip(-GROUND, GROUND, -0.02, 0, self.length, "Ground", step=18.0 if self.offset else None)

    # Props ---------------------------------------------------------------------------------------------------
    def place(self, kind, mesh, x, z, yaw=0.0, y=0.0):
        key = (kind, id(mesh))
        self.prop_meshes.setdefault(key, mesh)
        p = self.at(x, z)
        p[1] = y
        self.props.append((kind, mesh, p, yaw + self.heading(z)))

    def spline(self, name, points):
        """Points in design space, in driving order."""
        self.splines[name] = [np.array([p[0] + self.dx(p[2]), p[1], p[2]]) for p in points]

    # Output --------------------------------------------------------------------------------------------------
    def write(self, folder, materials):
        def to_file(p):
            return tuple(float(v) for v in HALF_TURN @ np.asarray(p, float))

        def yaw_file(deg):
            return G.yaw(deg + 180.0)

        roots = [G.Node("Road", self.road.copy(HALF_TURN))]
        props = G.Node("Props")
        counts = {}
        file_meshes = {}
        for kind, mesh, pos, yaw in self.props:
            counts[kind] = counts.get(kind, 0) + 1
            if id(mesh) not in file_meshes:
                file_meshes[id(mesh)] = mesh
            props.add(G.Node(f"{kind}_{counts[kind] - 1:02d}", file_meshes[id(mesh)], to_file(pos),
                             yaw_file(yaw)))
        roots.append(props)
        entry = G.Node("Entry", translation=to_file(self.at(0, 0)), rotation=yaw_file(self.heading(0)))
        exit_ = G.Node("Exit", translation=to_file(self.at(0, self.length)),
                       rotation=yaw_file(self.heading(self.length)))
        roots += [entry, exit_]
        for name, pts in self.splines.items():
            group = G.Node(name)
            for i, p in enumerate(pts):
                a = pts[max(i - 1, 0)]
                b = pts[min(i + 1, len(pts) - 1)]
                d = b - a
                yaw = math.degrees(math.atan2(d[0], d[2]))
                group.add(G.Node(f"P{i:02d}", translation=to_file(p), rotation=yaw_file(yaw)))
            roots.append(group)
        path = os.path.join(folder, f"{self.name}.gltf")
        G.write(path, roots, materials, city.ORDER)
        tris = self.road.triangle_count() + sum(m.triangle_count() for _, m, _, _ in self.props)
        print(f"{path}: {tris} triangles, {len(self.props)} props, length {self.length}, "
              f"exit offset {self.dx(self.length):+.1f}, splines {', '.join(self.splines)}")
        return tris


# ---------------------------------------------------------------------------------------------------- prop sets

class Kit:
    """Shared prop meshes, so that the parts of a file reuse them."""

    def __init__(self, seed=7):
        rng = np.random.default_rng(seed)
        palette = [(0.95, 0.86, 0.70), (0.86, 0.92, 0.96), (0.96, 0.78, 0.66), (0.80, 0.88, 0.80),
                   (0.98, 0.95, 0.88), (0.92, 0.72, 0.62), (0.78, 0.82, 0.92), (0.99, 0.90, 0.60)]
        self.buildings = []
        styles = ["office", "flat", "brick", "flat", "office", "brick", "flat", "office", "brick", "flat"]
        for i, style in enumerate(styles):
            width = float(rng.choice([12, 14, 16, 18, 20]))
            depth = float(rng.uniform(12, 16))
            floors = int(rng.integers(3, 9)) if style != "office" else int(rng.integers(5, 11))
            colour = palette[i % len(palette)]
            if style == "brick":
                colour = [(0.80, 0.45, 0.36), (0.72, 0.52, 0.40), (0.86, 0.60, 0.45)][i % 3]
            mesh, height = city.building(width, depth, floors, style, colour, seed=i, shop=(i % 3 != 2))
            self.buildings.append((mesh, width, depth, height))
        self.trees = [city.tree(i, 5.5 + i % 3) for i in range(4)] + [city.tree(9, 7.5, "cone")]
        self.lamp = city.street_lamp()
        self.lamp_double = city.street_lamp(double=True)
        self.signs = {"round": city.sign("round"), "arrow": city.sign("arrow"), "board": city.sign("board", 3)}
        self.light = city.traffic_light()
        self.light_arm = city.traffic_light(arm=3.4)
        self.bench = city.bench()
        self.shelter = city.bus_shelter()
        self.planters = [city.planter(i) for i in range(2)]


def row_of_buildings(part, kit, side, line, z0, z1, gap=(1.0, 4.0), skip=()):
    """Buildings along one side: their fronts on x = line, facing the road (side -1 is the right)."""
    z = z0
    while z < z1:
        mesh, width, depth, height = kit.buildings[int(part.rng.integers(0, len(kit.buildings)))]
        if z + width > z1:
            break
        zc = z + width / 2
        if not any(a - width / 2 < zc < b + width / 2 for a, b in skip):
            # The building's front faces +z in its own space: turn it to face the road.
            part.place("Building", mesh, line, zc, yaw=90.0 if side < 0 else -90.0)
        z += width + float(part.rng.uniform(*gap))


def lamps_along(part, kit, x, z0, z1, spacing, facing, double=False, skip=()):
    z = z0
    while z <= z1:
        if not any(a <= z <= b for a, b in skip):
            part.place("Lamp", kit.lamp_double if double else kit.lamp, x, z, yaw=0.0 if double else (
                -90.0 if facing > 0 else 90.0))
        z += spacing


def trees_along(part, kit, x, z0, z1, spacing, skip=(), jitter=0.0):
    z = z0
    k = 0
    while z <= z1:
        if not any(a <= z <= b for a, b in skip):
            part.place("Tree", kit.trees[k % 4], x + float(part.rng.uniform(-jitter, jitter)), z,
                       yaw=float(part.rng.uniform(0, 360)))
        z += spacing
        k += 1


# ---------------------------------------------------------------------------------------------------- idle road

R_WALK = (-ROAD - KERB - WALK, -ROAD - KERB)  # The right pavement.
MEDIAN = (ROAD + KERB, SIDE_ROAD - ROAD - KERB)
L_WALK = (SIDE_ROAD + ROAD + KERB, SIDE_ROAD + ROAD + KERB + WALK)
R_FRONT = R_WALK[0] - 1.0  # Where building fronts stand.
L_FRONT = L_WALK[1] + 1.0


def boulevard(part, kit, gaps=(), right=True, left=True, park=None):
    """The idle road's cross-section along the whole part. `gaps` are z ranges where side streets or a bridge
    interrupt pavements and buildings (the carriageways run through)."""
    L = part.length
    part.ground()
    part.carriageway(0.0, 0, L, kerbs=(False, False))
    part.carriageway(SIDE_ROAD, 0, L, kerbs=(False, False))
    spans = _spans(0, L, gaps)
    for a, b in spans:
        part.kerb(-ROAD, 1, a, b)
        part.pavement(R_WALK[0], R_WALK[1], a, b)
        part.kerb(SIDE_ROAD + ROAD, -1, a, b)
        part.pavement(L_WALK[0], L_WALK[1], a, b)
    # The median runs unbroken: side streets end at the side carriageway.
    part.kerb(ROAD, -1, 0, L)
    part.kerb(SIDE_ROAD - ROAD, 1, 0, L)
    part.strip(MEDIAN[0], MEDIAN[1], RISE, 0, L, "Grass")
    trees_along(part, kit, (MEDIAN[0] + MEDIAN[1]) / 2, 6, L - 4, 13.5, jitter=0.3)
    lamps_along(part, kit, (MEDIAN[0] + MEDIAN[1]) / 2, 0, L - 1, 27, 1, double=True)
    lamps_along(part, kit, R_WALK[0] + 0.8, 13.5, L, 27, 1, skip=gaps)
    lamps_along(part, kit, L_WALK[1] - 0.8, 0, L, 27, -1, skip=gaps)
    if right:
        row_of_buildings(part, kit, -1, R_FRONT, 0, L, skip=list(gaps) + ([park] if park else []))
    if left:
        row_of_buildings(part, kit, 1, L_FRONT, 0, L, skip=gaps)
    if park:
        a, b = park
        part.strip(-40, R_WALK[0], 0.01, a, b, "Grass")
        for k, z in enumerate(np.arange(a + 4, b - 2, 7.0)):
            part.place("Tree", kit.trees[(k + 1) % 5], R_WALK[0] - 4 - float(part.rng.uniform(0, 3)), z,
                       yaw=float(part.rng.uniform(0, 360)))
            if k % 2 == 0:
                part.place("Tree", kit.trees[k % 4], R_WALK[0] - 12 - float(part.rng.uniform(0, 5)), z + 3,
                           yaw=float(part.rng.uniform(0, 360)))
        for z in np.arange(a + 8, b - 6, 16.0):
            part.place("Bench", kit.bench, R_WALK[0] + 0.6, z, yaw=90.0)
    # Side traffic on the left carriageway runs from the exit back to the entry along its middle.
    part.spline("Side_Main", [(SIDE_ROAD, 0, z) for z in np.linspace(L, 0, int(L // 18) + 1)])
    part.spline("Path", [(0, 0, z) for z in np.linspace(0, L, int(L // 9) + 1)])


def _spans(z0, z1, gaps):
    spans, z = [], z0
    for a, b in sorted(gaps):
        if a > z:
            spans.append((z, a))
        z = max(z, b)
    if z < z1:
        spans.append((z, z1))
    return spans


def side_street(part, kit, zc, side, reach=70.0, stop=True, name=None):
    """A side street at zc off the right (side -1) or left (1), ending at the carriageway next to it with a stop
    line. Its stop segment's spline runs from the far end to the stop line, both lanes towards the junction."""
    edge = -ROAD if side < 0 else SIDE_ROAD + ROAD  # Where it meets the carriageway.
    far = edge + side * reach
    x0, x1 = sorted((edge, far))
    part.strip_x(zc - ROAD, zc + ROAD, 0.0, x0, x1, "Asphalt")
    # Kerbs and pavements along it, the dashed middle, the zebra and the stop line.
    for s in (-1, 1):
        z_k = zc + s * ROAD
        part.strip_x(min(z_k, z_k + s * KERB), max(z_k, z_k + s * KERB), RISE, *sorted((edge + side * 0.0, far)),
                     "Kerb")
        part.strip_x(min(z_k + s * KERB, z_k + s * (KERB + WALK)), max(z_k + s * KERB, z_k + s * (KERB + WALK)),
                     RISE, *sorted((edge + side * (KERB + WALK), far)), "Pavement", uv=(0.5, 0.5))
    x = edge + side * (KERB + WALK + 2.0)
    while abs(x - edge) < reach - DASH:
        part.strip_x(zc - 0.075, zc + 0.075, 0.012, *sorted((x, x + side * DASH)), "Marking")
        x += side * PERIOD
    for k in range(7):  # Zebra across the side street, where the pavement would be.
        z = zc - ROAD + 0.5 + k * 1.0
        part.strip_x(z, z + 0.5, 0.012, *sorted((edge + side * 0.6, edge + side * (KERB + WALK - 0.4))), "Marking")
    stop_x = edge + side * (KERB + WALK + 0.6)
    part.strip_x(zc - ROAD + 0.2, zc + ROAD - 0.2, 0.012, *sorted((stop_x, stop_x + side * 0.45)), "Marking")
    # Traffic lights at both corners, a sign.
    for s in (-1, 1):
        zz = zc + s * (ROAD + KERB + 0.8)
        part.place("Signal", kit.light, edge + side * (KERB + 0.8), zz, yaw=-90.0 * side if s < 0 else 180.0)
    part.place("Sign", kit.signs["arrow"], edge + side * (KERB + WALK + 1.2), zc - ROAD - 1.0, yaw=-90.0 * side)
    # Buildings face the street beyond the first row.
    for s in (-1, 1):
        for k, dist in enumerate((24.0, 46.0)):
            mesh, width, depth, height = kit.buildings[int(part.rng.integers(0, len(kit.buildings)))]
            part.place("Building", mesh, edge + side * (dist + width / 2 - 8), zc + s * (ROAD + KERB + WALK + 1.0),
                       yaw=180.0 if s > 0 else 0.0)
    if stop:
        pts = [(far - side * 4.0, 0, zc)]
        while abs(pts[-1][0] - stop_x) > 12:
            pts.append((pts[-1][0] - side * 10.0, 0, zc))
        pts.append((stop_x - side * 0.4, 0, zc))
        part.spline(name or ("Stop_R" if side < 0 else "Stop_L"), pts)


def overpass(part, kit, zb, span=50.0, height=7.0):
    """A bridge carrying a two-lane street across the whole boulevard at zb, and its traffic track."""
    deck = M.box((2 * span, 0.9, 9.0), (SIDE_ROAD / 2, height - 0.45, zb), "Kerb")
    deck.add_mesh(M.box((2 * span, 0.02, 2 * ROAD), (SIDE_ROAD / 2, height + 0.01, zb), "Asphalt"))
    for s in (-1, 1):
        deck.add_mesh(M.box((2 * span, 0.9, 0.3), (SIDE_ROAD / 2, height + 0.45, zb + s * 4.35), "Paint",
                            colour=(0.85, 0.85, 0.82, 1)))
        deck.add_mesh(M.box((2 * span, 0.02, 0.15), (SIDE_ROAD / 2, height + 0.025, zb + s * (ROAD - 0.3)),
                            "Marking"))
    for x in np.arange(-span + SIDE_ROAD / 2 + 3, span + SIDE_ROAD / 2 - 6, 9.0):
        deck.add_mesh(M.box((3.0, 0.02, 0.15), (x, height + 0.025, zb), "Marking"))
    for x in (R_WALK[0] + 1.2, (MEDIAN[0] + MEDIAN[1]) / 2, L_WALK[1] - 1.2, -30.0, 40.0):
        deck.add_mesh(M.box((1.4, height - 0.9, 3.0), (x, (height - 0.9) / 2, zb), "Kerb"))
    part.road.add_mesh(part.bend(deck))
    x0, x1 = SIDE_ROAD / 2 - span + 4, SIDE_ROAD / 2 + span - 4
    part.spline("Track_0", [(x, height, zb) for x in np.linspace(x0, x1, 13)])
    part.place("Sign", kit.signs["board"], -1.5, zb - 4.8, y=height - 4.0, yaw=180.0)
    # The street runs on into a block at each end, where its cars come and go out of sight.
    for side, x in ((-1, SIDE_ROAD / 2 - span + 1.0), (1, SIDE_ROAD / 2 + span - 1.0)):
        mesh, width, depth, top = kit.buildings[0 if side < 0 else 4]
        part.place("Building", mesh, x, zb, yaw=90.0 if side < 0 else -90.0)


def idle_parts(kit):
    parts = []
    p = Part("road_idle_straight_a", 162, seed=11)
    boulevard(p, kit)
    p.place("Sign", kit.signs["round"], R_WALK[1] - 0.5, 40, yaw=180.0)
    p.place("Shelter", kit.shelter, R_WALK[0] + 1.5, 95, yaw=90.0)
    parts.append(p)

    p = Part("road_idle_straight_b", 144, seed=12)
    boulevard(p, kit, park=(18, 120))
    p.place("Sign", kit.signs["arrow"], R_WALK[1] - 0.5, 12, yaw=180.0)
    parts.append(p)

    p = Part("road_idle_bend_left", 162, shift=6.0, seed=13)
    boulevard(p, kit)
    p.place("Sign", kit.signs["board"], R_WALK[0] + 0.6, 30, yaw=180.0)
    parts.append(p)

    p = Part("road_idle_bend_right", 162, shift=-6.0, seed=14)
    boulevard(p, kit)
    for z in (50, 110):
        p.place("Planter", kit.planters[0], R_WALK[0] + 1.0, z)
    parts.append(p)

    p = Part("road_idle_crossing", 144, seed=15)
    gap = (72 - ROAD - KERB - WALK, 72 + ROAD + KERB + WALK)
    boulevard(p, kit, gaps=[gap])
    side_street(p, kit, 72, -1)
    side_street(p, kit, 72, 1)
    parts.append(p)

    p = Part("road_idle_overpass", 162, seed=16)
    bridge = (54, 66)
    t_gap = (126 - ROAD - KERB - WALK, 126 + ROAD + KERB + WALK)
    boulevard(p, kit, gaps=[bridge, t_gap])
    overpass(p, kit, 60)
    side_street(p, kit, 126, -1)
    parts.append(p)

    p = Part("road_idle_sector_plaza", 144, seed=17)
    plaza = (36, 108)
    boulevard(p, kit, park=None, right=False)
    row_of_buildings(p, kit, -1, R_FRONT, 0, 144, skip=[plaza])
    p.strip(-46, R_WALK[0], RISE, plaza[0], plaza[1], "Pavement", uv=(0.5, 0.5))
    fountain = M.cylinder(6.0, 0.7, 16, "Kerb").add_mesh(M.cylinder(5.4, 0.02, 16, "Water", centre=(0, 0.6, 0)))
    fountain.add_mesh(M.cylinder(0.8, 2.6, 8, "Kerb")).add_mesh(M.cylinder(1.8, 0.3, 10, "Kerb", centre=(0, 2.4, 0)))
    fountain.add_mesh(M.cylinder(0.5, 1.6, 8, "Water", centre=(0, 2.6, 0), top_radius=0.05))
    p.place("Fountain", fountain, -22, 72, y=RISE)
    column = M.cylinder(1.2, 14.0, 8, "Kerb").add_mesh(M.box((4, 1.6, 4), (0, 0.8, 0), "Kerb"))
    column.add_mesh(M.box((1.6, 1.6, 1.6), (0, 14.8, 0), "Paint", colour=(0.85, 0.68, 0.25, 1)))
    p.place("Monument", column, -36, 72, y=RISE)
    for z in np.arange(plaza[0] + 5, plaza[1] - 2, 9.0):
        p.place("Tree", kit.trees[4], -10.5, z)
        p.place("Lamp", kit.lamp, R_WALK[0] + 0.8, z + 4.5, yaw=90.0)
    for z in (52, 92):
        p.place("Bench", kit.bench, -16, z, yaw=90.0)
    parts.append(p)
    return parts


# ---------------------------------------------------------------------------------------------------- race road

RACE_WALK = (ROAD + KERB, ROAD + KERB + WALK)


def street(part, kit, left="buildings", right="buildings"):
    L = part.length
    part.ground()
    part.carriageway(0.0, 0, L, race=True)
    for side in (-1, 1):
        part.pavement(*sorted((side * RACE_WALK[0], side * RACE_WALK[1])), 0, L)
    for side, kind in ((-1, right), (1, left)):
        front = side * (RACE_WALK[1] + 1.0)
        if kind == "buildings":
            row_of_buildings(part, kit, side, front, 0, L, gap=(0.5, 2.5))
        elif kind == "park":
            part.strip(*sorted((side * RACE_WALK[1], side * 40)), 0.01, 0, L, "Grass")
            trees_along(part, kit, side * (RACE_WALK[1] + 3.0), 4, L - 2, 9.0, jitter=0.8)
            trees_along(part, kit, side * (RACE_WALK[1] + 11.0), 8, L - 2, 13.0, jitter=2.0)
        lamps_along(part, kit, side * (RACE_WALK[1] - 0.8), 4.5 if side < 0 else 18, L, 27, -side)
    part.spline("Path", [(0, 0, z) for z in np.linspace(0, L, int(L // 9) + 1)])


def gantry(part, kit, z):
    m = M.Mesh()
    for side in (-1, 1):
        m.add_mesh(M.box((0.4, 6.4, 0.4), (side * (ROAD + 1.0), 3.2, 0), "Metal"))
    m.add_mesh(M.box(((ROAD + 1.0) * 2 + 0.4, 0.5, 0.5), (0, 6.2, 0), "Metal"))
    for x, colour in ((-1.6, (0.1, 0.48, 0.3, 1)), (1.8, (0.12, 0.35, 0.75, 1))):
        m.add_mesh(M.box((3.0, 1.6, 0.08), (x, 5.4, -0.3), "Paint", colour=colour))
        for k in range(2):
            m.add_mesh(M.box((2.2 - 0.6 * k, 0.2, 0.01), (x, 5.7 - 0.5 * k, -0.35), "Paint",
                             colour=(0.97, 0.97, 0.97, 1)))
    part.place("Gantry", m, 0, z, yaw=180.0)


def race_parts(kit):
    parts = []
    p = Part("road_race_city", 162, seed=21, race=True)
    street(p, kit)
    p.place("Sign", kit.signs["round"], -(RACE_WALK[0] + 0.5), 60, yaw=180.0)
    parts.append(p)

    p = Part("road_race_park", 162, seed=22, race=True)
    street(p, kit, left="park")
    parts.append(p)

    p = Part("road_race_shift", 162, shift=2.0, seed=23, race=True)
    street(p, kit, right="park")
    parts.append(p)

    p = Part("road_race_gantry", 162, seed=24, race=True)
    street(p, kit)
    for z in (40, 121):
        gantry(p, kit, z)
    parts.append(p)

    p = Part("road_race_sector_harbour", 162, seed=25, race=True)
    L = p.length
    p.strip(-GROUND, GROUND, -1.6, 0, L, "Water")
    deck = M.box((2 * ROAD + 4, 1.2, L), (0, -0.62, L / 2), "Kerb")
    p.road.add_mesh(deck)
    p.carriageway(0.0, 0, L, race=True)
    for side in (-1, 1):
        p.pavement(*sorted((side * RACE_WALK[0], side * (ROAD + 2.0))), 0, L)
        rail = M.box((0.15, 0.9, L), (side * (ROAD + 1.9), RISE + 0.45, L / 2), "Paint", colour=(0.9, 0.9, 0.88, 1))
        p.road.add_mesh(p.bend(rail))
        for z in np.arange(9, L, 27):
            p.place("Lamp", kit.lamp, side * (ROAD + 1.6), z, yaw=-90.0 * side)
    for z in np.arange(20, L, 40):
        pier = M.box((2 * ROAD + 2, 3.0, 3.0), (0, -2.6, 0), "Kerb")
        p.place("Pier", pier, 0, z)
    # A skyline across the water.
    for k, z in enumerate(np.arange(0, L, 22)):
        mesh, width, depth, height = kit.buildings[k % len(kit.buildings)]
        p.place("Building", mesh, -60 - (k % 3) * 8, z, yaw=90.0, y=-1.6)
        mesh, width, depth, height = kit.buildings[(k + 5) % len(kit.buildings)]
        p.place("Building", mesh, 64 + (k % 2) * 10, z + 9, yaw=-90.0, y=-1.6)
    p.spline("Path", [(0, 0, z) for z in np.linspace(0, L, int(L // 9) + 1)])
    parts.append(p)
    return parts


def main():
    os.makedirs(OUT, exist_ok=True)
    uris = city.make_textures(OUT)
    materials = city.materials(uris)
    kit = Kit()
    wanted = set(sys.argv[1:])
    for part in idle_parts(kit) + race_parts(kit):
        if not wanted or part.name in wanted:
            part.write(OUT, materials)


if __name__ == "__main__":
    main()
