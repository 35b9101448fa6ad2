#pragma once
// Script variables: the values a script's conditions test. The engine sets
// exactly one, "action", for every run.

#include <string>
#include <string_view>

#include "util/keyed_list.h"

namespace pimbrook {

struct Variable {
  std::string m_strName;
  std::string m_strType;  // always "string"
  std::string m_pValue;
};

// Keyed by m_strName, letter case ignored.
using VariableList = KeyedList<Variable>;

// The one variable of a run: "action" holding the action string.
VariableList ActionVariables(std::string_view action);

}  // namespace pimbrook
