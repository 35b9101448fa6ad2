#pragma once
// The command language of the headless player: one command a line; blank
// lines and lines starting with # are skipped.

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace pimbrook::dev {

struct PlayCommand {
  enum class Kind {
    Wait,
    Move,
    Click,
    Lift,
    KeyEsc,
    Key,
    Send,
    AnswerYes,
    AnswerNo,
    Shot,
    Dump,
    Quit,
    ScanNext,
    ScanPrevious,
    ScanChoose
  };
  Kind kind;
  long a = 0;        // milliseconds, x, or the key code
  long b = 0;        // y
  std::string text;  // message, file or object path
  int line = 0;
};

// Parses one line; none for a blank line or a comment. A line that is not a
// command sets error.
std::optional<PlayCommand> ParsePlayLine(const std::string& line, int number, std::string& error);

// Reads every command of a script. On the first bad line, stops with error
// naming the line.
bool ReadPlayScript(std::istream& in, std::vector<PlayCommand>& commands, std::string& error);

}  // namespace pimbrook::dev
