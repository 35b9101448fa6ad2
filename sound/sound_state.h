#pragma once
// A named sound. A state owned by a game object plays through that object's
// player; a state without owner (global sounds, the music) has its own.

#include <memory>
#include <string>

#include "sound/dshow_obj.h"
#include "sound/sound_owner.h"

namespace pimbrook {

class SoundState {
 public:
  SoundState() = default;
  ~SoundState();
  SoundState(const SoundState&) = delete;
  SoundState& operator=(const SoundState&) = delete;

  std::string Name;       // the key among the owner's sound states or the global sounds
  std::string Sound;      // full path of the file played (".wma" for ".wav")
  bool DoWeLoop = false;  // kept for the content; playback does not loop

  // The owner is not held: it owns its sound states.
  void SetParent(const std::shared_ptr<SoundOwner>& parent);
  // Prepares the state for soundfile: names ".wav" play the ".wma" file.
  // A global state without owner renders its file at once.
  void Initialize(const std::string& soundfile, bool isGlobal);
  // DoWeLoop becomes whether val is "loop".
  void SetLoopState(const std::string& val);

  void LoadSound();
  // From the start; nothing when the file was not found.
  void PlaySound();
  void StopSound();
  void Pause();
  // Only a state with its own player seeks.
  void SetPosition(double val);
  void SetRate(double val);
  void SetVolume(long val);
  // False when the file was not found; otherwise whether the player has
  // not yet played to its end.
  bool IsPlaying();

  bool FileFound() const { return m_bFileFound; }
  // A file was named ("nothing" names none) and is not there.
  bool FileMissing() const { return !m_bFileFound && !m_bNoFile; }
  bool Loaded() const { return m_bLoaded; }
  bool HasParent() const { return m_bHasParent; }

 private:
  // The player this state plays through: the owner's or its own.
  std::shared_ptr<DShowObj> Player();

  bool m_bFileFound = false;
  bool m_bNoFile = false;
  bool m_bLoaded = false;
  std::shared_ptr<DShowObj> m_ptrPlayer;
  std::weak_ptr<SoundOwner> m_ptrParent;
  bool m_bHasParent = false;
};

}  // namespace pimbrook
