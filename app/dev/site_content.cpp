/*
 * Packs a game folder for the web page. The folder is walked recursively, skipping hidden entries
 * and the files the game writes at its top level, and the paths are sorted. Each file's bytes are
 * appended to game.data, with ASF sounds replaced by an ffmpeg MP3 when that works. Meanwhile a
 * list of [path, start, end] entries under /game and the set of all their folders are built as
 * JavaScript text. The template then fills these into game-data.js, so the offsets in the list
 * always match the bytes actually written.
 */
#include "site_content.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "other_program.h"
#include "program/scratch_folder.h"
#include "site_template.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace fs = std::filesystem;

namespace {

// What the game writes into its folder: a saved game or options of the
// author's own plays must not become every player's start.
constexpr const char* kWrittenByTheGame[] = {
    "userdata.txt",        "userdata.damaged.txt", "HelpSys.txt",      "ScreenInfo.txt",
    "GameRunning.txt",     "GameMode.txt",         "DialogMode.txt",   "Personalize.txt",
    "DifficultyLevel.txt", "GraphicsMode.txt",     "personcursor.bmp", "web.txt"};

// Any component that starts with '.' hides the file wherever it is. The game-written names count
// only at the top level and are compared without case, so "UserData.txt" is skipped while
// "saves/userdata.txt" is kept.
bool Skipped(const fs::path& relative) {
  for (const auto& part : relative)
    if (!part.empty() && part.string().front() == '.') return true;
  if (relative.has_parent_path() && relative.parent_path() != ".") return false;
  for (const char* name : kWrittenByTheGame)
    if (EqualsNoCase(relative.filename().string(), name)) return true;
  return false;
}

// Reading to the end sets eof and fail, so only bad() counts as a read failure. A file that cannot
// be opened also gives false.
bool ReadBytes(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string JsString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Through a private folder: the author's file names never reach ffmpeg's command line.
bool Transcode(const std::string& bytes, std::string& mp3) {
  ScratchFolder scratch;
  std::string error;
  if (!scratch.Make(error)) return false;
  const fs::path in = scratch.Path() / "in.wma";
  const fs::path out = scratch.Path() / "out.mp3";
  {
    // The inner scope closes the file, flushing it, before ffmpeg reads it.
    std::ofstream file(in, std::ios::binary);
    file << bytes;
    if (!file) return false;
  }
  // Any failure gives false: a nonzero ffmpeg exit, an unreadable output or an empty MP3. The
  // caller then keeps the original bytes.
  return RunQuietly({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", in.string(), "-vn", "-codec:a",
                     "libmp3lame", "-q:a", "5", "-f", "mp3", out.string()}) == 0 &&
         ReadBytes(out, mp3) && !mp3.empty();
}

// Probed once per WriteSiteContent call, not once per sound.
bool HaveFfmpeg() { return RunQuietly({"ffmpeg", "-version"}) == 0; }

}  // namespace

// Input shorter than kAsfHeader never matches. The lambda compares each byte as unsigned, since
// char may be signed.
bool IsWindowsMedia(const std::string& bytes) {
  static const unsigned char kAsfHeader[] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
  return bytes.size() >= sizeof kAsfHeader &&
         std::equal(std::begin(kAsfHeader), std::end(kAsfHeader), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

bool WriteSiteContent(const fs::path& game, const fs::path& pageFiles, const fs::path& site,
                      SiteContent& content, std::string& error) {
  std::vector<fs::path> files;
  std::error_code code;
  // Stepping with an error code stops the walk at an unreadable entry and reports it below, rather
  // than throwing.
  for (auto it = fs::recursive_directory_iterator(game, code);
       !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
    const fs::path relative = fs::relative(it->path(), game);
    // Hidden folders are not entered at all. The empty check guards front() for the root's own
    // entry.
    if (it->is_directory() && !relative.empty() && relative.filename().string().front() == '.') {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && !Skipped(relative)) files.push_back(relative);
  }
  if (code) {
    error = "cannot read " + game.string() + ": " + code.message();
    return false;
  }
  // Sorting fixes the order of game.data and of its offsets, whatever order the directory walk
  // yields.
  std::sort(files.begin(), files.end());

  std::ofstream data(site / "game.data", std::ios::binary);
  if (!data) {
    error = "cannot write " + (site / "game.data").string();
    return false;
  }
  const bool ffmpeg = HaveFfmpeg();
  // "/game" is seeded so the root is listed even if no file lies in a subfolder.
  std::set<std::string> folders{"/game"};
  std::string list;
  // Running offset into game.data; each entry covers [at, at + size). Files of 10 and 4 bytes give
  // ends 10 and 14, and a total size of 14.
  std::uintmax_t at = 0;
  for (const fs::path& relative : files) {
    std::string bytes;
    if (!ReadBytes(game / relative, bytes)) {
      error = "cannot read " + (game / relative).string();
      return false;
    }
    if (IsWindowsMedia(bytes)) {
      std::string mp3;
      if (ffmpeg && Transcode(bytes, mp3)) {
        // The MP3 replaces the bytes under the same path, so the offsets measure the MP3.
        bytes = std::move(mp3);
      } else {
        content.untranscoded.push_back(relative.generic_string());
      }
    }
    const std::string path = "/game/" + relative.generic_string();
    // Adds every ancestor above the file. "/game/screens/intro/a.png" adds /game/screens/intro and
    // /game/screens, and the loop stops at "/".
    for (fs::path folder = fs::path(path).parent_path(); folder != "/"; folder = folder.parent_path())
      folders.insert(folder.generic_string());
    data.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    list += (list.empty() ? "" : ",\n    ") + std::string("[") + JsString(path) + ", " + std::to_string(at) +
            ", " + std::to_string(at + bytes.size()) + "]";
    at += bytes.size();
  }
  data.close();
  // Checking after close also catches a write that failed while flushing.
  if (!data) {
    error = "cannot write " + (site / "game.data").string();
    return false;
  }
  std::string folderList;  // a set of paths sorts each folder before the ones inside it
  for (const std::string& folder : folders) folderList += (folderList.empty() ? "" : ", ") + JsString(folder);
  content.files = files.size();
  content.bytes = at;
  return WriteFromTemplate(pageFiles / "game-data.js.in", site / "game-data.js",
                           {{"@PIMBROOK_FOLDERS@", folderList},
                            {"@PIMBROOK_FILES@", list},
                            {"@PIMBROOK_SIZE@", std::to_string(at)}},
                           error);
}

}  // namespace pimbrook::dev
