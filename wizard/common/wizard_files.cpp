/*
 * Turns wizard picture names into files below the global references folder of the program folder.
 * It resolves one path for reading and another for writing, and it makes the target folder before
 * a bitmap is written.
 */
#include "wizard/common/wizard_files.h"

#include <system_error>

#include "program/file_helpers.h"
#include "util/paths.h"
#include "wizard/common/bmp_file.h"

namespace pimbrook {

std::filesystem::path WizardFilePath(std::string_view name) {
  return ResolvePath(AppFilePath(std::string(kGlobalReferencesFolder) + std::string(name)));
}

bool WriteWizardBitmap(std::string_view name, const Bitmap& bitmap, std::string* error) {
  const std::filesystem::path target =
      ResolvePathForWriting(AppFilePath(std::string(kGlobalReferencesFolder) + std::string(name)));
  std::error_code ignored;
  // A folder that cannot be made is not reported here; only WriteBmpFile's result comes back.
  std::filesystem::create_directories(target.parent_path(), ignored);
  return WriteBmpFile(target, bitmap, error);
}

}  // namespace pimbrook
