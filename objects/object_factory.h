#pragma once
// Building a game object from its header file.

#include <cstdint>
#include <memory>
#include <string>

namespace pimbrook {

class GameObject;
class MessageTarget;

// headerPath: the full path of an object header file. None when the file is
// missing, its type word names no object class, or objects nest more than
// 32 levels deep (a children file naming its own object); each reported.
std::shared_ptr<GameObject> CreateGameObject(const std::string& headerPath, std::int32_t surface,
                                             const std::shared_ptr<MessageTarget>& parent);

}  // namespace pimbrook
