"""Details laid on a curved surface: raised or sunk patches that follow it, for lamps, vents, plates and strakes.

A surface is a function (u, v) -> point, and its normal is taken from finite differences, turned to the side given
by `outward` (a point direction function or a fixed vector).
"""

import numpy as np

from . import mesh as M


def normal_at(surface, u, v, outward, eps=1e-3):
    p = surface(u, v)
    du = (surface(u + eps, v) - surface(u - eps, v)) / (2 * eps)
    dv = (surface(u, v + eps) - surface(u, v - eps)) / (2 * eps)
    n = np.cross(du, dv)
    n /= max(np.linalg.norm(n), 1e-12)
    out = outward(p) if callable(outward) else np.asarray(outward, float)
    return p, (n if n @ out >= 0 else -n)


def patch(surface, u0, u1, v0, v1, nu, nv, height, material, outward, side_material=None, sink=0.01,
          shape=None, colour=None, smooth=30):
    """A raised patch over the surface between u0..u1 and v0..v1: a top `height` above the surface and walls that
    reach `sink` below it. `shape(s, t)` (s, t in 0..1) may return a height factor per point (for domes and
    vents). On a closed body a recess would be hidden, so a negative `height` gives an inset that sits just
    proud of the surface (|height| / 5, at least 3 mm): a dark inset reads as an opening."""
    if height < 0:
        height = max(-height / 5, 0.003)
        if shape is not None:
            shape = None
    us = np.linspace(u0, u1, nu + 1)
    vs = np.linspace(v0, v1, nv + 1)
    top = np.zeros((nv + 1, nu + 1, 3))
    base = np.zeros((nv + 1, nu + 1, 3))
    for j, v in enumerate(vs):
        for i, u in enumerate(us):
            p, n = normal_at(surface, u, v, outward)
            h = height * (1.0 if shape is None else shape(i / nu, j / nv))
            top[j, i] = p + n * h
            base[j, i] = p - n * sink
    mesh = M.Mesh()
    faces = M.grid_faces(nv + 1, nu + 1)
    # Orient the top to face outwards.
    p0, n0 = normal_at(surface, (u0 + u1) / 2, (v0 + v1) / 2, outward)
    a, b, c = top.reshape(-1, 3)[faces[0]]
    if np.cross(b - a, c - a) @ n0 < 0:
        faces = faces[:, ::-1]
    mesh.add(top.reshape(-1, 3), faces, material, smooth, colour=colour)
    walls = side_material or material
    rim_top = np.concatenate([top[0, :], top[1:, -1], top[-1, -2::-1], top[-2:0:-1, 0]])
    rim_base = np.concatenate([base[0, :], base[1:, -1], base[-1, -2::-1], base[-2:0:-1, 0]])
    ring = np.stack([rim_base, rim_top])
    wall = M.loft(ring, walls, 20, wrap=True)
    # Walls face away from the patch centre.
    centre = top.reshape(-1, 3).mean(axis=0)
    ch = wall.chunks[0]
    f = ch.faces
    a, b, c = ch.pos[f[:, 0]], ch.pos[f[:, 1]], ch.pos[f[:, 2]]
    n = np.cross(b - a, c - a)
    mid = (a + b + c) / 3 - centre
    mid -= np.outer(mid @ n0, n0)
    want = 1 if height >= 0 else -1
    if ((n * mid).sum(1) * want < 0).sum() > len(f) / 2:
        ch.faces = f[:, ::-1]
    mesh.add_mesh(wall)
    return mesh


def strip(surface, path_uv, width, height, material, outward, side_material=None, sink=0.01, colour=None):
    """A raised band of `width` (in surface units across the path) following `path_uv` [(u, v), ...]."""
    path_uv = np.asarray(path_uv, float)
    rows = []
    for k, (u, v) in enumerate(path_uv):
        a = path_uv[max(k - 1, 0)]
        b = path_uv[min(k + 1, len(path_uv) - 1)]
        d = b - a
        d /= max(np.linalg.norm(d), 1e-12)
        side = np.array([-d[1], d[0]]) * width / 2
        row = []
        for s in (-1, 1):
            uu, vv = np.array([u, v]) + s * side
            p, n = normal_at(surface, uu, vv, outward)
            row.append((p + n * height, p - n * sink))
        rows.append(row)
    # Cross-section: base-left, top-left, top-right, base-right.
    rings = np.array([[r[0][1], r[0][0], r[1][0], r[1][1]] for r in rows])
    m = M.loft(rings, material, 35)
    # Face outwards: test the top band against the surface normal.
    ch = m.chunks[0]
    mid = len(path_uv) // 2
    p, n = normal_at(surface, *path_uv[mid], outward)
    f = ch.faces
    a, b, c = ch.pos[f[:, 0]], ch.pos[f[:, 1]], ch.pos[f[:, 2]]
    nn = np.cross(b - a, c - a)
    top_faces = np.abs(nn @ n) > 0.7 * np.linalg.norm(nn, axis=1)
    if (nn[top_faces] @ n).mean() < 0:
        ch.faces = f[:, ::-1]
    # Close the ends.
    for end, sign in ((rings[0], -1), (rings[-1], 1)):
        cap = M.polygon_fan(end, material)
        c0 = cap.chunks[0]
        ff = c0.faces
        a, b, c = c0.pos[ff[:, 0]], c0.pos[ff[:, 1]], c0.pos[ff[:, 2]]
        direction = rings[-1].mean(0) - rings[0].mean(0)
        if (np.cross(b - a, c - a) @ direction).sum() * sign < 0:
            c0.faces = ff[:, ::-1]
        m.add_mesh(cap)
    return m
