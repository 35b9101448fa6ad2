#pragma once
// A file of the site written from a template of the page files, each
// @NAME@ replaced by its text.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pimbrook::dev {

bool WriteFromTemplate(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::vector<std::pair<std::string, std::string>>& replacements,
                       std::string& error);

}  // namespace pimbrook::dev
