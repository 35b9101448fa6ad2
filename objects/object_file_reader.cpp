/*
 * Fills a game object from the files named in its data file, resolving each path through the
 * object's LoadCurrentDirectory and noting where it was named. Reading goes in a fixed order:
 * states, then the animation file (picture, frames with their regions, then animations), then
 * sounds and scripts. States, frames, regions and animations go into the object's keyed lists. A
 * repeated name is reported at its record's name line. A fatal frame position requests an orderly
 * stop, and the callers check that request before reading further.
 */
#include "objects/object_file_reader.h"

#include <memory>

#include "animation/position_line.h"
#include "objects/game_object.h"
#include "platform/services.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "render/picture_reference.h"
#include "render/texture.h"
#include "scripting/string_functions.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

namespace {
// The word "nothing", in any letter case, stands where a file or the first record of a file is
// absent.
bool IsNothing(const std::string& text) { return EqualsNoCase(text, "nothing"); }
}  // namespace

// The data file is five lines: four paths in a fixed order, then a fifth line that is read but not
// used.
void ObjectFileReader::ReadDataFile(const std::string& dataFile) {
  ContentReader reader(dataFile);
  if (!reader.IsOpen()) return;
  std::string paths[4];
  const char* what[4] = {"the state file", "the animation file", "the sound file", "the script list"};
  for (int i = 0; i < 4; ++i) {
    paths[i] = object_.LoadCurrentDirectory(reader.Line(what[i]));
    NoteFileNamedAt(paths[i], dataFile, reader.LineNumber());
  }
  reader.Line("the fifth line");
  // The state file is read before the animation file. Sounds and scripts are skipped once an
  // orderly stop has been requested, for example after a fatal frame position.
  if (!IsNothing(paths[0])) ReadStateFile(paths[0]);
  if (!IsNothing(paths[1])) ReadAnimationFile(paths[1]);
  if (OrderlyStopRequested()) return;
  if (!IsNothing(paths[2])) ReadSoundFile(paths[2]);
  if (!IsNothing(paths[3])) ReadScriptList(paths[3]);
}

// Each state is a six-line record: name, sound, animation, script and two unused lines. Reading
// stops when the file ends after a record.
void ObjectFileReader::ReadStateFile(const std::string& file) {
  ContentReader reader(file);
  if (reader.AtEnd()) return;
  std::string name = reader.Line("a state name");
  if (IsNothing(name)) return;
  for (;;) {
    ObjState state;
    state.Name = name;
    const int nameLine = reader.LineNumber();
    state.File = file;
    state.Line = nameLine;
    state.SoundState = reader.Line("the state's sound");
    state.AnimationState = reader.Line("the state's animation");
    state.ScriptState = reader.Line("the state's script");
    reader.Line("the state's fifth line");
    reader.Line("the state's sixth line");
    // A repeated state name is reported at the line holding that name.
    if (!object_.m_cObjStates.Add(state.Name, std::make_shared<const ObjState>(state)))
      ReportContentError(file, nameLine, DuplicateKeyMessage(state.Name));
    if (reader.AtEnd()) break;
    name = reader.Line("a state name");
  }
}

// A name containing "globalpicture_" shares that global picture's texture and size, so no file is
// loaded. For example, "globalpicture_sky" looks up "sky".
void ObjectFileReader::LoadPicture(const std::string& animationFile) {
  std::string& picture = object_.PictureName;
  if (ContainsNoCase(picture, "globalpicture_")) {
    const std::string name = SF_remove(picture, "globalpicture_");
    if (auto global = FindGlobalPicture(name)) {
      object_.m_texture = global->m_ptrPicture;
      object_.m_nTextureWidth = global->m_nWidth;
      object_.m_nTextureHeight = global->m_nHeight;
    } else {
      ReportContentError(animationFile, 1, "no global picture is named \"" + name + "\"");
    }
    return;
  }
  // Without a texture service, no picture is loaded and nothing is reported.
  if (!Platform().textures) return;
  object_.m_texture = LoadTexture(AppFilePath(picture), TextureUse::ObjectPicture, object_.m_nTextureWidth,
                                  object_.m_nTextureHeight);
  // The report tells a missing file apart from one that exists but cannot be read, and places it
  // at the animation file's first line.
  if (!object_.m_texture) {
    const bool found = FileExists(AppFilePath(picture));
    ReportContentError(
        animationFile, 1,
        "picture \"" + ShownContentPath(picture) + (found ? "\" cannot be read" : "\" not found"));
    return;
  }
}

// The first line names the picture, with "<rootobjectname>" replaced by the root object's name. A
// picture of "nothing" ends the read, so the object has no frames or animations. Otherwise the
// frames file follows. Each animation is then a name, an interval, a loop line, a directive file
// and frame-set lines up to "statedone".
void ObjectFileReader::ReadAnimationFile(const std::string& file) {
  ContentReader reader(file);
  if (!reader.IsOpen()) return;
  object_.PictureName = SF_replace(object_.LoadCurrentDirectory(reader.Line("the picture")),
                                   "<rootobjectname>", object_.RootObjectName());
  if (IsNothing(object_.PictureName)) return;
  LoadPicture(file);
  const std::string framesFile = object_.LoadCurrentDirectory(reader.Line("the frames file"));
  NoteFileNamedAt(framesFile, file, reader.LineNumber());
  // Frames are read before any animation, so every frame name in a frame set can be checked
  // against them.
  ReadFramesFile(framesFile);
  if (OrderlyStopRequested()) return;
  while (!reader.AtEnd()) {
    auto state = std::make_shared<AnimationState>();
    state->Name = reader.Line("an animation name");
    const int nameLine = reader.LineNumber();
    state->Interval = reader.Int16("the interval");
    state->SetLoopState(reader.Line("the loop line"));
    const std::string directive = object_.LoadCurrentDirectory(reader.Line("the directive file"));
    NoteFileNamedAt(directive, file, reader.LineNumber());
    state->LoadFileDirective(directive);
    bool ended = false;
    while (!reader.AtEnd()) {
      const std::string line = reader.Line("a frame set");
      if (EqualsNoCase(line, "statedone")) {
        ended = true;
        break;
      }
      // A frame set is one line of frame names separated by blanks. An unknown name is reported
      // but stays in the set.
      auto names = SplitNonEmpty(line, " ");
      for (const std::string& frameName : names)
        if (!object_.m_cFrames.Contains(frameName)) reader.Report("no frame is named \"" + frameName + "\"");
      state->AddFrameSet(std::move(names));
    }
    // Without "statedone", the frame sets run on to the end of the file, and the report points at
    // the last line read.
    if (!ended)
      ReportContentError(file, reader.LineNumber(), "animation \"" + state->Name + "\" has no \"statedone\"");
    if (state->FrameSetCount() == 0)
      ReportContentError(file, nameLine, "animation \"" + state->Name + "\" has no frames");
    if (!object_.m_cAnimationStates.Add(state->Name, state))
      ReportContentError(file, nameLine, DuplicateKeyMessage(state->Name));
  }
}

// Each frame is a nine-line record: name, region file, horizontal and vertical position, left and
// top edge in the picture, width, height, and an unused line.
void ObjectFileReader::ReadFramesFile(const std::string& file) {
  if (IsNothing(file)) return;
  ContentReader reader(file);
  while (!reader.AtEnd()) {
    auto frame = std::make_shared<AnimationFrame>();
    frame->Name = std::string(TrimBlanks(reader.Line("a frame name")));
    const int nameLine = reader.LineNumber();
    const std::string regionLine = reader.Line("the region file");
    RegionList regions;
    if (IsNothing(regionLine)) {
      // A region line of "nothing" gives the frame no region list, and its RegionName stays
      // "nothing".
      frame->RegionName = "nothing";
    } else {
      frame->RegionName = frame->Name;
      const std::string regionFile = object_.LoadCurrentDirectory(regionLine);
      NoteFileNamedAt(regionFile, file, reader.LineNumber());
      regions = ReadRegionFile(regionFile);
    }
    const std::string horizontal = reader.Line("the horizontal position");
    const FramePosition x = ReadPositionLine(horizontal, true, file, reader.LineNumber());
    // Once an orderly stop is requested, the rest of the frames file is left unread.
    if (x.fatal) {
      RequestOrderlyStop();
      if (OrderlyStopRequested()) return;
    }
    const std::string vertical = reader.Line("the vertical position");
    const FramePosition y = ReadPositionLine(vertical, false, file, reader.LineNumber());
    frame->ScreenX = x.position;
    frame->FrameSetWidth = x.frameSetSize;
    frame->ScreenY = y.position;
    frame->FrameSetHeight = y.frameSetSize;
    frame->textureX = reader.Int32("the frame's left edge in the picture");
    frame->File = file;
    // The line kept for reports is the left-edge line, the last one read at this point.
    frame->Line = reader.LineNumber();
    frame->textureY = reader.Int32("the frame's top edge in the picture");
    frame->Width = reader.Int32("the frame width");
    frame->Height = reader.Int32("the frame height");
    reader.Line("the frame's ninth line");
    // A repeated frame is skipped, so its regions are not stored either.
    if (!object_.m_cFrames.Add(frame->Name, frame)) {
      ReportContentError(file, nameLine, DuplicateKeyMessage(frame->Name));
      continue;
    }
    if (frame->RegionName != "nothing") object_.m_cFrameRegions.Add(frame->Name, std::move(regions));
  }
}

}  // namespace pimbrook
