/*
 * Bridges the engine to the page's scripts. Each function in pimbrook::web forwards its arguments
 * to one EM_JS function. That function looks up Module.pimbrookPage and calls the matching method
 * only when both the object and the method exist. C strings are decoded with UTF8ToString during
 * the call, so the caller's pointers only need to live until it returns. Numbers pass through as
 * int or double.
 */
#include "platform/web/page_calls.h"

#include <emscripten/emscripten.h>

// Each call goes to Module.pimbrookPage; a page without the member (a test
// harness) simply gets nothing. Nothing the page throws may unwind through
// the engine's frames (it would leave the game half way through a call, its
// state torn): each call catches and reports it.
EM_JS(void, pimbrook_page_show_message, (const char* text, const char* title), {
  try {
    // The object is looked up again on every call, so the page may set or replace it at any time.
    const page = Module.pimbrookPage;
    if (page && page.showMessage) page.showMessage(UTF8ToString(text), UTF8ToString(title));
  } catch (error) {
    // The error is logged to the console, and the call returns normally to its C++ caller.
    console.error("The page failed in a call of the game:", error);
  }
});
EM_JS(void, pimbrook_page_open_url, (const char* address), {
  try {
    const page = Module.pimbrookPage;
    if (page && page.openUrl) page.openUrl(UTF8ToString(address));
  } catch (error) {
    console.error("The page failed in a call of the game:", error);
  }
});
EM_JS(void, pimbrook_page_file_changed, (const char* path), {
  try {
    const page = Module.pimbrookPage;
    if (page && page.fileChanged) page.fileChanged(UTF8ToString(path));
  } catch (error) {
    console.error("The page failed in a call of the game:", error);
  }
});
EM_JS(void, pimbrook_page_game_ended, (), {
  try {
    const page = Module.pimbrookPage;
    if (page && page.gameEnded) page.gameEnded();
  } catch (error) {
    console.error("The page failed in a call of the game:", error);
  }
});
EM_JS(void, pimbrook_page_sound_prepare, (const char* path, double seconds), {
  try {
    const page = Module.pimbrookPage;
    // seconds is the duration that WebMediaGraphFactory::Prepare probed from the sound file's
    // header.
    if (page && page.soundPrepare) page.soundPrepare(UTF8ToString(path), seconds);
  } catch (error) {
    console.error("The page failed in a call of the game:", error);
  }
});
EM_JS(void, pimbrook_page_sound_start,
      (int voice, const char* path, double offset, double rate, double leftGain, double rightGain), {
        try {
          const page = Module.pimbrookPage;
          // voice is the graph's own number, so a later soundStop with the same number silences
          // exactly this playback.
          if (page && page.soundStart)
            page.soundStart(voice, UTF8ToString(path), offset, rate, leftGain, rightGain);

        } catch (error) {
          console.error("The page failed in a call of the game:", error);
        }
      });
EM_JS(void, pimbrook_page_sound_stop, (int voice), {
  try {
    const page = Module.pimbrookPage;
    // Stopping a voice that is not playing is left to the page; the engine calls this before every
    // start.
    if (page && page.soundStop) page.soundStop(voice);
  } catch (error) {
    console.error("The page failed in a call of the game:", error);
  }
});

namespace pimbrook::web {

void PageShowMessage(const char* text, const char* title) { pimbrook_page_show_message(text, title); }
void PageOpenUrl(const char* address) { pimbrook_page_open_url(address); }
void PageFileChanged(const char* path) { pimbrook_page_file_changed(path); }
void PageGameEnded() { pimbrook_page_game_ended(); }
void PageSoundPrepare(const char* path, double seconds) { pimbrook_page_sound_prepare(path, seconds); }
void PageSoundStart(int voice, const char* path, double offset, double rate, double leftGain,
                    double rightGain) {
  // The arguments keep the order that the page's soundStart takes them in.
  pimbrook_page_sound_start(voice, path, offset, rate, leftGain, rightGain);
}
void PageSoundStop(int voice) { pimbrook_page_sound_stop(voice); }

}  // namespace pimbrook::web
