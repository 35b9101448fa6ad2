// A patient's reaction to a wrong tool: how it comes back depends on the
// difficulty.

#include "objects/game_object.h"
#include "program/settings.h"
#include "util/text.h"

namespace pimbrook {

bool GameObject::ReturnFromPatientReaction(const std::string& saved) {
  if (!EqualsNoCase(ObjectType, "patient") || !ContainsNoCase(CurrentState(), "-owww")) return false;
  auto keepAlive = Self();
  if (!EqualsNoCase(g_strDifficulty, "Easy")) {
    GameObject::ProcessState("default");
    NotifyParent("toobj_doctor_runstate_startover", false, false);
    return true;
  }
  NotifyParent("toobj_doctor_runstate_tryagain", false, false);
  GameObject::ProcessState(saved);
  return true;
}

}  // namespace pimbrook
