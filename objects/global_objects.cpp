#include "objects/global_objects.h"

#include <string>

#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "shell/common/content_reader.h"
#include "shell/common/file_helpers.h"
#include "shell/common/program_state.h"
#include "util/keyed_list.h"
#include "util/text.h"

namespace pimbrook {

bool LoadGlobalObjects(const std::shared_ptr<MessageTarget>& parent, std::int32_t surface) {
  ContentReader reader("\\Info\\globalgameobjects.txt");
  if (!reader.IsOpen() || !g_colGlobalObjects) return false;
  while (!reader.AtEnd()) {
    const std::string path = reader.Line("an object header path");
    if (TrimBlanks(path).empty()) {
      reader.Report("blank line: no object header named");
      continue;
    }
    std::shared_ptr<GameObject> object = CreateGameObject(AppFilePath(path), surface, parent);
    if (!object) continue;
    if (g_colGlobalObjects->Add(object->ObjectName, object)) continue;
    reader.Report(DuplicateKeyMessage(object->ObjectName));
    object->StopAnimationTimer();
    object->Release(true);
  }
  return true;
}

void ReleaseGlobalObjects() {
  if (!g_colGlobalObjects) return;
  g_bReleasingGlobals = true;
  for (const auto& object : g_colGlobalObjects->Snapshot())
    if (object) object->Release(true);
  g_bReleasingGlobals = false;
}

}  // namespace pimbrook
