/*
 * Defines the run's shared globals and the named lists of objects, sounds, scripts, pictures and
 * animation timers. Look-ups find something only after CreateProgramLists. The finders check for a
 * null list and give null, so calling them before creation or after DropProgramLists finds
 * nothing.
 */
#include "program/program_state.h"

namespace pimbrook {

std::string g_strAppPath;
bool g_bGameActive = false;
bool g_bReleasingGlobals = false;
std::shared_ptr<GameLogicLayer> g_objLogicLayer;
std::unique_ptr<SharedList<GameObject>> g_colGlobalObjects;
std::unique_ptr<SharedList<SoundState>> g_colGlobalSounds;
std::unique_ptr<SharedList<ScriptState>> g_colGlobalScripts;
std::unique_ptr<SharedList<PictureReference>> g_colGlobalPictures;
std::unique_ptr<SharedList<GameObject>> g_colAnimationTimers;

void CreateProgramLists() {
  g_colGlobalObjects = std::make_unique<SharedList<GameObject>>();
  g_colGlobalSounds = std::make_unique<SharedList<SoundState>>();
  g_colGlobalScripts = std::make_unique<SharedList<ScriptState>>();
  g_colGlobalPictures = std::make_unique<SharedList<PictureReference>>();
  g_colAnimationTimers = std::make_unique<SharedList<GameObject>>();
}

void DropProgramLists() {
  g_colGlobalObjects.reset();
  g_colGlobalSounds.reset();
  g_colGlobalScripts.reset();
  g_colGlobalPictures.reset();
  // The logic layer is released between the pictures and the animation timers.
  g_objLogicLayer.reset();
  g_colAnimationTimers.reset();
}

namespace {
template <typename T>
std::shared_ptr<T> FindIn(const std::unique_ptr<SharedList<T>>& list, std::string_view name) {
  if (!list) return nullptr;
  // Find gives a pointer into the list, null when the name is absent; the shared pointer is
  // returned by value, so the caller shares ownership.
  const std::shared_ptr<T>* found = list->Find(name);
  return found ? *found : nullptr;
}
}  // namespace

std::shared_ptr<GameObject> FindGlobalObject(std::string_view name) {
  return FindIn(g_colGlobalObjects, name);
}
std::shared_ptr<SoundState> FindGlobalSound(std::string_view name) { return FindIn(g_colGlobalSounds, name); }
std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name) {
  return FindIn(g_colGlobalScripts, name);
}
std::shared_ptr<PictureReference> FindGlobalPicture(std::string_view name) {
  return FindIn(g_colGlobalPictures, name);
}

bool GlobalObjectExists(std::string_view name) {
  // While globals are being released, every object counts as absent.
  if (g_bReleasingGlobals || !g_colGlobalObjects) return false;
  return g_colGlobalObjects->Contains(name);
}

}  // namespace pimbrook
