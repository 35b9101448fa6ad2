#include "platform/web/page_calls.h"

#include <emscripten/emscripten.h>

// Each call goes to Module.pimbrookPage; a page without the member (a test
// harness) simply gets nothing.
EM_JS(void, pimbrook_page_show_message, (const char* text, const char* title), {
  const page = Module.pimbrookPage;
  if (page && page.showMessage) page.showMessage(UTF8ToString(text), UTF8ToString(title));
});
EM_JS(void, pimbrook_page_open_url, (const char* address), {
  const page = Module.pimbrookPage;
  if (page && page.openUrl) page.openUrl(UTF8ToString(address));
});
EM_JS(void, pimbrook_page_file_changed, (const char* path), {
  const page = Module.pimbrookPage;
  if (page && page.fileChanged) page.fileChanged(UTF8ToString(path));
});
EM_JS(void, pimbrook_page_game_ended, (), {
  const page = Module.pimbrookPage;
  if (page && page.gameEnded) page.gameEnded();
});
EM_JS(double, pimbrook_page_sound_duration, (const char* path), {
  const page = Module.pimbrookPage;
  return page && page.soundDuration ? page.soundDuration(UTF8ToString(path)) : -1;
});
EM_JS(void, pimbrook_page_sound_start,
      (int voice, const char* path, double offset, double rate, double leftGain, double rightGain), {
        const page = Module.pimbrookPage;
        if (page && page.soundStart)
          page.soundStart(voice, UTF8ToString(path), offset, rate, leftGain, rightGain);
      });
EM_JS(void, pimbrook_page_sound_stop, (int voice), {
  const page = Module.pimbrookPage;
  if (page && page.soundStop) page.soundStop(voice);
});

namespace pimbrook::web {

void PageShowMessage(const char* text, const char* title) { pimbrook_page_show_message(text, title); }
void PageOpenUrl(const char* address) { pimbrook_page_open_url(address); }
void PageFileChanged(const char* path) { pimbrook_page_file_changed(path); }
void PageGameEnded() { pimbrook_page_game_ended(); }
double PageSoundDuration(const char* path) { return pimbrook_page_sound_duration(path); }
void PageSoundStart(int voice, const char* path, double offset, double rate, double leftGain,
                    double rightGain) {
  pimbrook_page_sound_start(voice, path, offset, rate, leftGain, rightGain);
}
void PageSoundStop(int voice) { pimbrook_page_sound_stop(voice); }

}  // namespace pimbrook::web
