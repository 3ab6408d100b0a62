#!/usr/bin/env python3
"""Checks language tables against English, file by file: missing and extra keys, empty texts,
and line breaks, placeholders and percent figures that differ. Usage: check_texts.py [File ...]
(the file names of content/Texts/Languages.json; every listed table when none is given)."""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Texts")
MARKERS = re.compile(r"\\n|\n|\{[^}]*\}|%[sd]|\d+%")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def parts(file):
    names = [file + ".json"]
    folder = os.path.join(ROOT, file)
    if os.path.isdir(folder):
        names += [os.path.join(file, n) for n in sorted(os.listdir(folder)) if n.endswith(".json")]
    return names


def check(file):
    faults = []
    for english_name in parts("English"):
        name = english_name.replace("English", file, 1)
        path = os.path.join(ROOT, name)
        if not os.path.exists(path):
            faults.append(f"{name}: missing file")
            continue
        base, table = load(os.path.join(ROOT, english_name)), load(path)
        for key in base:
            if key not in table:
                faults.append(f"{name}: missing \"{key}\"")
            elif not table[key] and base[key]:
                faults.append(f"{name}: empty \"{key}\"")
            elif sorted(MARKERS.findall(base[key])) != sorted(MARKERS.findall(table[key])):
                faults.append(f"{name}: markers differ in \"{key}\"")
        faults += [f"{name}: extra \"{key}\"" for key in table if key not in base]
    return faults


def main():
    files = sys.argv[1:] or [l["file"] for l in load(os.path.join(ROOT, "Languages.json"))["languages"]
                             if os.path.exists(os.path.join(ROOT, l["file"] + ".json"))]
    bad = 0
    for file in files:
        faults = check(file)
        bad += len(faults)
        print(f"{file}: {'complete' if not faults else str(len(faults)) + ' faults'}")
        for fault in faults:
            print("  " + fault)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
