#!/usr/bin/python3
"""Writes the road part templates from the road models: assets/templates/Road/<Name>.json, one per
assets/models/road_*.gltf, and lists both in assets/catalogue.json. Run it after tools/art/roads.py.

A template's root carries the RoadTrackPart and holds the model, made from its catalogue entry, as its child "Model";
the part refers to the model's Entry and Exit markers, and a Spline is added on Path (the player's road), Side_Main
(the idle side traffic), Stop_R and Stop_L (the stop queues of side streets) and Track_0 (the bridge), whose children
are the spline's points. The template stays half-turned, as the model is: RoadTrackFactory turns each instance round.
"""

import glob
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
SPLINES = ["Path", "Side_Main", "Stop_R", "Stop_L", "Track_0"]
MARKERS = ["Entry", "Exit"]


def name_of(model):
    """road_idle_straight_a -> Idle Straight A."""
    return " ".join(word.capitalize() for word in model.split("_")[1:])


def template(path):
    model = os.path.splitext(os.path.basename(path))[0]
    with open(path) as file:
        gltf = json.load(file)
    nodes = gltf["nodes"]
    top = {nodes[i]["name"] for i in gltf["scenes"][0]["nodes"]}
    for marker in MARKERS + ["Path"]:
        if marker not in top:
            sys.exit(f"{path}: no {marker} node")
    splines = {name: {"AddComponents": [{"Type": "Spline"}]} for name in SPLINES if name in top}
    return model, {
        "Components": [
            {
                "Type": "RoadTrackPart",
                "PathContainer": "Model/Path",
                "_inPoint": "Model/Entry",
                "_outPoint": "Model/Exit",
            }
        ],
        "Children": [{"Template": f"Models/{model}", "Name": "Model", "Override": splines}],
    }


def entry_text(address, path, kind, labels):
    return (
        "    {\n"
        f'      "Address": "{address}",\n'
        f'      "Path": "{path}",\n'
        f'      "Type": "{kind}",\n'
        f'      "Labels": {json.dumps(labels)},\n'
        '      "Guid": ""\n'
        "    }"
    )


def list_in_catalogue(entries):
    """Appends the entries that the catalogue lacks, leaving the rest of the file as it is."""
    path = os.path.join(ASSETS, "catalogue.json")
    with open(path) as file:
        text = file.read()
    known = {entry["Address"] for entry in json.loads(text)["Entries"]}
    missing = [entry_text(*entry) for entry in entries if entry[0] not in known]
    if not missing:
        return
    end = text.rstrip().rfind("]")
    head = text[:end].rstrip()
    text = head + ",\n" + ",\n".join(missing) + "\n  ]\n}\n"
    json.loads(text)
    with open(path, "w") as file:
        file.write(text)


def main():
    os.makedirs(os.path.join(ASSETS, "templates", "Road"), exist_ok=True)
    entries = []
    for path in sorted(glob.glob(os.path.join(ASSETS, "models", "road_*.gltf"))):
        model, content = template(path)
        name = name_of(model)
        text = json.dumps(content, indent=2)
        with open(os.path.join(ASSETS, "templates", "Road", f"{name}.json"), "w") as file:
            file.write(text + "\n")
        mode = "Idle" if "_idle_" in model else "Race"
        entries.append((f"Models/{model}", f"models/{model}.gltf", "Model", []))
        entries.append((f"Road/{name}", f"templates/Road/{name}.json", "Template", ["Road", f"Road {mode}"]))
    list_in_catalogue(entries)


if __name__ == "__main__":
    main()
