/*
 * Looks through each object in a content index for three kinds of mistake and turns each one into
 * a Finding that carries the source file and line. CheckObjects runs one ObjectChecker over the
 * objects. For each object it checks the start state, then checks that every frame lies inside the
 * object's picture, then walks each script's command tree to check its if and elseif conditions.
 * Two things are shared across all objects: the cursor words, read once from the global objects,
 * and the set of frames already looked at. Only the pointer-action finding is made with true as
 * its last field.
 */
#include "object_check.h"

#include <set>
#include <string>

#include "animation/animation_frame.h"
#include "objects/game_object.h"
#include "objects/region.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "scripting/command.h"
#include "scripting/script_state.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  // Case is ignored. An ending longer than the text never matches.
  return text.size() >= end.size() &&
         EqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

// The cursor words pointer actions begin with: "hand" for "handcursor".
std::vector<std::string> CursorWords() {
  std::vector<std::string> words;
  if (!g_colGlobalObjects) return words;
  for (const auto& global : g_colGlobalObjects->Snapshot()) {
    const std::string& name = global ? global->ObjectName : std::string();
    // Only names longer than "cursor" count, so an object named just "cursor" gives no empty word.
    if (name.size() > 6 && EndsWithNoCase(name, "cursor")) words.push_back(name.substr(0, name.size() - 6));
  }
  return words;
}

std::vector<std::string> RegionNames(const GameObject& object) {
  std::vector<std::string> names;
  // Null frames are skipped. Region names from all frames are gathered once each, ignoring case,
  // in the order first met.
  for (const auto& frame : object.Frames().Snapshot())
    if (const RegionList* list = frame ? object.FrameRegions(frame->Name) : nullptr)
      for (const Region& region : *list) {
        bool known = false;
        for (const std::string& name : names) known = known || EqualsNoCase(name, region.Name);
        if (!known) names.push_back(region.Name);
      }
  return names;
}

class ObjectChecker {
 public:
  explicit ObjectChecker(std::vector<Finding>& findings) : findings_(findings), cursors_(CursorWords()) {}

  void StartState(const GameObject& object) {
    // An object with no states is passed, and so is one whose current state is set. Otherwise the
    // finding points at the first state in the states file.
    if (object.ObjStates().Empty() || !object.CurrentState().empty()) return;
    const auto first = object.ObjStates().At(0);
    if (!first) return;
    findings_.push_back(Finding{first->File, first->Line,
                                "no state is named \"default\", the state object " +
                                    Quoted(object.ObjectName) +
                                    " starts in: it shows nothing and takes no click",
                                false});
  }

  // A frame reaching past its picture draws nothing there: the author meant
  // other numbers. Objects sharing a frames file hear of it once.
  void FramesInPicture(const GameObject& object) {
    const std::int64_t width = object.TextureWidth(), height = object.TextureHeight();
    // Without a surface, or without a positive picture size, there is nothing to measure the
    // frames against.
    if (!object.DirectDrawingSurface() || width <= 0 || height <= 0) return;
    for (const auto& frame : object.Frames().Snapshot()) {
      // Frames are keyed by file and line. The insert fails for a frame seen before, on this
      // object or on another one.
      if (!frame || !framesSeen_.insert({frame->File, frame->Line}).second) continue;
      // The sums are done in 64 bits so that a position plus a size cannot overflow.
      const std::int64_t right = std::int64_t{frame->textureX} + frame->Width;
      const std::int64_t bottom = std::int64_t{frame->textureY} + frame->Height;
      // Example: in a 100 x 50 picture, a frame at x 90 with width 20 ends at 110 and is reported
      // as partly outside. A frame at x 120 is wholly outside.
      if (frame->textureX >= 0 && frame->textureY >= 0 && right <= width && bottom <= height) continue;
      // A frame is wholly outside when it starts at or past the right or bottom edge, or ends at
      // or before the left or top edge.
      const bool wholly = frame->textureX >= width || frame->textureY >= height || right <= 0 || bottom <= 0;
      findings_.push_back(
          Finding{frame->File, frame->Line,
                  "frame " + Quoted(frame->Name) + " takes x " + std::to_string(frame->textureX) + " to " +
                      std::to_string(right) + ", y " + std::to_string(frame->textureY) + " to " +
                      std::to_string(bottom) + " of picture " + Quoted(ShownContentPath(object.PictureName)) +
                      ", which is " + std::to_string(width) + " x " + std::to_string(height) +
                      (wholly ? ": the frame lies outside it and shows nothing"
                              : ": the part outside it shows nothing"),
                  false});
    }
  }

  void Conditions(const GameObject& object) {
    for (const auto& script : object.ScriptStates().Snapshot())
      if (script && script->RootCommand()) Walk(object, *script->RootCommand());
  }

 private:
  void Walk(const GameObject& object, const Command& command) {
    // Every if and elseif is checked, at any depth of nesting.
    if (command.Kind() == Command::kBoolIf || command.Kind() == Command::kBoolElseIf)
      Condition(object, command);
    for (const auto& child : command.Children())
      if (child) Walk(object, *child);
  }

  // A pointer action is region + cursor word + "mouseclick" or "mouseover".
  void Condition(const GameObject& object, const Command& branch) {
    // Example: with cursor word "hand", a third word "doorhandmouseclick" leaves rest "doorhand"
    // and region "door". The condition is reported when no frame has a region called "door".
    const std::vector<std::string> words = SplitNonEmpty(branch.Text(), " ");
    if (words.size() < 3 || !EqualsNoCase(words[0], "action")) return;
    const std::string& pattern = words[2];
    // A pattern that contains * is not checked.
    if (pattern.find('*') != std::string::npos) return;
    std::string rest;
    // Both pointer endings are tried. At most one of them can end the pattern.
    for (const char* pointer : {"mouseclick", "mouseover"})
      if (EndsWithNoCase(pattern, pointer))
        rest = pattern.substr(0, pattern.size() - std::string(pointer).size());
    if (rest.empty()) return;
    const std::vector<std::string> regions = RegionNames(object);
    std::string missing;
    for (const std::string& cursor : cursors_) {
      // More than one cursor word can end rest. If any reading gives an empty region, or a region
      // the object has, nothing is reported.
      if (!EndsWithNoCase(rest, cursor)) continue;
      const std::string region = rest.substr(0, rest.size() - cursor.size());
      if (region.empty()) return;
      for (const std::string& name : regions)
        if (EqualsNoCase(name, region)) return;
      // Among the readings whose region no frame has, the shortest region name is the one
      // reported.
      if (missing.empty() || region.size() < missing.size()) missing = region;
    }
    if (missing.empty()) return;  // no cursor of the game ends it: not a pointer action
    std::string known;
    // The object's region names are joined with commas for the message.
    for (const std::string& name : regions) known += (known.empty() ? "" : ", ") + name;
    findings_.push_back(Finding{branch.SourceFile(), branch.SourceLine(),
                                Quoted(pattern) + " is a pointer action on the region " + Quoted(missing) +
                                    ", which no frame of object " + Quoted(object.ObjectName) + " has (" +
                                    (known.empty() ? "it has no regions" : "its regions: " + known) +
                                    "); the branch never runs",
                                true});
  }

  std::vector<Finding>& findings_;
  std::vector<std::string> cursors_;
  std::set<std::pair<std::string, int>> framesSeen_;
};

}  // namespace

std::vector<Finding> CheckObjects(const ContentIndex& index) {
  std::vector<Finding> findings;
  ObjectChecker checker(findings);
  for (const GameObject* object : index.Objects()) {
    checker.StartState(*object);
    checker.FramesInPicture(*object);
    checker.Conditions(*object);
  }
  return findings;
}

}  // namespace pimbrook::dev
