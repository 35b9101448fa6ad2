#pragma once
// Window grabs compared with reference pictures. A pixel differs when one of
// its colour channels is off by more than a tolerance, so softer or harder
// anti-aliasing passes; a grab matches while at most 0.15% of its pixels
// differ, less than a title button moved by three pixels. The windows draw
// their text unhinted, so the desktop's font settings change nothing.
//
// PIMBROOK_UPDATE_REFERENCES=1 writes the grabs as the new references.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace pimbrook::testing {

struct ImageDifference {
  bool sameSize = false;
  int differing = 0;  // pixels beyond the tolerance
  double share = 0;   // of all pixels
};

inline constexpr int kTolerance = 40;
inline constexpr double kAllowedShare = 0.0015;

ImageDifference CompareImages(const QImage& actual, const QImage& expected, int tolerance);

// Checks a grab against reference/<name>.png; on a mismatch the grab and a
// picture of the differences are left in the test's working folder.
::testing::AssertionResult MatchesReference(const QImage& grab, const std::string& name);

}  // namespace pimbrook::testing
