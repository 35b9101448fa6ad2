// Stand-ins until the sound, script and settings modules land.
#include <string>

#include "objects/object_file_reader.h"

namespace pimbrook {
}  // namespace pimbrook
#include "objects/game_object.h"
namespace pimbrook {
void GameObject::RefreshDirectX(Device&, std::int32_t, std::int32_t) {}
}  // namespace pimbrook
