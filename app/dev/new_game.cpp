/*
 * Writes the starter game into a folder that is absent or empty. RunNew checks the command line
 * and the folder, then writes each starter text file through WriteTextFile. Only when every one of
 * them is written does it write the starter media. WriteTextFile makes the file's folder, turns
 * line ends into CR LF and hands the bytes to WriteFileAtomically. The first failure stops the
 * writing, and its message, which names the file, is printed with exit status 1.
 */
#include "new_game.h"

#include <filesystem>
#include <iostream>

#include "starter_files.h"
#include "starter_media.h"
#include "util/atomic_file.h"

namespace pimbrook::dev {

namespace {

namespace fs = std::filesystem;

// Content files end their lines with CR LF, as the sample game does; the
// engine reads either.
std::string WithCrLf(const std::string& text) {
  // Each LF gets a CR in front of it, so "a\nb\n" becomes "a\r\nb\r\n".
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool WriteTextFile(const fs::path& file, const std::string& text, std::string& error) {
  // MakeFolderFor fills error itself when it fails, so its message is passed on as it is.
  if (!MakeFolderFor(file, error)) return false;
  std::string why;
  const std::string bytes = WithCrLf(text);
  if (WriteFileAtomically(
          file, [&](std::ostream& out) { return static_cast<bool>(out << bytes); }, &why))
    return true;
  // The writer's reason gets the file's path in front, and RunNew prints the result after "cannot
  // write".
  error = file.string() + ": " + why;
  return false;
}

}  // namespace

int RunNew(const std::vector<std::string>& arguments) {
  // There must be exactly one argument. One that begins with '-' counts as a mistyped option, not
  // a folder name.
  if (arguments.size() != 1 || arguments[0].empty() || arguments[0][0] == '-') {
    std::cerr << "usage: pimbrook-dev new FOLDER\n";
    return 2;
  }
  const fs::path folder = arguments[0];
  std::error_code code;
  // An absent folder or an empty folder is accepted. Anything else, a plain file included, stops
  // the command before anything is written. The error_code overloads keep these tests from
  // throwing.
  if (fs::exists(folder, code) && !(fs::is_directory(folder, code) && fs::is_empty(folder, code))) {
    std::cerr << "pimbrook-dev new: " << folder.string()
              << " already exists and is not an empty folder; nothing was written\n";
    return 2;
  }
  std::string error;
  // The loop stops at the first file that fails, with error set and the remaining files left
  // unwritten.
  for (const StarterFile& file : StarterTextFiles())
    if (!WriteTextFile(folder / file.path, file.text, error)) break;
  // Media is written only when every text file was written.
  if (error.empty()) WriteStarterMedia(folder, error);
  if (!error.empty()) {
    std::cerr << "pimbrook-dev new: cannot write " << error << '\n';
    return 1;
  }
  std::cout << "A starter game is in " << folder.string() << ". Next:\n"
            << "  pimbrook-dev check " << folder.string() << " --strict\n"
            << "  pimbrook-dev play " << folder.string() << " --fresh --trace=screen,state\n"
            << "The guide docs/CONTENT.md explains every file.\n";
  return 0;
}

}  // namespace pimbrook::dev
