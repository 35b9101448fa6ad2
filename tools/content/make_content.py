#!/usr/bin/env python3
"""Writes every text file of the sample game under content/: screen list,
global lists, object headers, data, state, animation, frames, region, sound
and script list files, scripts and spline directives. Pictures come from the
art generator, whose manifest (art-manifest.txt) gives each frame's place;
sounds come from make_sounds.sh, which reads voices.txt written here.

    python3 tools/content/make_content.py
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(REPO, "content")
MANIFEST = os.path.join(HERE, "art-manifest.txt")
VOICES = os.path.join(HERE, "voices.txt")

TOOLS = ["stethoscope", "thermometer", "bandage", "medicine", "icepack"]
ALL_TOOLS = ["hand", "medicalbook"] + TOOLS

# ---------------------------------------------------------------- files


written = set()


def disk(path):
    """Content path (backslashes, leading backslash) to a file under content/."""
    assert path.startswith("\\"), path
    return os.path.join(CONTENT, *path[1:].split("\\"))


def write(path, lines):
    """Writes lines with CR LF, as the game's files are written."""
    full = disk(path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1"))
    written.add(full)


def folder_of(path):
    return path[: path.rindex("\\") + 1]


# ---------------------------------------------------------------- art


class Sheet:
    def __init__(self, path):
        self.path = path
        self.frames = {}
        self.regions = {}


def read_manifest():
    sheets = {}
    with open(MANIFEST) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "sheet":
                sheets[words[1]] = Sheet(words[2])
            elif words[0] == "frame":
                sheets[words[1]].frames[words[2]] = tuple(int(v) for v in words[3:7])
            elif words[0] == "region":
                sheets[words[1]].regions.setdefault(words[2], []).append(
                    (words[3], *[int(v) for v in words[4:8]]))
    return sheets


ART = read_manifest()


def relative_to(path, folder):
    """A picture path as written in an animation file of an object whose
    directory is folder: <CurrentDirectory> below it, <PreviousDirectory>
    beside it, else the path itself."""
    if path.startswith(folder):
        return "<CurrentDirectory>\\" + path[len(folder):]
    parent = folder[: folder[:-1].rindex("\\") + 1]
    if path.startswith(parent):
        return "<PreviousDirectory>\\" + path[len(parent):]
    return path


# ---------------------------------------------------------------- objects


class Anim:
    def __init__(self, name, interval, loop, sets, directive=None):
        self.name, self.interval, self.loop, self.sets, self.directive = name, interval, loop, sets, directive


class State:
    def __init__(self, name, sound="nothing", anim="nothing", script="nothing"):
        self.name, self.sound, self.anim, self.script = name, sound, anim, script


class Obj:
    """One game object in its own folder.

    folder: the object's directory (content path ending in a backslash);
    header: the header's file name in that folder (default: name + .txt).
    """

    def __init__(self, folder, type_, name, sheet=None, picture=None, states=(), anims=(), sounds=(),
                 scripts=(), children=None, frame_pos=None, regions=None, header=None, prefs="visible_on"):
        self.folder, self.type, self.name = folder, type_, name
        self.sheet = sheet
        self.picture = picture
        self.states, self.anims, self.sounds, self.scripts = list(states), list(anims), list(sounds), list(scripts)
        self.children = children
        self.frame_pos = frame_pos or {}
        self.regions = regions
        self.header = header or name + ".txt"
        self.prefs = prefs

    @property
    def header_path(self):
        return self.folder + self.header


def frame_size(obj):
    if not obj.sheet:
        return 800, 600
    sheet = ART[obj.sheet]
    first = obj.anims[0].sets[0].split()[0] if obj.anims else next(iter(sheet.frames))
    return sheet.frames[first][2:4]


def write_frames(path, sheet_id, names, frame_pos=None, region_file=None, region_frames=()):
    sheet = ART[sheet_id]
    lines = []
    for name in names:
        x, y, w, h = sheet.frames[name]
        px, py = (frame_pos or {}).get(name, ("stable", "stable"))
        lines += [name, region_file if (region_file and name in region_frames) else "nothing", px, py,
                  str(x), str(y), str(w), str(h), "0"]
    write(path, lines)


def write_anim(path, picture, frames_path, anims):
    lines = [picture, frames_path]
    for a in anims:
        lines += [a.name, str(a.interval), "loop" if a.loop else "nonloop", a.directive or "nothing"]
        lines += a.sets
        lines.append("statedone")
    write(path, lines)


def write_states(path, states):
    lines = []
    for s in states:
        lines += [s.name, s.sound, s.anim, s.script, "0", "0"]
    write(path, lines)


def sound_records(sounds):
    """sounds: (name, path or None for a global sound, options)."""
    lines = []
    for name, path, options in sounds:
        if path is None:
            lines += ["globalsound_" + name, "nothing", "nothing", "nothing"]
        else:
            lines += [name, path, "nonloop", options]
    return lines


def script_records(scripts):
    """scripts: (name, file path or None for a global script)."""
    lines = []
    for name, path in scripts:
        if path is None:
            lines += ["globalscript_" + name, "nothing", "-"]
        else:
            lines += [name, path, "-"]
    return lines


def write_object(obj):
    f = obj.folder
    width, height = frame_size(obj)
    data = ["<CurrentDirectory>\\states.txt"]
    if obj.sheet:
        picture = obj.picture or relative_to(ART[obj.sheet].path, f)
        frame_names = []
        for a in obj.anims:
            for s in a.sets:
                for n in s.split():
                    if n not in frame_names:
                        frame_names.append(n)
        region_file = None
        if obj.regions:
            group = ART[obj.sheet].regions[obj.regions[0]]
            write(f + "regions.txt", [v for r in group for v in (r[0], str(r[1]), str(r[2]), str(r[3]), str(r[4]))])
            region_file = "<CurrentDirectory>\\regions.txt"
        write_frames(f + "frames.txt", obj.sheet, frame_names, obj.frame_pos, region_file,
                     obj.regions[1] if obj.regions else ())
        write_anim(f + "anim.txt", picture, "<CurrentDirectory>\\frames.txt", obj.anims)
        data.append("<CurrentDirectory>\\anim.txt")
    else:
        write(f + "anim.txt", ["nothing"])
        data.append("<CurrentDirectory>\\anim.txt")
    if obj.sounds:
        write(f + "sounds.txt", sound_records(obj.sounds))
        data.append("<CurrentDirectory>\\sounds.txt")
    else:
        data.append("nothing")
    if obj.scripts:
        write(f + "scripts.txt", script_records(obj.scripts))
        data.append("<CurrentDirectory>\\scripts.txt")
    else:
        data.append("nothing")
    data.append("nothing")
    write(f + "data.txt", data)
    write_states(f + "states.txt", obj.states)
    children = "nothing"
    if obj.children is not None:
        write(f + "children.txt", obj.children)
        children = "<CurrentDirectory>\\children.txt"
    write(obj.header_path, [obj.type, obj.name, "1", "0", str(width), str(height),
                            "<CurrentDirectory>\\data.txt", children, obj.prefs])


KEYWORDS = ("begin", "end", "if", "elseif", "else", "endif")


def check_script(path, lines, inside="block"):
    """The script reader finds its keywords anywhere in a line: in a block a
    line holding "end" ends the block, in a branch a line holding "else" or
    "endif" ends the branch. No action or condition may hold them by chance."""
    stack = [inside]
    for line in lines:
        words = line.split()
        first = words[0] if words else ""
        if first == "subscript":
            continue
        if first in ("if", "elseif"):
            low = line[len(first):].lower()
            if "end" in low or "else" in low:
                sys.exit("%s: condition \"%s\" holds a keyword" % (path, line))
            if first == "if":
                stack.append("branch")
            continue
        if line in ("begin", "else"):
            if line == "begin":
                stack.append("block")
            continue
        if line in ("end", "endif"):
            stack.pop()
            continue
        low = line.lower()
        bad = ("else", "endif") if stack[-1] == "branch" else ("end",)
        if any(word in low for word in bad) or first.lower() in ("if", "begin"):
            sys.exit("%s: \"%s\" would end its %s" % (path, line, stack[-1]))


def script(path, lines, inside="block"):
    check_script(path, lines, inside)
    write(path, lines)
    return path


def child_line(parent_folder, child_header, **prefs):
    words = [relative_to(child_header, parent_folder)]
    words += ["%s_%s" % (k, v) for k, v in prefs.items()]
    return " ".join(words)


def global_line(name, **prefs):
    return " ".join(["GlobalObject_" + name] + ["%s_%s" % (k, v) for k, v in prefs.items()])


# ---------------------------------------------------------------- voices

VOICE_LINES = []  # (content path of the .wma, voice, text)


def voice(path_wav, who, text):
    """A spoken line that make_sounds.sh turns into the .wma beside path_wav."""
    VOICE_LINES.append((path_wav[:-4] + ".wma", who, text))


# ---------------------------------------------------------------- pieces


def hover_scripts(folder, click_lines, hover_state="highlight", default_state="default"):
    """Two scripts for a clickable thing that lights up under the pointer:
    its click lines come from one file that both include."""
    click = script(folder + "scripts\\click.txt", click_lines, inside="branch")
    inc = "subscript <CurrentDirectory>\\scripts\\click.txt"
    off = script(folder + "scripts\\off.txt", [
        "begin", "if action = *mouseclick", inc, "elseif action = *mouseover", "change " + hover_state,
        "endif", "end"])
    on = script(folder + "scripts\\on.txt", [
        "begin", "if action = *mouseclick", inc, "elseif action = *mouseovernot", "change " + default_state,
        "endif", "end"])
    return [("off", "<CurrentDirectory>\\scripts\\off.txt"), ("on", "<CurrentDirectory>\\scripts\\on.txt")]


def button(folder, type_, name, sheet, plain, hl, click_lines, header=None):
    """A thing that lights up under the pointer and does click_lines when
    clicked (the lines always reset it first)."""
    return Obj(folder, type_, name, sheet=sheet,
               states=[State("default", "nothing", "plain", "off"), State("highlight", "hover", "lit", "on")],
               anims=[Anim("plain", 100, False, [plain]), Anim("lit", 100, False, [hl])],
               sounds=[("hover", None, "")],
               scripts=hover_scripts(folder, ["change default"] + click_lines), header=header)


def door(folder, target, sheet, header=None):
    """A door to the screen target; the door is named after it."""
    return button(folder, "button", target, sheet, "closed", "open", ["mtp cs_<objectname>"], header)


# ---------------------------------------------------------------- global objects

G = "\\Info\\GlobalReferences\\"


def doctor():
    f = G + "doctor\\"
    lines = {
        "hello": "Hi there! I am Doctor Pim. Let's help our friends feel better.",
        "helpmedicalbook": "Hello! I am Doctor Pim. Click the big red book to take it. "
                           "It shows what each friend needs.",
        "helppatientroom": "This friend needs your help! Click your friend to hear what is wrong.",
        "helptoolroom": "This is the supply room. Click a tool to put it in your tray.",
        "helpelevator": "Press a button to ride the elevator. One star, or two stars.",
        "helptoolitem": "Your tools are in the tray at the bottom. Click one to use it.",
        "alreadyhaveone": "You already have that one!",
        "toomany": "Your tray is full!",
        "startover": "Oops! That was not the right tool. Let's start again.",
        "tryagain": "Oops! Try a different tool.",
        "greatjob1": "Great job!",
        "greatjob2": "Wonderful! You did it!",
        "greatjob3": "Hooray! All better!",
    }
    sounds = []
    states = [State("default", "nothing", "idle", "doctor")]
    for name, text in lines.items():
        voice(f + "sounds\\" + name + ".wav", "doctor", text)
        # One sound is loaded into the doctor's player at once: the first
        # greeting then starts without building a player.
        sounds.append((name, "<CurrentDirectory>\\sounds\\" + name + ".wav",
                       "load_now" if name == "helpmedicalbook" else "unused"))
        states.append(State(name, name, "cheer" if name.startswith("greatjob") else "talk", "nothing"))
    script(f + "scripts\\doctor.txt", ["begin", "if action = *mouseclick", "runstate hello", "endif", "end"])
    return Obj(f, "doctor", "doctor", sheet="doctor", states=states,
               anims=[Anim("idle", 600, True, ["idle idle idle idle blink"]),
                      Anim("talk", 160, True, ["talk idle talk talk idle"]),
                      Anim("cheer", 260, True, ["cheer cheersmile"])],
               sounds=sounds, scripts=[("doctor", "<CurrentDirectory>\\scripts\\doctor.txt")])


def tray_tools():
    """The tray's tools share their data file; each finds its own animation
    file through its root name."""
    f = G + "tools\\"
    headers = []
    write_states(f + "states.txt", [State("default", "nothing", "plain", "trayoff"),
                                    State("highlight", "hover", "lit", "trayon")])
    write(f + "sounds.txt", sound_records([("hover", None, "")]))
    write(f + "scripts.txt", script_records([("trayoff", None), ("trayon", None)]))
    write(f + "data.txt", ["<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<RootObjectName>\\anim.txt",
                           "<CurrentDirectory>\\sounds.txt", "<CurrentDirectory>\\scripts.txt", "nothing"])
    write_frames(f + "frames.txt", "trayicons", list(ART["trayicons"].frames))
    for tool in ALL_TOOLS:
        write_anim(f + tool + "\\anim.txt", "globalpicture_trayicons", "<CurrentDirectory>\\frames.txt",
                   [Anim("plain", 100, False, [tool]), Anim("lit", 100, False, [tool + "hl"])])
        header = f + tool + "tool.txt"
        write(header, ["tool", tool + "tool", "1", "0", "80", "80", "<CurrentDirectory>\\data.txt", "nothing",
                       "visible_on"])
        headers.append(header)
    return headers


def cursors():
    """Cursor objects share their data; each names its animation file after
    itself."""
    f = G + "cursors\\"
    headers = []
    write_states(f + "states.txt", [State("default", "nothing", "cursor", "nothing")])
    write(f + "data.txt", ["<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<ObjectName>anim.txt",
                           "nothing", "nothing", "nothing"])
    write_frames(f + "frames.txt", "cursors", list(ART["cursors"].frames))
    for tool in ALL_TOOLS:
        write_anim(f + tool + "cursoranim.txt", "globalpicture_cursors", "<CurrentDirectory>\\frames.txt",
                   [Anim("cursor", 100, False, [tool])])
        header = f + tool + "cursor.txt"
        write(header, ["button", tool + "cursor", "1", "0", "64", "64", "<CurrentDirectory>\\data.txt", "nothing",
                       "visible_on"])
        headers.append(header)
    return headers


def person_cursor():
    f = G + "personcursor\\"
    return Obj(f, "button", "personcursor", sheet="person", picture="<GlobalDirectory>\\images\\person\\doctor.bmp",
               states=[State("default", "nothing", "person", "nothing")],
               anims=[Anim("person", 100, False, ["person"])])


def global_scripts():
    s = G + "scripts\\"
    hover_on = script(s + "hoveron.txt", ["elseif action = *mouseovernot", "change default"], inside="branch")
    script(s + "trayoff.txt", ["begin", "if action = *mouseclick", "change default", "mtp cursor_<rootobjectname>",
                               "elseif action = *mouseover", "change highlight", "endif", "end"])
    script(s + "trayon.txt", ["begin", "if action = *mouseclick", "change default", "mtp cursor_<rootobjectname>",
                              "subscript <GlobalDirectory>\\scripts\\hoveron.txt", "endif", "end"])
    script(s + "shelfoff.txt", ["begin", "if action = *mouseclick", "change default", "mtp tool_<objectname>",
                                "elseif action = *mouseover", "change highlight", "endif", "end"])
    script(s + "shelfon.txt", ["begin", "if action = *mouseclick", "change default", "mtp tool_<objectname>",
                               "subscript <GlobalDirectory>\\scripts\\hoveron.txt", "endif", "end"])
    # Run by name when the tray has room for the tool: into the tray, and the
    # tool becomes the cursor.
    script(s + "toolwon.txt", ["begin", "mtp toscreen_tools_addglobalobj_<objectname>tool",
                               "mtp cursor_<objectname>", "runsound pick", "end"])
    names = ["trayoff", "trayon", "shelfoff", "shelfon", "toolwon"]
    lines = []
    for n in names:
        lines += [n, "<GlobalDirectory>\\scripts\\" + n + ".txt", "-"]
    write("\\Info\\globalscriptstates.txt", lines)


def global_sounds():
    lines = []
    for n in ["hover", "pop", "pick", "fanfare"]:
        lines += [n, "<GlobalDirectory>\\sounds\\" + n + ".wav", "nonloop", "unused"]
    write("\\Info\\globalsoundstates.txt", lines)


def global_pictures():
    write("\\Info\\globalpictures.txt", [
        "trayicons", "<GlobalDirectory>\\Images\\trayicons.png", "-",
        "cursors", "<GlobalDirectory>\\Images\\cursors.png", "-"])


# ---------------------------------------------------------------- screens

S = "\\screens\\"
DOCTOR_AT = dict(xpos=10, ypos=240)


def screen(folder, type_, name, bg_sheet, children, sound=None, script_lines=None):
    sounds, states_sound = [], "nothing"
    if sound:
        sounds = [sound]
        states_sound = sound[0]
    scripts, state_script = [], "nothing"
    if script_lines:
        script(folder + "scripts\\screen.txt", script_lines)
        scripts = [("screen", "<CurrentDirectory>\\scripts\\screen.txt")]
        state_script = "screen"
    return Obj(folder, type_, name, sheet=bg_sheet,
               states=[State("default", states_sound, "bg", state_script)],
               anims=[Anim("bg", 100, False, ["bg"])], sounds=sounds, scripts=scripts,
               children=children, prefs="state_default")


def spline(path, loop, speed, xs, ys):
    write(path, ["spline", "unused", "unused", "loop" if loop else "nonloop", "unused", str(speed),
                 " ".join(str(v) for v in xs), " ".join(str(v) for v in ys), "unused", "unused"])


def intro(objects):
    f = S + "intro\\"
    start = button(f + "startbutton\\", "button", "startbutton", "startbutton", "plain", "hl",
                   ["mtp cs_floor1hall1"])
    leave = button(f + "exitbutton\\", "button", "exitbutton", "exitbutton", "plain", "hl", ["mtp exitondemand"])
    a = f + "ambulance\\"
    spline(a + "drive.txt", False, 8, [0, 400], [432, 432])
    script(a + "scripts\\ambulance.txt", ["begin", "if action = *mouseclick", "runstate honk", "endif", "end"])
    ambulance = Obj(a, "invention", "ambulance", sheet="ambulance",
                    states=[State("default", "nothing", "drive", "ambulance"),
                            State("honk", "honk", "flash", "nothing")],
                    anims=[Anim("drive", 60, True, ["lighton lighton lighton lightoff lightoff lightoff"],
                                "<CurrentDirectory>\\drive.txt"),
                           Anim("flash", 120, True, ["lighton lightoff"])],
                    sounds=[("honk", "<CurrentDirectory>\\sounds\\honk.wav", "unused")],
                    scripts=[("ambulance", "<CurrentDirectory>\\scripts\\ambulance.txt")])
    c = f + "cloud\\"
    spline(c + "drift.txt", True, 1, [440, 640, 440], [196, 196, 196])
    cloud = Obj(c, "key", "cloud", sheet="cloud", states=[State("default", "nothing", "drift", "nothing")],
                anims=[Anim("drift", 150, True, ["cloud cloud"], "<CurrentDirectory>\\drift.txt")])
    objects += [start, leave, ambulance, cloud]
    intro_screen = screen(f, "hall", "introscreen", "introbg", [
        child_line(f, cloud.header_path, xpos=440, ypos=196),
        child_line(f, ambulance.header_path, xpos=0, ypos=432),
        child_line(f, start.header_path, xpos=580, ypos=270),
        child_line(f, leave.header_path, xpos=12, ypos=12),
    ], sound=("welcome", "<CurrentDirectory>\\sounds\\welcome.wav", "unused"))
    voice(f + "sounds\\welcome.wav", "doctor", "Welcome to Pimbrook Hospital! Press the big green button to play.")
    objects.append(intro_screen)
    return intro_screen


def common_doors(objects):
    e = S + "common\\exitdoor\\"
    back1 = door(e, "floor1hall1", "exitdoor")
    objects.append(back1)
    # The second exit door shares the first one's data: only its name differs.
    write(e + "floor2hall1.txt", ["button", "floor2hall1", "1", "0", "120", "230",
                                  "<CurrentDirectory>\\data.txt", "nothing", "visible_on"])
    lift = door(S + "common\\elevatordoor\\", "elevator", "elevatordoor")
    objects.append(lift)
    return back1.header_path, e + "floor2hall1.txt", lift.header_path


def floor1(objects, lift):
    f = S + "floor1hall1\\"
    bunny = door(f + "bunnydoor\\", "bunnyroom", "bunnydoor")
    puppy = door(f + "puppydoor\\", "puppyroom", "puppydoor")
    supply = door(f + "supplydoor\\", "emptytoolroom", "supplydoor")
    b = f + "medicalbook\\"
    script(b + "scripts\\toolwon.txt", ["begin", "mtp toscreen_tools_addglobalobj_medicalbooktool",
                                        "mtp cursor_medicalbook", "runsound pick", "change taken", "end"])
    book = Obj(b, "button", "medicalbook", sheet="bookstand",
               states=[State("default", "nothing", "book", "shelfoff"),
                       State("highlight", "hover", "booklit", "shelfon"),
                       State("taken", "nothing", "empty", "nothing")],
               anims=[Anim("book", 100, False, ["book"]), Anim("booklit", 100, False, ["bookhl"]),
                      Anim("empty", 100, False, ["empty"])],
               sounds=[("hover", None, ""), ("pick", None, "")],
               scripts=[("shelfoff", None), ("shelfon", None),
                        ("toolwon", "<CurrentDirectory>\\scripts\\toolwon.txt")])
    c = f + "curechart\\"
    chart = Obj(c, "pointsystem", "curechart", sheet="curechart",
                states=[State("default", "nothing", "none", "nothing")] +
                       [State("better%d" % i, "nothing", "hearts%d" % i, "nothing") for i in (1, 2, 3)],
                anims=[Anim("none", 100, False, ["hearts0"])] +
                      [Anim("hearts%d" % i, 100, False, ["hearts%d" % i]) for i in (1, 2, 3)])
    objects += [bunny, puppy, supply, book, chart]
    hall = screen(f, "hall", "floor1hall1", "hall1bg", [
        child_line(f, chart.header_path, xpos=290, ypos=40),
        child_line(f, bunny.header_path, xpos=255, ypos=170),
        child_line(f, puppy.header_path, xpos=390, ypos=170),
        child_line(f, supply.header_path, xpos=525, ypos=170),
        child_line(f, lift, xpos=662, ypos=160),
        child_line(f, book.header_path, xpos=165, ypos=300),
        global_line("doctor", **DOCTOR_AT),
    ])
    objects.append(hall)


def floor2(objects, lift):
    f = S + "floor2hall1\\"
    bear = door(f + "beardoor\\", "bearroom", "beardoor")
    tips = button(f + "tipsboard\\", "button", "tipsboard", "tipsboard", "plain", "hl", ["mtp valuescreen"])
    r = f + "radio\\"
    # Silent states: the hall turns its objects on whenever the child comes
    # back, which would replay a state's sound.
    script(r + "scripts\\on.txt", ["begin", "if action = *mouseclick", "mtp stopmusic", "change off",
                                   "runsound pick", "endif", "end"])
    script(r + "scripts\\off.txt", ["begin", "if action = *mouseclick", "mtp playmusic", "change default",
                                    "runsound pick", "endif", "end"])
    radio = Obj(r, "invention", "radio", sheet="radio",
                states=[State("default", "nothing", "playing", "on"), State("off", "nothing", "quiet", "off")],
                anims=[Anim("playing", 100, False, ["on"]), Anim("quiet", 100, False, ["off"])],
                sounds=[("pick", None, "")],
                scripts=[("on", "<CurrentDirectory>\\scripts\\on.txt"),
                         ("off", "<CurrentDirectory>\\scripts\\off.txt")])
    objects += [bear, tips, radio]
    hall = screen(f, "hall", "floor2hall1", "hall2bg", [
        child_line(f, bear.header_path, xpos=255, ypos=170),
        child_line(f, tips.header_path, xpos=400, ypos=180),
        child_line(f, radio.header_path, xpos=535, ypos=272),
        child_line(f, lift, xpos=662, ypos=160),
        global_line("doctor", **DOCTOR_AT),
    ])
    objects.append(hall)


def elevator(objects):
    f = S + "elevator\\"
    p = f + "panel\\"
    # Either button takes the ride: the region under the pointer names the
    # floor.
    script(p + "scripts\\panel.txt", [
        "begin",
        "if action = *mouseclick",
        "if action = floor*",
        "change default",
        "mtp cs_<currentregion>hall1",
        "endif",
        "elseif action = floor1*",
        "change lit1",
        "elseif action = floor2*",
        "change lit2",
        "elseif action = *",
        "change default",
        "endif",
        "end"])
    panel = Obj(p, "key", "panel", sheet="panel",
                states=[State("default", "nothing", "dark", "panel"), State("lit1", "nothing", "one", "panel"),
                        State("lit2", "nothing", "two", "panel")],
                anims=[Anim("dark", 100, False, ["lit0"]), Anim("one", 100, False, ["lit1"]),
                       Anim("two", 100, False, ["lit2"])],
                scripts=[("panel", "<CurrentDirectory>\\scripts\\panel.txt")],
                regions=("panel", ("lit0", "lit1", "lit2")))
    objects.append(panel)
    lift = screen(f, "hall", "elevator", "elevatorbg", [
        child_line(f, panel.header_path, xpos=480, ypos=150),
        global_line("doctor", **DOCTOR_AT),
    ], sound=("ding", "<CurrentDirectory>\\sounds\\ding.wav", "unused"))
    objects.append(lift)


class Step:
    def __init__(self, tool, region, hint, subgame=None):
        self.tool, self.region, self.hint, self.subgame = tool, region, hint, subgame


def patient(objects, room, name, sheet, who, steps, cured_line, ouch_line, sad_line=None):
    """A patient on its own screen. Its states run default, better1, ...;
    the last one is cured. Each step wants one tool on one body region."""
    f = S + room + "\\" + name + "\\"
    n = len(steps)
    state_names = ["default"] + ["better%d" % i for i in range(1, n + 1)]
    states, anims, sounds, scripts = [], [], [], []
    frame_pos = {}
    for i, sname in enumerate(state_names):
        s = "s%d" % i
        anims.append(Anim("idle%d" % i, 500, True, [" ".join([s] * 4 + [s + "blink"])]))
        hint_sets = [s + "talk " + s]
        if i < n:
            bubble = "bubble_" + steps[i].tool
            hint_sets.append(bubble)
            frame_pos[bubble] = ("stable+186", "stable+10")
        anims.append(Anim("talk%d" % i, 170, True, hint_sets))
        anims.append(Anim("ouch%d" % i, 200, True, [s + "ouch " + s + "ouch"]))
        text = steps[i].hint if i < n else cured_line
        sounds.append(("hint%d" % i, "<CurrentDirectory>\\sounds\\hint%d.wav" % i, "unused"))
        voice(f + "sounds\\hint%d.wav" % i, who, text)
        states.append(State(sname, "nothing", "idle%d" % i, "step%d" % i if i < n else "cured"))
        states.append(State(sname + "-hint", "hint%d" % i, "talk%d" % i, "nothing"))
        states.append(State(sname + "-owww", "ouch", "ouch%d" % i, "nothing"))
    sounds.append(("ouch", "<CurrentDirectory>\\sounds\\ouch.wav", "unused"))
    voice(f + "sounds\\ouch.wav", who, ouch_line)
    sounds.append(("fanfare", None, ""))
    anims.append(Anim("cheer", 250, True, ["cheer cheer2"]))
    states.append(State("celebrate", "fanfare", "cheer", "nothing"))
    if sad_line:
        anims.append(Anim("sad", 200, True, ["s1sad s1sad"]))
        sounds.append(("sad", "<CurrentDirectory>\\sounds\\sad.wav", "unused"))
        voice(f + "sounds\\sad.wav", who, sad_line)
        states.append(State("better1-sad", "sad", "sad", "nothing"))
    for i, step in enumerate(steps):
        right = "%s%smouseclick" % (step.region, step.tool)
        lines = ["begin", "if action = " + right]
        if step.subgame:
            lines += ["mtp subgame_" + step.subgame]
        elif i + 1 < n:
            lines += ["change <incrementstate>", "runstate <currentstate>-hint",
                      "mtp toobj_<objectname>_specialeffect_sparkles"]
        else:
            lines += ["change <incrementstate>", "runstate celebrate",
                      "mtp toobj_<objectname>_specialeffect_flowerfireworks3",
                      "mtp toscreen_floor1hall1_toobj_curechart_addpoints_cured_1",
                      "mtp toscreen_floor1hall1_toobj_curechart_incrementstate",
                      "mtp toobj_doctor_goodjob"]
        if step.subgame:
            lines += ["elseif action = gamewon", "change <incrementstate>", "runstate <currentstate>-hint",
                      "mtp toobj_<objectname>_specialeffect_fireworks",
                      "elseif action = gamelost", "runstate <currentstate>-sad"]
        lines += ["elseif action = *handmouseclick", "runstate <currentstate>-hint",
                  "elseif action = *medicalbookmouseclick", "runstate <currentstate>-hint",
                  "elseif action = *mouseclick", "runstate <currentstate>-owww",
                  "endif", "end"]
        script(f + "scripts\\step%d.txt" % i, lines)
        scripts.append(("step%d" % i, "<CurrentDirectory>\\scripts\\step%d.txt" % i))
    script(f + "scripts\\cured.txt", ["begin", "if action = *mouseclick", "runstate <currentstate>-hint",
                                      "endif", "end"])
    scripts.append(("cured", "<CurrentDirectory>\\scripts\\cured.txt"))
    body_frames = [fr for fr in ART[sheet].frames if not fr.startswith("bubble_")]
    obj = Obj(f, "patient", name, sheet=sheet, states=states, anims=anims,
              sounds=sounds,
              scripts=scripts, frame_pos=frame_pos, regions=("body", body_frames))
    objects.append(obj)
    return obj


def rooms(objects, back1, back2):
    made = {}
    made["bunny"] = patient(objects, "bunnyroom", "bunny", "bunny", "bunny", [
        Step("thermometer", "head", "I feel so hot! Can you check me with the thermometer?"),
        Step("bandage", "leg", "My knee hurts. It needs a bandage."),
    ], "Thank you, doctor! I feel all better!", "Ouch! Not that one!")
    made["puppy"] = patient(objects, "puppyroom", "puppy", "puppy", "puppy", [
        Step("stethoscope", "chest", "Cough, cough! Can you listen to my chest?"),
        Step("icepack", "arm", "I bumped my arm. It needs something cold."),
        Step("medicine", "head", "My tummy feels grumbly. I need some medicine."),
    ], "Woof! Thank you, doctor! I feel great!", "Yelp! Not that one!")
    made["bear"] = patient(objects, "bearroom", "bear", "bear", "bear", [
        Step("thermometer", "head", "I feel hot and sleepy. Please check me with the thermometer."),
        Step("stethoscope", "chest", "There are germs in my tummy! Listen to my tummy with the stethoscope.",
             subgame="germgamescreen"),
        Step("bandage", "arm", "The germs are gone! Now my arm has a scratch. It needs a bandage."),
    ], "Thank you, doctor! I feel big and strong!", "Ow! Not that one!",
        sad_line="Oh no, the germs are still there. Let's try again!")
    x = S + "puppyroom\\xray\\"
    xray = Obj(x, "bodyview", "xray", sheet="lightbox",
               states=[State("default", "nothing", "dark", "dark"), State("lit", "hover", "bright", "bright")],
               anims=[Anim("dark", 100, False, ["off"]), Anim("bright", 100, False, ["on"])],
               sounds=[("hover", None, "")],
               scripts=[("dark", "<CurrentDirectory>\\scripts\\dark.txt"),
                        ("bright", "<CurrentDirectory>\\scripts\\bright.txt")])
    script(x + "scripts\\dark.txt", ["begin", "if action = *mouseover", "change lit", "endif", "end"])
    script(x + "scripts\\bright.txt", ["begin", "if action = *mouseovernot", "change default", "endif", "end"])
    objects.append(xray)
    for room, back, extra in (("bunnyroom", back1, []), ("puppyroom", back1, [(xray, 500, 40)]),
                              ("bearroom", back2, [])):
        f = S + room + "\\"
        animal = made[room[:-4]]
        children = [child_line(f, o.header_path, xpos=x0, ypos=y0) for o, x0, y0 in extra]
        children += [child_line(f, animal.header_path, xpos=290, ypos=175),
                     child_line(f, back, xpos=672, ypos=170),
                     global_line("doctor", **DOCTOR_AT)]
        objects.append(screen(f, "hall", room, room + "bg", children))


def supply_room(objects, back1):
    f = S + "emptytoolroom\\"
    places = {"stethoscope": (210, 150), "thermometer": (350, 150), "bandage": (490, 150),
              "medicine": (280, 290), "icepack": (420, 290)}
    children = []
    for tool in TOOLS:
        t = f + tool + "\\"
        item = Obj(t, "button", tool, sheet="shelfitems",
                   states=[State("default", "nothing", "plain", "shelfoff"),
                           State("highlight", "hover", "lit", "shelfon")],
                   anims=[Anim("plain", 100, False, [tool]), Anim("lit", 100, False, [tool + "hl"])],
                   sounds=[("hover", None, ""), ("pick", None, "")],
                   scripts=[("shelfoff", None), ("shelfon", None), ("toolwon", None)])
        objects.append(item)
        children.append(child_line(f, item.header_path, xpos=places[tool][0], ypos=places[tool][1]))
    box = button(f + "toybox\\", "button", "toybox", "toybox", "closed", "open", ["mtp resettools"])
    objects.append(box)
    children += [child_line(f, box.header_path, xpos=540, ypos=395), child_line(f, back1, xpos=672, ypos=170),
                 global_line("doctor", **DOCTOR_AT)]
    objects.append(screen(f, "hall", "emptytoolroom", "supplybg", children))


def tools_screen(objects):
    f = S + "tools\\"
    left = button(f + "leftarrow\\", "button", "leftarrow", "arrows", "left", "lefthl", ["mtp dectoolcounter"])
    right = button(f + "rightarrow\\", "button", "rightarrow", "arrows", "right", "righthl", ["mtp inctoolcounter"])
    objects += [left, right]
    tray = Obj(f, "overlay", "tools", states=[State("default")],
               children=[child_line(f, left.header_path), child_line(f, right.header_path),
                         global_line("handtool")], prefs="state_default")
    objects.append(tray)


def cursors_screen(objects):
    f = S + "cursors\\"
    d = f + "exitdialog\\"
    yes = button(d + "yes\\", "button", "yes", "answers", "yes", "yeshl", ["mtp exitgame"])
    no = button(d + "no\\", "button", "no", "answers", "no", "nohl",
                ["mtp hidetype_dialog", "mtp endexitondemand"])
    for b, text in ((yes, "Yes, stop playing."), (no, "No, keep playing!")):
        b.states[1].sound = "say"
        b.sounds.append(("say", "<CurrentDirectory>\\sounds\\say.wav", "unused"))
        voice(b.folder + "sounds\\say.wav", "doctor", text)
    dialog = Obj(d, "dialog", "exitdialog", sheet="exitpanel", states=[State("default", "nothing", "panel")],
                 anims=[Anim("panel", 100, False, ["panel"])],
                 children=[child_line(d, yes.header_path, xpos=50, ypos=60),
                           child_line(d, no.header_path, xpos=260, ypos=60)])
    objects += [yes, no, dialog]
    objects.append(Obj(f, "overlay", "cursors", states=[State("default")],
                       children=[child_line(f, dialog.header_path, xpos=200, ypos=4, visible="off")],
                       prefs="state_default"))


def germ_game(objects):
    f = S + "germgamescreen\\"
    g = f + "germs\\"
    # The five germs share their data; each names its animation file after
    # itself.
    write_states(g + "states.txt", [State("default", "nothing", "wiggle", "germ"),
                                    State("popped", "pop", "pop", "nothing")])
    write(g + "sounds.txt", sound_records([("pop", None, "")]))
    script(g + "scripts\\germ.txt", ["begin", "if action = *mouseclick", "change popped",
                                     "mtp toobj_scoremenu_incrementstate", "mtp scorevalue_1",
                                     "mtp toobj_scoremenu_useraction_check", "endif", "end"])
    write(g + "scripts.txt", script_records([("germ", "<CurrentDirectory>\\scripts\\germ.txt")]))
    write(g + "data.txt", ["<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<ObjectName>anim.txt",
                           "<CurrentDirectory>\\sounds.txt", "<CurrentDirectory>\\scripts.txt", "nothing"])
    write_frames(g + "frames.txt", "germs", list(ART["germs"].frames))
    places = [(110, 190), (330, 150), (560, 210), (220, 370), (480, 390)]
    children = []
    for k in range(5):
        name = "germ%d" % (k + 1)
        write_anim(g + name + "anim.txt", "<PreviousDirectory>\\germs.png", "<CurrentDirectory>\\frames.txt",
                   [Anim("wiggle", 280 + 40 * k, True, ["germ%d_0 germ%d_1" % (k, k)]),
                    Anim("pop", 120, False, ["germ%d_2 germ%d_3 germ%d_4" % (k, k, k)])])
        write(g + name + ".txt", ["button", name, "1", "0", "90", "90", "<CurrentDirectory>\\data.txt", "nothing",
                                  "visible_on"])
        children.append(child_line(f, g + name + ".txt", xpos=places[k][0], ypos=places[k][1]))
    m = f + "scoremenu\\"
    script(m + "scripts\\full.txt", ["begin", "if action = check", "mtp subgame_won", "endif", "end"])
    menu = Obj(m, "menu", "scoremenu", sheet="stars",
               states=[State("default", "nothing", "stars0", "nothing")] +
                      [State("better%d" % i, "nothing", "stars%d" % i, "full" if i == 5 else "nothing")
                       for i in range(1, 6)],
               anims=[Anim("stars%d" % i, 100, False, ["stars%d" % i]) for i in range(6)],
               scripts=[("full", "<CurrentDirectory>\\scripts\\full.txt")])
    t = f + "sandtimer\\"
    script(t + "scripts\\timeup.txt", ["begin", "if action = *", "mtp subgame_lost", "endif", "end"])
    timer = Obj(t, "button", "sandtimer", sheet="sandtimer",
                states=[State("timeup", "timeup", "empty", "timeup"), State("running", "nothing", "run", "nothing")],
                anims=[Anim("empty", 100, False, ["sand10"]),
                       Anim("run", 4000, False, [" ".join("sand%d" % i for i in range(11))])],
                sounds=[("timeup", "<CurrentDirectory>\\sounds\\timeup.wav", "unused")],
                scripts=[("timeup", "<CurrentDirectory>\\scripts\\timeup.txt")], prefs="state_timeup")
    b = f + "bubble\\"
    spline(b + "rise1.txt", True, 2, [40, 40], [540, 60])
    spline(b + "rise2.txt", True, 3, [750, 750], [560, 80])
    write_frames(b + "frames.txt", "bubble", ["bubble"])
    for k in (1, 2):
        write_anim(b + "bubble%danim.txt" % k, "<CurrentDirectory>\\bubble.png", "<CurrentDirectory>\\frames.txt",
                   [Anim("rise", 80, True, ["bubble bubble"], "<CurrentDirectory>\\rise%d.txt" % k)])
    write_states(b + "states.txt", [State("default", "nothing", "rise", "nothing")])
    write(b + "data.txt", ["<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<ObjectName>anim.txt", "nothing",
                           "nothing", "nothing"])
    for k in (1, 2):
        write(b + "bubble%d.txt" % k, ["button", "bubble%d" % k, "1", "0", "40", "40",
                                      "<CurrentDirectory>\\data.txt", "nothing", "visible_on"])
    objects += [menu, timer]
    game = screen(f, "subgame", "germgamescreen", "germbg",
                  # The timer comes before the germs: the click that pops the last germ
                  # ends the game while the walk goes on through the children, and must
                  # not reach a timer that has just been turned off at "timeup".
                  [child_line(f, b + "bubble1.txt"), child_line(f, b + "bubble2.txt"),
                   child_line(f, timer.header_path, xpos=715, ypos=10, state="timeup", runstate="running")] +
                  children + [child_line(f, menu.header_path, xpos=240, ypos=12)],
                  sound=("start", "<CurrentDirectory>\\sounds\\start.wav", "unused"))
    voice(f + "sounds\\start.wav", "doctor", "Pop all the germs before the sand runs out!")
    objects.append(game)


def reminders(objects):
    f = S + "reminders\\"
    back = button(f + "backbutton\\", "button", "backbutton", "backbutton", "plain", "hl", ["mtp cs_floor2hall1"])
    objects.append(back)
    tips = {1: "Remember: wash your hands with soap and water!",
            2: "Remember: brush your teeth every morning and every night!",
            3: "Remember: eat lots of fruit and vegetables!"}
    for k, text in tips.items():
        r = f + "reminderscreen%d\\" % k
        voice(r + "sounds\\tip.wav", "doctor", text)
        objects.append(screen(r, "hall", "reminderscreen%d" % k, "reminder%dbg" % k,
                              [child_line(r, back.header_path, xpos=24, ypos=480)],
                              sound=("tip", "<CurrentDirectory>\\sounds\\tip.wav", "unused")))


# ---------------------------------------------------------------- main


def clean_text_files():
    """Drops the text files of an earlier run; pictures and sounds stay."""
    for root, _, files in os.walk(CONTENT):
        for name in files:
            if name.endswith(".txt"):
                os.remove(os.path.join(root, name))


def main():
    clean_text_files()
    objects = []
    global_sounds()
    global_scripts()
    global_pictures()
    doc = doctor()
    objects.append(doc)
    person = person_cursor()
    objects.append(person)
    cursor_headers = cursors()
    tool_headers = tray_tools()
    intro(objects)
    back1, back2, lift = common_doors(objects)
    floor1(objects, lift)
    floor2(objects, lift)
    elevator(objects)
    rooms(objects, back1, back2)
    supply_room(objects, back1)
    tools_screen(objects)
    cursors_screen(objects)
    germ_game(objects)
    reminders(objects)
    for obj in objects:
        write_object(obj)
    write("\\Info\\globalgameobjects.txt", [doc.header_path] + cursor_headers + [person.header_path] + tool_headers)
    screens = [S + "intro\\introscreen.txt", S + "tools\\tools.txt", S + "cursors\\cursors.txt",
               S + "floor1hall1\\floor1hall1.txt", S + "floor2hall1\\floor2hall1.txt", S + "elevator\\elevator.txt",
               S + "bunnyroom\\bunnyroom.txt", S + "puppyroom\\puppyroom.txt", S + "bearroom\\bearroom.txt",
               S + "emptytoolroom\\emptytoolroom.txt", S + "germgamescreen\\germgamescreen.txt"] + [
        S + "reminders\\reminderscreen%d\\reminderscreen%d.txt" % (k, k) for k in (1, 2, 3)]
    write("\\Info\\screens.txt", screens)
    with open(VOICES, "w") as out:
        out.write("# Spoken lines: content path of the .wma | voice | text. Written by make_content.py.\n")
        for path, who, text in VOICE_LINES:
            if who:
                out.write("%s|%s|%s\n" % (path, who, text))
    missing = [s for s in screens if not os.path.exists(disk(s))]
    if missing:
        sys.exit("screens without a header: %s" % missing)


if __name__ == "__main__":
    main()
