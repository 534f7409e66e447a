"""A small mesh builder: bevelled boxes, lathes, lofts, sweeps and caps, with auto-smoothed normals and UVs.

Space is glTF's: right-handed, y up. Triangles wind counter-clockwise seen from their front. A mesh is a list of
chunks; each chunk's normals are smoothed across its own shared vertices where faces meet at less than its smoothing
angle, and are flat elsewhere.
"""

import math

import numpy as np

WHITE = (1.0, 1.0, 1.0, 1.0)


# ---------------------------------------------------------------------------------------------------- transforms

def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]], float)


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]], float)


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]], float)


def normalize(v):
    v = np.asarray(v, float)
    length = np.linalg.norm(v, axis=-1, keepdims=True)
    return v / np.maximum(length, 1e-12)


# ---------------------------------------------------------------------------------------------------- the mesh

class Chunk:
    def __init__(self, pos, faces, material, smooth, uv=None, colour=None, normals=None):
        self.pos = np.asarray(pos, float).reshape(-1, 3)
        self.faces = np.asarray(faces, np.int64).reshape(-1, 3)
        n = len(self.pos)
        self.uv = np.zeros((n, 2)) if uv is None else np.asarray(uv, float).reshape(-1, 2)
        colour = WHITE if colour is None else colour
        colour = np.asarray(colour, float)
        self.colour = np.tile(colour, (n, 1)) if colour.ndim == 1 else colour.reshape(-1, 4)
        self.material = np.array([material] * len(self.faces), object) if isinstance(material, str) else \
            np.asarray(material, object)
        self.smooth = smooth
        self.normals = None if normals is None else np.asarray(normals, float).reshape(-1, 3, 3)

    def transformed(self, matrix=None, offset=(0, 0, 0)):
        matrix = np.eye(3) if matrix is None else np.asarray(matrix, float)
        pos = self.pos @ matrix.T + np.asarray(offset, float)
        flip = np.linalg.det(matrix) < 0
        faces = self.faces[:, ::-1] if flip else self.faces
        normals = None
        if self.normals is not None:
            normals = self.normals @ np.linalg.inv(matrix)  # Inverse transpose, applied to row vectors.
            normals = normals[:, ::-1] if flip else normals
        return Chunk(pos, faces, self.material, self.smooth, self.uv, self.colour, normals)


class Mesh:
    def __init__(self):
        self.chunks = []

    # Adding ------------------------------------------------------------------------------------------------
    def add(self, pos, faces, material, smooth=35, uv=None, colour=None, matrix=None, offset=(0, 0, 0),
            normals=None):
        """Adds vertices and triangles; `smooth` is the largest angle in degrees smoothed over (0: flat).
        `normals` (per corner, (faces, 3, 3)) are used as given instead."""
        chunk = Chunk(pos, faces, material, smooth, uv, colour, normals)
        if len(chunk.faces):
            self.chunks.append(chunk.transformed(matrix, offset))
        return self

    def add_mesh(self, other, matrix=None, offset=(0, 0, 0)):
        for chunk in other.chunks:
            self.chunks.append(chunk.transformed(matrix, offset))
        return self

    def copy(self, matrix=None, offset=(0, 0, 0)):
        return Mesh().add_mesh(self, matrix, offset)

    def mirrored_x(self):
        return self.copy(np.diag([-1.0, 1.0, 1.0]))

    def recolour(self, mapping):
        """Renames materials: `mapping` from old name to new name."""
        for chunk in self.chunks:
            chunk.material = np.array([mapping.get(m, m) for m in chunk.material], object)
        return self

    def triangle_count(self):
        return sum(len(c.faces) for c in self.chunks)

    def bounds(self):
        pos = np.concatenate([c.pos for c in self.chunks])
        return pos.min(axis=0), pos.max(axis=0)

    def materials(self):
        seen = []
        for chunk in self.chunks:
            for m in chunk.material:
                if m not in seen:
                    seen.append(m)
        return seen

    # Normals and export ------------------------------------------------------------------------------------
    def corners(self):
        """Every triangle corner: positions (t,3,3), normals (t,3,3), uvs (t,3,2), colours (t,3,4), materials (t)."""
        out = {"pos": [], "normal": [], "uv": [], "colour": [], "material": []}
        for chunk in self.chunks:
            normals = chunk.normals if chunk.normals is not None else _corner_normals(chunk.pos, chunk.faces,
                                                                                            chunk.smooth)
            keep = _nondegenerate(chunk.pos, chunk.faces)
            out["pos"].append(chunk.pos[chunk.faces][keep])
            out["normal"].append(normals[keep])
            out["uv"].append(chunk.uv[chunk.faces][keep])
            out["colour"].append(chunk.colour[chunk.faces][keep])
            out["material"].append(chunk.material[keep])
        if not out["pos"]:
            return {k: np.zeros((0, 3, 3)) for k in ("pos", "normal")} | {
                "uv": np.zeros((0, 3, 2)), "colour": np.zeros((0, 3, 4)), "material": np.zeros(0, object)}
        return {k: np.concatenate(v) for k, v in out.items()}

    def primitives(self, order=None):
        """Per material, in `order` first and then as met: (name, positions, normals, uvs, colours, indices)."""
        corners = self.corners()
        names = list(order or [])
        for m in corners["material"]:
            if m not in names:
                names.append(m)
        result = []
        for name in names:
            picked = corners["material"] == name
            if not picked.any():
                continue
            pos = corners["pos"][picked].reshape(-1, 3)
            nrm = normalize(corners["normal"][picked].reshape(-1, 3))
            uv = corners["uv"][picked].reshape(-1, 2)
            col = corners["colour"][picked].reshape(-1, 4)
            key = np.concatenate([np.round(pos * 1e4), np.round(nrm * 1e3), np.round(uv * 1e4),
                                  np.round(col * 255)], axis=1)
            _, first, inverse = np.unique(key, axis=0, return_index=True, return_inverse=True)
            result.append((name, pos[first], nrm[first], uv[first], col[first], inverse.reshape(-1)))
        return result


def corner_normals(pos, faces, smooth):
    """Per-corner normals (faces, 3, 3) smoothed where faces meet at less than `smooth` degrees."""
    return _corner_normals(np.asarray(pos, float), np.asarray(faces, np.int64), smooth)


def _face_normals(pos, faces):
    a, b, c = pos[faces[:, 0]], pos[faces[:, 1]], pos[faces[:, 2]]
    return np.cross(b - a, c - a)


def _nondegenerate(pos, faces):
    return np.linalg.norm(_face_normals(pos, faces), axis=1) > 1e-10


def _corner_normals(pos, faces, smooth):
    raw = _face_normals(pos, faces)
    unit = normalize(raw)
    corner = np.repeat(unit[:, None, :], 3, axis=1)
    if not smooth:
        return corner
    limit = math.cos(math.radians(smooth))
    vertex_faces = [[] for _ in range(len(pos))]
    for f, tri in enumerate(faces):
        for v in tri:
            vertex_faces[v].append(f)
    out = corner.copy()
    for v, incident in enumerate(vertex_faces):
        if len(incident) < 2:
            continue
        incident = np.array(incident)
        normals = unit[incident]
        weights = raw[incident]  # Area-weighted.
        close = normals @ normals.T >= limit
        summed = close.astype(float) @ weights
        for row, f in enumerate(incident):
            k = int(np.nonzero(faces[f] == v)[0][0])
            s = summed[row]
            length = np.linalg.norm(s)
            if length > 1e-12:
                out[f, k] = s / length
    return out


# ---------------------------------------------------------------------------------------------------- shapes

def grid_faces(rows, cols, wrap=False):
    """Quads of a (rows x cols) vertex grid, as triangles; `wrap` joins the last column to the first."""
    faces = []
    span = cols if wrap else cols - 1
    for r in range(rows - 1):
        for c in range(span):
            a, b = r * cols + c, r * cols + (c + 1) % cols
            d, e = a + cols, b + cols
            faces += [(a, b, e), (a, e, d)]
    return np.array(faces, np.int64).reshape(-1, 3)


def loft(rings, material, smooth=40, wrap=False, uv=None):
    """A surface through `rings` (S, K, 3): ring r's point k joins ring r+1's point k. Triangles face the side from
    which ring order runs left to right and rows run up (a, a+1 over ring r, r+1 counter-clockwise)."""
    rings = np.asarray(rings, float)
    s, k = rings.shape[:2]
    mesh = Mesh()
    if uv is None:
        uu, vv = np.meshgrid(np.linspace(0, 1, k), np.linspace(0, 1, s))
        uv = np.stack([uu, vv], axis=-1)
    mesh.add(rings.reshape(-1, 3), grid_faces(s, k, wrap), material, smooth, np.asarray(uv).reshape(-1, 2))
    return mesh


def box(size, centre=(0, 0, 0), material="Default", bevel=0.0, segments=1, smooth=50, uv_scale=None, colour=None):
    """A box of `size` (x, y, z) around `centre`, its edges rounded by `bevel` in `segments` steps (1 = chamfer).
    `uv_scale` (u per unit, v per unit) maps each face's two axes to UVs for tiled textures."""
    half = np.asarray(size, float) / 2
    bevel = float(min(bevel, *(half * 0.999)))
    lines = []
    for h in half:
        if bevel > 0:
            inner = h - bevel
            ramp = [inner + bevel * i / segments for i in range(1, segments)]
            lines.append(np.array([-h] + [-r for r in reversed(ramp)] + [-inner, inner] + ramp + [h]))
        else:
            lines.append(np.array([-h, h]))
    mesh = Mesh()
    for axis in range(3):
        for sign in (-1, 1):
            u_axis, v_axis = [(1, 2), (2, 0), (0, 1)][axis]
            if sign < 0:
                u_axis, v_axis = v_axis, u_axis
            us, vs = lines[u_axis], lines[v_axis]
            pts = np.zeros((len(vs), len(us), 3))
            pts[..., axis] = sign * half[axis]
            pts[..., u_axis] = us[None, :]
            pts[..., v_axis] = vs[:, None]
            pts = pts.reshape(-1, 3)
            if bevel > 0:
                inner = np.clip(pts, -(half - bevel), half - bevel)
                d = pts - inner
                length = np.linalg.norm(d, axis=1, keepdims=True)
                pts = np.where(length > 1e-12, inner + d / np.maximum(length, 1e-12) * bevel, pts)
            world = pts + np.asarray(centre, float)
            uv = None
            if uv_scale is not None:
                if axis == 1:
                    uv = np.stack([world[:, 0] * uv_scale[0], world[:, 2] * uv_scale[1]], 1)
                else:  # Side faces: u runs along the face as seen from outside, v up.
                    along = world[:, 2] * -sign if axis == 0 else world[:, 0] * sign
                    uv = np.stack([along * uv_scale[0], world[:, 1] * uv_scale[1]], 1)
            mesh.add(world, grid_faces(len(vs), len(us)), material, smooth, uv, colour)
    return _weld(mesh) if bevel > 0 else mesh


def _weld(mesh):
    """Joins equal positions within each chunk so that bevels smooth across faces."""
    out = Mesh()
    pos = np.concatenate([c.pos for c in mesh.chunks])
    uv = np.concatenate([c.uv for c in mesh.chunks])
    col = np.concatenate([c.colour for c in mesh.chunks])
    faces, mats, base = [], [], 0
    for c in mesh.chunks:
        faces.append(c.faces + base)
        mats.append(c.material)
        base += len(c.pos)
    _, first, inverse = np.unique(np.round(pos * 1e5), axis=0, return_index=True, return_inverse=True)
    inverse = inverse.reshape(-1)
    out.add(pos[first], inverse[np.concatenate(faces)], np.concatenate(mats), mesh.chunks[0].smooth, uv[first],
            col[first])
    return out


def lathe(profile, segments, material, smooth=40, start=0.0, sweep=360.0, cap=False):
    """Turns `profile` [(radius, y), ...] about the y axis. Seen from outside, the profile should run from bottom to
    top for outward faces. Uv: u around, v along the profile."""
    profile = np.asarray(profile, float)
    closed = abs(sweep - 360.0) < 1e-6
    count = segments if closed else segments + 1
    angles = np.radians(start + sweep * np.arange(count) / segments)
    rings = []
    for r, y in profile:
        rings.append(np.stack([r * np.sin(angles), np.full(count, y), r * np.cos(angles)], axis=1))
    rings = np.array(rings)  # (profile, around, 3)
    uu, vv = np.meshgrid(np.arange(count) / segments, np.linspace(0, 1, len(profile)))
    # Rows run up the profile, columns around (counter-clockwise seen from above): faces point outwards.
    return loft(rings, material, smooth, wrap=closed, uv=np.stack([uu, vv], -1))


def disc(radius, segments, y, material, up=True, centre=(0, 0), colour=None):
    """A flat fan at height `y` facing +y (or -y)."""
    angles = np.radians(360.0 * np.arange(segments) / segments)
    pts = [(centre[0], y, centre[1])] + [(centre[0] + radius * math.sin(a), y, centre[1] + radius * math.cos(a))
                                         for a in angles]
    faces = [(0, 1 + i, 1 + (i + 1) % segments) for i in range(segments)]
    faces = np.array(faces)
    if not up:
        faces = faces[:, ::-1]
    return Mesh().add(pts, faces, material, 0, colour=colour)


def cylinder(radius, height, segments, material, centre=(0, 0, 0), caps=True, smooth=40, top_radius=None,
             colour=None):
    """An upright cylinder (or cone frustum) standing on `centre`."""
    top_radius = radius if top_radius is None else top_radius
    m = lathe([(radius, 0), (top_radius, height)], segments, material, smooth)
    if caps:
        m.add_mesh(disc(top_radius, segments, height, material))
        m.add_mesh(disc(radius, segments, 0, material, up=False))
    if colour is not None:
        for c in m.chunks:
            c.colour[:] = colour
    return m.copy(offset=centre)


def polygon_fan(points, material, normal_sign=1, colour=None):
    """A convex polygon [(x, y, z), ...] as a fan; `normal_sign` -1 reverses its facing."""
    points = np.asarray(points, float)
    faces = np.array([(0, i, i + 1) for i in range(1, len(points) - 1)])
    if normal_sign < 0:
        faces = faces[:, ::-1]
    return Mesh().add(points, faces, material, 0, colour=colour)


def triangulate(polygon):
    """Ear clipping of a simple 2D polygon [(u, v), ...] in counter-clockwise order: triangle index triples."""
    pts = [tuple(p) for p in polygon]
    idx = list(range(len(pts)))
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts)))
    if area < 0:
        idx.reverse()
    out = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def inside(p, a, b, c):
        return cross(a, b, p) >= -1e-12 and cross(b, c, p) >= -1e-12 and cross(c, a, p) >= -1e-12

    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for i in range(len(idx)):
            a, b, c = idx[i - 1], idx[i], idx[(i + 1) % len(idx)]
            if cross(pts[a], pts[b], pts[c]) <= 1e-12:
                continue
            if any(inside(pts[o], pts[a], pts[b], pts[c]) for o in idx if o not in (a, b, c)):
                continue
            out.append((a, b, c))
            idx.pop(i)
            break
        else:
            break
    if len(idx) == 3:
        out.append(tuple(idx))
    return out


def extrude_polygon(polygon, depth, material, axis="x", smooth=0, bevel=0.0, colour=None):
    """A 2D polygon [(a, b), ...] extruded `depth` across `axis`: for axis x the polygon is in (z, y) and spans
    x from -depth/2 to depth/2; for axis z it is in (x, y); for axis y it is in (x, z)."""
    poly = np.asarray(polygon, float)
    tris = triangulate(poly)
    n = len(poly)
    half = depth / 2

    def place(p2, d):
        a, b = p2[..., 0], p2[..., 1]
        if axis == "x":
            return np.stack([np.full_like(a, d), b, a], -1)
        if axis == "z":
            return np.stack([a, b, np.full_like(a, d)], -1)
        return np.stack([a, np.full_like(a, d), b], -1)

    mesh = Mesh()
    front = place(poly, half)
    back = place(poly, -half)
    tri = np.array(tris)
    mesh.add(front, _orient(front, tri, axis, +1), material, 0, colour=colour)
    mesh.add(back, _orient(back, tri, axis, -1), material, 0, colour=colour)
    sides = []
    for i in range(n):
        j = (i + 1) % n
        quad = np.array([front[i], front[j], back[j], back[i]])
        sides.append(quad)
    side_pos = np.concatenate(sides)
    side_faces = []
    for q in range(n):
        b = q * 4
        side_faces += [(b, b + 1, b + 2), (b, b + 2, b + 3)]
    side_faces = np.array(side_faces)
    # Make the sides face outwards from the polygon.
    centre = np.concatenate([front, back]).mean(axis=0)
    side_faces = _face_away(side_pos, side_faces, centre, axis)
    mesh.add(side_pos, side_faces, material, smooth, colour=colour)
    return mesh


def _orient(pos, tri, axis, sign):
    """Winds cap triangles so that they face `sign` along `axis`."""
    tri = np.array(tri)
    k = {"x": 0, "y": 1, "z": 2}[axis]
    a, b, c = pos[tri[:, 0]], pos[tri[:, 1]], pos[tri[:, 2]]
    n = np.cross(b - a, c - a)[:, k]
    flip = n * sign < 0
    tri[flip] = tri[flip][:, ::-1]
    return tri


def _face_away(pos, faces, centre, axis):
    k = {"x": 0, "y": 1, "z": 2}[axis]
    faces = faces.copy()
    a, b, c = pos[faces[:, 0]], pos[faces[:, 1]], pos[faces[:, 2]]
    n = np.cross(b - a, c - a)
    mid = (a + b + c) / 3 - centre
    mid[:, k] = 0
    flip = (n * mid).sum(axis=1) < 0
    faces[flip] = faces[flip][:, ::-1]
    return faces


def sweep(profile, path, material, smooth=40, closed_profile=True, up=(0, 1, 0), scales=None):
    """Sweeps a 2D `profile` [(side, up), ...] along `path` [(x, y, z), ...]; side is to the path's left (the +x of a
    path running +z). `scales` gives a size per path point."""
    path = np.asarray(path, float)
    profile = np.asarray(profile, float)
    up = np.asarray(up, float)
    rings = []
    for i, p in enumerate(path):
        a = path[max(i - 1, 0)]
        b = path[min(i + 1, len(path) - 1)]
        forward = normalize(b - a)
        side = normalize(np.cross(up, forward))
        local_up = np.cross(forward, side)
        s = 1.0 if scales is None else scales[i]
        rings.append(p + s * (profile[:, :1] * side + profile[:, 1:] * local_up))
    rings = np.array(rings)
    return loft(rings, material, smooth, wrap=closed_profile)


def quad(a, b, c, d, material, colour=None, uv=None):
    """A flat quad a-b-c-d, counter-clockwise seen from its front."""
    return Mesh().add([a, b, c, d], [(0, 1, 2), (0, 2, 3)], material, 0,
                      uv=uv if uv is not None else [(0, 0), (1, 0), (1, 1), (0, 1)], colour=colour)
