// Stand-ins until the sound, script and settings modules land.
#include <string>

#include "objects/object_file_reader.h"

namespace pimbrook {
std::string g_strDifficulty = "normal";
void ObjectFileReader::ReadSoundFile(const std::string&) {}
void ObjectFileReader::ReadScriptList(const std::string&) {}
}  // namespace pimbrook
#include "objects/game_object.h"
namespace pimbrook {
void GameObject::RunScript(const std::string&, const std::string&) {}
}  // namespace pimbrook
