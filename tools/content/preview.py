#!/usr/bin/env python3
"""Composes still previews of the sample game's screens from its content
files, with ImageMagick: each object in its first state and first frames,
children at their places, optionally the tray with tools and a cursor.
For checking layouts while drawing; the game's own screenshots come from
pimbrook-dev play.

    python3 tools/content/preview.py OUTPUT_FOLDER [SCREEN ...]
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content")


def real(path):
    """Content path to the file, matching each component without case."""
    here = CONTENT
    for part in path.strip("\\").split("\\"):
        names = {n.lower(): n for n in os.listdir(here)}
        here = os.path.join(here, names.get(part.lower(), part))
    return here


def lines(path):
    with open(real(path), encoding="latin-1") as f:
        return f.read().splitlines()


def folder(path):
    return path[: path.rindex("\\") + 1]


def tokens(line, directory, name):
    root = name.replace("tool", "", 1).replace("cursor", "", 1)
    parent = directory[: directory[:-1].rindex("\\") + 1] if directory.count("\\") > 1 else "\\"
    for token, value in (("<CurrentDirectory>\\", directory),
                         ("<PreviousDirectory>\\", parent),
                         ("<GlobalDirectory>\\", "\\Info\\GlobalReferences\\")):
        if line.lower().startswith(token.lower()):
            line = value + line[len(token):]
            break
    line = line.replace("<RootObjectName>\\", root + "\\").replace("<ObjectName>", name)
    return line


def global_picture(name):
    rec = lines("\\Info\\globalpictures.txt")
    for i in range(0, len(rec), 3):
        if rec[i].lower() == name.lower():
            return tokens(rec[i + 1], "\\", "")
    return None


def global_header(name):
    for header in lines("\\Info\\globalgameobjects.txt"):
        if lines(header)[1].lower() == name.lower():
            return header
    return None


def load(header, x=0, y=0, state=None):
    """(picture, [(frame rect, x, y)], children[(header, x, y, visible, state)])"""
    h = lines(header)
    name = h[1]
    data_path = tokens(h[6], folder(header), name)
    directory = folder(data_path)
    data = lines(data_path)
    states = lines(tokens(data[0], directory, name))
    prefs = dict(w.split("_", 1) for w in h[8].split() if "_" in w)
    state = state or prefs.get("state", "default")
    anim_name = None
    for i in range(0, len(states), 6):
        if states[i].lower() == state.lower():
            anim_name = states[i + 2]
    if anim_name is None and states:
        anim_name = states[2]
    draws, picture = [], None
    anim = lines(tokens(data[1], directory, name)) if data[1].lower() != "nothing" else ["nothing"]
    if anim[0].lower() != "nothing":
        picture = anim[0]
        if "globalpicture_" in picture.lower():
            picture = global_picture(picture[len("globalpicture_"):])
        else:
            picture = tokens(picture, directory, name)
        frames = lines(tokens(anim[1], directory, name))
        rects = {}
        for i in range(0, len(frames) - 8, 9):
            rects[frames[i].strip()] = (frames[i + 2], frames[i + 3], *[int(v) for v in frames[i + 4:i + 8]])
        i = 2
        while i < len(anim):
            block_name = anim[i]
            sets = []
            j = i + 4
            while anim[j] != "statedone":
                sets.append(anim[j].split()[0])
                j += 1
            if block_name == anim_name:
                for n, frame in enumerate(sets):
                    px, py, tx, ty, w, hh = rects[frame]
                    fx = x + (int(px.split("+")[1]) if "+" in px else 0) if n > 0 else x
                    fy = y + (int(py.split("+")[1]) if "+" in py else 0) if n > 0 else y
                    draws.append(((tx, ty, w, hh), fx, fy))
            i = j + 1
    children = []
    if h[7].lower() != "nothing":
        for line in lines(tokens(h[7], folder(header), name)):
            words = line.split()
            if not words:
                continue
            p = dict(w.split("_", 1) for w in words[1:] if "_" in w)
            child = global_header(words[0].split("_")[1]) if "globalobject" in line.lower() else \
                tokens(words[0], directory, name)
            children.append((child, int(p.get("xpos", 0)), int(p.get("ypos", 0)), p.get("visible", "on") == "on",
                             p.get("state")))
    return picture, draws, children


def compose(header, out, tray=(), cursor=None):
    args = ["convert", "-size", "800x600", "xc:black"]

    def add(hdr, ox, oy, state=None, x=0, y=0):
        picture, draws, children = load(hdr, x, y, state)
        for (tx, ty, w, h), fx, fy in draws:
            args.extend(["(", real(picture), "-crop", "%dx%d+%d+%d" % (w, h, tx, ty), "+repage",
                         "-transparent", "#c8c8c8", ")", "-geometry", "+%d+%d" % (ox + fx, oy + fy), "-composite"])
        for child, cx, cy, visible, cstate in children:
            if visible:
                add(child, ox + x, oy + y, cstate, cx, cy)

    add(header, 0, 0)
    for k, tool in enumerate(tray):
        add("\\Info\\GlobalReferences\\tools\\%stool.txt" % tool, 0, 0, None, 60 + 85 * k, 500)
    if cursor:
        add("\\Info\\GlobalReferences\\cursors\\%scursor.txt" % cursor[0], 0, 0, None, cursor[1] - 16, cursor[2] - 8)
    args.append(out)
    subprocess.run(args, check=True)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    wanted = [w.lower() for w in sys.argv[2:]]
    for header in lines("\\Info\\screens.txt"):
        name = lines(header)[1]
        if wanted and name.lower() not in wanted:
            continue
        shows_tray = "room" in name or "hall" in name
        tray = ("hand", "medicalbook", "thermometer", "bandage") if shows_tray else ()
        cursor = ("thermometer", 420, 300) if name.endswith("room") and "empty" not in name else ("hand", 700, 420)
        compose(header, os.path.join(out, name + ".png"), tray, cursor)
        print(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
