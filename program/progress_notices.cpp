/*
 * Builds the two progress boxes and shows them through the platform's dialogs, when there are any.
 * A failed save is always logged to stderr and remembered for the exit status, but its box appears
 * only once until ResetProgressNotices. The set-aside box shows on every call.
 */
#include "program/progress_notices.h"

#include <iostream>

#include "platform/dialogs.h"
#include "platform/services.h"

namespace pimbrook {

namespace {

bool g_notKeptTold = false;
bool g_notKept = false;

ProgressWords& Words() {
  static ProgressWords words;
  return words;
}

std::string PlaceOf(const std::filesystem::path& file) {
  // A platform's own word for the place replaces the folder; only when place is empty does a file
  // in /home/p/save give "the folder /home/p/save".
  if (!Words().place.empty()) return Words().place;
  return "the folder " + file.parent_path().string();
}

void Show(const std::string& text) {
  if (Dialogs* dialogs = Platform().dialogs) dialogs->ShowMessage(text, "");
}

}  // namespace

void ResetProgressNotices() {
  g_notKeptTold = false;
  g_notKept = false;
}

std::string FileNotKeptText(const WriteProblem& problem) {
  return "Your progress could not be saved.\n\n" + problem.file.filename().string() +
         " could not be written in " + PlaceOf(problem.file) + ": " + problem.reason +
         ".\n\nThe progress saved before is kept. " + Words().advice;
}

std::string SavedGameSetAsideText(const std::string& problem, const std::filesystem::path& keptAs) {
  std::string text = "The saved game could not be read, so a new game starts.\n\n" + problem + ".";
  // An empty keptAs means the file could not be set aside, so the sentence about the old file is
  // left out.
  if (!keptAs.empty())
    text += "\n\nThe old file is kept as " + keptAs.filename().string() + " in " + PlaceOf(keptAs) + ".";
  return text;
}

void ReportFileNotKept(const WriteProblem& problem) {
  g_notKept = true;
  std::cerr << problem.file.string() << ": not saved: " << problem.reason << '\n';
  if (g_notKeptTold) return;
  g_notKeptTold = true;
  Show(FileNotKeptText(problem));
}

bool SomeFileNotKept() { return g_notKept; }

void ReportSavedGameSetAside(const std::string& problem, const std::filesystem::path& keptAs) {
  Show(SavedGameSetAsideText(problem, keptAs));
}

void SetProgressWords(ProgressWords words) { Words() = std::move(words); }

}  // namespace pimbrook
