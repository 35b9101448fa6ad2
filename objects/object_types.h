#pragma once
// The eight object classes. The type word of an object's header file picks
// the class; the word itself stays the object's ObjectType.

#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"

namespace pimbrook {

class ScreenObject : public GameObject {
 public:
  bool IsToolTray() const { return m_bToolTray; }
  std::int16_t ScrollOffset() const { return m_nScrollOffset; }

  void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                  std::int16_t depth, const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                  std::int16_t& height, const std::string& children, const std::string& preferences,
                  std::int32_t drawingSurface) override;

 protected:
  bool m_bToolTray = false;
  std::int16_t m_nScrollOffset = 0;
};

class ButtonObject : public GameObject {};
class SubgameObject : public GameObject {};
class PatientObject : public GameObject {};
class MenuObject : public GameObject {};
class ToolObject : public GameObject {};
class BodyViewObject : public GameObject {};
class PointSystemObject : public GameObject {};

// The class for a type word (case ignored); none for an unknown word.
std::shared_ptr<GameObject> NewObjectOfType(const std::string& typeWord);

}  // namespace pimbrook
