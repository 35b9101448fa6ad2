/*
 * Turns one position line into a FramePosition whose value follows ApplyFramePosition's rule. The
 * forms are tried in a fixed order: a line with a backslash or slash is "position/size", then one
 * with '+' is a sum or a "stable" offset, then "stable" alone, then a plain number. Bad numbers
 * and missing pieces are reported and read as 0.
 */
#include "animation/position_line.h"

#include <vector>

#include "platform/dialogs.h"
#include "platform/services.h"
#include "program/file_helpers.h"
#include "scripting/string_functions.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

namespace {

struct LineContext {
  const std::string& file;
  int line;
  const std::string& text;
};

// Reads at most a 16-bit value but hands it back widened to 32 bits; the report quotes the whole
// line, not the piece.
std::int32_t Value16(const std::string& piece, const LineContext& where) {
  const auto value = ReadInt16(piece);
  if (!value) ReportContentError(where.file, where.line, "position is not a number: \"" + where.text + "\"");
  return value.value_or(0);
}

std::string Piece(const std::vector<std::string>& pieces, std::size_t i, const LineContext& where) {
  if (i < pieces.size()) return pieces[i];
  ReportContentError(where.file, where.line, "position line cut short: \"" + where.text + "\"");
  return "0";
}

}  // namespace

FramePosition ReadPositionLine(const std::string& text, bool horizontal, const std::string& file, int line) {
  const LineContext where{file, line, text};
  FramePosition result;
  std::string separator;
  if (text.find('\\') != std::string::npos) {
    separator = "\\";
  } else if (text.find('/') != std::string::npos) {
    separator = "/";
  }
  if (!separator.empty()) {
    // Example: "35/120" gives position 35 and frameSetSize 120; "stable/120" keeps the coordinate
    // (-1) with size 120.
    const auto pieces = SplitNonEmpty(SF_remove(text, " "), separator);
    const std::string first = Piece(pieces, 0, where);
    result.position = ContainsNoCase(first, "stable") ? -1 : Value16(first, where);
    result.frameSetSize = Value16(Piece(pieces, 1, where), where);
    return result;
  }
  if (text.find('+') != std::string::npos) {
    const auto pieces = SplitNonEmpty(SF_remove(text, " "), "+");
    const std::string first = Piece(pieces, 0, where);
    const std::int32_t second = Value16(Piece(pieces, 1, where), where);
    if (!ContainsNoCase(first, "stable")) {
      // Example: "100+20" places the frame at 120.
      result.position = Value16(first, where) + second;
    } else if (second == 0 && horizontal) {
      ReportContentError(file, line, "\"stable+0\" on a horizontal position line stops the game");
      if (Dialogs* dialogs = Platform().dialogs)
        dialogs->ShowMessage("Error: Cannot have the line 'stable+0'", "");
      // The horizontal case sets fatal and leaves the position at 0; the dialog appears only when
      // the platform has dialogs.
      result.fatal = true;
    } else {
      // Example: "stable+4" gives -4, which ApplyFramePosition turns into a move of 4 pixels
      // towards larger coordinates.
      result.position = -second;
    }
    return result;
  }
  if (ContainsNoCase(text, "stable")) {
    result.position = -1;
    return result;
  }
  const auto value = ReadInt32(text);
  if (!value) ReportContentError(file, line, "position is not a number: \"" + text + "\"");
  result.position = value.value_or(0);
  return result;
}

}  // namespace pimbrook
