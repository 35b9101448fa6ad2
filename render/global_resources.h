#pragma once
// The program-wide sounds, scripts and pictures, read at start-up from their
// lists under "\Info\". Each list is a plain sequence of fixed-size records;
// a path in a list is program-relative or begins with "<GlobalDirectory>\".
// A list file that is missing shows the not-found box and gives false:
// start-up cannot go on. A record cut short at the end of a list is
// reported and read with the missing lines as "nothing"; a name used twice
// is reported and keeps the first. Every list is read to its end so the
// content checker sees every problem; the first one that keeps the list from
// being whole (the list missing or cut short, a file it names missing or
// unreadable) also goes to problem, on which start-up stops. A missing sound
// file is not one: its state stays silent, as everywhere.

namespace pimbrook {

struct ListProblem;

// "globalsoundstates.txt": name, sound file, loop line, an unused line.
bool LoadGlobalSounds(ListProblem* problem = nullptr);

// "globalscriptstates.txt": name, script file, a separator line. "subscript"
// lines in a script include the file they name, resolved the same way.
bool LoadGlobalScripts(ListProblem* problem = nullptr);

// "globalpictures.txt": name, picture file, an unused line. Colour
// RGB(200, 200, 200) is transparent; a picture that cannot be read is
// reported and kept without texture.
bool LoadGlobalPictures(ListProblem* problem = nullptr);

}  // namespace pimbrook
