// Stand-ins until the sound, script and settings modules land.
#include <string>

#include "objects/object_file_reader.h"

namespace pimbrook {
std::string g_strDifficulty = "normal";
}  // namespace pimbrook
