#pragma once
// The eight object classes. The type word of an object's header file picks
// the class; the word itself stays the object's ObjectType.

#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"
#include "objects/point_item.h"
#include "util/keyed_list.h"

namespace pimbrook {

// Screens; the screen named "tools" is the tool tray and lays out its tools.
class ScreenObject : public GameObject {
 public:
  bool IsToolTray() const { return m_bToolTray; }
  std::int16_t ScrollOffset() const { return m_nScrollOffset; }

  void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                  std::int16_t depth, const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                  std::int16_t& height, const std::string& children, const std::string& preferences,
                  std::int32_t drawingSurface) override;
  void AddChildObject(const std::shared_ptr<GameObject>& newObject) override;
  void RemoveChild(std::string_view name) override;
  void TurnOn() override;
  VerbTable OwnVerbs() const override { return ScreenVerbs(); }
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;

  // Places the tools of the tray and its scroll arrows.
  void LayOutToolTray();

 private:
  bool m_bToolTray = false;
  std::int16_t m_nScrollOffset = 0;
};

class ButtonObject : public GameObject {};
class PatientObject : public GameObject {};
class ToolObject : public GameObject {};
class BodyViewObject : public GameObject {};

// Sub-games send their score to their menus and their end up to the screen.
class SubgameObject : public GameObject {
 public:
  VerbTable OwnVerbs() const override { return SubgameVerbs(); }
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;
};

// Menus take no children and pass scores to their "scoring" children.
class MenuObject : public GameObject {
 public:
  void AddChildObject(const std::shared_ptr<GameObject>& newObject) override {}
  VerbTable OwnVerbs() const override { return MenuVerbs(); }
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;
};

// Named point counters changed by messages.
class PointSystemObject : public GameObject {
 public:
  VerbTable OwnVerbs() const override { return PointSystemVerbs(); }
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;
  const KeyedList<PointItem>& Points() const { return m_colPoints; }

 private:
  void ChangePoints(const std::vector<std::string>& parts, int sign);
  KeyedList<PointItem> m_colPoints;
};

// The class for a type word (case ignored); none for an unknown word.
std::shared_ptr<GameObject> NewObjectOfType(const std::string& typeWord);

}  // namespace pimbrook
