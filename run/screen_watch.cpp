/*
 * Compares the current screen's build files against the stamps recorded when it was built, and
 * reloads the screen once the same set of changes is seen on two looks in a row. A fingerprint of
 * the changed stamps skips files rewritten with content already reloaded.
 */
#include "run/screen_watch.h"

#include <memory>
#include <ostream>
#include <string>

#include "logic/game_logic_layer.h"
#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "program/program_state.h"

namespace pimbrook {

bool CurrentScreenWatch::Look() {
  const std::shared_ptr<GameLogicLayer> layer = g_objLogicLayer;
  const std::shared_ptr<GameObject> current = layer ? layer->CurrentScreen() : nullptr;
  const ScreenKeeper* keeper = layer ? layer->Keeper() : nullptr;
  const ScreenBuildRecord* record = keeper && current ? keeper->BuildRecordOf(current->ObjectName) : nullptr;
  FileStamps changed;
  if (record)
    for (const auto& [path, stamp] : record->files)
      if (const FileStamp now = StampOf(path); now != stamp) changed.emplace(path, now);
  // A reload needs this look's changed stamps to equal the last look's. No change, a first
  // sighting, or a file still being written only replaces pending_.
  if (changed.empty() || changed != pending_) {
    pending_ = std::move(changed);
    return false;
  }
  pending_.clear();
  // Written again with the same bytes (an editor's second write, a touch):
  // what was said of these files the last time still holds.
  const std::uint64_t fingerprint = FingerprintOf(changed);
  if (fingerprint == lastFingerprint_) return false;
  lastFingerprint_ = fingerprint;
  const std::string name = current->ObjectName;
  // The fingerprint is stored before reloading, so a refused reload is not tried again until the
  // files change once more.
  const ScreenRebuild reload = layer->ReloadCurrentScreen();
  if (report_ && reload.screen) {
    *report_ << "pimbrook: screen \"" << name << "\" reloaded\n";
  } else if (report_) {
    *report_ << "pimbrook: screen \"" << name
             << "\" not reloaded for the problems above; the last good one stays\n";
  }
  return true;
}

}  // namespace pimbrook
