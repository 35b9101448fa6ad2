/*
 * Reads the three global lists through ContentReader, one fixed-size record per loop pass. Each
 * record becomes a SoundState, a script state or a PictureReference, added by name to the matching
 * global collection. Every loader calls NoteEnd once before the loop and once after it, so what
 * the reader found at opening and at the end of the list is noted in problem. False means the list
 * was not open or its collection does not exist, and then nothing is loaded.
 */
#include "render/global_resources.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "render/picture_reference.h"
#include "render/texture.h"
#include "scripting/script_loader.h"
#include "sound/sound_state.h"
#include "util/content_errors.h"
#include "util/keyed_list.h"
#include "util/text.h"

namespace pimbrook {

namespace {

// A path written in a list, as a content path below the program folder.
std::string ListPath(std::string_view written) { return ResolveGlobalPath(GetFileFolder(written), written); }

// A duplicate name is reported through the reader, so the message carries the list position, and
// the collection keeps the entry it already held.
template <typename T>
void AddTo(SharedList<T>& list, const std::string& name, std::shared_ptr<T> value,
           const ContentReader& reader) {
  if (!list.Add(name, std::move(value))) reader.Report(DuplicateKeyMessage(name));
}

// Notes what kept the reader's list from being whole, when asked to.
void NoteEnd(const ContentReader& reader, ListProblem* problem) {
  if (problem) reader.NoteIn(*problem);
}

}  // namespace

bool LoadGlobalSounds(ListProblem* problem) {
  ContentReader reader("\\Info\\globalsoundstates.txt");
  NoteEnd(reader, problem);
  if (!reader.IsOpen() || !g_colGlobalSounds) return false;
  while (!reader.AtEnd()) {
    auto sound = std::make_shared<SoundState>();
    sound->Name = reader.Line("a sound name");
    const std::string written = reader.Line("the sound file");
    const std::string file = AppFilePath(ListPath(written));
    sound->Initialize(file, true);
    // A sound without its file stays silent; the game goes on, but say so.
    if (!sound->FileFound() && !reader.CutShort() && !EqualsNoCase(written, "nothing"))
      reader.Report("sound file \"" + ShownContentPath(ToWmaName(ListPath(written))) + "\" not found");
    sound->SetLoopState(reader.Line("the loop line"));
    // The fourth line is read only to keep the following records aligned.
    reader.Line("the record's fourth line");
    const std::string name = sound->Name;
    AddTo(*g_colGlobalSounds, name, std::move(sound), reader);
  }
  NoteEnd(reader, problem);
  return true;
}

bool LoadGlobalScripts(ListProblem* problem) {
  ContentReader reader("\\Info\\globalscriptstates.txt");
  NoteEnd(reader, problem);
  if (!reader.IsOpen() || !g_colGlobalScripts) return false;
  while (!reader.AtEnd()) {
    const std::string name = reader.Line("a script name");
    const std::string written = ListPath(reader.Line("the script file"));
    NoteFileNamedAt(written, reader.File(), reader.LineNumber());
    const std::string file = AppFilePath(written);
    reader.Line("the separator line");
    // A missing script file shows the not-found box as it is read.
    if (problem && !reader.CutShort() && !FileExists(file)) problem->NoteBoxShown();
    AddTo(*g_colGlobalScripts, name, LoadScriptState(name, file, ListPath), reader);
  }
  NoteEnd(reader, problem);
  return true;
}

bool LoadGlobalPictures(ListProblem* problem) {
  ContentReader reader("\\Info\\globalpictures.txt");
  NoteEnd(reader, problem);
  if (!reader.IsOpen() || !g_colGlobalPictures) return false;
  while (!reader.AtEnd()) {
    auto picture = std::make_shared<PictureReference>();
    picture->m_strName = reader.Line("a picture name");
    const std::string path = ListPath(reader.Line("the picture file"));
    // The line number is taken right after the path line, before the third line is read, so
    // messages point at the path.
    const int pathLine = reader.LineNumber();
    reader.Line("the record's third line");
    picture->m_ptrPicture =
        LoadTexture(AppFilePath(path), TextureUse::GlobalPicture, picture->m_nWidth, picture->m_nHeight);
    // With no texture loader every picture comes back empty, so nothing is reported. Otherwise the
    // message tells a missing file from one that exists but cannot be read.
    if (!picture->m_ptrPicture && Platform().textures) {
      const std::string message =
          std::string(FileExists(AppFilePath(path)) ? "picture cannot be read: " : "picture not found: ") +
          ShownContentPath(path);
      ReportContentError(reader.File(), pathLine, message);
      if (problem) problem->Note(reader.File(), pathLine, message);
    }
    const std::string name = picture->m_strName;
    AddTo(*g_colGlobalPictures, name, std::move(picture), reader);
  }
  NoteEnd(reader, problem);
  return true;
}

}  // namespace pimbrook
