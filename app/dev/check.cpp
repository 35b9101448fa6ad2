/*
 * Runs the content check. It reads the arguments, installs a headless platform with recorded
 * dialogs, points the program at the folder, and loads the global lists and every listed screen. A
 * ContentIndex over what loaded feeds the reference and object checks. Everything is then released
 * and the results are printed: content problems, then error findings, then warnings. Orderly stops
 * stay suspended during loading, so one fatal fault does not end the run.
 */
#include "check.h"

#include <filesystem>
#include <iostream>

#include "content_index.h"
#include "dev_platform.h"
#include "object_check.h"
#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "objects/object_factory.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "reference_check.h"
#include "render/global_resources.h"
#include "render/graphics.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

// Global objects and screens need a parent; nothing is played here.
class SilentParent : public MessageTarget {
 public:
  void HandleMessage(const std::string&, const std::shared_ptr<GameObject>&, bool, bool) override {}
};

struct LoadedScreens {
  std::vector<std::shared_ptr<GameObject>> objects;
  std::vector<ListedScreen> listed;
};

// Each non-blank line of screens.txt is a program-relative screen path. A screen that fails to
// load is left out of both lists.
LoadedScreens LoadScreens(const std::shared_ptr<MessageTarget>& parent) {
  ContentReader list("\\Info\\screens.txt");
  LoadedScreens screens;
  while (!list.AtEnd()) {
    const std::string line = list.Line("a screen header");
    if (TrimBlanks(line).empty()) {
      list.Report("blank line in the screen list");
      continue;
    }
    NoteFileNamedAt(line, list.File(), list.LineNumber());
    if (auto screen = CreateGameObject(AppFilePath(line), 0, parent)) {
      // listed keeps the list line for findings and a raw pointer, which is valid only while
      // objects holds the screen.
      screens.listed.push_back(ListedScreen{screen.get(), list.LineNumber()});
      screens.objects.push_back(std::move(screen));
    }
  }
  return screens;
}

void Print(const std::string& file, int line, const std::string& message) {
  std::cout << FormatContentProblem(ContentProblem{file, line, message}) << '\n';
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments) {
  std::vector<std::string> folders;
  bool strict = false;
  // Any argument other than --strict counts as the folder, so zero or several folders is a usage
  // error.
  for (const std::string& argument : arguments) {
    if (argument == "--strict") {
      strict = true;
    } else {
      folders.push_back(argument);
    }
  }
  if (folders.size() != 1) {
    std::cerr << "usage: pimbrook-dev check FOLDER [--strict]\n";
    return 2;
  }
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(folders[0], error);
  if (error || !std::filesystem::is_directory(folder)) {
    std::cerr << "pimbrook-dev check: no folder " << folders[0] << '\n';
    return 2;
  }
  RecordingDialogs dialogs;
  DevPlatform platform(dialogs);
  SetContentErrorEcho(false);
  // Clearing first keeps only this run's problems and stops in the final report.
  ClearContentProblems();
  ClearOrderlyStop();
  SetOrderlyStopsSuspended(true);  // a fault that would stop the game must not hide the ones after it

  g_strAppPath = folder.string();
  SetContentFolder(g_strAppPath);
  CreateProgramLists();
  InitGraphics(platform.device);
  auto parent = std::make_shared<SilentParent>();
  // Every list is read even when an earlier one is missing, so one run lists everything.
  LoadGlobalSounds();
  LoadGlobalScripts();
  LoadGlobalPictures();
  LoadGlobalObjects(parent, 0);
  LoadedScreens screens = LoadScreens(parent);

  ContentIndex index;
  index.Build(screens.objects);
  std::vector<Finding> findings = CheckReferences(index, screens.listed);
  for (Finding& finding : CheckObjects(index)) findings.push_back(std::move(finding));

  // Screens are released before the global objects.
  for (auto& screen : screens.objects) screen->Release(false);
  ReleaseGlobalObjects();
  DropProgramLists();
  ReleaseGraphics();
  SetOrderlyStopsSuspended(false);

  // Any content problem recorded up to here counts as an error, even when no finding does.
  bool errors = !ContentProblems().empty();
  bool warnings = false;
  for (const ContentProblem& problem : ContentProblems()) Print(problem.file, problem.line, problem.message);
  for (const Finding& finding : findings) {
    if (finding.warning) continue;
    errors = true;
    Print(finding.file, finding.line, finding.message);
  }
  for (const Finding& finding : findings) {
    if (!finding.warning) continue;
    warnings = true;
    Print(finding.file, finding.line, "warning: " + finding.message);
  }
  // Example: a run with only warnings exits 0, or 1 with --strict.
  return errors || (strict && warnings) ? 1 : 0;
}

}  // namespace pimbrook::dev
