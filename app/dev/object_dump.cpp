/*
 * Answers the player's dump command with one line about an object found by a slash-separated path.
 * RootFor turns the first name into a screen of the global logic layer: the current, tools or
 * cursors screen, or else a screen held in the keeper's cache. DumpObject then follows each
 * further name through the children of the object reached so far. A missing layer, or any step
 * that finds nothing, gives the "missing" line instead.
 */
#include "object_dump.h"

#include <memory>

#include "logic/game_logic_layer.h"
#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

std::shared_ptr<GameObject> RootFor(const std::string& name) {
  const auto& layer = g_objLogicLayer;
  // With no logic layer there is no root.
  if (!layer) return nullptr;
  // The three fixed names are matched, ignoring case, before the cache is searched, so they win
  // over any cached screen with the same name.
  if (EqualsNoCase(name, "current")) return layer->CurrentScreen();
  if (EqualsNoCase(name, "tools")) return layer->ToolsScreen();
  if (EqualsNoCase(name, "cursors")) return layer->CursorsScreen();
  if (ScreenKeeper* keeper = layer->Keeper())
    if (const auto* entry = keeper->ScreenCache().Find(name)) return entry->m_ptrGameObject;
  return nullptr;
}

}  // namespace

std::string DumpObject(const std::string& path) {
  const std::vector<std::string> names = SplitNonEmpty(path, "/");
  std::shared_ptr<GameObject> object = names.empty() ? nullptr : RootFor(names[0]);
  // The loop stops at the first name that has no such child, leaving object null.
  for (std::size_t i = 1; object && i < names.size(); ++i) {
    const auto* child = object->Children().Find(names[i]);
    object = child ? *child : nullptr;
  }
  if (!object) return "object " + path + " missing";
  // An empty state shows as "-", so every field of the line still has a value.
  const std::string state = object->CurrentState().empty() ? "-" : object->CurrentState();
  return "object " + path + " type=" + object->ObjectType + " state=" + state +
         " x=" + std::to_string(object->xpos) + " y=" + std::to_string(object->ypos) +
         " w=" + std::to_string(object->Width) + " h=" + std::to_string(object->Height) +
         " visible=" + (object->Visible ? "1" : "0") + " on=" + (object->ObjectOn ? "1" : "0") +
         " children=" + std::to_string(object->Children().Count());
}

}  // namespace pimbrook::dev
