#pragma once
// Knows every screen by name from the screen list, loads screens when they
// are asked for, keeps up to five loaded in a cache and unloads the one
// released longest ago when it is full, and keeps a memento of each screen
// so that a screen loaded again looks as the player left it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "logic/saved_game.h"
#include "util/content_errors.h"
#include "util/file_reads.h"
#include "util/keyed_list.h"

namespace pimbrook {

class GameObject;
class MessageTarget;

struct ScreenInfoEntry {
  std::string m_strScreenFilePath;  // relative to the program folder, from a backslash
  std::string m_strScreenName;
};

struct ScreenCacheEntry {
  std::shared_ptr<GameObject> m_ptrGameObject;
  std::int16_t m_nTimeStamp = 0;  // requests for other screens since this one was last asked for
  bool m_bIsReleased = false;     // the player has moved on: may be unloaded
};

// What the latest build of a screen read, and what the build on show
// reported: a rebuild is refused only for problems that one did not have.
struct ScreenBuildRecord {
  FileStamps files;  // as each file was when it was read
  std::vector<ContentProblem> shownProblems;
};

struct ScreenRebuild {
  std::shared_ptr<GameObject> screen;       // none when refused (or not listed)
  std::vector<ContentProblem> newProblems;  // what refused it
};

class ScreenKeeper {
 public:
  // A new screen is cached after unloading one when more are cached.
  static constexpr std::size_t kCacheFull = 4;

  // Reads the screen list (a program-relative path) and writes
  // "\ScreenInfo.txt". Screens get logicLayer as parent and the surface.
  void InitializeScreenKeeper(const std::string& screenMasterFileName,
                              const std::shared_ptr<MessageTarget>& logicLayer, std::int32_t screenSurface);

  // The screen of that name, from the cache or built; none when not listed.
  std::shared_ptr<GameObject> GetScreen(std::string_view screenName);
  bool DoesScreenExist(std::string_view screenName) const;
  // Marks the screen's cache entry released; nothing for none.
  void FreeToReleaseScreen(const std::shared_ptr<GameObject>& screen);
  // Stores the screen's memento, unloads it and drops it from the cache.
  void ReleaseScreen(const std::shared_ptr<GameObject>& screen);
  // Stores the memento of a cached screen.
  void SaveScreen(const std::shared_ptr<GameObject>& screen);
  // Applies the stored memento, if any.
  void LoadScreen(const std::shared_ptr<GameObject>& screen);
  void RefreshScreen(const std::shared_ptr<GameObject>& screen);
  // Builds the screen anew from its files, neither cached nor given a
  // memento. A build with a problem the screen on show did not have is taken
  // down again and none returned; its problems have been reported. Either
  // way the files it read become the screen's files.
  ScreenRebuild RebuildScreen(std::string_view screenName);
  // Puts fresh in the cache in place of old, if old is cached, and unloads old.
  void ReplaceScreen(const std::shared_ptr<GameObject>& old, const std::shared_ptr<GameObject>& fresh);
  // The record of the screen's latest build; none before its first.
  const ScreenBuildRecord* BuildRecordOf(std::string_view screenName) const;

  // Every listed name except "cursors" and "tools", in list order.
  std::vector<std::string> EnumerateScreens() const;

  // The saved game, a bare file name in the program folder.
  void SaveGame(const std::string& fileName);
  void LoadGame(const std::string& fileName);

  // Unloads every cached screen and drops the lists.
  void Release();

  // Replaces a stored memento of the same name, appended last.
  void StoreMemento(std::shared_ptr<GameObjectMemento> memento);
  void RestoreMemento(const std::shared_ptr<GameObject>& screen);
  // A fresh memento of every cached screen, in cache order.
  void StoreAllMementos();

  const KeyedList<ScreenInfoEntry>& ScreenInfo() const { return m_cScreenInfo; }
  const KeyedList<ScreenCacheEntry>& ScreenCache() const { return m_cScreenCache; }
  const MementoList& Mementos() const { return m_cMementos; }

 private:
  // Stores a memento of screen unless it is a sub-game.
  void StoreMementoOf(const GameObject& screen);
  // Builds a listed screen, recording what it reads; none when it cannot.
  std::shared_ptr<GameObject> BuildScreen(const ScreenInfoEntry& info, ScreenBuildRecord& record);

  KeyedList<ScreenInfoEntry> m_cScreenInfo;
  KeyedList<ScreenCacheEntry> m_cScreenCache;
  MementoList m_cMementos;
  KeyedList<ScreenBuildRecord> m_cBuildRecords;  // key = screen name
  // Held weakly: the layer owns the keeper.
  std::weak_ptr<MessageTarget> m_objLogicLayer;
  std::int32_t m_hScreenSurface = 0;
  // Screens being built: one that asks for itself while loading gets none.
  std::vector<std::string> m_cBuilding;
};

}  // namespace pimbrook
