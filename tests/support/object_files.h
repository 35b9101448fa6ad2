#pragma once
// Writes small game objects as content files, for tests that need objects
// with states, scripts, frames and children.

#include <string>
#include <utility>
#include <vector>

namespace pimbrook::testing {

class TempFolder;

struct StateSpec {
  std::string name;
  std::string script = "nothing";
  std::string animation = "nothing";
  std::string sound = "nothing";
};

struct FrameSpec {
  std::string name;
  int x = 0, y = 0, width = 10, height = 10;  // position lines and size
  int textureX = 0, textureY = 0;
  // Regions of the frame: name, x1, y1, x2, y2.
  std::vector<std::pair<std::string, std::vector<int>>> regions;
};

struct AnimationSpec {
  std::string name;
  int interval = 100;
  bool loop = false;
  std::vector<std::string> frameSets;  // one line per set
};

struct ObjectSpec {
  std::string type = "button";
  std::string name;
  std::vector<StateSpec> states = {{"default"}};
  std::vector<std::pair<std::string, std::vector<std::string>>> scripts;  // name, lines
  std::vector<FrameSpec> frames;          // a picture and frames when not empty
  std::vector<AnimationSpec> animations;  // each names frames
  std::vector<std::string> children;      // children-file lines
  std::string preferences = "nothing";
  std::string soundFile;  // the sound file's content; none when empty
  std::string picture;    // the animation file's picture line; the object's own picture when empty
};

// Writes the object under folder (a path relative to root, no leading
// slash) and returns the program-relative path of its header file.
std::string WriteObject(const TempFolder& root, const std::string& folder, const ObjectSpec& spec);

}  // namespace pimbrook::testing
