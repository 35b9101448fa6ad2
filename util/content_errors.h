#pragma once
// Problems found in content files. Each distinct problem is reported once,
// on standard error as "FILE:LINE: problem", and kept so the content checker
// can list them all.

#include <string>
#include <string_view>
#include <vector>

namespace pimbrook {

struct ContentProblem {
  std::string file;  // as given by the reporter, usually relative to the program folder
  int line = 0;      // 1-based; 0 when the problem concerns the whole file
  std::string message;
  bool operator==(const ContentProblem& other) const = default;
};

void ReportContentError(std::string_view file, int line, std::string_view message);

const std::vector<ContentProblem>& ContentProblems();
void ClearContentProblems();

// Whether reports are echoed to standard error (on by default).
void SetContentErrorEcho(bool echo);

// FILE:LINE: problem, the file shown as ShownContentPath shows it.
std::string FormatContentProblem(const ContentProblem& problem);

// The game folder the content paths of messages are relative to (the folder
// played, even when the run reads a scratch copy of it: the copy's folder
// is the one to give here, and it never shows).
void SetContentFolder(std::string_view folder);
// A content path as every tool shows it: relative to the game folder, with
// "/" ("\screens\a.txt" and "FOLDER\screens\a.txt" are "screens/a.txt").
// A path outside the game folder stays whole, with "/".
std::string ShownContentPath(std::string_view path);

// Where a path was written (file and line of the line that names it). When
// that file turns out to be missing, ReportMissingFile reports the problem
// at the naming line, the place an author has to change, instead of in the
// missing file itself. The latest naming of a path counts; paths compare
// without regard to letter case or slash direction.
void NoteFileNamedAt(std::string_view path, std::string_view file, int line);
void ReportMissingFile(std::string_view path);

// Collects every problem reported while it lives, one reported before
// included (the registry keeps each only once), so a loader can tell
// whether what it loaded is clean. With echoRepeats a repeat is printed
// again: the author who reloads a file sees what is still wrong with it.
// Collectors nest; a report reaches each one alive.
class ContentProblemCollector {
 public:
  explicit ContentProblemCollector(bool echoRepeats = false);
  ~ContentProblemCollector();
  ContentProblemCollector(const ContentProblemCollector&) = delete;
  ContentProblemCollector& operator=(const ContentProblemCollector&) = delete;

  const std::vector<ContentProblem>& Problems() const { return problems_; }

 private:
  friend void ReportContentError(std::string_view file, int line, std::string_view message);
  bool echoRepeats_;
  std::vector<ContentProblem> problems_;
};

}  // namespace pimbrook
