#!/usr/bin/python3
"""Writes the race levels of every car project in assets/configs/Player Projects Config.json: each level's length,
checkpoints, road parts and rival lanes, and the project's race traffic. Run it again after changing the stats,
the tunings, the levels' times or ratings, or the traffic cars (IdleConfig.NPCS, whose types the rivals copy).

A level's length is what the car covers at 72 % of its speed at the level's rating over the level's time and its
checkpoints' bonuses, so that overtaking, lane changes and a hit or two still leave time; the speed at a rating is
that of a car whose rating is power levels up to the cap and then tunings in list order. The right lane's rivals
drive at 45 % of that speed and the left lane's at 55 % (same way) or 50 % (oncoming): one speed a lane, below the
player's, so that a car that never leaves the right lane runs out of time. A rival's type is drawn from the types
of both lanes, so the right lane's entry lists them all and the left lane's none. Only the named fields are
rewritten; the rest of the file keeps its text.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONFIG = os.path.join(ROOT, "assets", "configs", "Player Projects Config.json")
KMH_PER_UNIT = 1.717477
TRACKS = ["Road/Race City", "Road/Race Gantry", "Road/Race Park", "Road/Race Shift"]
CHECKPOINT_SECONDS = 4
SPEED_SHARE = 0.72
TRAFFIC = {
    "RoadDistanceFromPlayerForSpawn": 150,
    "RoadDistanceFromPlayerForDespawn": 30,
    "RoadDistanceFromPlayerForInitSpawn": 70,
    "DistanceToNPCManeuver": 10,
}
# Rival car types by the level's place: hatchback, sedan and cab first, the van and pickup from the sixth level,
# the bus from the thirteenth.
TYPES = [(0, [201, 202, 206]), (5, [201, 202, 206, 203, 204]), (12, [201, 202, 206, 203, 204, 205])]


def speed_at_rating(project, rating):
    """World units a second of the car at `rating`."""
    stats = project["Stats"]
    cap = stats.get("MaxPowerLevelWithoutTuning", 0)
    tuning_rating = 0
    buff = 0.0
    tunings = project.get("Tunings", [])
    bought = 0
    while rating - tuning_rating > cap and bought < len(tunings):
        tuning = tunings[bought]
        tuning_rating += tuning.get("RatingAddValue", 0)
        if tuning.get("UnlockLevelsStatType") == "Power":
            cap += tuning.get("UnlockLevelsCount", 0)
        if tuning.get("BuffStatType") == "Power":
            buff += tuning.get("ImmediateBuffValue", 0)
        bought += 1
    level = max(min(rating - tuning_rating, cap), 0)
    power = (stats.get("BasePower", 0) + stats.get("PowerMultiplier", 0) * min(level, 40)
             + stats.get("PowerMultiplierAfter40Level", 0) * max(level - 40, 0) + buff)
    return power * stats.get("PowerToSpeedMultiplier", 0)


def compact(value, indent, lead=0, width=120):
    """JSON text in the file's style: a value on one line when it fits after `lead` characters of its line (which
    is indented by `indent`), else one member a line."""
    line = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(line) <= width or not isinstance(value, (list, dict)) or not value:
        return line
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + compact(item, indent + 2) for item in value]
    else:
        items = [pad + json.dumps(key) + ": " + compact(item, indent + 2, len(json.dumps(key)) + 2)
                 for key, item in value.items()]
    close = "]" if isinstance(value, list) else "}"
    return ("[" if isinstance(value, list) else "{") + "\n" + ",\n".join(items) + "\n" + " " * indent + close


def value_end(text, start):
    """The end of the JSON value that starts at `start`."""
    if text[start] not in "[{\"":
        end = start
        while text[end] not in ",}]\n":
            end += 1
        return end
    depth, index, in_string = 0, start, False
    while True:
        char = text[index]
        if in_string:
            if char == "\\":
                index += 1
            elif char == "\"":
                in_string = False
                if depth == 0:
                    return index + 1
        elif char == "\"":
            in_string = True
        elif char in "[{":
            depth += 1
        elif char in "]}":
            depth -= 1
            if depth == 0:
                return index + 1
        index += 1


def replace_member(text, start, end, key, value):
    """`text` with the value of `key`, the first one between `start` and `end`, replaced; and the new end."""
    at = text.index(json.dumps(key) + ":", start, end)
    value_start = at + len(json.dumps(key)) + 1
    while text[value_start] == " ":
        value_start += 1
    line_start = text.rfind("\n", 0, at) + 1
    new = compact(value, at - line_start, len(json.dumps(key)) + 2)
    old_end = value_end(text, value_start)
    return text[:value_start] + new + text[old_end:], end + len(new) - (old_end - value_start)


def level_values(project, level, index, npcs):
    rating = level["RatingToOpen"]
    speed = speed_at_rating(project, rating)
    checkpoints = 2
    length = round(SPEED_SHARE * speed * (level["TimeToComplete"] + checkpoints * CHECKPOINT_SECONDS) / 10) * 10
    types = [ids for first, ids in TYPES if index >= first][-1]
    kmh = speed * KMH_PER_UNIT
    oncoming = level["RaceType"] == "Opposite"
    later = index / 19  # 0 for the first level, 1 for the last: denser traffic.
    right = {
        "PossibleCars": [npcs[i] for i in types],
        "Speed": round(kmh * 0.45),
        "SpawnDistance": {"_min": round(55 - 15 * later), "_max": round(95 - 25 * later)},
    }
    left = {
        "PossibleCars": [],
        "Speed": round(kmh * (0.5 if oncoming else 0.55)),
        "SpawnDistance": {"_min": round(110 - 40 * later), "_max": round(180 - 60 * later)},
    }
    return {
        "BaseDistanceToComplete": length,
        "Checkpoints": [{"Distance": round(length * (i + 1) / (checkpoints + 1)), "AdditionalTime": CHECKPOINT_SECONDS}
                        for i in range(checkpoints)],
        "Tracks": TRACKS,
        "LeftLaneQueue": [left],
        "RightLaneQueue": [right],
    }


def main():
    with open(CONFIG) as file:
        text = file.read()
    config = json.loads(text)
    search = 0
    for project in config["Projects"]:
        npcs = {npc["_id"]: npc for npc in project["IdleConfig"]["NPCS"]}
        race_at = text.index("\"RaceConfig\":", search)
        race_start = text.index("{", race_at)
        levels_at = text.index("\"Levels\":", race_start)
        cursor = text.index("[", levels_at) + 1
        for index, level in enumerate(project["RaceConfig"]["Levels"]):
            level_start = text.index("{", cursor)
            level_end = value_end(text, level_start)
            for key, value in level_values(project, level, index, npcs).items():
                text, level_end = replace_member(text, level_start, level_end, key, value)
            cursor = level_end
        race_end = value_end(text, race_start)
        traffic_at = text.index("\"Traffic\":", cursor, race_end)
        text, race_end = replace_member(text, traffic_at, race_end, "Traffic", TRAFFIC)
        search = race_end
    json.loads(text)
    with open(CONFIG, "w") as file:
        file.write(text)


if __name__ == "__main__":
    main()
