// Baseline figures for the text helpers every reader leans on.

#include <benchmark/benchmark.h>

#include <string>

#include "scripting/string_functions.h"
#include "util/text.h"

namespace {

void BM_FindNoCase(benchmark::State& state) {
  // The needle is appended inside the loop, so the match always comes after range(0) characters,
  // and the concatenation is timed along with the search.
  const std::string haystack(static_cast<std::size_t>(state.range(0)), 'a');
  const std::string needle = "handmouseclick";
  for (auto _ : state) benchmark::DoNotOptimize(pimbrook::FindNoCase(haystack + needle, needle));
}
BENCHMARK(BM_FindNoCase)->Arg(16)->Arg(256);

void BM_ReplaceAllOnce(benchmark::State& state) {
  // The same message twice, with many underscores to replace.
  const std::string haystack = "toscreen_tools_hideobj_pencil_toscreen_tools_hideobj_pencil";
  for (auto _ : state) benchmark::DoNotOptimize(pimbrook::SF_replaceAllOnce(haystack, "_", " "));
}
BENCHMARK(BM_ReplaceAllOnce);

}  // namespace
