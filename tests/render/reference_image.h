#pragma once
// Frames compared with the reference pictures in tests/fixtures/render/.
//
// To make or renew the references, run the render tests with
// PIMBROOK_UPDATE_REFERENCES=1, for example
//   PIMBROOK_UPDATE_REFERENCES=1 build/test/bin/tests_render
// and look at the pictures before committing them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pimbrook::testing {

// Each channel of each pixel within tolerance of the reference <name>.png.
// A frame that differs is written beside the test program as
// <name>.actual.png.
::testing::AssertionResult MatchesReference(const std::vector<std::uint32_t>& frame, const std::string& name,
                                            int tolerance = 2);

// A picture file (BMP, PNG ...) of width x height 0xAARRGGBB pixels.
void SavePicture(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace pimbrook::testing
