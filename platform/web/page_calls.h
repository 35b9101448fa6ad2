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

// Seconds of the decoded sound at path, or a negative number when the page
// has none for it (the file is missing or no browser can decode it).
double PageSoundDuration(const char* path);
// One voice per graph: start playing path from offset seconds at rate with
// the linear gain of each channel; stop silences it.
void PageSoundStart(int voice, const char* path, double offset, double rate, double leftGain,
                    double rightGain);
void PageSoundStop(int voice);

}  // namespace pimbrook::web
