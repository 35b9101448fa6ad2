#include "check.h"

#include <filesystem>
#include <iostream>

#include "dev_platform.h"
#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "objects/object_factory.h"
#include "render/global_resources.h"
#include "render/graphics.h"
#include "shell/common/content_reader.h"
#include "shell/common/file_helpers.h"
#include "shell/common/orderly_stop.h"
#include "shell/common/program_state.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

// Boxes become problems: a missing file is a problem of the content.
class CheckDialogs : public RecordingDialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override {
    RecordingDialogs::ShowMessage(text, title);
    static constexpr std::string_view kFile = "File ";
    static constexpr std::string_view kNotFound = " not found";
    if (StartsWithNoCase(text, kFile) && text.size() > kFile.size() + kNotFound.size() &&
        EqualsNoCase(std::string_view(text).substr(text.size() - kNotFound.size()), kNotFound)) {
      const std::string path = text.substr(kFile.size(), text.size() - kFile.size() - kNotFound.size());
      ReportContentError(SF_Relative(path), 0, "file not found");
    }
  }

 private:
  static std::string SF_Relative(const std::string& path) {
    return StartsWithNoCase(path, g_strAppPath) ? path.substr(g_strAppPath.size()) : path;
  }
};

// Global objects and screens need a parent; nothing is played here.
class SilentParent : public MessageTarget {
 public:
  void HandleMessage(const std::string&, const std::shared_ptr<GameObject>&, bool, bool) override {}
};

// "\Info\x.txt" as "Info/x.txt": relative to the checked folder.
std::string ShownPath(const std::string& file) {
  std::string shown = file;
  for (char& c : shown)
    if (c == '\\') c = '/';
  while (!shown.empty() && shown.front() == '/') shown.erase(0, 1);
  return shown;
}

void LoadScreens(const std::shared_ptr<MessageTarget>& parent) {
  ContentReader list("\\Info\\screens.txt");
  std::vector<std::shared_ptr<GameObject>> screens;
  while (!list.AtEnd() && !OrderlyStopRequested()) {
    const std::string line = list.Line("a screen header");
    if (TrimBlanks(line).empty()) {
      list.Report("blank line in the screen list");
      continue;
    }
    if (auto screen = CreateGameObject(AppFilePath(line), 0, parent)) screens.push_back(std::move(screen));
  }
  for (auto& screen : screens) screen->Release(false);
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: pimbrook-dev check FOLDER\n";
    return 2;
  }
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(arguments[0], error);
  if (error || !std::filesystem::is_directory(folder)) {
    std::cerr << "pimbrook-dev check: no folder " << arguments[0] << '\n';
    return 2;
  }
  CheckDialogs dialogs;
  DevPlatform platform(dialogs);
  SetContentErrorEcho(false);
  ClearContentProblems();
  ClearOrderlyStop();

  g_strAppPath = folder.string();
  CreateProgramLists();
  InitGraphics(platform.device);
  auto parent = std::make_shared<SilentParent>();
  // Every list is read even when an earlier one is missing, so one run lists everything.
  LoadGlobalSounds();
  LoadGlobalScripts();
  LoadGlobalPictures();
  LoadGlobalObjects(parent, 0);
  LoadScreens(parent);

  ReleaseGlobalObjects();
  DropProgramLists();
  ReleaseGraphics();

  for (const ContentProblem& problem : ContentProblems()) {
    ContentProblem shown = problem;
    shown.file = ShownPath(problem.file);
    std::cout << FormatContentProblem(shown) << '\n';
  }
  return ContentProblems().empty() ? 0 : 1;
}

}  // namespace pimbrook::dev
