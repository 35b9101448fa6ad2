/*
 * Turns a text script into a list of PlayCommand values. ReadPlayScript reads the stream line by
 * line, strips a byte order mark from the first line, and hands each line with its 1-based number
 * to ParsePlayLine. ParsePlayLine trims the line, skips blanks and # comments, splits the rest on
 * spaces and checks the verb and how many words follow it. The first bad line stops reading, with
 * error set to "line N: reason: text".
 */
#include "play_script.h"

#include "program/file_helpers.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

// Accepts text only when ReadInt32 gives a value and the text has no dot, so a text with a decimal
// point is refused whatever ReadInt32 makes of it.
bool Number(const std::string& text, long& value) {
  const auto number = ReadInt32(text);
  if (!number || text.find('.') != std::string::npos) return false;
  value = *number;
  return true;
}

}  // namespace

std::optional<PlayCommand> ParsePlayLine(const std::string& rawLine, int number, std::string& error) {
  std::string line = rawLine;
  // getline leaves the carriage return of a Windows line end in place, so it is dropped here
  // before trimming and comparing words.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string trimmed(TrimBlanks(line));
  // Blank and comment lines return none without touching error; this is how ReadPlayScript tells a
  // skipped line from a bad one.
  if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
  const std::vector<std::string> words = SplitNonEmpty(trimmed, " ");
  const std::string& verb = words[0];
  const auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why + ": " + trimmed;
    return std::nullopt;
  };
  PlayCommand command{};
  // Only a placeholder: every accepted verb sets its own kind, and every refused line returns
  // none.
  command.kind = PlayCommand::Kind::Quit;
  command.line = number;
  // True when exactly count words follow the verb; "move 10 20" has three words, so arguments(2)
  // holds.
  const auto arguments = [&](std::size_t count) { return words.size() == count + 1; };
  if (verb == "wait") {
    command.kind = PlayCommand::Kind::Wait;
    // A negative or fractional wait is refused; the milliseconds go into a.
    if (!arguments(1) || !Number(words[1], command.a) || command.a < 0)
      return fail("wait takes milliseconds");
  } else if (verb == "move" || verb == "click") {
    command.kind = verb == "move" ? PlayCommand::Kind::Move : PlayCommand::Kind::Click;
    // The coordinates go into a and b with no range check, so negative values pass.
    if (!arguments(2) || !Number(words[1], command.a) || !Number(words[2], command.b))
      return fail(verb + " takes X and Y");
  } else if (verb == "lift") {
    command.kind = PlayCommand::Kind::Lift;
    if (!arguments(0)) return fail("lift takes nothing");
  } else if (verb == "key") {
    if (!arguments(1)) return fail("key takes esc or a key code");
    if (words[1] == "esc") {
      command.kind = PlayCommand::Kind::KeyEsc;
    } else {
      command.kind = PlayCommand::Kind::Key;
      // The key code goes into a and must not be negative.
      if (!Number(words[1], command.a) || command.a < 0) return fail("key takes esc or a key code");
    }
  } else if (verb == "send") {
    command.kind = PlayCommand::Kind::Send;
    if (!arguments(1)) return fail("send takes one message");
    // The words are split on spaces, so a message containing a space fails the one-argument check.
    command.text = words[1];
  } else if (verb == "answer") {
    // The argument is checked before the kind is chosen, so only the exact words yes and no are
    // accepted.
    if (!arguments(1) || (words[1] != "yes" && words[1] != "no")) return fail("answer takes yes or no");
    command.kind = words[1] == "yes" ? PlayCommand::Kind::AnswerYes : PlayCommand::Kind::AnswerNo;
  } else if (verb == "shot") {
    command.kind = PlayCommand::Kind::Shot;
    if (!arguments(1)) return fail("shot takes a file name");
    command.text = words[1];
  } else if (verb == "dump") {
    command.kind = PlayCommand::Kind::Dump;
    if (!arguments(1)) return fail("dump takes an object path");
    command.text = words[1];
  } else if (verb == "scan") {
    if (!arguments(1)) return fail("scan takes next, previous or choose");
    if (words[1] == "next") {
      command.kind = PlayCommand::Kind::ScanNext;
    } else if (words[1] == "previous") {
      command.kind = PlayCommand::Kind::ScanPrevious;
    } else if (words[1] == "choose") {
      command.kind = PlayCommand::Kind::ScanChoose;
    } else {
      return fail("scan takes next, previous or choose");
    }
  } else if (verb == "quit") {
    command.kind = PlayCommand::Kind::Quit;
    if (!arguments(0)) return fail("quit takes nothing");
  } else {
    return fail("unknown command");
  }
  return command;
}

// Appends to commands without clearing it. On failure, the commands of the lines before the bad
// one are already in it.
bool ReadPlayScript(std::istream& in, std::vector<PlayCommand>& commands, std::string& error) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A byte order mark can only start the stream, so only the first line is stripped.
    if (number == 1) line = std::string(WithoutByteOrderMark(line));
    auto command = ParsePlayLine(line, number, error);
    // Checks error instead of the returned value, because none also stands for a skipped blank or
    // comment line.
    if (!error.empty()) return false;
    if (command) commands.push_back(*command);
  }
  return true;
}

}  // namespace pimbrook::dev
