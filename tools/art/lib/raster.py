"""A small z-buffered rasteriser for looking at models: perspective camera, near-plane clipping, deferred shading that
follows the game's lit look (sun, sky and ground light, gloss highlights, sky reflection, emission, fog).

Space is glTF's (right-handed, y up). Slow but plain: one Python step per triangle, everything else in numpy.
"""

import math

import numpy as np

SUN = np.array([0.45, 0.62, 0.64])  # Towards the sun: high, front-left of a car facing +z.
SUN = SUN / np.linalg.norm(SUN)
SUN_COLOUR = np.array([1.05, 0.95, 0.82])
SKY_TOP = np.array([0.36, 0.58, 0.90])
SKY_HORIZON = np.array([0.93, 0.84, 0.74])
AMBIENT_SKY = np.array([0.50, 0.60, 0.78])
AMBIENT_GROUND = np.array([0.34, 0.30, 0.27])


def sky(directions):
    d = directions / np.maximum(np.linalg.norm(directions, axis=-1, keepdims=True), 1e-9)
    t = np.clip(d[..., 1:2], 0, 1) ** 0.6
    return SKY_HORIZON * (1 - t) + SKY_TOP * t


class Scene:
    """Triangles gathered from models: positions (t,3,3), normals (t,3,3), colours (t,3,4), uvs (t,3,2), material
    index (t); and material parameters."""

    def __init__(self):
        self.pos, self.normal, self.colour, self.uv, self.mat = [], [], [], [], []
        self.materials = []  # dicts: colour, roughness, metallic, emissive, texture

    def add_material(self, colour, roughness=0.5, metallic=0.0, emissive=(0, 0, 0), texture=None, double=False):
        self.materials.append({"colour": np.asarray(colour, float), "roughness": roughness, "metallic": metallic,
                               "emissive": np.asarray(emissive, float), "texture": texture, "double": double})
        return len(self.materials) - 1

    def add(self, pos, normal, material, colour=None, uv=None):
        pos = np.asarray(pos, float).reshape(-1, 3, 3)
        t = len(pos)
        self.pos.append(pos)
        self.normal.append(np.asarray(normal, float).reshape(-1, 3, 3))
        self.colour.append(np.ones((t, 3, 4)) if colour is None else np.asarray(colour, float).reshape(-1, 3, 4))
        self.uv.append(np.zeros((t, 3, 2)) if uv is None else np.asarray(uv, float).reshape(-1, 3, 2))
        self.mat.append(np.full(t, material, np.int64))

    def add_model(self, model, matrix=np.eye(4), visible=None):
        """Adds a model read by lib.gltf.read; `visible(node)` says whether a node (and so its mesh) is drawn."""
        base = len(self.materials)
        for m in model["materials"]:
            self.materials.append(m)
        hidden = set()
        for i, node in enumerate(model["nodes"]):
            if node["parent"] in hidden or (visible is not None and not visible(node)):
                hidden.add(i)
                continue
            if node["mesh"] is None:
                continue
            world = matrix @ node["matrix"]
            rot = world[:3, :3]
            normal_matrix = np.linalg.inv(rot).T
            flip = np.linalg.det(rot) < 0
            for prim in model["meshes"][node["mesh"]]:
                idx = prim["indices"][:, ::-1] if flip else prim["indices"]
                p = prim["pos"] @ rot.T + world[:3, 3]
                n = prim["normal"] @ normal_matrix.T
                col = prim["colour"] if prim["colour"] is not None else np.ones((len(p), 4))
                uv = prim["uv"] if prim["uv"] is not None else np.zeros((len(p), 2))
                self.add(p[idx], n[idx], base + max(prim["material"], 0), col[idx], uv[idx])

    def triangle_count(self):
        return sum(len(p) for p in self.pos)


def look_at(eye, target, up=(0, 1, 0)):
    eye, target, up = (np.asarray(v, float) for v in (eye, target, up))
    f = target - eye
    f /= np.linalg.norm(f)
    r = np.cross(f, up)
    r /= np.linalg.norm(r)
    u = np.cross(r, f)
    view = np.eye(4)
    view[0, :3], view[1, :3], view[2, :3] = r, u, -f
    view[:3, 3] = -view[:3, :3] @ eye
    return view


def render(scene, eye, target, size=(640, 480), fov=40.0, supersample=2, fog=(60.0, 400.0), background=None,
           up=(0, 1, 0)):
    """An (h, w, 3) uint8 picture of `scene` seen from `eye` looking at `target`; `fov` is vertical, in degrees."""
    width, height = size[0] * supersample, size[1] * supersample
    view = look_at(eye, target, up)
    eye = np.asarray(eye, float)
    pos = np.concatenate(scene.pos)
    nrm = np.concatenate(scene.normal)
    col = np.concatenate(scene.colour)
    uvs = np.concatenate(scene.uv)
    mat = np.concatenate(scene.mat)
    cam = pos @ view[:3, :3].T + view[:3, 3]  # (t, 3, 3), camera looks down -z.
    focal = 0.5 * height / math.tan(math.radians(fov) / 2)
    near = 0.05

    depth = np.full((height, width), np.inf)
    tri_id = np.full((height, width), -1, np.int64)
    bary = np.zeros((height, width, 3))
    double = np.array([m.get("double", False) for m in scene.materials] + [False])

    def project(p):
        z = -p[:, 2]
        return np.stack([width / 2 + focal * p[:, 0] / z, height / 2 - focal * p[:, 1] / z, z], axis=1)

    # Cull what lies wholly behind the camera, then clip the rest against the near plane.
    zs = -cam[:, :, 2]
    keep = (zs > near).any(axis=1)
    for t in np.nonzero(keep)[0]:
        tri = cam[t]
        weights = np.eye(3)
        if (zs[t] <= near).any():
            polygon = _clip_near(tri, weights, near)
            if len(polygon) < 3:
                continue
            pieces = [(polygon[0], polygon[i], polygon[i + 1]) for i in range(1, len(polygon) - 1)]
        else:
            pieces = [((tri[0], weights[0]), (tri[1], weights[1]), (tri[2], weights[2]))]
        for piece in pieces:
            pts = np.array([p for p, _ in piece])
            wts = np.array([w for _, w in piece])
            s = project(pts)
            area = (s[1, 0] - s[0, 0]) * (s[2, 1] - s[0, 1]) - (s[2, 0] - s[0, 0]) * (s[1, 1] - s[0, 1])
            if abs(area) < 1e-9:
                continue
            if area > 0 and not double[mat[t]]:  # Screen y points down: front faces have negative area.
                continue
            x0, x1 = max(int(s[:, 0].min()), 0), min(int(s[:, 0].max()) + 1, width)
            y0, y1 = max(int(s[:, 1].min()), 0), min(int(s[:, 1].max()) + 1, height)
            if x0 >= x1 or y0 >= y1:
                continue
            xs, ys = np.meshgrid(np.arange(x0, x1) + 0.5, np.arange(y0, y1) + 0.5)
            w0 = ((s[2, 0] - s[1, 0]) * (ys - s[1, 1]) - (s[2, 1] - s[1, 1]) * (xs - s[1, 0])) / area
            w1 = ((s[0, 0] - s[2, 0]) * (ys - s[2, 1]) - (s[0, 1] - s[2, 1]) * (xs - s[2, 0])) / area
            w2 = 1 - w0 - w1
            inside = (w0 >= -1e-7) & (w1 >= -1e-7) & (w2 >= -1e-7)
            if not inside.any():
                continue
            inv = np.stack([w0 / s[0, 2], w1 / s[1, 2], w2 / s[2, 2]], -1)
            zsum = inv.sum(-1)
            z = 1.0 / np.maximum(zsum, 1e-12)
            region = depth[y0:y1, x0:x1]
            closer = inside & (z < region)
            if not closer.any():
                continue
            persp = inv / zsum[..., None]  # Perspective-correct weights of the piece's corners.
            original = persp @ wts  # ... expressed in the original triangle's corners.
            region[closer] = z[closer]
            tri_id[y0:y1, x0:x1][closer] = t
            bary[y0:y1, x0:x1][closer] = original[closer]

    # Shading.
    rays = np.stack(np.meshgrid((np.arange(width) + 0.5 - width / 2) / focal,
                                -(np.arange(height) + 0.5 - height / 2) / focal), -1)
    ray_cam = np.concatenate([rays, -np.ones((height, width, 1))], -1)
    ray_world = ray_cam @ view[:3, :3]  # Inverse rotation.
    image = sky(ray_world) if background is None else np.broadcast_to(np.asarray(background, float),
                                                                       (height, width, 3)).copy()
    hit = tri_id >= 0
    if hit.any():
        ids = tri_id[hit]
        b = bary[hit][:, :, None]
        p = (pos[ids] * b).sum(1)
        n = (nrm[ids] * b).sum(1)
        n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-9)
        c = (col[ids] * b).sum(1)
        uv = (uvs[ids] * b).sum(1)
        m = mat[ids]
        base = np.array([scene.materials[i]["colour"][:3] for i in range(len(scene.materials))])[m] * c[:, :3]
        for mi, material in enumerate(scene.materials):
            tex = material.get("texture")
            if tex is None:
                continue
            sel = m == mi
            if not sel.any():
                continue
            th, tw = tex.shape[:2]
            tx = (np.floor(uv[sel, 0] * tw).astype(np.int64)) % tw
            ty = (np.floor(uv[sel, 1] * th).astype(np.int64)) % th
            base[sel] *= tex[ty, tx, :3]
        rough = np.array([mm["roughness"] for mm in scene.materials])[m]
        metal = np.array([mm["metallic"] for mm in scene.materials])[m]
        emis = np.array([mm["emissive"][:3] for mm in scene.materials])[m]
        gloss = 1 - np.clip(rough, 0, 1)
        to_eye = eye - p
        to_eye /= np.maximum(np.linalg.norm(to_eye, axis=1, keepdims=True), 1e-9)
        n = np.where(((n * to_eye).sum(1) < 0)[:, None] & double[m][:, None], -n, n)
        facing = n @ SUN
        nv = np.clip((n * to_eye).sum(1), 0, 1)
        diffuse = np.clip((facing + 0.15) / 1.15, 0, 1)
        skyward = n[:, 1] * 0.5 + 0.5
        ambient = AMBIENT_GROUND * (1 - skyward[:, None]) + AMBIENT_SKY * skyward[:, None]
        albedo = base * (1 - 0.5 * metal[:, None])
        colour = albedo * (ambient + SUN_COLOUR * diffuse[:, None])
        tint = 1 * (1 - metal[:, None]) + base * metal[:, None]
        power = 2 + gloss * gloss * 160
        half = SUN + to_eye
        half /= np.linalg.norm(half, axis=1, keepdims=True)
        nh = np.clip((n * half).sum(1), 0, 1)
        highlight = nh / (power - power * nh + nh) * (power + 8) / 40
        colour += tint * SUN_COLOUR * (highlight * 0.5 * np.clip(facing * 4, 0, 1))[:, None]
        reflected = -to_eye + 2 * (n * to_eye).sum(1, keepdims=True) * n
        env = np.where(reflected[:, 1:2] >= 0, sky(reflected), SKY_HORIZON * 0.6 + AMBIENT_GROUND * 0.4)
        edge = 1 - nv
        fresnel = edge ** 4
        mirror = 0.6 * gloss * (0.12 + 0.88 * fresnel) * (1 - metal) + 0.6 * gloss * 0.8 * metal
        colour = colour * (1 - mirror[:, None]) + env * tint * mirror[:, None]
        colour += AMBIENT_SKY * (edge ** 3 * 0.25 * skyward)[:, None]
        colour += emis
        colour = colour / (1 + np.maximum(colour - 0.8, 0))  # Soft clip of bright values.
        dist = np.linalg.norm(p - eye, axis=1)
        f = np.clip((dist - fog[0]) / (fog[1] - fog[0]), 0, 1)[:, None]
        colour = colour * (1 - f) + SKY_HORIZON * f
        image[hit] = colour
    image = np.clip(image, 0, 1)
    if supersample > 1:
        image = image.reshape(size[1], supersample, size[0], supersample, 3).mean(axis=(1, 3))
    return (image ** (1 / 1.0) * 255 + 0.5).astype(np.uint8)


def _clip_near(tri, weights, near):
    """Sutherland-Hodgman against z = -near: a list of (point, weights) corners."""
    out = []
    corners = list(zip(tri, weights))
    for i in range(3):
        a, wa = corners[i]
        b, wb = corners[(i + 1) % 3]
        ina, inb = -a[2] > near, -b[2] > near
        if ina:
            out.append((a, wa))
        if ina != inb:
            t = (-near - a[2]) / (b[2] - a[2])
            out.append((a + (b - a) * t, wa + (wb - wa) * t))
    return out


def sheet(images, columns):
    """Lays pictures of one size out in a grid."""
    h, w = images[0].shape[:2]
    rows = (len(images) + columns - 1) // columns
    out = np.full((rows * h, columns * w, 3), 255, np.uint8)
    for i, img in enumerate(images):
        r, c = divmod(i, columns)
        out[r * h:(r + 1) * h, c * w:(c + 1) * w] = img
    return out
