/*
 * Builds a playable web site from a game folder. RunWeb parses the command line and checks the
 * game folder, the installed page files and the game itself. It then either writes the site into
 * OUT, after UsableOutput clears or creates it, or writes it into a scratch folder and runs the
 * page's Node server there until a signal sets g_stop. WriteSite keeps a fixed order: identity,
 * page files, game content, icons, manifest, and the service worker last, because the service
 * worker hashes every file already in the site.
 */
#include "web_command.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "check.h"
#include "other_program.h"
#include "platform/picture_files.h"
#include "program/scratch_folder.h"
#include "program/text_stream.h"
#include "site_content.h"
#include "site_icon.h"
#include "site_template.h"
#include "util/file_reads.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultPort = 8080;
constexpr const char* kPageFolder = "web-page";
constexpr const char* kTitleFile = "web.txt";
// The page's own server (tools/web/serve.js), installed with the page files.
constexpr const char* kServer = "serve.js";
constexpr int kIconSizes[] = {192, 512};
// The page files that are templates or rewritten for each game, not copied.
constexpr const char* kNotCopied[] = {"sw.js.in", "game-data.js.in", "manifest.webmanifest", "page.stamp",
                                      kServer};

// Set by StopServing from the SIGINT and SIGTERM handlers and handed to RunUntilStopped, so it is
// atomic.
std::atomic<bool> g_stop{false};
extern "C" void StopServing(int) { g_stop = true; }

// Returns 2, the header's code for a wrong command line; Fail returns 1.
int Usage(const std::string& why) {
  std::cerr << "pimbrook-dev web: " << why
            << "\nusage: pimbrook-dev web FOLDER OUT\n       pimbrook-dev web FOLDER --serve [--port N]\n";
  return 2;
}

int Fail(const std::string& why) {
  std::cerr << "pimbrook-dev web: " << why << '\n';
  return 1;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A content file's lines, as the engine reads them.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  // A missing file gives no lines; every line is trimmed of blanks.
  if (auto stream = TextStream::Open(file, TextStream::ForReading))
    while (!stream->AtEndOfStream()) lines.push_back(std::string(TrimBlanks(stream->ReadLine())));
  return lines;
}

struct Identity {
  std::string title;
  Picture icon;
};

// The title is web.txt's first line, or the folder name when that line is missing or empty. An
// icon line that is empty or reads "nothing" in any case falls back to IntroFrame.
bool ReadIdentity(const fs::path& game, Identity& identity, std::string& error) {
  const std::vector<std::string> lines = Lines(game / kTitleFile);
  identity.title = !lines.empty() && !lines[0].empty() ? lines[0] : game.filename().string();
  if (lines.size() > 1 && !lines[1].empty() && !EqualsNoCase(lines[1], "nothing")) {
    std::string relative = ToSlashes(lines[1]);
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    const fs::path picture = ResolvePath((game / relative).string());
    if (!ReadPicturePixels(picture.string(), identity.icon.pixels, identity.icon.width,
                           identity.icon.height)) {
      error = std::string(kTitleFile) + ":2: the icon picture \"" + lines[1] + "\" cannot be read";
      return false;
    }
    return true;
  }
  return IntroFrame(game, identity.icon, error);
}

bool CopyPageFiles(const fs::path& page, const fs::path& site, std::string& error) {
  std::error_code code;
  for (auto it = fs::recursive_directory_iterator(page, code);
       !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
    const fs::path relative = fs::relative(it->path(), page);
    bool skip = false;
    // The whole relative path is compared, so only top-level entries with these names are skipped.
    for (const char* name : kNotCopied) skip = skip || relative == name;
    if (skip) continue;
    if (it->is_directory()) {
      fs::create_directories(site / relative, code);
    } else {
      fs::copy_file(it->path(), site / relative, fs::copy_options::overwrite_existing, code);
    }
    // The first error stops the walk; the same code also catches a failed iterator construction or
    // increment.
    if (code) break;
  }
  if (code) error = "cannot copy the page files from " + page.string() + ": " + code.message();
  return !code;
}

// text with the string value of "key" (each one) made value, already in JSON.
std::string WithJsonValue(std::string text, const std::string& key, const std::string& value) {
  const std::string name = "\"" + key + "\"";
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t colon = text.find_first_not_of(" \t", at + name.size());
    if (colon == std::string::npos || text[colon] != ':') continue;
    const std::size_t open = text.find_first_not_of(" \t", colon + 1);
    if (open == std::string::npos || text[open] != '"') continue;
    std::size_t close = open + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    if (close >= text.size()) break;
    text.replace(open, close + 1 - open, value);
  }
  return text;
}

bool WriteManifest(const fs::path& page, const fs::path& site, const std::string& title, std::string& error) {
  std::ifstream in(page / "manifest.webmanifest", std::ios::binary);
  if (!in) {
    error = "cannot read " + (page / "manifest.webmanifest").string();
    return false;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  // Both the name and the short name take the game's title.
  for (const char* key : {"name", "short_name"}) text = WithJsonValue(text, key, JsonString(title));
  text = WithJsonValue(text, "description", JsonString(title + ", made with Pimbrook."));
  std::ofstream out(site / "manifest.webmanifest", std::ios::binary);
  out << text;
  out.close();
  if (!out) error = "cannot write the manifest in " + site.string();
  return static_cast<bool>(out);
}

// The service worker caches every file of the site; its cache is named
// after their content, so a new site replaces an old one's cache.
bool WriteServiceWorker(const fs::path& page, const fs::path& site, std::string& error) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(site))
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), site).generic_string());
  // Sorting makes the list and the hash independent of the order in which the directory is walked.
  std::sort(names.begin(), names.end());
  std::uint64_t hash = kFingerprintStart;
  std::string cached = "'./'";
  for (const std::string& name : names) {
    std::ifstream in(site / name, std::ios::binary);
    // The name is mixed in before the content, so a file that is renamed but unchanged still
    // alters the hash.
    hash = MixFingerprint(MixFingerprint(hash, name), std::string(std::istreambuf_iterator<char>(in), {}));
    cached += ", " + JsonString("./" + name);
  }
  // 16 hex digits plus the terminating null.
  char version[17];
  std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(hash));
  return WriteFromTemplate(page / "sw.js.in", site / "sw.js",
                           {{"@PIMBROOK_CACHE_VERSION@", version}, {"@PIMBROOK_CACHED_FILES@", cached}},
                           error);
}

// OUT is new, empty, or a site this command wrote before: nothing else is overwritten.
bool UsableOutput(const fs::path& site, std::string& error) {
  std::error_code code;
  // create_directories returns false when it made nothing without error, so || !code still accepts
  // that case.
  if (!fs::exists(site, code)) return fs::create_directories(site, code) || !code;
  if (!fs::is_directory(site, code)) {
    error = site.string() + " is not a folder";
    return false;
  }
  if (fs::is_empty(site, code)) return true;
  // A folder holding both game-data.js and sw.js counts as an earlier site, and every entry in it
  // is removed before the new site is written.
  if (fs::exists(site / "game-data.js") && fs::exists(site / "sw.js")) {
    for (const auto& entry : fs::directory_iterator(site)) fs::remove_all(entry.path(), code);
    return !code;
  }
  error = site.string() + " holds other files; give a new or empty folder (or a site written before)";
  return false;
}

bool WriteSite(const fs::path& game, const fs::path& page, const fs::path& site, std::string& error) {
  Identity identity;
  if (!ReadIdentity(game, identity, error)) return false;
  if (!CopyPageFiles(page, site, error)) return false;
  SiteContent content;
  if (!WriteSiteContent(game, page, site, content, error)) return false;
  for (const int size : kIconSizes) {
    // Produces icon-192.png and icon-512.png from the same source picture.
    const Picture icon = SquareIcon(identity.icon, size);
    const std::string file = (site / ("icon-" + std::to_string(size) + ".png")).string();
    if (!WriteFramePng(file, icon.pixels, icon.width, icon.height, &error)) return false;
  }
  // The service worker comes last because it lists and hashes every file already written into
  // site.
  if (!WriteManifest(page, site, identity.title, error) || !WriteServiceWorker(page, site, error))
    return false;
  std::cout << "pimbrook-dev web: \"" << identity.title << "\": " << content.files << " files of the game ("
            << (content.bytes + 1023) / 1024 << " KB) and the page in " << site.string() << '\n';
  if (!content.untranscoded.empty()) {
    std::cout
        << "pimbrook-dev web: no browser plays these WMA sounds, and ffmpeg (which would make them MP3) "
           "is not installed; the page plays the game without them:\n";
    for (const std::string& sound : content.untranscoded) std::cout << "  " << sound << '\n';
  }
  return true;
}

}  // namespace

int RunWeb(const std::vector<std::string>& arguments) {
  std::vector<std::string> positional;
  bool serve = false;
  int port = kDefaultPort;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--serve") {
      serve = true;
    } else if (arguments[i] == "--port") {
      // A --port with no following argument, a non-number, or a value outside 1 to 65535 is a
      // usage error.
      const auto number = i + 1 < arguments.size() ? ReadInt32(arguments[i + 1]) : std::nullopt;
      if (!number || *number < 1 || *number > 65535) return Usage("--port takes a port number");
      port = *number;
      ++i;
    } else if (!arguments[i].empty() && arguments[i][0] == '-') {
      return Usage("unknown option " + arguments[i]);
    } else {
      positional.push_back(arguments[i]);
    }
  }
  // --serve takes only the game folder; otherwise an output folder is needed as well.
  if (positional.size() != (serve ? 1u : 2u))
    return Usage("a game folder and an output folder (or --serve) are needed");
  std::error_code code;
  const fs::path game = fs::absolute(positional[0], code).lexically_normal();
  if (code || !fs::is_directory(game)) return Usage("no folder " + positional[0]);
  const fs::path page = ExecutableFolder() / kPageFolder;
  // The site cannot be built unless both pimbrook.wasm and the service-worker template are present
  // in the installed page folder.
  if (!fs::is_regular_file(page / "pimbrook.wasm") || !fs::is_regular_file(page / "sw.js.in"))
    return Fail("the page files are not installed beside pimbrook-dev (" + page.string() +
                "); tools/build-web.sh builds them, and the build copies them there");

  // The same check as "pimbrook-dev check": its findings printed, errors refuse.
  if (RunCheck({game.string()}) != 0)
    return Fail(positional[0] + " has errors (above): mend them, then make the site");

  std::string error;
  if (!serve) {
    const fs::path site = fs::absolute(positional[1], code).lexically_normal();
    if (!UsableOutput(site, error) || !WriteSite(game, page, site, error)) return Fail(error);
    std::cout << "pimbrook-dev web: serve the folder over HTTP to play (pimbrook-dev web " << positional[0]
              << " --serve does it on this computer)\n";
    return 0;
  }
  // The scratch folder gives each serve run a fresh, empty site.
  ScratchFolder scratch;
  if (!scratch.Make(error) || !WriteSite(game, page, scratch.Path(), error)) return Fail(error);
  // The handlers are installed just before the server runs, so Ctrl+C sets g_stop for
  // RunUntilStopped instead of the default handling.
  std::signal(SIGINT, StopServing);
  std::signal(SIGTERM, StopServing);
  // It says where it serves once it listens (Ctrl+C stops both).
  std::cout << std::flush;
  const int served = RunUntilStopped(
      {"node", (page / kServer).string(), scratch.Path().string(), std::to_string(port)}, g_stop);
  // A negative result is reported as Node.js being unavailable.
  if (served < 0)
    return Fail(
        "serving needs Node.js (the nodejs package); without it, write the site with pimbrook-dev web " +
        positional[0] + " OUT and serve OUT with any web server");
  // A nonzero exit after a stop signal still counts as success.
  if (served != 0 && !g_stop) return Fail("the site was not served (above)");
  return 0;
}

}  // namespace pimbrook::dev
