#!/usr/bin/env python3
"""Writes the sunset levels' pieces: content/LevelBackgrounds/Sun.json (the setting sun, hung
under the camera by the level) and content/Prefab/Battlefield/SkyEvening.json (the evening sky
behind it, without a sun of its own). Run after a change:
    python3 levels/tools/make_level_backgrounds.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def shape(name, kind, color, order, pos, **size):
    f = {"shape": kind, "color": color, "sortingLayer": "Background", "orderInLayer": order}
    f.update(size)
    return {"name": name, "position": pos, "components": [{"type": "ShapeRenderer", "fields": f}]}


def sun():
    # Position: the sun's place relative to the camera when the level starts; it sinks to the
    # level's sunSetPositionY, behind the hills (order 10 and up).
    return {"name": "Sun", "tag": "Sun", "position": [4.2, 2.2, 69], "children": [
        shape("Glow", "circle", [1.0, 0.62, 0.25, 0.16], 6, [0, 0, 0], radius=2.3),
        shape("Halo", "circle", [1.0, 0.7, 0.3, 0.3], 7, [0, 0, 0], radius=1.55),
        shape("Disc", "circle", [1.0, 0.56, 0.18, 1], 8, [0, 0, 0], radius=1.05),
        shape("Core", "circle", [1.0, 0.83, 0.45, 1], 9, [-0.12, 0.12, 0], radius=0.72),
    ]}


def evening_sky():
    bands = [[0.22, 0.23, 0.46, 1], [0.42, 0.33, 0.56, 1], [0.74, 0.46, 0.52, 1], [0.95, 0.64, 0.44, 1],
             [0.99, 0.8, 0.55, 1]]
    children = [shape(f"SkyBand{i}", "rectangle", c, i, [0, 6.0 - 1.6 * i, 60], size=[102, 1.7])
                for i, c in enumerate(bands)]
    # A few long clouds lit from below.
    for i, (x, y, w) in enumerate([(-14, 3.6, 7), (3, 4.4, 9), (18, 2.9, 6), (-30, 2.4, 8), (32, 4.0, 7)]):
        children.append(shape(f"Cloud{i}", "rectangle", [0.98, 0.72, 0.6, 0.55], 5, [x, y, 60], size=[w, 0.28]))
    return {"name": "SkyEvening", "children": children}


def write(path, data):
    with open(os.path.join(ROOT, "content", path), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("LevelBackgrounds/Sun.json", sun())
    write("Prefab/Battlefield/SkyEvening.json", evening_sky())
