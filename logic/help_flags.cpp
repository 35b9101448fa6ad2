/*
 * Loads and saves the five help flags. Both directions go through ForEachFlag, so the order of
 * file lines matches on reading and writing.
 */
#include "logic/help_flags.h"

#include <string>

#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/progress_notices.h"
#include "util/content_errors.h"
#include "util/numbers.h"

namespace pimbrook {

namespace {

// The flags in file order.
template <typename Flags, typename Act>
void ForEachFlag(Flags& flags, Act act) {
  // Reordering these calls changes which file line belongs to which flag, both for reading and for
  // writing.
  act(flags.m_bHelpMedicalBook);
  act(flags.m_bHelpPatientRoom);
  act(flags.m_bHelpToolRoom);
  act(flags.m_bHelpElevator);
  act(flags.m_bHelpToolItem);
}

}  // namespace

HelpFlags LoadHelpFlags() {
  HelpFlags flags;
  if (!FileExists(AppFilePath(kHelpFlagsFile))) return flags;
  ContentReader reader(kHelpFlagsFile);
  if (!reader.IsOpen()) return flags;
  ForEachFlag(flags, [&](bool& flag) {
    // Checked before Line reads, so only a line that exists but is not a truth word gets this
    // report. A missing line still reads as false.
    const bool present = !reader.AtEnd();
    const std::string line = reader.Line("a help flag");
    const auto value = ReadBool(line);
    if (!value && present) reader.Report("not \"True\" or \"False\": \"" + line + "\"");
    flag = value.value_or(false);
  });
  return flags;
}

void SaveHelpFlags(const HelpFlags& flags) {
  WriteProblem problem;
  auto file = OpenGameFile(AppFilePath(kHelpFlagsFile), 2, true, &problem);
  if (!file) {
    ReportContentError(kHelpFlagsFile, 0, "cannot be written");
    ReportFileNotKept(problem);
    return;
  }
  ForEachFlag(flags, [&](const bool& flag) { file->WriteLine(BoolWord(flag)); });
  // Success is known only once Close succeeds. A failed close is reported like a failed open, with
  // the writer's own problem.
  if (file->Close()) return;
  ReportContentError(kHelpFlagsFile, 0, "cannot be written");
  ReportFileNotKept(file->Problem());
}

}  // namespace pimbrook
