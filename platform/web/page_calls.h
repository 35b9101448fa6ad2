#pragma once
// What the engine's web platform asks of the page's scripts: the object
// Module.pimbrookPage that web/boot.js hands the module. Every call returns
// at once: the page never blocks the game.

namespace pimbrook::web {

void PageShowMessage(const char* text, const char* title);
void PageOpenUrl(const char* address);
// A file of the player's was written in full, renamed or deleted: the page
// stores it (or forgets it) at once.
void PageFileChanged(const char* path);
// The game ended (the exit question's yes): the page offers a new start.
void PageGameEnded();

// The sound at path, lasting seconds, may be played soon: the page decodes
// it ahead (a long one, the music, it streams when played instead).
void PageSoundPrepare(const char* path, double seconds);
// One voice per graph: start playing path from offset seconds at rate with
// the linear gain of each channel; stop silences it. A sound the page has
// not decoded yet starts when it is, from where the graph is by then, or
// not at all once the graph would be past its end.
void PageSoundStart(int voice, const char* path, double offset, double rate, double leftGain,
                    double rightGain);
void PageSoundStop(int voice);

}  // namespace pimbrook::web
