/*
 * Reads the template whole, replaces every occurrence of each name in list order, then writes the
 * result. Each search resumes after the value just inserted, so a value containing its own name
 * does not loop. Later names are still matched inside earlier values.
 */
#include "site_template.h"

#include <fstream>
#include <iterator>

namespace pimbrook::dev {

bool WriteFromTemplate(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::vector<std::pair<std::string, std::string>>& replacements,
                       std::string& error) {
  std::ifstream in(from, std::ios::binary);
  if (!in) {
    error = "cannot read " + from.string();
    return false;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  for (const auto& [name, value] : replacements)
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
      text.replace(at, name.size(), value);
  std::ofstream out(to, std::ios::binary);
  out << text;
  out.close();
  if (!out) error = "cannot write " + to.string();
  return static_cast<bool>(out);
}

}  // namespace pimbrook::dev
