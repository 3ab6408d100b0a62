#!/usr/bin/env python3
"""Fails when two tests of the build hand the game one data folder: run in parallel, they
save one preferences file at once and one of them fails now and then.
Run as: EachTestOwnsItsDataFolder.py <ctest> <build dir>

The test list is read once; a folder is the argument after --data-dir, or any argument
inside a test-data folder (a script's data folder)."""
import json
import re
import subprocess
import sys


def main():
    ctest, build_dir = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir, capture_output=True, text=True)
    if listing.returncode != 0:
        sys.exit("ctest could not list the tests")
    owners = {}
    for test in json.loads(listing.stdout).get("tests", []):
        command = test.get("command")
        if not command:
            continue
        next_is_folder = False
        for arg in command:
            if next_is_folder or re.search(r"/test-data(/|$)", arg):
                if arg in owners:
                    sys.exit(f"{test['name']} and {owners[arg]} share the data folder {arg}")
                owners[arg] = test["name"]
            next_is_folder = arg == "--data-dir"
    if not owners:
        sys.exit("no test names a data folder; the check looks at nothing")
    print(f"{len(owners)} data folders, each used by one test")


if __name__ == "__main__":
    main()
