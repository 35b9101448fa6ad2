// The tree, the life cycle and the saved-game side of a game object.

#include "objects/game_object.h"

#include "program/program_state.h"
#include "program/text_stream.h"
#include "util/text.h"

namespace pimbrook {

// Release(false) does nothing when a global object has this object's name or when Release already
// ran. The call is to GameObject's own version, which is also what a destructor would reach
// anyway.
GameObject::~GameObject() {
  // Children that are not global go with their parent; global ones stay.
  GameObject::Release(false);
}

// Also empty when the object was never owned by a shared_ptr, since weak_from_this is then empty;
// callers must accept a null self.
std::shared_ptr<GameObject> GameObject::Self() { return weak_from_this().lock(); }

void GameObject::AddChildObject(const std::shared_ptr<GameObject>& newObject) {
  if (!newObject) return;
  // A name already taken keeps the child that has it; the newcomer is refused.
  if (!m_children.Add(newObject->ObjectName, newObject)) return;
  // A child added while this object is off is turned on later, by this object's TurnOn, which
  // loops over all children.
  if (ObjectOn) newObject->TurnOn();
}

void GameObject::RemoveChild(std::string_view name) {
  const std::size_t position = m_children.IndexOf(name);
  // An unknown name removes nothing and turns nothing off.
  if (position == ChildList::npos) return;
  std::shared_ptr<GameObject> child = m_children.At(position);
  if (child) child->TurnOff();
  // Turning off may have changed the list: remove by name, not by position.
  m_children.Remove(name);
}

void GameObject::NotifyChild(const std::string& message, std::string_view className) {
  // Children are walked over a snapshot, so a handler may add or remove children without upsetting
  // the loop. The type match ignores case.
  auto self = Self();
  for (const auto& child : m_children.Snapshot())
    if (child && EqualsNoCase(child->ObjectType, className))
      child->HandleMessage(message, self, false, false);
}

void GameObject::NotifyParent(const std::string& message, bool verifyMode, bool isValid) {
  std::shared_ptr<MessageTarget> parent = Parent();
  // The parent is held weakly; once it is gone, the message is dropped.
  if (!parent) return;
  parent->HandleMessage(message, Self(), verifyMode, isValid);
}

void GameObject::TurnOn() {
  // keepAlive holds a reference while states and children run, in case one of them drops the last
  // owner of this object.
  auto keepAlive = Self();
  ObjectOn = true;
  if (m_ptrCurrObjState) GameObject::ProcessState(m_ptrCurrObjState->Name);
  for (const auto& child : m_children.Snapshot()) {
    if (!child) continue;
    // The parent link of each child is set here, right before the child is turned on.
    child->SetParent(keepAlive);
    child->TurnOn();
  }
  // The flag is cleared last, so RunEffects skips this object's effects until something sets it
  // again.
  m_bEffectsRunning = false;
}

void GameObject::TurnOff() {
  auto keepAlive = Self();
  ObjectOn = false;
  StopAnimationTimer();
  if (!m_strPlayingSound.empty()) StopSoundState(m_strPlayingSound);
  m_strCurrentAnimationState.clear();
  if (!m_cReturnStates.empty()) {
    // The state is copied before ProcessState runs, because ProcessState may change the
    // return-state list. Only the latest pushed state is restored, then the whole list is emptied.
    const std::string saved = m_cReturnStates.back();
    GameObject::ProcessState(saved);
    m_cReturnStates.clear();
  }
  for (const auto& child : m_children.Snapshot())
    if (child) child->TurnOff();
}

void GameObject::Release(bool finalRelease) {
  if (!finalRelease && GlobalObjectExists(ObjectName)) return;
  if (m_bIsReleased) return;
  m_bIsReleased = true;
  // Take the children first: a child's release may reach back into us.
  ChildList children = std::move(m_children);
  // A moved-from list is not guaranteed to be empty, so it is cleared before the children are
  // released.
  m_children.Clear();
  for (auto& entry : children)
    if (entry.value) entry.value->Release(false);
  m_parent.reset();
  m_ptrCurrObjState.reset();
  m_cObjStates.Clear();
  m_cAnimationStates.Clear();
  m_cSoundStates.Clear();
  m_cScriptStates.Clear();
  m_cFrames.Clear();
  m_cFrameRegions.Clear();
  m_cCurrentFrames.clear();
  m_cReturnStates.clear();
  m_texture.reset();
  m_player.reset();
}

void GameObject::CreateMemento(GameObjectMemento& memento) const {
  // During a run, the state to return to is saved rather than the passing run state, so loading
  // resumes in the state before the run.
  memento.m_strCurrentState = !m_cReturnStates.empty() ? m_cReturnStates.back() : CurrentState();
  memento.m_nCurrentX = xpos;
  memento.m_nCurrentY = ypos;
  memento.m_strObjectName = ObjectName;
  memento.m_bIsVisible = Visible;
  for (const auto& entry : m_children) {
    if (!entry.value) continue;
    auto childMemento = std::make_shared<GameObjectMemento>();
    entry.value->CreateMemento(*childMemento);
    memento.m_ptrMementoChildren.Add(entry.value->ObjectName, std::move(childMemento));
  }
}

void GameObject::LoadMemento(const GameObjectMemento& memento) {
  auto keepAlive = Self();
  GameObject::ProcessState(memento.m_strCurrentState);
  ObjectName = memento.m_strObjectName;
  xpos = memento.m_nCurrentX;
  ypos = memento.m_nCurrentY;
  Visible = memento.m_bIsVisible;
  // Every child whose name matches, ignoring case, loads the saved child's data. Only when none
  // matches are global objects of that name searched, loaded and added as children.
  for (const auto& entry : memento.m_ptrMementoChildren) {
    const GameObjectMemento& childMemento = *entry.value;
    bool matched = false;
    for (const auto& child : m_children.Snapshot()) {
      if (!child || !EqualsNoCase(child->ObjectName, childMemento.m_strObjectName)) continue;
      child->LoadMemento(childMemento);
      matched = true;
    }
    if (matched || !g_colGlobalObjects) continue;
    for (const auto& global : g_colGlobalObjects->Snapshot()) {
      if (!global || !EqualsNoCase(global->ObjectName, childMemento.m_strObjectName)) continue;
      global->LoadMemento(childMemento);
      m_children.Add(global->ObjectName, global);
    }
  }
}

std::string GameObject::GetObjHeader(TextStream& savedFile) {
  // The first line is skipped; the header is the second line.
  savedFile.ReadLine();
  return savedFile.ReadLine();
}

}  // namespace pimbrook
