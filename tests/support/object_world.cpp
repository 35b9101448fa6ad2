/*
 * Sets up the program-wide state for object tests: the program folder, the active-game flags, the
 * program lists, and a BlankTextures loader installed as the platform's texture loader. It also
 * empties content problems and any orderly stop. The destructor undoes this in reverse. Load
 * prefixes g_strAppPath to a program-relative header path, and LoadGlobal also registers the built
 * object under its ObjectName.
 */
#include "tests/support/object_world.h"

#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "objects/object_factory.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "util/content_errors.h"

namespace pimbrook::testing {

ObjectWorld::ObjectWorld(const std::string& programFolder) {
  g_strAppPath = programFolder;
  g_bGameActive = true;
  g_bReleasingGlobals = false;
  CreateProgramLists();
  Platform().textures = &textures;
  ClearContentProblems();
  ClearOrderlyStop();
}

ObjectWorld::~ObjectWorld() {
  // Global objects are released while the program lists still exist, and only then are the lists
  // dropped.
  ReleaseGlobalObjects();
  DropProgramLists();
  g_bGameActive = false;
  g_strAppPath.clear();
  ClearOrderlyStop();
}

std::shared_ptr<GameObject> ObjectWorld::Load(std::string_view headerPath) {
  return CreateGameObject(g_strAppPath + std::string(headerPath), 0, nullptr);
}

std::shared_ptr<GameObject> ObjectWorld::LoadGlobal(std::string_view headerPath) {
  auto object = Load(headerPath);
  // A failed build returns null and registers nothing.
  if (object) g_colGlobalObjects->Add(object->ObjectName, object);
  return object;
}

std::shared_ptr<Texture> BlankTextures::Load(const std::string& path, std::uint32_t) {
  loaded.push_back(path);
  auto texture = std::make_shared<Texture>();
  texture->width = 100;
  texture->height = 80;
  // Fills one value per pixel, 100 × 80 = 8000 in all.
  texture->pixels.assign(100 * 80, 0xFF000000u);
  return texture;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last one included, ends in CR LF.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace pimbrook::testing
