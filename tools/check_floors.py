#!/usr/bin/env python3
"""Holds the source tree to its floors: a folder includes only folders on its
own floor or below, and the folders' includes form no cycle.

Usage: tools/check_floors.py [SOURCE_ROOT]   (prints the floors; exit 1 on a fault)
"""

import os
import re
import sys

# Top floor first. A folder belongs to the longest listed path that starts it;
# every folder holding C++ must be listed, so a new one gets a floor on purpose.
FLOORS = [
    ("programs", ["app", "app/dev", "app/web", "tests", "bench", "tools"]),
    ("desktop windows", ["desktop"]),
    ("photo wizard windows", ["wizard"]),
    ("launcher dialogs", ["dialogs"]),
    ("game run", ["run"]),
    ("game logic", ["logic"]),
    ("game objects", ["objects", "wizard/common"]),
    ("drawing", ["render"]),
    ("animation, sound, effects", ["animation", "sound", "effects"]),
    ("scripting, event log and trace", ["scripting", "diagnostics"]),
    ("shared program state", ["program"]),
    ("platform back ends", ["platform/headless", "platform/qt", "platform/gst", "platform/qtimage",
                            "platform/stbimage", "platform/web"]),
    ("time and chance the back ends share", ["platform/deterministic"]),
    ("platform interfaces", ["platform"]),
    ("helpers", ["util"]),
]

SOURCE_SUFFIXES = (".cpp", ".h", ".cc", ".hpp", ".inc")
SKIPPED_DIRS = {".git", "node_modules", "fixtures"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def floor_of_folder():
    floors = {}
    for number, (_, folders) in enumerate(reversed(FLOORS), start=1):
        for folder in folders:
            floors[folder] = number
    return floors


def owner(path, floors):
    """The listed folder a source path belongs to, or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in floors:
            return folder
        parts.pop()
    return None


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, includer, included):
    """The tree path an include names: beside the includer first, then from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), included)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    if os.path.isfile(os.path.join(root, included)):
        return included
    return None  # a system or third-party header


def find_cycle(edges):
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    floors = floor_of_folder()
    faults = []
    edges = {}
    for path in source_files(root):
        folder = owner(path, floors)
        if folder is None:
            faults.append(f"{path}: its folder has no floor (add it to FLOORS in tools/check_floors.py)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line_number, match in ((text.count("\n", 0, m.start()) + 1, m) for m in INCLUDE.finditer(text)):
            target = resolve(root, path, match.group(1))
            if target is None:
                continue
            target_folder = owner(target, floors)
            if target_folder is None or target_folder == folder:
                continue
            if floors[target_folder] > floors[folder]:
                faults.append(f"{path}:{line_number}: includes {target}, a floor above "
                              f"({folder}/ is on floor {floors[folder]}, {target_folder}/ on {floors[target_folder]})")
            edges.setdefault(folder, set()).add(target_folder)

    for number, (name, folders) in reversed(list(enumerate(reversed(FLOORS), start=1))):
        print(f"floor {number:2}  {name}: {' '.join(f + '/' for f in folders)}")
    cycle = find_cycle(edges)
    if cycle:
        faults.append("folders include each other: " + " -> ".join(cycle))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s)" if faults else "no include points up a floor; no cycle")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
