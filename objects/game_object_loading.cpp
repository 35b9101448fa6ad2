// Loading a game object from its data files: data file, state file, script
// list, children file, preferences and path tokens.

#include <cmath>

#include "animation/frame_size.h"
#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "objects/object_file_reader.h"
#include "objects/preferences_line.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "scripting/string_functions.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

std::string GameObject::RootObjectName() const { return ToolBaseName(ObjectName); }

std::string GameObject::LoadCurrentDirectory(const std::string& fileName) const {
  std::string resolved = ResolveGlobalPath(m_strObjectDirectory, fileName);
  if (ContainsNoCase(fileName, "<RootObjectName>\\")) {
    resolved = SF_replace(resolved, "<RootObjectName>\\", RootObjectName() + "\\");
  } else if (ContainsNoCase(fileName, "<ObjectName>")) {
    resolved = SF_replace(resolved, "<ObjectName>", ObjectName);
  }
  return resolved;
}

void GameObject::LoadObject(const std::string& objType, const std::string& objName,
                            const std::string& dataFileName, std::int16_t depth,
                            const std::shared_ptr<MessageTarget>& parent, std::int16_t& width,
                            std::int16_t& height, const std::string& children, const std::string& preferences,
                            std::int32_t drawingSurface) {
  // Directory, name and parent are set before the data file is read, so the reader and the path
  // tokens see them.
  auto keepAlive = Self();
  m_strObjectDirectory = GetFileFolder(dataFileName);
  DrawingSurface = drawingSurface;
  ObjectType = objType;
  ObjectName = objName;
  xpos = 0;
  ypos = 0;
  m_nDepth = depth;
  m_parent = parent;

  const std::string dataFile = ProgramRelativePath(dataFileName, g_strAppPath);
  if (!EqualsNoCase(dataFile, "nothing")) ObjectFileReader(*this).ReadDataFile(dataFile);
  // A stop request abandons loading before sizing, preferences and children.
  if (OrderlyStopRequested()) return;

  m_strCurrentAnimationState.clear();
  if (EqualsNoCase(PictureName, "nothing")) PictureHandle = 0;
  if (!m_cFrames.Empty()) {
    const AnimationFrame& first = *m_cFrames.At(0);
    const FrameSize size = ShownSize(first);
    Width = size.width;
    Height = size.height;
  } else {
    // An object with no frames takes the full 800 x 600 screen as its size.
    Width = 800;
    Height = 600;
  }
  width = Width;
  height = Height;

  // Preferences run before the children load, so the initial state is set when AddChildObject
  // turns children on.
  ApplyPreferencesTo(*this, false, preferences);
  LoadChildrenObjects(children, drawingSurface);
}

void GameObject::ApplyPreferences(const std::string& line) { ApplyPreferencesTo(*this, false, line); }

void GameObject::ApplyPreferencesTo(GameObject& target, bool throughOuter, const std::string& line) {
  auto keepTarget = target.Self();
  std::string state;
  std::string runState;
  bool visibilitySet = false;
  // Each space-separated word is keyword_value, for example "xpos_120 state_open visible_off".
  // Parts after the second are ignored, and a keyword is matched without regard to case.
  for (const std::string& word : SplitNonEmpty(line, " ")) {
    const auto parts = SplitNonEmpty(word, "_");
    if (parts.empty()) continue;
    const std::string& keyword = parts[0];
    const std::string value = parts.size() > 1 ? parts[1] : std::string();
    if (EqualsNoCase(keyword, "visible")) {
      if (EqualsNoCase(value, "on")) target.Visible = true;
      if (EqualsNoCase(value, "off")) target.Visible = false;
      visibilitySet = true;
    } else if (EqualsNoCase(keyword, "depth")) {
      m_nDepth = ReadInt16(value).value_or(m_nDepth);
    } else if (EqualsNoCase(keyword, "state")) {
      state = value;
    } else if (EqualsNoCase(keyword, "runstate")) {
      runState = value;
    } else if (EqualsNoCase(keyword, "xpos")) {
      // A value that does not read as a 16-bit number leaves the old one in place.
      target.xpos = ReadInt16(value).value_or(target.xpos);
    } else if (EqualsNoCase(keyword, "ypos")) {
      target.ypos = ReadInt16(value).value_or(target.ypos);
    } else if (EqualsNoCase(keyword, "scan")) {
      if (EqualsNoCase(value, "off")) target.Scan = ScanChoice::LeftOut;
      if (EqualsNoCase(value, "on")) target.Scan = ScanChoice::PutIn;
    }
  }
  // The state is processed after all words have been read, whatever their order; no state word
  // means "default".
  const std::string initial = state.empty() ? "default" : state;
  if (throughOuter) {
    // A children-file line goes through the child's own ProcessState override; the object's own
    // line calls the core's version directly.
    target.ProcessState(initial);
  } else {
    target.GameObject::ProcessState(initial);
  }
  if (!runState.empty()) {
    // An object's own line acts on its core: a screen or sub-game must not
    // pass its own "runstate_" up because the name happens to contain "tool".
    if (throughOuter) {
      target.HandleMessage("runstate_" + runState, nullptr, false, false);
    } else {
      target.GameObject::HandleMessage("runstate_" + runState, nullptr, false, false);
    }
  }
  // Without a visible word the object is made visible. A word such as "visible_x" counts as set
  // but changes nothing.
  if (!visibilitySet) target.Visible = true;
}

void GameObject::LoadChildrenObjects(const std::string& fileName, std::int32_t surface) {
  if (EqualsNoCase(fileName, "nothing") || fileName.empty()) return;
  auto self = Self();
  ContentReader reader(fileName);
  while (!reader.AtEnd() && !OrderlyStopRequested()) {
    const std::string line(TrimBlanks(reader.Line("a child")));
    if (line.empty()) continue;
    const std::string firstWord = SF_splitLeft(line, " ");
    std::shared_ptr<GameObject> child;
    // "GlobalObject" anywhere on the line makes the first word a reference such as
    // GlobalObject_name to an existing global object. Any other first word is a data-file path
    // resolved through LoadCurrentDirectory.
    if (ContainsNoCase(line, "GlobalObject")) {
      const auto parts = SplitNonEmpty(firstWord, "_");
      if (parts.size() > 1) child = FindGlobalObject(parts[1]);
      if (!child)
        reader.Report("no global object is named \"" + (parts.size() > 1 ? parts[1] : firstWord) + "\"");
    } else {
      const std::string header = LoadCurrentDirectory(firstWord);
      NoteFileNamedAt(header, fileName, reader.LineNumber());
      child = CreateGameObject(AppFilePath(header), surface, self);
    }
    // A line whose child could not be found or made is skipped after any report, and the rest of
    // the file still loads.
    if (!child) continue;
    ReportPreferenceNumbers(line, reader);
    // The list keeps the first child of a name; say so instead of dropping
    // the second without a word.
    if (m_children.Contains(child->ObjectName)) reader.Report(DuplicateKeyMessage(child->ObjectName));
    // Preferences go to the child before it is added, so position and state are set before
    // AddChildObject turns it on.
    ApplyPreferencesTo(*child, true, line);
    if (self) {
      // With a self pointer the call reaches any derived AddChildObject; without one, the core's
      // version is used.
      self->AddChildObject(child);
    } else {
      GameObject::AddChildObject(child);
    }
  }
}

}  // namespace pimbrook
