#pragma once
// What a running script acts on: the object whose action lines it hands
// over. Game objects implement it; tests use small recording targets.

#include <string_view>

namespace pimbrook {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  // Carries out one action line of a script. The script interpreter always
  // passes false for both flags.
  virtual void Interpret(std::string_view statement, bool verifyMode, bool isValid) = 0;
};

}  // namespace pimbrook
