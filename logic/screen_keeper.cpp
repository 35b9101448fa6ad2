/*
 * Keeps the game's screens. InitializeScreenKeeper reads the screen list into m_cScreenInfo, and
 * GetScreen returns a cached screen or builds a listed one through BuildScreen. Release and save
 * calls store each screen's memento by name in m_cMementos, and RestoreMemento applies it to a
 * screen of that name when it is handed out again. Cache entries carry a request count and a
 * released flag, which decide what is unloaded once the cache passes kCacheFull. Each build leaves
 * a record of the files it read and the problems it reported, and RebuildScreen checks against it.
 */
#include "logic/screen_keeper.h"

#include <algorithm>
#include <limits>

#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/orderly_stop.h"
#include "program/progress_notices.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

namespace {

constexpr const char* kScreenInfoFile = "\\ScreenInfo.txt";

// A sub-game is known by its type word, a tutorial by "tutorial" anywhere in its name. GetScreen
// hands both out without caching them, and StoreMementoOf stores no memento for sub-games.
bool IsSubgame(const GameObject& screen) { return EqualsNoCase(screen.ObjectType, "subgame"); }
bool IsTutorial(const GameObject& screen) { return ContainsNoCase(screen.ObjectName, "tutorial"); }
// The tools and cursors screens are never chosen for unloading when the cache is full.
bool IsAlwaysLoaded(const GameObject& screen) {
  return EqualsNoCase(screen.ObjectName, "tools") || EqualsNoCase(screen.ObjectName, "cursors");
}

}  // namespace

void ScreenKeeper::InitializeScreenKeeper(const std::string& screenMasterFileName,
                                          const std::shared_ptr<MessageTarget>& logicLayer,
                                          std::int32_t screenSurface) {
  m_objLogicLayer = logicLayer;
  m_hScreenSurface = screenSurface;
  ContentReader master(screenMasterFileName);
  if (!master.IsOpen()) {
    // The not-found box has been shown; without screens there is no game.
    RequestOrderlyStop();
    return;
  }
  // Each list line names a screen file, whose first line is a type word and whose second is the
  // screen name used as the key. A file that ends after the type word is skipped. A duplicate name
  // keeps the first entry and is reported at its list line.
  while (!master.AtEnd()) {
    const std::string path = master.Line("a screen file");
    const int lineNumber = master.LineNumber();
    if (TrimBlanks(path).empty()) {
      master.Report("a blank line where a screen file was expected");
      continue;
    }
    NoteFileNamedAt(path, master.File(), lineNumber);
    ContentReader header(path);
    if (!header.IsOpen()) continue;  // the not-found box has been shown
    header.Line("the type word");
    const bool named = !header.AtEnd();
    const std::string name = header.Line("the screen name");
    if (!named) continue;
    if (!m_cScreenInfo.Add(name, ScreenInfoEntry{path, name}))
      ReportContentError(screenMasterFileName, lineNumber, DuplicateKeyMessage(name));
  }

  // Written as path and name line pairs in list order. When the file cannot be opened nothing is
  // written, and the screens stay listed.
  auto info = OpenGameFile(AppFilePath(kScreenInfoFile), TextStream::ForWriting, true);
  if (!info) return;
  for (const auto& entry : m_cScreenInfo) {
    info->WriteLine(entry.value.m_strScreenFilePath);
    info->WriteLine(entry.value.m_strScreenName);
  }
  if (!info->Close()) ReportContentError(kScreenInfoFile, 0, "cannot be written");
}

std::shared_ptr<GameObject> ScreenKeeper::GetScreen(std::string_view screenName) {
  std::shared_ptr<GameObject> found;
  // Every entry's count rises by one, capped at the int16 maximum. The requested entry is first
  // reset to 0 and marked not released, so it ends at 1; a count is thus the number of requests
  // since that screen was last asked for. Only the first match by name, in any case, is returned.
  for (auto& entry : m_cScreenCache) {
    ScreenCacheEntry& cached = entry.value;
    if (!found && cached.m_ptrGameObject && EqualsNoCase(cached.m_ptrGameObject->ObjectName, screenName)) {
      found = cached.m_ptrGameObject;
      cached.m_bIsReleased = false;
      cached.m_nTimeStamp = 0;
    }
    if (cached.m_nTimeStamp < std::numeric_limits<std::int16_t>::max()) ++cached.m_nTimeStamp;
  }
  if (found) {
    // A cached screen also has its stored memento applied again.
    RestoreMemento(found);
    return found;
  }

  const ScreenInfoEntry* listed = m_cScreenInfo.Find(screenName);
  if (!listed) return nullptr;
  // Copied so that no pointer into the list is held while content runs during the build.
  const ScreenInfoEntry info = *listed;
  ScreenBuildRecord record;
  std::shared_ptr<GameObject> screen = BuildScreen(info, record);
  if (!screen) return nullptr;
  // The new build's record replaces any earlier one and is appended last.
  m_cBuildRecords.Remove(info.m_strScreenName);
  m_cBuildRecords.Add(info.m_strScreenName, std::move(record));
  RestoreMemento(screen);
  // Sub-games and tutorials get no cache entry, so they never age, are never unloaded by the
  // cache, and ReleaseScreen ignores them.
  if (IsSubgame(*screen) || IsTutorial(*screen)) return screen;

  // With more than kCacheFull entries (five or more), the released screen with the highest count,
  // the one asked for longest ago, is unloaded. On a tie the first in cache order goes. When none
  // is released, nothing is unloaded and the cache grows. Example: released entries with counts 3
  // and 7 give up the one at 7.
  if (m_cScreenCache.Count() > kCacheFull) {
    std::shared_ptr<GameObject> oldest;
    std::int16_t oldestStamp = 0;
    for (const auto& entry : m_cScreenCache) {
      const ScreenCacheEntry& cached = entry.value;
      if (!cached.m_bIsReleased || !cached.m_ptrGameObject || IsAlwaysLoaded(*cached.m_ptrGameObject))
        continue;
      if (!oldest || cached.m_nTimeStamp > oldestStamp) {
        oldest = cached.m_ptrGameObject;
        oldestStamp = cached.m_nTimeStamp;
      }
    }
    if (oldest) ReleaseScreen(oldest);
  }
  // A screen that got cached while it was built (content asking for it)
  // keeps that entry; this copy is then returned uncached.
  m_cScreenCache.Add(screen->ObjectName, ScreenCacheEntry{screen, 0, false});
  return screen;
}

std::shared_ptr<GameObject> ScreenKeeper::BuildScreen(const ScreenInfoEntry& info,
                                                      ScreenBuildRecord& record) {
  const std::string& name = info.m_strScreenName;
  const auto building = [&](const std::string& other) { return EqualsNoCase(other, name); };
  // A name already in m_cBuilding, in any case, means the screen's content asked for that same
  // screen during its own build. It is reported and none returned, instead of building it again
  // without end.
  if (std::any_of(m_cBuilding.begin(), m_cBuilding.end(), building)) {
    ReportContentError(info.m_strScreenFilePath, 0,
                       "the screen \"" + name + "\" asks for itself while it is being built");
    return nullptr;
  }
  m_cBuilding.push_back(name);
  // What these two hold after the build becomes the record's files and problems.
  const FileReadRecorder reads;
  const ContentProblemCollector problems;
  std::shared_ptr<GameObject> screen =
      CreateGameObject(AppFilePath(info.m_strScreenFilePath), m_hScreenSurface, m_objLogicLayer.lock());
  // Removed again so the screen can be built later; find_if finds the name, since it was pushed
  // above.
  m_cBuilding.erase(std::find_if(m_cBuilding.begin(), m_cBuilding.end(), building));
  record.files = reads.Files();
  record.shownProblems = problems.Problems();
  return screen;
}

ScreenRebuild ScreenKeeper::RebuildScreen(std::string_view screenName) {
  ScreenRebuild result;
  const ScreenInfoEntry* listed = m_cScreenInfo.Find(screenName);
  if (!listed) return result;
  const ScreenInfoEntry info = *listed;
  ScreenBuildRecord record;
  {
    // The author changing files sees each problem the rebuild meets, one
    // reported in an earlier build too.
    const ContentProblemCollector problems(true);
    result.screen = BuildScreen(info, record);
  }
  ScreenBuildRecord* previous = m_cBuildRecords.Find(info.m_strScreenName);
  // A problem is new unless it equals one in the previous record; with no previous record, every
  // problem is new.
  for (const ContentProblem& problem : record.shownProblems) {
    const bool shownBefore =
        previous && std::find(previous->shownProblems.begin(), previous->shownProblems.end(), problem) !=
                        previous->shownProblems.end();
    if (!shownBefore) result.newProblems.push_back(problem);
  }
  // A build that failed without any new problem still needs a problem to refuse it by.
  if (!result.screen && result.newProblems.empty())
    result.newProblems.push_back({info.m_strScreenFilePath, 0, "the screen could not be built"});
  if (!result.newProblems.empty()) {
    if (result.screen) result.screen->Release(false);
    result.screen.reset();
    // Watched from now on as they are; the screen on show keeps its problems.
    if (previous) {
      previous->files = std::move(record.files);
      return result;
    }
    // With no earlier record, the refused build's record is kept with no problems. Its files are
    // then watched, and a later rebuild counts these problems as new again.
    record.shownProblems.clear();
  }
  m_cBuildRecords.Remove(info.m_strScreenName);
  m_cBuildRecords.Add(info.m_strScreenName, std::move(record));
  return result;
}

void ScreenKeeper::ReplaceScreen(const std::shared_ptr<GameObject>& old,
                                 const std::shared_ptr<GameObject>& fresh) {
  if (!old || !fresh) return;
  // Every entry holding old gets fresh instead; old is unloaded even when it was not cached.
  for (auto& entry : m_cScreenCache)
    if (entry.value.m_ptrGameObject == old) entry.value.m_ptrGameObject = fresh;
  old->Release(false);
}

const ScreenBuildRecord* ScreenKeeper::BuildRecordOf(std::string_view screenName) const {
  return m_cBuildRecords.Find(screenName);
}

bool ScreenKeeper::DoesScreenExist(std::string_view screenName) const {
  return m_cScreenInfo.Contains(screenName);
}

void ScreenKeeper::FreeToReleaseScreen(const std::shared_ptr<GameObject>& screen) {
  if (!screen) return;
  // Looked up by name; a screen with no cache entry is ignored.
  if (ScreenCacheEntry* cached = m_cScreenCache.Find(screen->ObjectName)) cached->m_bIsReleased = true;
}

void ScreenKeeper::StoreMementoOf(const GameObject& screen) {
  if (IsSubgame(screen)) return;
  auto memento = std::make_shared<GameObjectMemento>();
  screen.CreateMemento(*memento);
  StoreMemento(std::move(memento));
}

void ScreenKeeper::ReleaseScreen(const std::shared_ptr<GameObject>& screen) {
  if (!screen) return;
  // Copied because the name is still needed as the key after the screen is unloaded.
  const std::string name = screen->ObjectName;
  ScreenCacheEntry* cached = m_cScreenCache.Find(name);
  if (!cached) return;
  // Held until the entry is gone: the release must not free it under us.
  const std::shared_ptr<GameObject> object = cached->m_ptrGameObject;
  if (object) {
    // It is the cached object under that name that is stored and unloaded, even when the argument
    // is a different object.
    StoreMementoOf(*object);
    object->Release(false);
  }
  m_cScreenCache.Remove(name);
}

void ScreenKeeper::SaveScreen(const std::shared_ptr<GameObject>& screen) {
  if (!screen) return;
  const ScreenCacheEntry* cached = m_cScreenCache.Find(screen->ObjectName);
  if (!cached || !cached->m_ptrGameObject) return;
  const std::shared_ptr<GameObject> object = cached->m_ptrGameObject;
  // Tutorials get no memento stored here.
  if (IsTutorial(*object)) return;
  StoreMementoOf(*object);
}

void ScreenKeeper::LoadScreen(const std::shared_ptr<GameObject>& screen) { RestoreMemento(screen); }

void ScreenKeeper::RefreshScreen(const std::shared_ptr<GameObject>& screen) { RestoreMemento(screen); }

std::vector<std::string> ScreenKeeper::EnumerateScreens() const {
  std::vector<std::string> names;
  for (const auto& entry : m_cScreenInfo) {
    const std::string& name = entry.value.m_strScreenName;
    if (!EqualsNoCase(name, "cursors") && !EqualsNoCase(name, "tools")) names.push_back(name);
  }
  return names;
}

void ScreenKeeper::SaveGame(const std::string& fileName) {
  // Fresh mementos of every cached screen are stored first, so the file holds their present state
  // and not only what they had when last released.
  StoreAllMementos();
  WriteSavedGame("\\" + fileName, m_cMementos);
}

void ScreenKeeper::LoadGame(const std::string& fileName) {
  // Read into a list of its own, so a missing or damaged file leaves the stored mementos as they
  // are. A loaded file replaces only mementos with the same names. Screens already loaded take the
  // new state only when a memento is next restored to them.
  MementoList read;
  SavedGameDamage damage;
  const SavedGameRead result = ReadSavedGame("\\" + fileName, read, &damage);
  // The player is told once: the file is no longer there to be found again.
  if (result == SavedGameRead::Damaged) ReportSavedGameSetAside(damage.problem, damage.keptAs);
  if (result != SavedGameRead::Loaded) return;
  for (const auto& entry : read) StoreMemento(entry.value);
}

void ScreenKeeper::Release() {
  // Walks a snapshot, so unloading screens cannot disturb the cache while it is walked.
  for (const auto& cached : m_cScreenCache.Snapshot())
    if (cached.m_ptrGameObject) cached.m_ptrGameObject->Release(false);
  m_cScreenCache.Clear();
  m_cScreenInfo.Clear();
  m_cMementos.Clear();
  m_cBuildRecords.Clear();
  m_objLogicLayer.reset();
}

void ScreenKeeper::StoreMemento(std::shared_ptr<GameObjectMemento> memento) {
  if (!memento) return;
  m_cMementos.Remove(memento->m_strObjectName);
  // The name is copied before the move because the order in which Add's arguments are evaluated is
  // unspecified. Remove then Add puts the replacement last.
  const std::string name = memento->m_strObjectName;
  m_cMementos.Add(name, std::move(memento));
}

void ScreenKeeper::RestoreMemento(const std::shared_ptr<GameObject>& screen) {
  if (!screen) return;
  const auto* stored = m_cMementos.Find(screen->ObjectName);
  // Nothing happens when no memento of the screen's name is stored, or when the stored one is
  // empty.
  if (!stored || !*stored) return;
  const std::shared_ptr<GameObjectMemento> memento = *stored;  // the store may change meanwhile
  screen->LoadMemento(*memento);
}

void ScreenKeeper::StoreAllMementos() {
  for (const auto& cached : m_cScreenCache.Snapshot())
    if (cached.m_ptrGameObject) {
      // CreateMemento is called directly, so unlike StoreMementoOf, no screen type is skipped
      // here.
      auto memento = std::make_shared<GameObjectMemento>();
      cached.m_ptrGameObject->CreateMemento(*memento);
      StoreMemento(std::move(memento));
    }
}

}  // namespace pimbrook
