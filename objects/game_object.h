#pragma once
// A game object: everything the child sees and clicks. The class carries the
// core behaviour; the object types derive from it and override the members
// in which they differ. Where the core asks for behaviour an object type may
// change it makes a virtual call; where it acts on itself it calls the base
// implementation explicitly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_frame.h"
#include "animation/animation_state.h"
#include "effects/effect.h"
#include "objects/game_object_memento.h"
#include "objects/message_target.h"
#include "objects/message_verbs.h"
#include "objects/obj_state.h"
#include "objects/region.h"
#include "render/drawable.h"
#include "scripting/script_target.h"
#include "scripting/variable.h"
#include "sound/sound_owner.h"
#include "util/keyed_list.h"

namespace pimbrook {

class Device;
class DShowObj;
class Effect;
class ScriptState;
class SoundState;
class TextStream;
struct Texture;

using ChildList = KeyedList<std::shared_ptr<GameObject>>;

class GameObject : public MessageTarget,
                   public ScriptTarget,
                   public SoundOwner,
                   public Drawable,
                   public std::enable_shared_from_this<GameObject> {
 public:
  GameObject() = default;
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // ---- identity, place and size
  std::string ObjectType;
  std::string ObjectName;
  std::int16_t xpos = 0;
  std::int16_t ypos = 0;
  std::int16_t Width = 0;
  std::int16_t Height = 0;
  bool Visible = true;
  bool ObjectOn = false;
  // Whether switch access offers the object: decided from its scripts, or
  // as its preferences say ("scan_off" leaves it out, "scan_on" puts it in).
  enum class ScanChoice { FromScripts, LeftOut, PutIn };
  ScanChoice Scan = ScanChoice::FromScripts;
  std::int32_t TimerID = 0;
  std::string PictureName;
  std::int32_t CurrentTextureXCoord = 0;
  std::int32_t CurrentTextureYCoord = 0;
  std::int32_t DrawingSurface = 0;
  std::int32_t PictureHandle = 0;

  // ---- tree
  ChildList& Children() { return m_children; }
  const ChildList& Children() const { return m_children; }
  void SetChildren(ChildList children) { m_children = std::move(children); }
  std::shared_ptr<MessageTarget> Parent() const { return m_parent.lock(); }
  void SetParent(const std::shared_ptr<MessageTarget>& parent) { m_parent = parent; }

  virtual void AddChildObject(const std::shared_ptr<GameObject>& newObject);
  virtual void RemoveChild(std::string_view name);
  void NotifyChild(const std::string& message, std::string_view className);
  void NotifyParent(const std::string& message, bool verifyMode, bool isValid);

  // ---- life cycle
  virtual void TurnOn();
  virtual void TurnOff();
  virtual void Release(bool finalRelease);
  bool IsReleased() const { return m_bIsReleased; }

  // ---- loading
  // Reads the object's data files and children. width and height come back
  // with the object's size.
  virtual void LoadObject(const std::string& objType, const std::string& objName,
                          const std::string& dataFileName, std::int16_t depth,
                          const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                          std::int16_t& height, const std::string& children, const std::string& preferences,
                          std::int32_t drawingSurface);
  void LoadChildrenObjects(const std::string& fileName, std::int32_t surface);
  std::string LoadCurrentDirectory(const std::string& fileName) const;
  // Applies a preferences line to this object.
  void ApplyPreferences(const std::string& line);
  // Applies a preferences line to target: this object's own line acts on
  // its core, a children-file line on the child's outer object.
  void ApplyPreferencesTo(GameObject& target, bool throughOuter, const std::string& line);
  std::string RootObjectName() const;
  const std::string& ObjectDirectory() const { return m_strObjectDirectory; }
  std::int16_t Depth() const { return m_nDepth; }

  // ---- states
  std::string CurrentState() const;
  virtual std::string ProcessState(const std::string& state);
  // Runs state once and then returns to the state before ("runstate").
  void RunState(const std::string& state);
  const ObjState* QueryObjState(std::string_view name) const;
  std::shared_ptr<SoundState> QuerySoundState(std::string_view name) const;
  std::shared_ptr<AnimationState> QueryAnimationState(std::string_view name) const;
  std::shared_ptr<AnimationFrame> QueryFrameState(std::string_view name) const;
  const KeyedList<std::shared_ptr<const ObjState>>& ObjStates() const { return m_cObjStates; }
  const std::vector<std::string>& ReturnStates() const { return m_cReturnStates; }

  // ---- animation
  void AddAnimationState(const std::shared_ptr<AnimationState>& state, const std::string& key);
  void SetAnimationState(const std::string& name);
  virtual void UpdateAnimationState();
  void StopAnimationTimer();
  const std::string& CurrentAnimationState() const { return m_strCurrentAnimationState; }
  const std::vector<std::shared_ptr<AnimationFrame>>& CurrentFrames() const { return m_cCurrentFrames; }
  const KeyedList<std::shared_ptr<AnimationFrame>>& Frames() const { return m_cFrames; }
  const RegionList* FrameRegions(std::string_view frameName) const;

  // ---- sound
  std::shared_ptr<DShowObj> GetDShowObj() override { return m_player; }
  // Stops the previous state's sound and starts soundState ("runsound").
  void RunSound(const std::string& soundState);
  const std::string& PlayingSound() const { return m_strPlayingSound; }

  // ---- scripts
  // Runs every script named scriptName with the one variable "action".
  void RunScript(const std::string& scriptName, const std::string& action);
  // The action lines the current state's script would carry out for
  // action, in order, without carrying out any.
  std::vector<std::string> StatementsFor(const std::string& action) const;
  const KeyedList<std::shared_ptr<ScriptState>>& ScriptStates() const { return m_cScriptStates; }

  // ---- messages and script statements (objects/message_verbs.h)
  // The verbs this object's class takes before the core's; none for the core.
  virtual VerbTable OwnVerbs() const { return {}; }
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;
  void Interpret(std::string_view statement, bool verifyMode, bool isValid) override;

  // ---- pointer
  // Whether the point (in the parent's coordinates) is on the object.
  bool AreWeOnTheObject(std::int16_t x, std::int16_t y) const;
  // The region of the current frames under the point, or "".
  std::string LookUpRegion(std::int16_t x, std::int16_t y);
  // What the look-up would find, without remembering it: none when the
  // point is on no frame with regions, "" when it is on such a frame but on
  // none of its regions.
  std::optional<std::string> RegionUnder(std::int16_t x, std::int16_t y) const;
  // Delivers a pointer action to the object and its visible children;
  // x = y = -1 means no position.
  virtual void UpdateGameObject(std::int16_t x, std::int16_t y, const std::string& action);
  std::string PeekCurrentState(std::int16_t x, std::int16_t y, const std::string& action);
  const std::string& CurrentRegion() const { return m_strCurrentRegion; }

  // ---- drawing
  // Draws the current frames and the visible children (each offset by this
  // object's position only), then runs the effects, which are advanced and
  // drawn even while the object is invisible. A device call that fails
  // abandons the rest of this object's drawing, not its parent's.
  void RefreshDirectX(Device& device, std::int32_t offsetX, std::int32_t offsetY) override;

  // ---- particle effects
  const std::vector<std::unique_ptr<Effect>>& Effects() const { return m_cEffects; }
  bool EffectsRunning() const { return m_bEffectsRunning; }
  void StartSpecialEffect(const std::string& effectName);
  // Updates each effect, drops the finished ones, draws the others. False
  // when the device refused.
  bool RunEffects(Device& device);

  // ---- texture
  std::shared_ptr<Texture> DirectDrawingSurface() const { return m_texture; }
  std::int16_t TextureWidth() const { return m_nTextureWidth; }
  std::int16_t TextureHeight() const { return m_nTextureHeight; }

  // A statement's argument with its tokens (<objectname>, <currentstate>,
  // <incrementstate> ...) put in as they read for this object in state and
  // region.
  std::string ReplaceStatementTokens(std::string argument, const std::string& state,
                                     const std::string& region) const;

  // ---- saved games
  void CreateMemento(GameObjectMemento& memento) const;
  void LoadMemento(const GameObjectMemento& memento);
  std::string GetObjHeader(TextStream& savedFile);

 protected:
  // The outer object: this object itself, as a shared pointer (none while
  // it is being destroyed or after release).
  std::shared_ptr<GameObject> Self();
  void ReturnFromRun();
  // The current state and region's tokens put into a statement's argument.
  std::string ReplaceStatementTokens(std::string argument) const;
  // A patient coming back from a "-owww" reaction; true when it handled the return.
  bool ReturnFromPatientReaction(const std::string& saved);

 private:
  friend class ObjectFileReader;

  // False when the device refused or the picture has no texture.
  bool DrawFrames(Device& device, std::int32_t offsetX, std::int32_t offsetY);
  void StartSound(const std::string& soundState);
  void StopSoundState(const std::string& soundState);
  bool SoundStillPlaying(const std::string& soundState) const;

  ChildList m_children;
  std::weak_ptr<MessageTarget> m_parent;
  std::string m_strObjectDirectory;
  std::int16_t m_nDepth = 0;
  // Shared with the state list: a state change copies no strings.
  std::shared_ptr<const ObjState> m_ptrCurrObjState;
  KeyedList<std::shared_ptr<const ObjState>> m_cObjStates;
  KeyedList<std::shared_ptr<AnimationState>> m_cAnimationStates;
  KeyedList<std::shared_ptr<SoundState>> m_cSoundStates;
  KeyedList<std::shared_ptr<ScriptState>> m_cScriptStates;
  KeyedList<std::shared_ptr<AnimationFrame>> m_cFrames;
  KeyedList<RegionList> m_cFrameRegions;
  std::vector<std::shared_ptr<AnimationFrame>> m_cCurrentFrames;
  std::vector<std::string> m_cReturnStates;
  std::string m_strCurrentAnimationState;
  std::string m_strPreviousSoundState = "nothing";
  std::string m_strPlayingSound;
  std::string m_strCurrentRegion;
  std::shared_ptr<Texture> m_texture;
  std::int16_t m_nTextureWidth = 0;
  std::int16_t m_nTextureHeight = 0;
  std::shared_ptr<DShowObj> m_player;
  bool m_bIsReleased = false;
  int m_nScriptDepth = 0;
  VariableList m_runVariables;

 protected:
  bool m_bEffectsRunning = false;
  std::vector<std::unique_ptr<Effect>> m_cEffects;
};

}  // namespace pimbrook
