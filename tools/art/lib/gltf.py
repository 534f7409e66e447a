"""Writes glTF 2.0 files (.gltf with one .bin beside it) from a tree of named nodes, and reads them back for previews.

A node has a name, a local translation, rotation (quaternion x, y, z, w) and scale, an optional `Mesh` (lib.mesh) and
children. A node without a mesh is an empty: a marker, a slot or a group. Meshes are shared by object identity: two
nodes holding the same Mesh object write it once.
"""

import base64
import json
import math
import os

import numpy as np

from . import png


class Material:
    def __init__(self, name, colour, roughness=0.5, metallic=0.0, emissive=(0, 0, 0), emissive_strength=1.0,
                 texture=None, double_sided=False, blend=False):
        self.name = name
        self.colour = tuple(colour) + ((1.0,) if len(colour) == 3 else ())
        self.roughness = roughness
        self.metallic = metallic
        self.emissive = tuple(emissive)
        self.emissive_strength = emissive_strength
        self.texture = texture  # A path relative to the .gltf file, of a PNG.
        self.double_sided = double_sided
        self.blend = blend


class Node:
    def __init__(self, name, mesh=None, translation=(0, 0, 0), rotation=None, scale=None, children=None,
                 extras=None):
        self.name = name
        self.mesh = mesh
        self.translation = tuple(float(v) for v in translation)
        self.rotation = rotation  # (x, y, z, w) or None.
        self.scale = scale
        self.children = list(children or [])
        self.extras = extras

    def add(self, child):
        self.children.append(child)
        return child

    def find(self, name):
        if self.name == name:
            return self
        for c in self.children:
            found = c.find(name)
            if found:
                return found
        return None


def yaw(degrees):
    """The quaternion (x, y, z, w) of a turn about +y."""
    h = math.radians(degrees) / 2
    return (0.0, math.sin(h), 0.0, math.cos(h))


def quat_from_matrix(m):
    m = np.asarray(m, float)
    t = np.trace(m)
    if t > 0:
        s = math.sqrt(t + 1.0) * 2
        w, x, y, z = 0.25 * s, (m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = math.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        w, x, y, z = (m[2, 1] - m[1, 2]) / s, 0.25 * s, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s
    elif m[1, 1] > m[2, 2]:
        s = math.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        w, x, y, z = (m[0, 2] - m[2, 0]) / s, (m[0, 1] + m[1, 0]) / s, 0.25 * s, (m[1, 2] + m[2, 1]) / s
    else:
        s = math.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        w, x, y, z = (m[1, 0] - m[0, 1]) / s, (m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, 0.25 * s
    return (x, y, z, w)


def write(path, roots, materials, material_order=None, generator="Milepost tools/art"):
    """Writes `roots` (Nodes) and `materials` (Materials, all of them kept even if unused) to `path` (.gltf) and the
    .bin of the same name. Primitives come in `material_order` first, so a material's slot index is predictable."""
    base = os.path.splitext(path)[0]
    bin_name = os.path.basename(base) + ".bin"
    order = list(material_order or [m.name for m in materials])
    mat_index = {m.name: i for i, m in enumerate(materials)}
    blob = bytearray()
    doc = {"asset": {"version": "2.0", "generator": generator}, "scene": 0, "scenes": [{"nodes": []}],
           "nodes": [], "meshes": [], "materials": [], "accessors": [], "bufferViews": [], "buffers": []}
    images, textures = [], []

    for m in materials:
        entry = {"name": m.name, "pbrMetallicRoughness": {
            "baseColorFactor": [round(c, 4) for c in m.colour], "metallicFactor": m.metallic,
            "roughnessFactor": m.roughness}}
        if any(m.emissive):
            entry["emissiveFactor"] = [round(c, 4) for c in m.emissive]
            if m.emissive_strength != 1.0:
                entry.setdefault("extensions", {})["KHR_materials_emissive_strength"] = {
                    "emissiveStrength": m.emissive_strength}
                doc.setdefault("extensionsUsed", []).append("KHR_materials_emissive_strength") if \
                    "KHR_materials_emissive_strength" not in doc.get("extensionsUsed", []) else None
        if m.texture:
            if m.texture not in images:
                images.append(m.texture)
                textures.append({"source": images.index(m.texture), "sampler": 0})
            entry["pbrMetallicRoughness"]["baseColorTexture"] = {"index": images.index(m.texture)}
        if m.double_sided:
            entry["doubleSided"] = True
        if m.blend:
            entry["alphaMode"] = "BLEND"
        doc["materials"].append(entry)
    if images:
        doc["images"] = [{"uri": uri} for uri in images]
        doc["textures"] = textures
        doc["samplers"] = [{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}]

    def view(data, target=None):
        while len(blob) % 4:
            blob.append(0)
        entry = {"buffer": 0, "byteOffset": len(blob), "byteLength": len(data)}
        if target:
            entry["target"] = target
        blob.extend(data)
        doc["bufferViews"].append(entry)
        return len(doc["bufferViews"]) - 1

    def accessor(array, kind, component=5126, target=34962, bounds=False, normalized=False):
        array = np.ascontiguousarray(array)
        entry = {"bufferView": view(array.tobytes(), target), "componentType": component, "count": len(array),
                 "type": kind}
        if normalized:
            entry["normalized"] = True
        if bounds:
            entry["min"] = [float(v) for v in array.min(axis=0)]
            entry["max"] = [float(v) for v in array.max(axis=0)]
        doc["accessors"].append(entry)
        return len(doc["accessors"]) - 1

    mesh_ids = {}
    tri_counts = {}

    def mesh_index(mesh, name):
        if id(mesh) in mesh_ids:
            return mesh_ids[id(mesh)]
        prims = []
        triangles = 0
        for mat, pos, nrm, uv, col, idx in mesh.primitives(order):
            if mat not in mat_index:
                raise KeyError(f"mesh {name}: material {mat} is not defined")
            attributes = {"POSITION": accessor(pos.astype(np.float32), "VEC3", bounds=True),
                          "NORMAL": accessor(nrm.astype(np.float32), "VEC3")}
            if np.abs(uv).max() > 0:
                attributes["TEXCOORD_0"] = accessor(uv.astype(np.float32), "VEC2")
            if (col < 0.999).any():
                attributes["COLOR_0"] = accessor(np.round(col * 255).astype(np.uint8), "VEC4", component=5121,
                                                 normalized=True)
            big = len(pos) > 65535
            indices = accessor(idx.astype(np.uint32 if big else np.uint16), "SCALAR",
                               component=5125 if big else 5123, target=34963)
            prims.append({"attributes": attributes, "indices": indices, "material": mat_index[mat]})
            triangles += len(idx) // 3
        if not prims:
            mesh_ids[id(mesh)] = None
            return None
        doc["meshes"].append({"name": name, "primitives": prims})
        mesh_ids[id(mesh)] = len(doc["meshes"]) - 1
        tri_counts[mesh_ids[id(mesh)]] = triangles
        return mesh_ids[id(mesh)]

    def add_node(node):
        entry = {"name": node.name}
        if any(abs(v) > 1e-9 for v in node.translation):
            entry["translation"] = [round(v, 5) for v in node.translation]
        if node.rotation is not None and abs(node.rotation[3] - 1.0) > 1e-9:
            entry["rotation"] = [round(float(v), 7) for v in node.rotation]
        if node.scale is not None:
            entry["scale"] = [float(v) for v in node.scale]
        if node.extras:
            entry["extras"] = node.extras
        index = len(doc["nodes"])
        doc["nodes"].append(entry)
        if node.mesh is not None:
            m = mesh_index(node.mesh, node.name)
            if m is not None:
                entry["mesh"] = m
        if node.children:
            entry["children"] = [add_node(c) for c in node.children]
        return index

    doc["scenes"][0]["nodes"] = [add_node(r) for r in roots]
    while len(blob) % 4:
        blob.append(0)
    doc["buffers"].append({"uri": bin_name, "byteLength": len(blob)})
    for key in ("meshes", "accessors", "bufferViews"):
        if not doc[key]:
            del doc[key]
    if "accessors" not in doc:
        del doc["buffers"]
    with open(path, "w") as out:
        json.dump(doc, out, indent=1)
    if "buffers" in doc:
        with open(base + ".bin", "wb") as out:
            out.write(blob)
    return sum(tri_counts.values())


# ---------------------------------------------------------------------------------------------------- reading

def _quat_matrix(q):
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def read(path):
    """The file's nodes with world matrices, meshes and materials, for previews:
    {"nodes": [{"name", "path", "matrix" (4x4), "mesh", "parent"}], "meshes": [[primitive dict]], "materials"}."""
    with open(path) as source:
        doc = json.load(source)
    folder = os.path.dirname(path)
    buffers = []
    for b in doc.get("buffers", []):
        uri = b["uri"]
        if uri.startswith("data:"):
            buffers.append(base64.b64decode(uri.split(",", 1)[1]))
        else:
            with open(os.path.join(folder, uri), "rb") as source:
                buffers.append(source.read())

    def read_accessor(i):
        a = doc["accessors"][i]
        v = doc["bufferViews"][a["bufferView"]]
        dtype = {5126: np.float32, 5125: np.uint32, 5123: np.uint16, 5121: np.uint8}[a["componentType"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[a["type"]]
        start = v.get("byteOffset", 0) + a.get("byteOffset", 0)
        data = np.frombuffer(buffers[v["buffer"]], dtype, a["count"] * width, start).reshape(a["count"], width)
        data = data.astype(np.float64)
        if a.get("normalized"):
            data /= {np.uint8: 255.0, np.uint16: 65535.0}[dtype]
        return data

    textures = {}
    materials = []
    for m in doc.get("materials", []):
        pbr = m.get("pbrMetallicRoughness", {})
        tex = None
        if "baseColorTexture" in pbr:
            uri = doc["images"][doc["textures"][pbr["baseColorTexture"]["index"]]["source"]]["uri"]
            if uri not in textures:
                textures[uri] = png.read(os.path.join(folder, uri)).astype(np.float64) / 255.0
            tex = textures[uri]
        strength = m.get("extensions", {}).get("KHR_materials_emissive_strength", {}).get("emissiveStrength", 1.0)
        materials.append({"name": m.get("name", ""), "colour": np.array(pbr.get("baseColorFactor", [1, 1, 1, 1])),
                          "roughness": pbr.get("roughnessFactor", 1.0), "metallic": pbr.get("metallicFactor", 1.0),
                          "emissive": np.array(m.get("emissiveFactor", [0, 0, 0])) * strength, "texture": tex,
                          "double": m.get("doubleSided", False)})
    meshes = []
    for mesh in doc.get("meshes", []):
        prims = []
        for p in mesh["primitives"]:
            at = p["attributes"]
            prim = {"pos": read_accessor(at["POSITION"]), "normal": read_accessor(at["NORMAL"]),
                    "uv": read_accessor(at["TEXCOORD_0"]) if "TEXCOORD_0" in at else None,
                    "colour": read_accessor(at["COLOR_0"]) if "COLOR_0" in at else None,
                    "indices": read_accessor(p["indices"]).astype(np.int64).reshape(-1, 3),
                    "material": p.get("material", -1)}
            prims.append(prim)
        meshes.append(prims)
    nodes = []

    def walk(i, parent_matrix, parent, prefix):
        n = doc["nodes"][i]
        local = np.eye(4)
        if "matrix" in n:
            local = np.array(n["matrix"]).reshape(4, 4).T
        else:
            rot = _quat_matrix(n.get("rotation", [0, 0, 0, 1]))
            local[:3, :3] = rot * np.array(n.get("scale", [1, 1, 1]))[None, :]
            local[:3, 3] = n.get("translation", [0, 0, 0])
        world = parent_matrix @ local
        path = prefix + n.get("name", f"Node {i}")
        nodes.append({"name": n.get("name", ""), "path": path, "matrix": world, "mesh": n.get("mesh"),
                      "parent": parent, "index": i})
        me = len(nodes) - 1
        for c in n.get("children", []):
            walk(c, world, me, path + "/")

    for r in doc["scenes"][doc.get("scene", 0)]["nodes"]:
        walk(r, np.eye(4), -1, "")
    return {"nodes": nodes, "meshes": meshes, "materials": materials, "doc": doc}
