/*
 * Builds the variable list holding only the action string, under "action".
 */
#include "scripting/variable.h"

namespace pimbrook {

VariableList ActionVariables(std::string_view action) {
  VariableList variables;
  variables.Add("action", Variable{"action", "string", std::string(action)});
  return variables;
}

}  // namespace pimbrook
