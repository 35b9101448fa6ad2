#pragma once
// A static web server for one folder on this computer only (127.0.0.1): a
// service worker needs "localhost", and the author's game should be tried
// in a browser without installing a server. GET and HEAD only; a path
// that leaves the folder is refused.

#include <atomic>
#include <filesystem>
#include <string>

namespace pimbrook::dev {

// Serves folder on port until stop becomes true (looked at a few times a
// second). False with error when the port cannot be had.
bool ServeFolder(const std::filesystem::path& folder, int port, const std::atomic<bool>& stop,
                 std::string& error);

}  // namespace pimbrook::dev
