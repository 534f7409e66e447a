#!/usr/bin/python3
"""Renders a model from several sides into one PNG, to look at what the scripts made.

    tools/art/preview.py assets/models/car_r89.gltf /tmp/car.png [--views three,rear,side] [--pick Hood=2 ...]
        [--size 480x360] [--road]

Slots (nodes whose extras say {"slot": ...}) show option 0 unless `--pick Category=id` (or `--pick all=id`) says
otherwise. `--road` frames a road part as laid in the game, from a driver's and a bird's view.
"""

import argparse
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import gltf, png, raster  # noqa: E402

CAR_VIEWS = {
    "three": ((5.2, 2.2, 6.0), (0, 0.5, 0.1)),
    "rear": ((-4.6, 2.4, -6.2), (0, 0.5, 0)),
    "side": ((6.5, 0.9, 0.0), (0, 0.6, 0.0)),
    "front": ((0.0, 1.1, 6.5), (0, 0.55, 0)),
    "back": ((0.0, 1.4, -6.5), (0, 0.6, 0)),
    "top": ((0.0, 9.0, -0.6), (0, 0, 0)),
    "game": ((0.0, 2.6, -6.2), (0, 0.7, 1.5)),
    "low": ((3.2, 0.35, 3.4), (0, 0.45, 0)),
    "right": ((-6.5, 0.9, 0.0), (0, 0.6, 0.0)),
    "arch": ((3.0, 0.7, -1.15), (0.8, 0.45, -1.15)),
    "quarter": ((-2.2, 1.5, -3.2), (-0.6, 0.95, -1.6)),
    "nose": ((2.2, 0.9, 4.2), (0, 0.45, 1.9)),
    "tail": ((-2.0, 1.1, -4.6), (0, 0.6, -1.9)),
}


def ground(scene, size=12.0, y=0.0, colour=(0.52, 0.54, 0.56)):
    m = scene.add_material(colour + (1,), roughness=0.9)
    s = size
    p = np.array([[[-s, y, -s], [s, y, s], [s, y, -s]], [[-s, y, -s], [-s, y, s], [s, y, s]]])
    # Counter-clockwise from above.
    p = p[:, [0, 2, 1]] if np.cross(p[0, 1] - p[0, 0], p[0, 2] - p[0, 0])[1] < 0 else p
    scene.add(p, np.tile([0, 1, 0], (2, 3, 1)), m)


def shadow(scene, half_x, half_z, centre_z=0.0):
    """A soft dark ellipse under a car, as the game's contact shadow would give."""
    m = scene.add_material((0.0, 0.0, 0.0, 1), roughness=1.0)
    rings = 3
    for r in range(rings):
        k = 1.0 - r * 0.12
        darkness = 0.22 + 0.1 * r
        seg = 24
        ang = np.linspace(0, 2 * np.pi, seg + 1)
        tris = []
        for a0, a1 in zip(ang[:-1], ang[1:]):
            c = [0, 0.002 + r * 0.001, centre_z]
            p0 = [half_x * k * np.sin(a0), c[1], centre_z + half_z * k * np.cos(a0)]
            p1 = [half_x * k * np.sin(a1), c[1], centre_z + half_z * k * np.cos(a1)]
            tris.append([c, p1, p0] if np.cross(np.subtract(p0, c), np.subtract(p1, c))[1] < 0 else [c, p0, p1])
        col = np.tile([darkness, darkness, darkness, 1], (len(tris), 3, 1))
        scene.add(np.array(tris), np.tile([0, 1, 0], (len(tris), 3, 1)), m, col)


def visible_for(model, picks):
    def visible(node):
        extras = model["doc"]["nodes"][node["index"]].get("extras", {})
        if "option" not in extras:
            return True
        parent = model["nodes"][node["parent"]]
        slot = model["doc"]["nodes"][parent["index"]].get("extras", {}).get("slot", parent["name"])
        want = picks.get(slot, picks.get(parent["name"], picks.get("all", 0)))
        return extras["option"] == want

    return visible


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("model")
    parser.add_argument("out")
    parser.add_argument("--views", default="three,rear,side,front,back,top")
    parser.add_argument("--pick", nargs="*", default=[])
    parser.add_argument("--size", default="480x360")
    parser.add_argument("--columns", type=int, default=3)
    parser.add_argument("--road", action="store_true")
    parser.add_argument("--ground-y", type=float, default=-0.03)
    parser.add_argument("--options", help="a slot's category: one picture per option, in the first view")
    parser.add_argument("--zoom", type=float, default=1.0, help="camera distance factor")
    parser.add_argument("--turn", type=float, default=0.0, help="turn the model about y (degrees) first")
    args = parser.parse_args()
    picks = {}
    for p in args.pick:
        k, v = p.split("=")
        picks[k] = int(v)
    w, h = (int(v) for v in args.size.split("x"))
    model = gltf.read(args.model)
    scene = raster.Scene()
    turn = np.eye(4)
    if args.turn:
        a = np.radians(args.turn)
        turn[:3, :3] = [[np.cos(a), 0, np.sin(a)], [0, 1, 0], [-np.sin(a), 0, np.cos(a)]]
    scene.add_model(model, turn, visible_for(model, picks))
    images = []
    if args.road:
        ground(scene, 400, args.ground_y, (0.45, 0.6, 0.35))
        views = [((0, 2.2, -8), (0, 1.0, 30)), ((12, 30, -30), (0, 0, 60)), ((-25, 12, 40), (0, 0, 80)),
                 ((0, 90, 80), (0, 0, 81)), ((2, 2.2, 60), (0, 1.2, 100)), ((10, 5, 170), (0, 1, 100))]
        for eye, target in views:
            images.append(raster.render(scene, eye, target, (w, h), 55, fog=(90, 320)))
    elif args.options:
        count = 0
        for n in model["nodes"]:
            option = model["doc"]["nodes"][n["index"]].get("extras", {}).get("option")
            parent = model["doc"]["nodes"][model["nodes"][n["parent"]]["index"]] if n["parent"] >= 0 else {}
            if option is not None and parent.get("extras", {}).get("slot") == args.options:
                count = max(count, option + 1)
        for option in range(count):
            scene = raster.Scene()
            scene.add_model(model, turn, visible_for(model, {**picks, args.options: option}))
            ground(scene)
            shadow(scene, 1.05, 2.4, 0.02)
            for name in args.views.split(","):
                eye, target = CAR_VIEWS[name]
                eye = np.asarray(target) + (np.asarray(eye) - target) * args.zoom
                images.append(raster.render(scene, eye, target, (w, h), 26, fog=(200, 600)))
    else:
        ground(scene)
        shadow(scene, 1.05 * max(args.zoom, 1) ** 0.5, 2.4 * args.zoom, 0.02)
        for name in args.views.split(","):
            eye, target = CAR_VIEWS[name]
            eye = np.asarray(target) + (np.asarray(eye) - target) * args.zoom
            fov = 26 if name != "top" else 36
            images.append(raster.render(scene, eye, target, (w, h), fov, fog=(200, 600)))
    png.write(args.out, raster.sheet(images, min(args.columns, len(images))))
    print(f"{args.out}: {scene.triangle_count()} triangles drawn")


if __name__ == "__main__":
    main()
