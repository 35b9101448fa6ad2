/*
 * WriteObject turns an ObjectSpec into the content files of one object. Files are written under
 * folder + "/" + name for TempFolder, while the references inside them use the
 * "<CurrentDirectory>\\" prefix with the object's name. The animation, frame, region, script,
 * sound and children files are written only when the spec has that part; otherwise their line in
 * the parent file reads "nothing". The data file then lists the states, animation, sound and
 * scripts files, the header file points at the data and children files, and the header's path
 * comes back in backslash form.
 */
#include "tests/support/object_files.h"

#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {

std::string WriteObject(const TempFolder& root, const std::string& folder, const ObjectSpec& spec) {
  const std::string base = folder + "/" + spec.name;
  const std::string dir = "<CurrentDirectory>\\" + spec.name;
  std::vector<std::string> states;
  for (const StateSpec& state : spec.states) {
    // Each state takes six lines: name, sound, animation, script and two "-" lines.
    states.insert(states.end(), {state.name, state.sound, state.animation, state.script, "-", "-"});
  }
  root.Write(base + "-states.txt", Lines(states));

  std::string animationLine = "nothing";
  if (!spec.frames.empty()) {
    animationLine = dir + "-anim.txt";
    // With no picture given, the picture line names the object's own .bmp, for example
    // "\\screens\\door.bmp" for folder "screens" and name "door".
    const std::string picture =
        spec.picture.empty() ? "\\" + folder + "\\" + spec.name + ".bmp" : spec.picture;
    std::vector<std::string> anim = {picture, dir + "-frames.txt"};
    for (const AnimationSpec& a : spec.animations) {
      // Each animation is its name, interval, "loop" or "nonloop" and "nothing", then its
      // frame-set lines, and it ends with "statedone".
      anim.insert(anim.end(), {a.name, std::to_string(a.interval), a.loop ? "loop" : "nonloop", "nothing"});
      anim.insert(anim.end(), a.frameSets.begin(), a.frameSets.end());
      anim.push_back("statedone");
    }
    root.Write(base + "-anim.txt", Lines(anim));
    std::vector<std::string> frames;
    for (const FrameSpec& f : spec.frames) {
      std::string regionLine = "nothing";
      if (!f.regions.empty()) {
        regionLine = dir + "-" + f.name + "-regions.txt";
        std::vector<std::string> regions;
        for (const auto& [name, box] : f.regions) {
          regions.push_back(name);
          // The region's box values follow its name, one number per line.
          for (int v : box) regions.push_back(std::to_string(v));
        }
        root.Write(base + "-" + f.name + "-regions.txt", Lines(regions));
      }
      // Each frame takes nine lines, ending with "-".
      frames.insert(frames.end(),
                    {f.name, regionLine, std::to_string(f.x), std::to_string(f.y), std::to_string(f.textureX),
                     std::to_string(f.textureY), std::to_string(f.width), std::to_string(f.height), "-"});
    }
    root.Write(base + "-frames.txt", Lines(frames));
  }

  std::string scriptLine = "nothing";
  if (!spec.scripts.empty()) {
    scriptLine = dir + "-scripts.txt";
    std::vector<std::string> list;
    for (const auto& [name, lines] : spec.scripts) {
      list.insert(list.end(), {name, dir + "-" + name + ".scr", "-"});
      root.Write(base + "-" + name + ".scr", Lines(lines));
    }
    root.Write(base + "-scripts.txt", Lines(list));
  }
  std::string soundLine = "nothing";
  if (!spec.soundFile.empty()) {
    soundLine = dir + "-sounds.txt";
    root.Write(base + "-sounds.txt", spec.soundFile);
  }
  root.Write(base + "-data.txt",
             Lines({dir + "-states.txt", animationLine, soundLine, scriptLine, "unused"}));
  std::string childrenLine = "nothing";
  if (!spec.children.empty()) {
    childrenLine = dir + "-children.txt";
    root.Write(base + "-children.txt", Lines(spec.children));
  }
  // The header holds the type, the name, four "0" lines, the data file, the children line and the
  // preferences line.
  root.Write(base + ".txt", Lines({spec.type, spec.name, "0", "0", "0", "0", dir + "-data.txt", childrenLine,
                                   spec.preferences}));
  // Turns the "/" separators of a nested folder into backslashes, so "rooms/a" and name "door"
  // return "\\rooms\\a\\door.txt".
  std::string header = "\\" + base + ".txt";
  for (char& c : header)
    if (c == '/') c = '\\';
  return header;
}

}  // namespace pimbrook::testing
