/*
 * Chooses smooth scaling unless "--nearest" is among the arguments or PIMBROOK_SCALING, compared
 * without case, is "nearest"; an unset or empty variable means smooth.
 */
#include "program/frame_scaling.h"

#include <algorithm>
#include <iostream>

#include "util/text.h"

namespace pimbrook {

bool SmoothScalingChosen(const std::vector<std::string>& arguments, const char* environmentValue) {
  if (std::find(arguments.begin(), arguments.end(), "--nearest") != arguments.end()) return false;
  if (!environmentValue || !*environmentValue) return true;
  const std::string value = environmentValue;
  if (EqualsNoCase(value, "nearest")) return false;
  // Any other value keeps smooth, with a warning.
  if (!EqualsNoCase(value, "smooth"))
    std::cerr << "pimbrook: PIMBROOK_SCALING is \"" << value
              << "\", not \"smooth\" or \"nearest\": smooth it is\n";
  return true;
}

}  // namespace pimbrook
