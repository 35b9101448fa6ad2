#pragma once
// The variables and lists a game run shares. Start-up creates the lists and
// shutdown drops them; before start-up every look-up finds nothing.

#include <memory>
#include <string>
#include <string_view>

#include "util/keyed_list.h"

namespace pimbrook {

class GameObject;
class SoundState;
class ScriptState;
class PictureReference;
class GameLogicLayer;

template <typename T>
using SharedList = KeyedList<std::shared_ptr<T>>;

// The program folder, without a trailing separator.
extern std::string g_strAppPath;
// Timer callbacks work only while this is set.
extern bool g_bGameActive;
// Set only while shutdown releases the global objects.
extern bool g_bReleasingGlobals;

extern std::shared_ptr<GameLogicLayer> g_objLogicLayer;

extern std::unique_ptr<SharedList<GameObject>> g_colGlobalObjects;
extern std::unique_ptr<SharedList<SoundState>> g_colGlobalSounds;
extern std::unique_ptr<SharedList<ScriptState>> g_colGlobalScripts;
extern std::unique_ptr<SharedList<PictureReference>> g_colGlobalPictures;
// Objects whose animation timer runs, keyed by the timer id in decimal.
extern std::unique_ptr<SharedList<GameObject>> g_colAnimationTimers;

// Creates the five lists, empty.
void CreateProgramLists();
// Drops the lists in shutdown's order: objects, sounds, scripts, pictures,
// (logic layer), animation timers.
void DropProgramLists();

std::shared_ptr<GameObject> FindGlobalObject(std::string_view name);
std::shared_ptr<SoundState> FindGlobalSound(std::string_view name);
std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name);
std::shared_ptr<PictureReference> FindGlobalPicture(std::string_view name);
bool GlobalObjectExists(std::string_view name);

}  // namespace pimbrook
