#pragma once
// Everything a loaded content tree holds, by name: the listed screens and
// every object of every screen and of the global list, with the parent each
// was loaded under. The content checker asks it whether what a script
// names exists.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pimbrook {
class GameObject;
}

namespace pimbrook::dev {

class ContentIndex {
 public:
  // screens: the screens as listed (name, object); the objects of
  // g_colGlobalObjects are added as well.
  void Build(const std::vector<std::shared_ptr<GameObject>>& screens);

  bool HasScreen(const std::string& name) const;
  bool HasType(const std::string& type) const;
  bool IsGlobal(const std::string& name) const;
  // Every object of that name, anywhere (letter case ignored).
  std::vector<const GameObject*> ObjectsNamed(const std::string& name) const;
  std::vector<const GameObject*> ObjectsOfType(const std::string& type) const;
  // Each object once, screens first, in load order.
  const std::vector<const GameObject*>& Objects() const { return objects_; }
  // The parent an object was loaded under; none for screens and global
  // objects, whose parent is the game logic layer or changes in play.
  const GameObject* ParentOf(const GameObject* object) const;
  const GameObject* Screen(const std::string& name) const;

 private:
  void Walk(const GameObject* object, const GameObject* parent);

  std::vector<const GameObject*> objects_;
  std::set<const GameObject*> seen_;
  std::map<const GameObject*, const GameObject*> parents_;
  std::multimap<std::string, const GameObject*> byName_;  // keys case-folded
  std::multimap<std::string, const GameObject*> byType_;
  std::map<std::string, const GameObject*> screens_;
  std::set<std::string> globals_;
};

}  // namespace pimbrook::dev
