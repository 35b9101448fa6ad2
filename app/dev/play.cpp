/*
 * Runs a game without a display for the play command. RunPlay parses the options, moves play into
 * a scratch copy when asked, and chooses a writable folder. It then sets up the trace printer and
 * reads and checks a script file whole, with its expectations when --expect is given. Next it
 * installs the dev platform, dialogs and shell and starts the game from the folder. Each command
 * then goes through Player::Run until the commands run out, the game ends or the content asks for
 * an orderly stop. Unsaved progress and unmet expectations change the exit status only when
 * nothing failed before them.
 */
#include "play.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "dev_platform.h"
#include "diagnostics/trace.h"
#include "expectations.h"
#include "logic/game_logic_layer.h"
#include "logic/switch_scanner.h"
#include "object_dump.h"
#include "platform/headless/player_services.h"
#include "platform/picture_files.h"
#include "play_script.h"
#include "program/launcher_rules.h"
#include "program/orderly_stop.h"
#include "program/program_state.h"
#include "program/progress_notices.h"
#include "program/writable_files.h"
#include "run/game_input.h"
#include "run/game_run.h"
#include "scratch_copy.h"
#include "trace_printer.h"

namespace pimbrook::dev {

namespace {

constexpr int kEscapeKeyCode = 27;

int Usage(const std::string& why) {
  std::cerr << "pimbrook-dev play: " << why << '\n' << PlayUsage();
  return 2;
}

class Player {
 public:
  Player(HeadlessPlatform& platform, SoftwareDevice& device, PlayerDialogs& dialogs, TraceSink& printer)
      : platform_(platform), device_(device), dialogs_(dialogs), printer_(printer) {}

  // False when the game ended (quit, exitgame, or content stopping it).
  bool Run(const PlayCommand& command) {
    const auto& layer = g_objLogicLayer;
    // Move and Click read a and b as a point, cut to 16 bits. Other kinds ignore x and y.
    const auto x = static_cast<std::int16_t>(command.a);
    const auto y = static_cast<std::int16_t>(command.b);
    switch (command.kind) {
      case PlayCommand::Kind::Wait:
        // Time passes only through this call: wait 500 moves the platform's timers forward by 500.
        platform_.timers.Advance(command.a);
        break;
      // As the game window's pointer: with one switch a press chooses.
      case PlayCommand::Kind::Move:
        GameMouseMove(x, y);
        break;
      case PlayCommand::Kind::Click:
        GameMouseDown(x, y);
        break;
      case PlayCommand::Kind::Lift:
        // Lift puts the cursor at rest on the logic layer. No separate mouse-up call is made.
        if (layer) layer->RestCursor();
        break;
      case PlayCommand::Kind::KeyEsc:
        // Esc becomes the message "exitondemand" sent to the logic layer, the same as "send
        // exitondemand".
        if (layer) layer->HandleMessage("exitondemand", nullptr, false, false);
        break;
      case PlayCommand::Kind::Key:
        // Esc by its code as by its name; every other key is ignored.
        if (command.a == kEscapeKeyCode && layer) layer->HandleMessage("exitondemand", nullptr, false, false);
        break;
      case PlayCommand::Kind::Send:
        if (layer) layer->HandleMessage(command.text, nullptr, false, false);
        break;
      case PlayCommand::Kind::AnswerYes:
      case PlayCommand::Kind::AnswerNo:
        // The answer is stored for the next dialog the game opens. This command does not open a
        // dialog.
        dialogs_.SetNextAnswer(command.kind == PlayCommand::Kind::AnswerYes);
        break;
      case PlayCommand::Kind::Shot: {
        std::string error;
        // A screenshot that cannot be written is reported with its script line, and play goes on.
        if (!WriteFramePng(command.text, device_.Frame(), Device::kWidth, Device::kHeight, &error))
          std::cerr << "pimbrook-dev play: line " << command.line << ": " << error << '\n';
        break;
      }
      case PlayCommand::Kind::Dump:
        printer_.Line("object", DumpObject(command.text));
        break;
      case PlayCommand::Kind::Quit:
        // Quit shuts the game down itself and ends the session without asking GameRunning.
        ShutdownGame();
        return false;
      case PlayCommand::Kind::ScanNext:
      case PlayCommand::Kind::ScanPrevious:
      case PlayCommand::Kind::ScanChoose:
        if (layer) Scan(*layer, command.kind);
        break;
    }
    // Any other command may have ended the game, and GameRunning tells whether it did.
    return GameRunning();
  }

 private:
  // A session that scans plays with two switches unless the options chose one.
  static void Scan(GameLogicLayer& layer, PlayCommand::Kind kind) {
    // The first scan command turns on two-switch scanning with the configured scan seconds. A
    // scanner made earlier is kept as it is.
    if (!layer.Scanner()) layer.SetSwitchAccess(SwitchAccess::TwoSwitches, g_nScanSeconds);
    SwitchScanner& scanner = *layer.Scanner();
    if (kind == PlayCommand::Kind::ScanNext) scanner.Next();
    if (kind == PlayCommand::Kind::ScanPrevious) scanner.Previous();
    if (kind == PlayCommand::Kind::ScanChoose) scanner.Choose();
  }

  HeadlessPlatform& platform_;
  SoftwareDevice& device_;
  PlayerDialogs& dialogs_;
  TraceSink& printer_;
};

}  // namespace

std::string PlayUsage() {
  return "usage: pimbrook-dev play FOLDER [SCRIPT] [--trace=LIST] [--fresh] [--expect]\n"
         "  --trace=LIST  the kinds of trace line to print: all, or some of " +
         TraceKindList() +
         "\n"
         "  --fresh       play a scratch copy: FOLDER is never written (without it the saved game\n"
         "                of the last run is used)\n"
         "  --expect      each \"# expect: TEXT\" line of SCRIPT must be met, in order, by a trace line\n"
         "                that begins with TEXT; exit 1 naming the first that is not\n"
         "  SCRIPT (or standard input), one command a line, # for a comment:\n"
         "    wait MS  move X Y  click X Y  lift  key esc|CODE  send MESSAGE  answer yes|no\n"
         "    shot FILE.png  dump SCREEN/OBJECT/...  scan next|previous|choose  quit\n";
}

int RunPlay(const std::vector<std::string>& arguments) {
  std::vector<std::string> positional;
  std::string traceKinds;
  bool fresh = false;
  bool expect = false;
  for (const std::string& argument : arguments) {
    // --trace= is matched as a prefix. The rest of the argument, possibly empty, is the trace list
    // that printer.Select checks later.
    if (argument.rfind("--trace=", 0) == 0) {
      traceKinds = argument.substr(8);
    } else if (argument == "--fresh") {
      fresh = true;
    } else if (argument == "--expect") {
      expect = true;
    } else if (!argument.empty() && argument[0] == '-') {
      return Usage("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  // There must be one folder, and at most one script after it.
  if (positional.empty() || positional.size() > 2) return Usage("a program folder is needed");
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(positional[0], error);
  if (error || !std::filesystem::is_directory(folder)) return Usage("no folder " + positional[0]);
  // Expectations come only from a script file, so commands on standard input cannot have them.
  if (expect && positional.size() != 2) return Usage("--expect needs a session file");
  // --fresh: the game runs in a copy, so the folder (and its saved game) is never written.
  ScratchCopy scratch;
  if (fresh) {
    std::string why;
    if (!scratch.Make(folder, why)) {
      std::cerr << "pimbrook-dev play: " << why << '\n';
      return 1;
    }
    folder = scratch.Path();
  }
  // An installed program folder cannot be written: the user's data folder takes the game's files.
  if (const std::string cannotWrite = ChooseWritableFolder(folder); !cannotWrite.empty()) {
    std::cerr << "pimbrook-dev play: " << cannotWrite << '\n';
    return 1;
  }

  TracePrinter printer(std::cout);
  std::string problem;
  // The trace kinds are checked before any script is read.
  if (!printer.Select(traceKinds, problem)) return Usage(problem);

  // A script file is checked whole before the game starts; commands on
  // standard input run as they arrive.
  std::vector<PlayCommand> commands;
  std::vector<Expectation> expectations;
  const bool fromFile = positional.size() == 2;
  if (fromFile) {
    std::ifstream script(positional[1]);
    if (!script) return Usage("cannot read " + positional[1]);
    if (!ReadPlayScript(script, commands, problem)) {
      std::cerr << positional[1] << ": " << problem << '\n';
      return 2;
    }
    if (expect) {
      // The script is read a second time, for its expectations. clear resets the end-of-file state
      // so the seek back to the start works.
      script.clear();
      script.seekg(0);
      expectations = ReadExpectations(script);
    }
  }
  ExpectingTrace trace(printer, std::move(expectations));

  // Message boxes and opened addresses become trace lines instead of windows.
  PlayerDialogs dialogs{[](const std::string& text) { TraceBox(text); }};
  PlayerShell shell{[](const std::string& address) { TraceUrl(address); }};
  DevPlatform platform(dialogs);
  Platform().shell = &shell;
  SetTraceSink(&trace);

  // The game's folder, scratch copy or not, is set globally before start-up.
  g_strAppPath = folder.string();
  ReadSettingsForDirectPlay();
  if (!StartGame(folder.string())) {
    SetTraceSink(nullptr);
    std::cerr << "pimbrook-dev play: start-up could not complete\n";
    return 1;
  }
  Player player(platform.headless, platform.device, dialogs, trace);
  int status = 0;
  // run returns false to end the session. It does so when the game has ended, or when the content
  // asked for an orderly stop, which also sets status 1.
  const auto run = [&](const PlayCommand& command) {
    if (!player.Run(command)) return false;
    if (!OrderlyStopRequested()) return true;
    std::cerr << "pimbrook-dev play: the content stopped the game (line " << command.line << ")\n";
    status = 1;
    return false;
  };
  if (fromFile) {
    for (const PlayCommand& command : commands)
      if (!run(command)) break;
  } else {
    std::string line;
    // Lines are numbered from 1, so errors and stop messages can name them the way a script file's
    // lines are named.
    for (int number = 1; std::getline(std::cin, line); ++number) {
      const auto command = ParsePlayLine(line, number, problem);
      // A bad line on standard input ends the session with status 2, after the commands before it
      // have run. A bad script file is refused before the game starts.
      if (!problem.empty()) {
        std::cerr << "standard input: " << problem << '\n';
        status = 2;
        break;
      }
      // A line may give no command and no problem. Such a line is skipped.
      if (command && !run(*command)) break;
    }
  }
  // The game is shut down here when the commands ran out while it was still running, before the
  // save check below.
  if (GameRunning()) ShutdownGame();
  SetTraceSink(nullptr);
  // A failed save and an unmet expectation change only a clean run into status 1. An earlier
  // status is kept.
  if (SomeFileNotKept() && status == 0) {
    std::cerr << "pimbrook-dev play: the game's progress could not be saved\n";
    status = 1;
  }
  // Expectations are read only with --expect, which requires a script file, so positional[1] is
  // that file.
  if (const Expectation* unmet = trace.FirstUnmet(); unmet && status == 0) {
    std::cerr << positional[1] << ":" << unmet->line << ": expected \"" << unmet->text
              << "\" is not in the trace after the lines expected before it\n";
    status = 1;
  }
  return status;
}

}  // namespace pimbrook::dev
