#pragma once
// Telling the player when their progress is not where they expect it: a
// file of theirs that could not be saved, and a saved game that could not
// be read and was set aside. Each is told once a run, in a box.

#include <string>

#include "util/atomic_file.h"

namespace pimbrook {

// A new run: nothing told yet, nothing failed.
void ResetProgressNotices();

// The saved game, help flags or running marker could not be written: the
// box names the folder and the reason, the first time in a run.
void ReportFileNotKept(const WriteProblem& problem);

// Whether a file could not be kept in this run (the run's exit status says so).
bool SomeFileNotKept();

// The saved game could not be read: file, line and problem, and the file
// it was kept as (empty when it could not be set aside).
void ReportSavedGameSetAside(const std::string& problem, const std::filesystem::path& keptAs);

// How a platform speaks of the place the player's files are in and what
// the player can do when saving fails. Empty place: the real folder.
struct ProgressWords {
  std::string place;
  std::string advice = "Make room on the disk or let the folder be written to, then play again.";
};
void SetProgressWords(ProgressWords words);

// The texts of the two boxes.
std::string FileNotKeptText(const WriteProblem& problem);
std::string SavedGameSetAsideText(const std::string& problem, const std::filesystem::path& keptAs);

}  // namespace pimbrook
