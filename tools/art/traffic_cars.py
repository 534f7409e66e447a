#!/usr/bin/python3
"""Builds the six traffic cars: a hatchback, a sedan, a van, a pickup, a city bus and a cab. Each is one body mesh
(its paint is the material "Body") and four wheel nodes that turn about their own x axis, with size markers on the
ground. Writes assets/models/traffic_<type>.gltf and the shared paints in assets/models/traffic_paints.gltf.

Space is glTF's: +z the front, +x the left, +y up; the origin lies on the ground under the middle of the car.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import carbody as CB  # noqa: E402
from lib import gltf as G  # noqa: E402
from lib import mesh as M  # noqa: E402
from lib import surface as S  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")

ORDER = ["Body", "Glass", "Trim", "Chrome", "Underside", "Tyre", "Rim", "Lamp_Head", "Lamp_Tail", "Plate", "Sign",
         "Accent", "Glow_Head", "Glow_Tail"]


def materials(body_colour, rim=(0.72, 0.73, 0.75)):
    return [
        G.Material("Body", body_colour, roughness=0.22, metallic=0.2),
        G.Material("Glass", (0.10, 0.13, 0.18), roughness=0.05, metallic=0.1),
        G.Material("Trim", (0.06, 0.06, 0.065), roughness=0.55),
        G.Material("Chrome", (0.85, 0.86, 0.88), roughness=0.1, metallic=1.0),
        G.Material("Underside", (0.04, 0.04, 0.045), roughness=0.9),
        G.Material("Tyre", (0.07, 0.07, 0.075), roughness=0.85),
        G.Material("Rim", rim, roughness=0.35, metallic=0.3),
        G.Material("Lamp_Head", (1.0, 0.97, 0.88), roughness=0.1, emissive=(1.0, 0.95, 0.82)),
        G.Material("Lamp_Tail", (0.85, 0.05, 0.04), roughness=0.15, emissive=(0.9, 0.06, 0.04)),
        G.Material("Plate", (0.92, 0.92, 0.88), roughness=0.5),
        G.Material("Sign", (1.0, 0.92, 0.45), roughness=0.3, emissive=(0.75, 0.62, 0.2)),
        G.Material("Accent", (0.95, 0.95, 0.93), roughness=0.4),
        G.Material("Glow_Head", (1.0, 0.96, 0.80, 0.45), roughness=0.0, emissive=(1.0, 0.92, 0.70), emissive_strength=2.0,
                   blend=True),
        G.Material("Glow_Tail", (1.0, 0.10, 0.06, 0.55), roughness=0.0, emissive=(1.0, 0.08, 0.04),
                   emissive_strength=2.5, blend=True),
    ]


def plates(outline, y_front, y_rear, width=0.36):
    m = M.Mesh()
    m.add_mesh(S.patch(CB.front_face(outline), -width / 2, width / 2, y_front, y_front + 0.1, 1, 1, 0.012, "Plate",
                       (0, 0, 1), "Trim"))
    m.add_mesh(S.patch(CB.rear_face(outline), -width / 2, width / 2, y_rear, y_rear + 0.1, 1, 1, 0.012, "Plate",
                       (0, 0, -1), "Trim"))
    return m


def grille(outline, x, y0, y1):
    return S.patch(CB.front_face(outline), -x, x, y0, y1, 1, 1, 0.01, "Trim", (0, 0, 1))


def mirrors(z, y, x, size=(0.10, 0.07, 0.05)):
    m = M.box(size, (x + size[0] / 2 - 0.02, y, z), "Trim")
    return m.add_mesh(m.mirrored_x())


def bumpers(outline, y, depth=0.14, height=0.16, inset=0.04):
    w = float(outline.w[len(outline.w) // 2]) * 2 - inset
    m = M.box((w, height, depth), (0, y, outline.nose - depth / 2 + 0.04), "Trim", bevel=0.03)
    m.add_mesh(M.box((w, height, depth), (0, y, outline.tail + depth / 2 - 0.04), "Trim", bevel=0.03))
    return m


# ---------------------------------------------------------------------------------------------------- the six

def hatchback():
    outline = CB.Outline(axles=(1.22, -1.18), wheel_r=0.29, track=0.70, arch_r=0.33,
                   z=[-1.85, -1.76, -1.2, 0.0, 0.55, 1.2, 1.75, 1.95],
                   w=[0.76, 0.80, 0.82, 0.83, 0.83, 0.82, 0.79, 0.74],
                   y0=[0.22, 0.17, 0.15, 0.15, 0.15, 0.15, 0.18, 0.24],
                   belt=[0.92, 0.92, 0.91, 0.89, 0.86, 0.80, 0.74, 0.68],
                   glass=[1.28, 1.30, 1.29, 1.27, 1.08, 0.80, 0.74, 0.68],
                   roof=[1.32, 1.40, 1.44, 1.45, 1.36, 0.84, 0.76, 0.70],
                   glass_z=(-1.62, 0.62), pillars=[(-0.32, -0.24)], rear_glass=True, rake_front=0.1,
                   rake_rear=0.05)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.46, 0.70, 0.52, 0.62), (0.52, 0.72, 0.70, 0.88)))
    m.add_mesh(grille(outline, 0.34, 0.50, 0.60))
    m.add_mesh(plates(outline, 0.30, 0.44))
    m.add_mesh(mirrors(0.55, 0.95, 0.80))
    m.add_mesh(bumpers(outline, 0.30, height=0.14))
    return outline, m, (0.83, 0.22, 0.14)


def sedan():
    outline = CB.Outline(axles=(1.40, -1.32), wheel_r=0.31, track=0.76, arch_r=0.35,
                   z=[-2.25, -2.15, -1.6, -1.0, 0.0, 0.75, 1.4, 2.1, 2.35],
                   w=[0.80, 0.85, 0.87, 0.88, 0.88, 0.88, 0.87, 0.84, 0.78],
                   y0=[0.24, 0.19, 0.16, 0.16, 0.16, 0.16, 0.16, 0.20, 0.26],
                   belt=[0.90, 0.92, 0.93, 0.94, 0.92, 0.89, 0.84, 0.78, 0.72],
                   glass=[0.90, 0.92, 0.93, 1.28, 1.31, 1.00, 0.84, 0.78, 0.72],
                   roof=[0.92, 0.94, 0.97, 1.36, 1.42, 1.06, 0.86, 0.80, 0.74],
                   glass_z=(-1.42, 0.66), pillars=[(-0.55, -0.46)], rake_front=0.08, rake_rear=0.04)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.42, 0.74, 0.55, 0.66), (0.42, 0.76, 0.66, 0.80), nu=2))
    m.add_mesh(grille(outline, 0.36, 0.53, 0.64))
    m.add_mesh(plates(outline, 0.30, 0.46))
    m.add_mesh(mirrors(0.6, 0.98, 0.86))
    m.add_mesh(bumpers(outline, 0.33, height=0.13))
    return outline, m, (0.20, 0.36, 0.62)


def van():
    outline = CB.Outline(axles=(1.55, -1.45), wheel_r=0.33, track=0.80, arch_r=0.37,
                   z=[-2.40, -2.32, -1.5, 0.0, 1.0, 1.55, 2.1, 2.5],
                   w=[0.90, 0.94, 0.95, 0.95, 0.95, 0.94, 0.90, 0.84],
                   y0=[0.28, 0.22, 0.20, 0.20, 0.20, 0.20, 0.24, 0.30],
                   belt=[1.05, 1.05, 1.05, 1.05, 1.05, 1.0, 0.92, 0.86],
                   glass=[1.70, 1.70, 1.70, 1.70, 1.70, 1.30, 0.95, 0.88],
                   roof=[1.98, 2.0, 2.02, 2.02, 2.0, 1.55, 1.02, 0.92],
                   glass_z=(0.6, 1.4), tumble=0.06, rear_glass=True, rake_front=0.06, rake_rear=0.01, step=0.4)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.52, 0.80, 0.66, 0.80), (0.74, 0.86, 0.50, 1.0)))
    m.add_mesh(grille(outline, 0.42, 0.62, 0.80))
    m.add_mesh(plates(outline, 0.34, 0.62))
    m.add_mesh(mirrors(1.35, 1.30, 0.94, (0.14, 0.16, 0.06)))
    m.add_mesh(bumpers(outline, 0.36, height=0.18))
    # A sliding door's rail and a stripe along the cargo box.
    for side in (1, -1):
        rail = M.box((0.03, 0.03, 1.3), (0.955, 1.72, -0.2), "Trim")
        stripe = M.box((0.01, 0.12, 3.2), (0.955, 0.84, -0.55), "Accent")
        m.add_mesh(rail.add_mesh(stripe) if side > 0 else rail.add_mesh(stripe).mirrored_x())
    return outline, m, (0.92, 0.92, 0.90)


def pickup():
    outline = CB.Outline(axles=(1.62, -1.55), wheel_r=0.36, track=0.80, arch_r=0.41,
                   z=[-2.55, -2.45, -0.62, -0.48, 0.0, 0.6, 1.2, 2.2, 2.55],
                   w=[0.88, 0.92, 0.93, 0.93, 0.93, 0.93, 0.92, 0.90, 0.84],
                   y0=[0.36, 0.31, 0.29, 0.29, 0.29, 0.29, 0.29, 0.33, 0.38],
                   belt=[1.05, 1.06, 1.06, 1.06, 1.06, 1.06, 1.03, 0.99, 0.95],
                   glass=[1.06, 1.07, 1.07, 1.50, 1.56, 1.50, 1.04, 0.99, 0.95],
                   roof=[1.07, 1.08, 1.09, 1.78, 1.83, 1.76, 1.09, 1.01, 0.97],
                   glass_z=(-0.42, 1.05), pillars=[(0.22, 0.32)], tumble=0.1, rake_front=0.05, rake_rear=0.0,
                   step=0.35)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.50, 0.80, 0.72, 0.86), (0.74, 0.86, 0.62, 0.96)))
    m.add_mesh(grille(outline, 0.44, 0.62, 0.88))
    m.add_mesh(plates(outline, 0.42, 0.48))
    m.add_mesh(mirrors(1.05, 1.32, 0.93, (0.14, 0.14, 0.06)))
    m.add_mesh(bumpers(outline, 0.42, height=0.17).recolour({"Trim": "Chrome"}))
    # The bed: a dark liner between raised rails and a tailgate edge.
    m.add_mesh(M.box((1.66, 0.02, 1.78), (0, 1.075, -1.55), "Trim"))
    for side in (1, -1):
        m.add_mesh(M.box((0.09, 0.10, 1.95), (side * 0.865, 1.11, -1.5), "Body", bevel=0.02))
    m.add_mesh(M.box((1.82, 0.10, 0.09), (0, 1.11, -2.45), "Body", bevel=0.02))
    m.add_mesh(M.box((1.6, 0.08, 0.06), (0, 1.14, -0.62), "Body"))
    return outline, m, (0.14, 0.42, 0.24)


def bus():
    pillars = [(z - 0.06, z + 0.06) for z in (-3.6, -2.0, -0.4, 1.2, 2.8)]
    outline = CB.Outline(axles=(3.3, -3.0), wheel_r=0.48, track=1.0, arch_r=0.54,
                   z=[-5.25, -5.15, 0.0, 4.9, 5.2, 5.25],
                   w=[1.18, 1.24, 1.25, 1.24, 1.20, 1.16],
                   y0=[0.40, 0.34, 0.32, 0.34, 0.38, 0.40],
                   belt=[1.25, 1.25, 1.25, 1.20, 1.0, 0.95],
                   glass=[2.55, 2.60, 2.60, 2.60, 2.50, 2.45],
                   roof=[2.98, 3.05, 3.08, 3.05, 2.95, 2.90],
                   glass_z=(-4.9, 4.8), pillars=pillars, tumble=0.03, front_glass=True, rear_glass=True,
                   rake_front=0.12, rake_rear=0.02, step=0.9)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.80, 1.10, 0.62, 0.76), (0.88, 1.12, 0.60, 1.0)))
    m.add_mesh(plates(outline, 0.40, 0.40, 0.5))
    m.add_mesh(bumpers(outline, 0.42, depth=0.16, height=0.26, inset=0.02))
    m.add_mesh(mirrors(5.1, 2.35, 1.2, (0.18, 0.26, 0.08)))
    # Destination sign above the windscreen, doors on the kerb side, a stripe along the sides.
    m.add_mesh(S.patch(CB.front_face(outline), -0.8, 0.8, 2.62, 2.86, 2, 1, 0.02, "Sign", (0, 0, 1), "Trim"))
    for z in (4.1, 0.4):
        m.add_mesh(M.box((0.02, 2.1, 1.1), (-1.245, 1.42, z), "Glass").add_mesh(
            M.box((0.025, 2.12, 0.04), (-1.25, 1.42, z), "Trim")))
    for side in (1, -1):
        stripe = M.box((0.01, 0.16, 9.6), (1.252, 1.1, 0.0), "Accent")
        m.add_mesh(stripe if side > 0 else stripe.mirrored_x())
    m.add_mesh(M.box((1.4, 0.18, 2.2), (0, 3.12, -2.6), "Body", bevel=0.05))  # Roof unit.
    return outline, m, (0.95, 0.55, 0.10)


def cab():
    outline = CB.Outline(axles=(1.45, -1.38), wheel_r=0.31, track=0.77, arch_r=0.35,
                   z=[-2.30, -2.22, -1.6, 0.0, 0.7, 1.18, 2.1, 2.4],
                   w=[0.82, 0.86, 0.88, 0.89, 0.89, 0.88, 0.85, 0.80],
                   y0=[0.24, 0.19, 0.17, 0.17, 0.17, 0.17, 0.20, 0.26],
                   belt=[0.95, 0.95, 0.95, 0.94, 0.91, 0.86, 0.80, 0.74],
                   glass=[1.36, 1.40, 1.40, 1.40, 1.12, 0.86, 0.80, 0.74],
                   roof=[1.42, 1.47, 1.50, 1.52, 1.20, 0.88, 0.82, 0.76],
                   glass_z=(-2.05, 0.62), pillars=[(-0.52, -0.44), (-1.45, -1.35)], rear_glass=True,
                   rake_front=0.08, rake_rear=0.02)
    m = CB.body(outline)
    m.add_mesh(CB.lamps(outline, (0.40, 0.74, 0.56, 0.68), (0.62, 0.80, 0.56, 0.92), nu=2))
    m.add_mesh(grille(outline, 0.34, 0.55, 0.66))
    m.add_mesh(plates(outline, 0.32, 0.44))
    m.add_mesh(mirrors(0.55, 1.0, 0.87))
    m.add_mesh(bumpers(outline, 0.34, height=0.14).recolour({"Trim": "Chrome"}))
    # The roof sign and a chequered band along both sides.
    m.add_mesh(M.box((0.62, 0.2, 0.24), (0, 1.62, -0.35), "Sign", bevel=0.04))
    m.add_mesh(M.box((0.5, 0.04, 0.2), (0, 1.52, -0.35), "Trim"))
    band = M.Mesh()
    for k in range(14):
        z = -1.7 + k * 0.2
        x = float(CB.section(outline, z, False)[4][0]) + 0.006
        for row in range(2):
            colour = "Trim" if (k + row) % 2 == 0 else "Accent"
            y = 0.74 + row * 0.06
            band.add_mesh(M.quad((x, y, z + 0.2), (x, y, z), (x, y + 0.06, z), (x, y + 0.06, z + 0.2), colour))
    m.add_mesh(band).add_mesh(band.mirrored_x())
    return outline, m, (0.98, 0.76, 0.08)


TYPES = {"hatchback": hatchback, "sedan": sedan, "van": van, "pickup": pickup, "bus": bus, "cab": cab}

PAINTS = [("White", (0.92, 0.92, 0.90)), ("Red", (0.80, 0.10, 0.10)), ("Blue", (0.15, 0.35, 0.75)),
          ("Green", (0.18, 0.52, 0.30)), ("Yellow", (0.96, 0.76, 0.10)), ("Silver", (0.66, 0.68, 0.71)),
          ("Black", (0.07, 0.07, 0.08)), ("Orange", (0.95, 0.45, 0.10)), ("Sky", (0.45, 0.70, 0.90)),
          ("Plum", (0.45, 0.15, 0.35))]


def build(name):
    outline, body, colour = TYPES[name]()
    body.add_mesh(CB.wells(outline))
    # A speck on the ground under the floor, out of sight: the body's bounds then reach the road, where the game
    # lays the body's soft contact shadow.
    body.add_mesh(M.box((0.002, 0.002, 0.002), (0, 0.001, 0), "Underside"))
    width = 0.22 if name != "bus" else 0.32
    left = CB.wheel(outline.wheel_r, width, 12 if name != "bus" else 14)
    right = left.mirrored_x()
    x = outline.track
    front, back = CB.glows(outline)
    roots = [G.Node("Body", body, children=[G.Node("Lights_Front", front), G.Node("Lights_Back", back)])]
    for key, (wx, wz) in {"FL": (x, outline.axles[0]), "FR": (-x, outline.axles[0]), "RL": (x, outline.axles[1]),
                          "RR": (-x, outline.axles[1])}.items():
        roots.append(G.Node("Wheel_" + key, left if wx > 0 else right, (wx, outline.wheel_r, wz)))
    lo, hi = body.bounds()
    roots += [G.Node("Size_Front", translation=(0, 0, round(float(hi[2]), 3))),
              G.Node("Size_Back", translation=(0, 0, round(float(lo[2]), 3))),
              G.Node("Size_Left", translation=(round(float(hi[0]), 3), 0, 0)),
              G.Node("Size_Right", translation=(round(float(lo[0]), 3), 0, 0))]
    path = os.path.join(OUT, f"traffic_{name}.gltf")
    count = G.write(path, roots, materials(colour), ORDER)
    print(f"{path}: {count} triangles; length {hi[2] - lo[2]:.2f}, width {hi[0] - lo[0]:.2f}, "
          f"height {hi[1]:.2f}")


def write_paints():
    mats, roots = [], []
    for i, (label, colour) in enumerate(PAINTS):
        name = f"Traffic_Paint_{i}"
        mats.append(G.Material(name, colour, roughness=0.22, metallic=0.2))
        roots.append(G.Node(name, M.box((0.5, 0.5, 0.1), (0, 0, 0), name, bevel=0.08, segments=2),
                            translation=(-i * 0.6, 0.4, 0), extras={"label": label}))
    G.write(os.path.join(OUT, "traffic_paints.gltf"), roots, mats)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in (sys.argv[1:] or TYPES):
        build(name)
    write_paints()


if __name__ == "__main__":
    main()
