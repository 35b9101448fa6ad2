// The sound side of a game object: its sound states play through its one
// player.

#include "objects/game_object.h"
#include "objects/object_file_reader.h"
#include "program/file_helpers.h"
#include "sound/dshow_obj.h"
#include "sound/sound_file.h"
#include "sound/sound_state.h"

namespace pimbrook {

void GameObject::StartSound(const std::string& soundState) {
  if (auto state = QuerySoundState(soundState)) state->PlaySound();
}

void GameObject::StopSoundState(const std::string& soundState) {
  if (auto state = QuerySoundState(soundState)) state->StopSound();
}

bool GameObject::SoundStillPlaying(const std::string& soundState) const {
  // A name with no sound state behind it (reported when loaded) does not end a run.
  auto state = QuerySoundState(soundState);
  return !state || state->IsPlaying();
}

void ObjectFileReader::ReadSoundFile(const std::string& file) {
  GameObject& object = object_;
  object.m_player = std::make_shared<DShowObj>();
  ::pimbrook::ReadSoundFile(
      AppFilePath(file), object.Self(),
      [&object](std::string_view line) { return object.LoadCurrentDirectory(std::string(line)); },
      object.m_cSoundStates);
}

}  // namespace pimbrook
