/*
 * Builds the index in three passes. The global names come first, so Walk can tell global objects
 * apart; then each screen's tree is walked, then the global objects. Walk visits an object once,
 * adds it to the name and type multimaps under case-folded keys and recurses into its children. It
 * records a parent only for non-global objects.
 */
#include "content_index.h"

#include "objects/game_object.h"
#include "program/program_state.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {
// Names are matched as the engine matches them.
std::string Key(const std::string& text) { return FoldCopy(text); }

std::vector<const GameObject*> Range(const std::multimap<std::string, const GameObject*>& map,
                                     const std::string& key) {
  std::vector<const GameObject*> found;
  const auto range = map.equal_range(Key(key));
  // Equal keys come out in insertion order, so the result follows load order.
  for (auto it = range.first; it != range.second; ++it) found.push_back(it->second);
  return found;
}
}  // namespace

void ContentIndex::Build(const std::vector<std::shared_ptr<GameObject>>& screens) {
  if (g_colGlobalObjects)
    for (const auto& global : g_colGlobalObjects->Snapshot())
      if (global) globals_.insert(Key(global->ObjectName));
  for (const auto& screen : screens) {
    if (!screen) continue;
    // A second screen of the same name leaves the first one in place.
    screens_.emplace(Key(screen->ObjectName), screen.get());
    Walk(screen.get(), nullptr);
  }
  if (g_colGlobalObjects)
    for (const auto& global : g_colGlobalObjects->Snapshot())
      if (global) Walk(global.get(), nullptr);
}

void ContentIndex::Walk(const GameObject* object, const GameObject* parent) {
  // An object reached a second time is not indexed again, which also ends the walk on a cycle.
  if (!seen_.insert(object).second) return;
  objects_.push_back(object);
  // A global object's parent changes in play; only a screen's own children have a fixed one.
  if (!IsGlobal(object->ObjectName)) parents_[object] = parent;
  byName_.emplace(Key(object->ObjectName), object);
  byType_.emplace(Key(object->ObjectType), object);
  for (const auto& child : object->Children().Snapshot())
    if (child) Walk(child.get(), object);
}

bool ContentIndex::HasScreen(const std::string& name) const { return screens_.count(Key(name)) > 0; }
bool ContentIndex::HasType(const std::string& type) const { return byType_.count(Key(type)) > 0; }
bool ContentIndex::IsGlobal(const std::string& name) const { return globals_.count(Key(name)) > 0; }

std::vector<const GameObject*> ContentIndex::ObjectsNamed(const std::string& name) const {
  return Range(byName_, name);
}

std::vector<const GameObject*> ContentIndex::ObjectsOfType(const std::string& type) const {
  return Range(byType_, type);
}

const GameObject* ContentIndex::ParentOf(const GameObject* object) const {
  const auto found = parents_.find(object);
  // Null both for objects never recorded and for screens, which are recorded with a null parent.
  return found == parents_.end() ? nullptr : found->second;
}

const GameObject* ContentIndex::Screen(const std::string& name) const {
  const auto found = screens_.find(Key(name));
  return found == screens_.end() ? nullptr : found->second;
}

}  // namespace pimbrook::dev
