// The launcher's choices in the page: the options as the launcher and its
// dialogs keep them, in the same settings files. A page has no launcher
// window to close, so each dialog's choice is saved at once.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "program/launcher_rules.h"
#include "program/maker.h"
#include "program/settings.h"

namespace {

std::string& Text() {
  static std::string text;
  return text;
}

const char* Hand(std::string_view value) {
  Text() = std::string(value);
  return Text().c_str();
}

}  // namespace

extern "C" {

// The options the dialog shows: difficulty 0 Easy, 1 Normal, 2 Hard.
EMSCRIPTEN_KEEPALIVE int pimbrook_option_difficulty() { return pimbrook::CurrentOptions().difficulty; }
EMSCRIPTEN_KEEPALIVE int pimbrook_option_photo() { return pimbrook::CurrentOptions().photo ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int pimbrook_option_color_depth() { return pimbrook::CurrentOptions().colorDepth; }

// The options dialog's OK: the choices, the saved progress erased when the
// box is ticked, and the settings files written.
EMSCRIPTEN_KEEPALIVE void pimbrook_apply_options(int difficulty, int photo, int colorDepth, int startOver) {
  using namespace pimbrook;
  OptionChoices choices;
  choices.difficulty = difficulty;
  choices.photo = photo != 0;
  choices.colorDepth = colorDepth == 16 ? 16 : 32;
  choices.startOver = startOver != 0;
  ApplyOptions(choices);
  SaveOptions();
}

// Switch access as the dialog shows it: 0 Off, 1 one switch, 2 two
// switches; and the one switch's seconds (1 to 5).
EMSCRIPTEN_KEEPALIVE int pimbrook_option_switch_access() {
  return static_cast<int>(pimbrook::CurrentOptions().switchAccess);
}
EMSCRIPTEN_KEEPALIVE int pimbrook_option_scan_seconds() { return pimbrook::CurrentOptions().scanSeconds; }

// The dialog's switch-access choice, kept with the other options and
// written to its file.
EMSCRIPTEN_KEEPALIVE void pimbrook_apply_switch_access(int mode, int seconds) {
  using namespace pimbrook;
  OptionChoices choices = CurrentOptions();
  choices.switchAccess = mode == 1   ? SwitchAccess::OneSwitch
                         : mode == 2 ? SwitchAccess::TwoSwitches
                                     : SwitchAccess::Off;
  choices.scanSeconds = static_cast<std::int16_t>(seconds);
  ApplyOptions(choices);
  SaveOptions();
}

// Whether Play asks the age group first ("DialogMode.txt" missing).
EMSCRIPTEN_KEEPALIVE int pimbrook_asks_age_group() { return pimbrook::PlayAsksAgeGroup() ? 1 : 0; }

// The age group's OK: 0 "3 - 4", 1 "5 - 7", 2 "8+", anything else none chosen.
EMSCRIPTEN_KEEPALIVE void pimbrook_apply_age_group(int group) {
  using namespace pimbrook;
  const AgeGroup chosen = group == 0   ? AgeGroup::ThreeToFour
                          : group == 1 ? AgeGroup::FiveToSeven
                          : group == 2 ? AgeGroup::EightPlus
                                       : AgeGroup::None;
  ChooseAgeGroup(chosen);
}

EMSCRIPTEN_KEEPALIVE const char* pimbrook_product_page() { return Hand(pimbrook::kProductPage); }
EMSCRIPTEN_KEEPALIVE const char* pimbrook_maker_home_page() { return Hand(pimbrook::kMakerHomePage); }
EMSCRIPTEN_KEEPALIVE const char* pimbrook_maker_name() { return Hand(pimbrook::kMakerName); }
EMSCRIPTEN_KEEPALIVE const char* pimbrook_maker_web_address() { return Hand(pimbrook::kMakerWebAddress); }
EMSCRIPTEN_KEEPALIVE const char* pimbrook_support_email() { return Hand(pimbrook::kSupportEmail); }

}  // extern "C"
