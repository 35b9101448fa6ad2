#pragma once
// The saved game on disk: a header line "begin", one record per screen
// memento, and a trailer "end". A record is "begin", the object name, the
// state, x, y, "True"/"False" for visible, the records of its children, and
// "end".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "objects/game_object_memento.h"
#include "util/keyed_list.h"

namespace pimbrook {

class TextStream;

using MementoList = KeyedList<std::shared_ptr<GameObjectMemento>>;

// Records nest at most this deep, the screen's own record counting as one.
// A file nested deeper is damaged; a deeper tree is written without the
// levels below.
inline constexpr std::size_t kMaxMementoDepth = 64;

// Screens named with one of these words keep their mementos during a run
// but are not written to the file.
bool KeptOutOfSavedGame(std::string_view objectName);

// Writes the memento's record, its children's records within it.
void SaveToFile(const GameObjectMemento& memento, TextStream& savedFile);

// Where and why a saved game cannot be read.
struct SavedGameProblem {
  int line = 0;  // 1-based
  std::string message;
};

// Reads a record whose "begin" line has been read. False when the file is
// cut short or the record is wrong; problem then says where and why.
bool LoadFromFile(GameObjectMemento& memento, TextStream& savedFile, SavedGameProblem& problem);

// Writes the whole file through a temporary file. False (reported, the old
// file untouched) when it cannot be written. relativePath: "\userdata.txt".
bool WriteSavedGame(const std::string& relativePath, const MementoList& mementos);

enum class SavedGameRead { Missing, Loaded, Damaged };

// What was wrong with a damaged file, and where it was set aside (empty
// when it could not be moved).
struct SavedGameDamage {
  std::string problem;  // "userdata.txt, line 3: ..."
  std::filesystem::path keptAs;
};

// Reads the file into mementos (empty before). A damaged file is reported,
// moved aside to DamagedFileName and read as missing: mementos stay empty.
SavedGameRead ReadSavedGame(const std::string& relativePath, MementoList& mementos,
                            SavedGameDamage* damage = nullptr);

// Reads the saved game at file (a full path) without changing anything:
// false with problem when it is damaged or cannot be read. A progress file
// is checked with it before it replaces the player's files.
bool ParseSavedGame(const std::filesystem::path& file, MementoList& mementos, SavedGameProblem& problem);

// "\userdata.txt" gives "\userdata.damaged.txt".
std::string DamagedFileName(std::string_view relativePath);

}  // namespace pimbrook
