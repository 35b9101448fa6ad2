#pragma once
// The help the doctor gives on the first visit of a kind of screen, once
// ever: which screens get which help goes by words in the screen's name.

#include <span>
#include <string_view>

#include "logic/help_flags.h"

namespace pimbrook {

struct FirstVisitHelp {
  bool HelpFlags::*given;  // set once the help has been given
  const char* state;       // the doctor's state that gives it
  bool (*givenOn)(std::string_view screenName);
};

// In the order they are given when a screen gets several.
std::span<const FirstVisitHelp> FirstVisitHelps();

}  // namespace pimbrook
