#include "scripting/condition.h"

#include "scripting/string_functions.h"
#include "shell/common/file_helpers.h"
#include "util/text.h"

namespace pimbrook {

bool PatternMatches(std::string_view value, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return EqualsNoCase(value, pattern);

  std::string rest(pattern);
  rest.erase(star, 1);
  // An empty rest is found in every value but the empty one.
  if (value.empty() || !ContainsNoCase(value, rest)) return false;
  const std::size_t withoutRest = SF_remove(value, rest).size();
  if (star == 0) return SF_splitLeft(value, rest).size() == withoutRest;
  return SF_splitRight(value, rest).size() == withoutRest;
}

bool ConditionHolds(std::string_view condition, const VariableList& variables) {
  const std::vector<std::string> words = SplitNonEmpty(condition, " ");
  if (words.size() < 3) return false;
  const Variable* variable = variables.Find(words[0]);
  if (!variable) return false;
  return PatternMatches(variable->m_pValue, words[2]);
}

}  // namespace pimbrook
