#pragma once
// Reads the files a game object is made of into the object: data file,
// state file, animation file with its frames and regions, sound file and
// script list.

#include <string>

namespace pimbrook {

class GameObject;
class ContentReader;

class ObjectFileReader {
 public:
  explicit ObjectFileReader(GameObject& object) : object_(object) {}

  // dataFile: program-relative path of the object's data file.
  void ReadDataFile(const std::string& dataFile);
  void ReadStateFile(const std::string& file);
  void ReadAnimationFile(const std::string& file);
  void ReadFramesFile(const std::string& file);
  void ReadSoundFile(const std::string& file);
  void ReadScriptList(const std::string& file);

 private:
  // The picture named on the animation file's first line.
  void LoadPicture(const std::string& animationFile);

  GameObject& object_;
};

}  // namespace pimbrook
