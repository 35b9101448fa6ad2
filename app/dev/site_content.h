#pragma once
// The game's own files for the web page: every file of the author's folder
// (but the ones the game writes and hidden ones) packed into game.data
// under /game, with game-data.js, made from the page's template, that
// unpacks them before the engine starts. Sounds in WMA, which no browser
// decodes, are transcoded to MP3 with ffmpeg when it is there; their
// names stay, since the page decodes by content.

#include <filesystem>
#include <string>
#include <vector>

namespace pimbrook::dev {

struct SiteContent {
  std::vector<std::string> untranscoded;  // WMA sounds left as they are (no ffmpeg, or it failed)
  std::size_t files = 0;
  std::uintmax_t bytes = 0;
};

// False with error when a file cannot be read or written.
bool WriteSiteContent(const std::filesystem::path& game, const std::filesystem::path& pageFiles,
                      const std::filesystem::path& site, SiteContent& content, std::string& error);

// Whether bytes begin like a Windows Media (ASF) file.
bool IsWindowsMedia(const std::string& bytes);

}  // namespace pimbrook::dev
