/*
 * Turns a list of notes into 16-bit samples at 22050 per second, wraps them with WaveFileBytes,
 * and writes the result through WriteFileAtomically. On failure, error gets the file path and the
 * writer's reason.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/headless/wave_bytes.h"
#include "util/atomic_file.h"

namespace pimbrook::dev {

namespace {

constexpr int kRate = 22050;

}  // namespace

bool WriteWave(const std::filesystem::path& file, const std::vector<Note>& notes, std::string& error) {
  std::vector<std::int16_t> samples;
  for (const Note& note : notes) {
    // For example, a 250 ms note gives 22050 * 250 / 1000 = 5512 samples; the integer division
    // drops the fraction.
    const int count = kRate * note.milliseconds / 1000;
    for (int i = 0; i < count; ++i) {
      // A soft start and a fading end, so notes do not click.
      const double envelope = std::min(1.0, i / 200.0) * (1.0 - static_cast<double>(i) / count);
      const double value =
          note.hertz > 0 ? std::sin(2 * std::numbers::pi * note.hertz * i / kRate) * envelope * 0.4 : 0.0;
      // The 0.4 scale keeps the peak near 13107, well inside the int16 range.
      samples.push_back(static_cast<std::int16_t>(value * 32767));
    }
  }
  const std::string bytes = WaveFileBytes(samples, kRate);
  std::string why;
  if (WriteFileAtomically(
          file, [&](std::ostream& out) { return static_cast<bool>(out << bytes); }, &why))
    return true;
  error = file.string() + ": " + why;
  return false;
}

}  // namespace pimbrook::dev
