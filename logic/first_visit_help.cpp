/*
 * Lists the four first-visit helps, each with its flag, its doctor's state and its screen test, as
 * one span in table order.
 */
#include "logic/first_visit_help.h"

#include <initializer_list>

#include "util/text.h"

namespace pimbrook {

namespace {

bool HasAny(std::string_view name, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (ContainsNoCase(name, word)) return true;
  return false;
}

// Whole-name match, case ignored.
bool MedicalBookScreen(std::string_view name) { return EqualsNoCase(name, "floor1hall1"); }
// Any name without those words, in any case, counts as a patient room.
bool PatientRoom(std::string_view name) { return !HasAny(name, {"hall", "empty", "elevator", "screen"}); }
bool ToolRoom(std::string_view name) {
  // "Empty2" passes, "GeneralEmpty" does not.
  return ContainsNoCase(name, "empty") && !ContainsNoCase(name, "general");
}
bool Elevator(std::string_view name) { return EqualsNoCase(name, "elevator"); }

constexpr FirstVisitHelp kHelps[] = {
    {&HelpFlags::m_bHelpMedicalBook, "helpmedicalbook", MedicalBookScreen},
    {&HelpFlags::m_bHelpPatientRoom, "helppatientroom", PatientRoom},
    {&HelpFlags::m_bHelpToolRoom, "helptoolroom", ToolRoom},
    {&HelpFlags::m_bHelpElevator, "helpelevator", Elevator},
};

}  // namespace

std::span<const FirstVisitHelp> FirstVisitHelps() { return kHelps; }

}  // namespace pimbrook
