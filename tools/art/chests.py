#!/usr/bin/python3
"""Builds the two reward chests and their pictures: a small wooden chest bound in iron and a big ornate one with a
barrel lid and gold fittings. Each has a `Body` (walls, fittings and the glowing treasure inside) and a `Lid` whose
node sits on the hinge at the back of the top edge, so that turning it about its x axis opens it. Writes
assets/models/chest_small.gltf, chest_big.gltf, the per-rarity panel paints in chest_paints.gltf, and the chest
pictures the offer window shows, assets/images/chests/<small|big>_<rarity>.png, and the chest display's backdrop,
assets/images/chests/backdrop.png (a light burst behind the chest fading to dark edges, which the game tints).

Space is glTF's: +z the front, +x the left, +y up; the chest stands on the ground with its middle over the origin.

    tools/art/chests.py            # everything
    tools/art/chests.py --no-icons # the models only
"""

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import gltf as G  # noqa: E402
from lib import mesh as M  # noqa: E402
from lib import png, raster  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
MODELS = os.path.join(ROOT, "models")
ICONS = os.path.join(ROOT, "images", "chests")

# Slot 0 of both the body and the lid is the panel, which the chest rarity's paint replaces in the game.
ORDER = ["Chest_Panel", "Chest_Iron", "Chest_Gold", "Chest_Inside", "Chest_Treasure", "Chest_Gem"]

# The panel paint of each chest rarity: warm oak, sea blue, royal violet, crimson lacquer, racing red and black.
PAINTS = {
    "Common": (0.55, 0.33, 0.16),
    "Rare": (0.13, 0.38, 0.72),
    "Epic": (0.45, 0.18, 0.66),
    "Legendary": (0.78, 0.12, 0.10),
    "Race": (0.12, 0.12, 0.14),
}


def materials(panel=PAINTS["Common"]):
    return [
        G.Material("Chest_Panel", panel, roughness=0.55),
        G.Material("Chest_Iron", (0.24, 0.25, 0.28), roughness=0.35, metallic=0.8),
        G.Material("Chest_Gold", (1.0, 0.74, 0.22), roughness=0.2, metallic=1.0),
        G.Material("Chest_Inside", (0.10, 0.06, 0.04), roughness=0.9),
        G.Material("Chest_Treasure", (1.0, 0.80, 0.30), roughness=0.25, metallic=0.6, emissive=(0.85, 0.55, 0.12)),
        G.Material("Chest_Gem", (0.85, 0.10, 0.18), roughness=0.08, metallic=0.2, emissive=(0.35, 0.02, 0.06)),
    ]


def planks(width, height, depth, count, material="Chest_Panel", bevel=0.012, gap=0.008):
    """A wall of `count` horizontal planks stacked from y 0 to `height`, centred on x and z."""
    m = M.Mesh()
    h = (height - gap * (count - 1)) / count
    for i in range(count):
        y = i * (h + gap) + h / 2
        m.add_mesh(M.box((width, h, depth), (0, y, 0), material, bevel=bevel, segments=1))
    # A dark backing fills the gaps between the planks.
    m.add_mesh(M.box((width - 0.02, height - 0.01, depth * 0.6), (0, height / 2, 0), "Chest_Inside"))
    return m


def walls(width, depth, height, thickness, plank_count):
    """Four plank walls and a floor, open at the top."""
    m = M.Mesh()
    front = planks(width, height, thickness, plank_count)
    m.add_mesh(front, offset=(0, 0, depth / 2 - thickness / 2))
    m.add_mesh(front, offset=(0, 0, -depth / 2 + thickness / 2))
    side = planks(depth - 2 * thickness, height, thickness, plank_count)
    turn = M.rot_y(90)
    m.add_mesh(side, turn, (width / 2 - thickness / 2, 0, 0))
    m.add_mesh(side, turn, (-width / 2 + thickness / 2, 0, 0))
    m.add_mesh(M.box((width - 0.02, thickness, depth - 0.02), (0, thickness / 2, 0), "Chest_Inside"))
    return m


def treasure(width, depth, top, seed):
    """A heap of glowing coins filling the chest up to about `top`."""
    rng = np.random.default_rng(seed)
    m = M.Mesh()
    m.add_mesh(M.box((width, top * 0.55, depth), (0, top * 0.55 / 2 + 0.04, 0), "Chest_Treasure"))
    for _ in range(18):
        x = rng.uniform(-width / 2 + 0.07, width / 2 - 0.07)
        z = rng.uniform(-depth / 2 + 0.07, depth / 2 - 0.07)
        r = rng.uniform(0.045, 0.07)
        hump = 1 - (x / (width / 2)) ** 2 * 0.5 - (z / (depth / 2)) ** 2 * 0.5
        y = top * (0.55 + 0.42 * hump) - 0.02
        coin = M.cylinder(r, 0.018, 10, "Chest_Treasure", smooth=30)
        tilt = M.rot_x(rng.uniform(-35, 35)) @ M.rot_z(rng.uniform(-35, 35))
        m.add_mesh(coin, tilt, (x, y, z))
    return m


def band_loop(width, depth, height, y, thickness, material, inset=0.0):
    """A flat metal band round the four walls at height `y`."""
    w, d = width + 2 * thickness - inset, depth + 2 * thickness - inset
    return M.box((w, height, d), (0, y, 0), material, bevel=thickness * 0.45, segments=2)


def studs(points, radius, material):
    m = M.Mesh()
    for p in points:
        m.add_mesh(M.box((radius * 2, radius * 2, radius * 1.2), p, material, bevel=radius * 0.8, segments=3))
    return m


def corner_caps(width, depth, height, size, material, length):
    """L-shaped fittings over the four vertical edges."""
    m = M.Mesh()
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (width / 2 + 0.004), sz * (depth / 2 + 0.004)
            m.add_mesh(M.box((size, length, 0.02), (x - sx * size / 2, height / 2, z), material, bevel=0.008))
            m.add_mesh(M.box((0.02, length, size), (x, height / 2, z - sz * size / 2), material, bevel=0.008))
    return m


# ------------------------------------------------------------------------------------------------------- small

def small_chest():
    width, depth, height, lid_height, wall = 0.92, 0.62, 0.44, 0.22, 0.06
    body = M.Mesh()
    body.add_mesh(walls(width, depth, height, wall, 4))
    body.add_mesh(treasure(width - 2 * wall, depth - 2 * wall, height - 0.02, 3))
    # Iron: a foot rim, two straps over the front and back, corner brackets and a lock plate.
    body.add_mesh(band_loop(width, depth, 0.06, 0.03, 0.012, "Chest_Iron"))
    for x in (-0.27, 0.27):
        body.add_mesh(M.box((0.07, height, depth + 0.025), (x, height / 2, 0), "Chest_Iron", bevel=0.01))
    body.add_mesh(corner_caps(width, depth, height, 0.07, "Chest_Iron", height))
    body.add_mesh(M.box((0.17, 0.15, 0.03), (0, height - 0.1, depth / 2 + 0.012), "Chest_Iron", bevel=0.02,
                        segments=2))
    body.add_mesh(M.box((0.035, 0.06, 0.01), (0, height - 0.11, depth / 2 + 0.03), "Chest_Inside", bevel=0.008))
    body.add_mesh(studs([(x, y, depth / 2 + 0.016) for x in (-0.27, 0.27) for y in (0.1, 0.3)], 0.016,
                        "Chest_Iron"))

    # The lid, built from the hinge: z runs from the back edge (0) to the front (depth), y up from the body's top.
    lid = M.Mesh()
    lid.add_mesh(M.box((width, lid_height * 0.55, depth), (0, lid_height * 0.275, depth / 2), "Chest_Panel",
                       bevel=0.02, segments=2))
    lid.add_mesh(M.box((width - 0.04, lid_height * 0.5, depth - 0.1), (0, lid_height * 0.7, depth / 2),
                       "Chest_Panel", bevel=0.06, segments=3))
    for x in (-0.27, 0.27):
        lid.add_mesh(M.box((0.07, lid_height * 0.62, depth + 0.025), (x, lid_height * 0.31, depth / 2),
                           "Chest_Iron", bevel=0.01))
        lid.add_mesh(M.box((0.07, 0.03, depth - 0.08), (x, lid_height * 0.92, depth / 2), "Chest_Iron",
                           bevel=0.012))
    lid.add_mesh(M.box((0.1, 0.13, 0.025), (0, 0.0, depth + 0.012), "Chest_Iron", bevel=0.015, segments=2))
    lid.add_mesh(M.box(((width + 0.02), 0.035, 0.035), (0, 0.015, depth + 0.004), "Chest_Iron", bevel=0.01))
    return body, lid, (0, height, -depth / 2)


# --------------------------------------------------------------------------------------------------------- big

def barrel(width, depth, rise, segments, material, inset=0.0, offset=0.0):
    """A half-barrel lid from the hinge: a curved top across z from 0 to `depth`, `rise` high at its middle."""
    points = []
    for i in range(segments + 1):
        a = math.pi * i / segments
        z = depth / 2 - (depth / 2 - inset) * math.cos(a)
        y = offset + (rise - inset) * math.sin(a)
        points.append((z, y))
    return M.extrude_polygon(points, width, material, axis="x", smooth=35)


def big_chest():
    width, depth, height, wall = 1.24, 0.82, 0.56, 0.07
    body = M.Mesh()
    body.add_mesh(walls(width, depth, height, wall, 5))
    body.add_mesh(treasure(width - 2 * wall, depth - 2 * wall, height - 0.02, 7))
    # Gold: a top and a foot band, two straps, corner caps and a lock plate with a gem; studs along the bands.
    body.add_mesh(band_loop(width, depth, 0.07, height - 0.035, 0.014, "Chest_Gold"))
    body.add_mesh(band_loop(width, depth, 0.08, 0.04, 0.014, "Chest_Gold"))
    for x in (-0.36, 0.36):
        body.add_mesh(M.box((0.08, height, depth + 0.03), (x, height / 2, 0), "Chest_Gold", bevel=0.012))
    body.add_mesh(corner_caps(width, depth, height, 0.09, "Chest_Gold", height))
    body.add_mesh(M.box((0.24, 0.22, 0.035), (0, height - 0.15, depth / 2 + 0.016), "Chest_Gold", bevel=0.03,
                        segments=3))
    gem = M.box((0.09, 0.09, 0.04), (0, height - 0.14, depth / 2 + 0.04), "Chest_Gem", bevel=0.035, segments=3)
    body.add_mesh(gem)
    body.add_mesh(M.box((0.03, 0.05, 0.01), (0, height - 0.215, depth / 2 + 0.035), "Chest_Inside", bevel=0.008))
    body.add_mesh(studs([(x, y, depth / 2 + 0.02) for x in (-0.5, -0.2, 0.2, 0.5) for y in (0.04, height - 0.035)],
                        0.018, "Chest_Iron"))

    rise = 0.34
    lid = M.Mesh()
    lid.add_mesh(M.box((width, 0.06, depth), (0, 0.03, depth / 2), "Chest_Panel", bevel=0.015))
    lid.add_mesh(barrel(width - 0.02, depth, rise, 16, "Chest_Panel", offset=0.06))
    # Gold ribs over the barrel, a rim round its foot and a hasp hanging over the lock.
    for x in (-0.36, 0.36, -width / 2 + 0.03, width / 2 - 0.03):
        lid.add_mesh(barrel(0.08 if abs(x) < 0.5 else 0.06, depth + 0.03, rise + 0.015, 16, "Chest_Gold",
                            offset=0.06).copy(offset=(x, 0, -0.015)))
    lid.add_mesh(M.box((width + 0.03, 0.05, depth + 0.03), (0, 0.035, depth / 2), "Chest_Gold", bevel=0.014))
    lid.add_mesh(M.box((0.14, 0.16, 0.03), (0, -0.02, depth + 0.018), "Chest_Gold", bevel=0.02, segments=2))
    lid.add_mesh(M.box((0.06, 0.06, 0.03), (0, rise + 0.07, depth / 2), "Chest_Gem", bevel=0.025, segments=3))
    return body, lid, (0, height, -depth / 2)


# ------------------------------------------------------------------------------------------------------ output

def build(name, parts):
    body, lid, hinge = parts
    body_node = G.Node("Body", body)
    lid_node = G.Node("Lid", lid, translation=hinge)
    path = os.path.join(MODELS, f"chest_{name}.gltf")
    G.write(path, [body_node, lid_node], materials(), ORDER)
    print(f"{path}: {body.triangle_count() + lid.triangle_count()} triangles")
    return path


def write_paints():
    mats = [G.Material(f"Chest_{rarity}", colour, roughness=0.55) for rarity, colour in PAINTS.items()]
    swatch = M.box((0.2, 0.2, 0.2), (0, 0.1, 0), "Swatch")
    roots = []
    for i, m in enumerate(mats):
        roots.append(G.Node(m.name, swatch.copy().recolour({"Swatch": m.name}), translation=(i * 0.3, 0, 0)))
    path = os.path.join(MODELS, "chest_paints.gltf")
    G.write(path, roots, mats)
    print(path)


def icon(model_path, paint, out, size=264, opened=False):
    """The chest three-quarter on from the front, on a transparent ground: rendered on black and on white, the
    difference gives the coverage."""
    model = G.read(model_path)
    for m in model["materials"]:
        if m.get("name") == "Chest_Panel":
            m["colour"] = np.array(tuple(paint) + (1.0,))
    scene = raster.Scene()
    scene.add_model(model)
    eye, target = (1.55, 1.25, 2.35), (0.0, 0.36, 0.0)
    if "big" in model_path:
        eye, target = (1.9, 1.55, 2.9), (0.0, 0.45, 0.0)
    black = raster.render(scene, eye, target, (size, size), 30, fog=(500, 900), background=(0, 0, 0)).astype(float)
    white = raster.render(scene, eye, target, (size, size), 30, fog=(500, 900), background=(1, 1, 1)).astype(float)
    alpha = np.clip(1 - (white - black).mean(axis=2) / 255.0, 0, 1)
    colour = np.where(alpha[..., None] > 1e-3, black / np.maximum(alpha[..., None], 1e-3), 0)
    pixels = np.concatenate([np.clip(colour, 0, 255), alpha[..., None] * 255], axis=2)
    png.write(out, (pixels + 0.5).astype(np.uint8))
    print(out)


def backdrop(out, size=(360, 640)):
    """Neutral blue-grey, brightest a little above the middle where the chest stands, with soft rays round it."""
    w, h = size
    y, x = np.mgrid[0:h, 0:w].astype(float)
    cx, cy = w / 2, h * 0.27
    dx, dy = (x - cx) / w, (y - cy) / w
    r = np.sqrt(dx * dx + dy * dy)
    angle = np.arctan2(dy, dx)
    light = np.clip(1 - r / 1.05, 0, 1) ** 1.6
    rays = 0.5 + 0.5 * np.cos(angle * 14)
    light = light * (0.82 + 0.18 * rays * np.clip(r * 3, 0, 1))
    dark, bright = np.array([0.05, 0.07, 0.16]), np.array([0.62, 0.68, 0.85])
    colour = dark + (bright - dark) * light[..., None]
    pixels = np.concatenate([colour * 255, np.full((h, w, 1), 255.0)], axis=2)
    png.write(out, (pixels + 0.5).astype(np.uint8))
    print(out)


def main():
    small = build("small", small_chest())
    big = build("big", big_chest())
    write_paints()
    if "--no-icons" in sys.argv:
        return
    os.makedirs(ICONS, exist_ok=True)
    backdrop(os.path.join(ICONS, "backdrop.png"))
    for rarity, paint in PAINTS.items():
        icon(small, paint, os.path.join(ICONS, f"small_{rarity.lower()}.png"))
        icon(big, paint, os.path.join(ICONS, f"big_{rarity.lower()}.png"))


if __name__ == "__main__":
    main()
