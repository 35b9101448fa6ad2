/*
 * Builds the program-wide objects at start-up and releases them at the end. LoadGlobalObjects
 * reads one header path per line and builds each object with CreateGameObject. Each built object
 * is added to g_colGlobalObjects under its ObjectName, while blank lines and repeated names are
 * reported. ReleaseGlobalObjects releases each entry while g_bReleasingGlobals is raised.
 */
#include "objects/global_objects.h"

#include <string>

#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "util/content_errors.h"
#include "util/keyed_list.h"
#include "util/text.h"

namespace pimbrook {

bool LoadGlobalObjects(const std::shared_ptr<MessageTarget>& parent, std::int32_t surface,
                       ListProblem* problem) {
  ContentReader reader("\\Info\\globalgameobjects.txt");
  if (problem) reader.NoteIn(*problem);
  // Both the list file and the global collection must exist, or nothing is loaded and the result
  // is false.
  if (!reader.IsOpen() || !g_colGlobalObjects) return false;
  while (!reader.AtEnd()) {
    const std::string path = reader.Line("an object header path");
    // A line of only blanks is reported and skipped, and the next line is read.
    if (TrimBlanks(path).empty()) {
      reader.Report("blank line: no object header named");
      continue;
    }
    const bool headerFound = FileExists(AppFilePath(path));
    NoteFileNamedAt(path, reader.File(), reader.LineNumber());
    // The number of content problems is taken before building, so the first problem raised while
    // building this object can be given as the reason it failed.
    const std::size_t problemsBefore = ContentProblems().size();
    std::shared_ptr<GameObject> object = CreateGameObject(AppFilePath(path), surface, parent);
    if (!object) {
      if (!problem) continue;
      // A missing header has shown its not-found box; otherwise say why.
      if (!headerFound) {
        problem->NoteBoxShown();
      } else if (ContentProblems().size() > problemsBefore) {
        const ContentProblem& why = ContentProblems()[problemsBefore];
        problem->Note(why.file, why.line, why.message);
      } else {
        problem->Note(reader.File(), reader.LineNumber(), "the object " + path + " could not be built");
      }
      continue;
    }
    if (g_colGlobalObjects->Add(object->ObjectName, object)) continue;
    reader.Report(DuplicateKeyMessage(object->ObjectName));
    // A duplicate's animation timer is stopped before it is released; the first object keeps the
    // name.
    object->StopAnimationTimer();
    object->Release(true);
  }
  if (problem) reader.NoteIn(*problem);
  return true;
}

void ReleaseGlobalObjects() {
  if (!g_colGlobalObjects) return;
  // The flag stays raised for the whole loop. The walk goes over a snapshot, so releases that
  // change the collection cannot disturb it.
  g_bReleasingGlobals = true;
  for (const auto& object : g_colGlobalObjects->Snapshot())
    if (object) object->Release(true);
  g_bReleasingGlobals = false;
}

}  // namespace pimbrook
