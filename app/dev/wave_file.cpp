#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "util/atomic_file.h"

namespace pimbrook::dev {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void PutLittle(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 255));
}

}  // namespace

bool WriteWave(const std::filesystem::path& file, const std::vector<Note>& notes, std::string& error) {
  std::string samples;
  for (const Note& note : notes) {
    const int count = kRate * note.milliseconds / 1000;
    for (int i = 0; i < count; ++i) {
      // A soft start and a fading end, so notes do not click.
      const double envelope = std::min(1.0, i / 200.0) * (1.0 - static_cast<double>(i) / count);
      const double value = note.hertz > 0 ? std::sin(2 * kPi * note.hertz * i / kRate) * envelope * 0.4 : 0.0;
      PutLittle(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
  }
  std::string bytes = "RIFF";
  PutLittle(bytes, static_cast<std::uint32_t>(36 + samples.size()), 4);
  bytes += "WAVEfmt ";
  PutLittle(bytes, 16, 4);
  PutLittle(bytes, 1, 2);  // PCM
  PutLittle(bytes, 1, 2);  // mono
  PutLittle(bytes, kRate, 4);
  PutLittle(bytes, kRate * 2, 4);
  PutLittle(bytes, 2, 2);
  PutLittle(bytes, 16, 2);
  bytes += "data";
  PutLittle(bytes, static_cast<std::uint32_t>(samples.size()), 4);
  bytes += samples;
  std::string why;
  if (WriteFileAtomically(
          file, [&](std::ostream& out) { return static_cast<bool>(out << bytes); }, &why))
    return true;
  error = file.string() + ": " + why;
  return false;
}

}  // namespace pimbrook::dev
