// libFuzzer target: any bytes, taken as a script file, parse and run
// without crashing or hanging.
//   build/fuzz/bin/script_parser_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "program/text_stream.h"
#include "scripting/script_state.h"
#include "util/content_errors.h"

namespace {
class NullTarget : public pimbrook::ScriptTarget {
 public:
  void Interpret(std::string_view, bool, bool) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pimbrook;
  SetContentErrorEcho(false);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ScriptState script;
  script.Parse(ScriptSource::FromLines(SplitTextLines(bytes), "fuzz.txt"));
  NullTarget target;
  for (const char* action : {"mouseclick", "", "nothing"}) script.Execute(ActionVariables(action), target);
  ClearContentProblems();
  return 0;
}
