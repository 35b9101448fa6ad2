#pragma once
// The one-shot help flags, kept across runs in "HelpSys.txt" in the program
// folder: five lines, each "True" or "False".

namespace pimbrook {

struct HelpFlags {
  bool m_bHelpMedicalBook = false;
  bool m_bHelpPatientRoom = false;
  bool m_bHelpToolRoom = false;
  bool m_bHelpElevator = false;
  bool m_bHelpToolItem = false;
};

inline constexpr const char* kHelpFlagsFile = "\\HelpSys.txt";

// A missing file gives all false; a line that is missing or not a truth
// word is reported and reads as false.
HelpFlags LoadHelpFlags();
// Creates or replaces the file.
void SaveHelpFlags(const HelpFlags& flags);

}  // namespace pimbrook
