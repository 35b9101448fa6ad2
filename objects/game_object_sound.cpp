// The sound side of a game object: its sound states play through its one
// player.

#include "objects/game_object.h"

namespace pimbrook {

void GameObject::StartSound(const std::string& soundState) {}
void GameObject::StopSoundState(const std::string& soundState) {}
bool GameObject::SoundStillPlaying(const std::string& soundState) const { return true; }

}  // namespace pimbrook
