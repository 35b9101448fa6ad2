/*
 * A sound state plays through one of two players. A state with a parent uses the owner's player,
 * looked up again through a weak pointer on each call. A parentless state owns a player of its
 * own, made only when the file exists. SetParent must come before Initialize, because Initialize
 * chooses between the two. Loading gives the player this state's file, and with a parent it is
 * redone before every play, because the owner's player is shared by all of its states.
 */
#include "sound/sound_state.h"

#include "diagnostics/trace.h"
#include "platform/media_graph.h"
#include "platform/services.h"
#include "program/file_helpers.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

SoundState::~SoundState() {
  // Only a parentless state's own loaded player is stopped here; a shared player belongs to the
  // owner.
  if (!m_bHasParent && m_bFileFound && m_bLoaded && m_ptrPlayer) m_ptrPlayer->Remove();
}

void SoundState::SetParent(const std::shared_ptr<SoundOwner>& parent) {
  m_ptrParent = parent;
  m_bHasParent = parent != nullptr;
}

void SoundState::Initialize(const std::string& soundfile, bool isGlobal) {
  // Sound is overwritten with ToWmaName's form of the file, and that form is what is looked for on
  // disk and later played.
  Sound = ToWmaName(soundfile);
  const std::size_t folderEnd = soundfile.find_last_of("\\/");
  // Only the last path part is compared, so "Sounds\nothing" also counts as no file.
  m_bNoFile =
      EqualsNoCase(folderEnd == std::string::npos ? soundfile : soundfile.substr(folderEnd + 1), "nothing");
  const bool exists = FileExists(Sound);
  if (MediaGraphFactory* media = Platform().media; media && exists)
    media->Prepare(ResolvePath(Sound).string());
  if (m_bHasParent) {
    m_bFileFound = exists;
    return;
  }
  m_ptrPlayer = exists ? std::make_shared<DShowObj>() : nullptr;
  m_bFileFound = m_ptrPlayer != nullptr;
  if (m_ptrPlayer && isGlobal) {
    m_bLoaded = true;
    m_ptrPlayer->Initialize(Sound);
  }
}

void SoundState::SetLoopState(const std::string& val) { DoWeLoop = EqualsNoCase(val, "loop"); }

std::shared_ptr<DShowObj> SoundState::Player() {
  if (!m_bHasParent) return m_ptrPlayer;
  const std::shared_ptr<SoundOwner> parent = m_ptrParent.lock();
  return parent ? parent->GetDShowObj() : nullptr;
}

void SoundState::LoadSound() {
  if (m_bHasParent) {
    m_bLoaded = true;
    if (const auto player = Player()) player->Initialize(Sound);
    return;
  }
  if (!m_bLoaded && m_bFileFound) {
    m_bLoaded = true;
    m_ptrPlayer->Initialize(Sound);
  }
}

void SoundState::PlaySound() {
  // A silent play of a missing file is a fault the author must see in the trace.
  if (FileMissing()) {
    TraceSoundMissing(Name);
  } else {
    TraceSoundPlay(Name);
  }
  if (!m_bFileFound) return;
  const std::shared_ptr<DShowObj> player = Player();
  if (!player) return;
  if (m_bHasParent || !m_bLoaded) {
    // Costs nothing when the player renders this file already.
    m_bLoaded = true;
    player->Initialize(Sound);
  }
  player->Play();
}

void SoundState::StopSound() {
  TraceSoundStop(Name);
  if (!m_bFileFound) return;
  if (const auto player = Player()) player->StopSound();
}

void SoundState::Pause() {
  if (const auto player = Player()) player->Pause();
}

void SoundState::SetPosition(double val) {
  if (m_ptrPlayer) m_ptrPlayer->SetPosition(val);
}

void SoundState::SetRate(double val) {
  if (const auto player = Player()) player->SetRate(val);
}

void SoundState::SetVolume(long val) {
  if (const auto player = Player()) player->SetVolume(val);
}

bool SoundState::IsPlaying() {
  if (!m_bFileFound) return false;
  const std::shared_ptr<DShowObj> player = Player();
  return player && player->StillPlaying(0);
}

}  // namespace pimbrook
