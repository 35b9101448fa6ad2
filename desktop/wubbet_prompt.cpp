/*
 * The launcher dialog builds its pictures, labels and three child dialogs in the constructor; Load
 * then checks the instance lock and the system version before showing the launcher or the
 * safe-mode dialog. Its buttons are pictures known by index, the normal picture on an odd index
 * and its hover partner on the next even one, so each action answers to a pair. Play runs through
 * btnNormal_Click, perhaps by way of the difficulty dialog, to processGameState, which hides the
 * launcher and calls the game-start callback. The child dialogs come back through ShowLauncher,
 * and closing the launcher saves the options and calls the program-end callback.
 */
#include "desktop/wubbet_prompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QOperatingSystemVersion>
#include <utility>

#include "desktop/instance_lock.h"
#include "dialogs/dialog_look.h"
#include "dialogs/difficulty_menu.h"
#include "dialogs/options_menu.h"
#include "dialogs/safe_mode_dialog.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/shell_service.h"
#include "program/launcher_rules.h"
#include "program/maker.h"
#include "program/program_state.h"

namespace pimbrook {

namespace {

constexpr const char* kTitle = "Wubbet";

// Off Windows the supported version is returned, so the check in Load never asks.
int SystemMajorVersion() {
#ifdef Q_OS_WIN
  return QOperatingSystemVersion::current().majorVersion();
#else
  // Every system this build runs on is a supported one.
  return WubbetPrompt::kSupportedMajorVersion;
#endif
}

}  // namespace

// By default closing leaves the Qt event loop with 0, and the real version probe is used; both can
// be replaced by their setters.
WubbetPrompt::WubbetPrompt()
    : DialogWindow(411, 553, kTitle, 1, 14),
      endProgram_([] { QCoreApplication::exit(0); }),
      systemVersion_(SystemMajorVersion) {
  Label1 = MakeLabel(this, "Please Select an Option...", QRect(40, 56, 345, 33), DialogFont(20.25, true),
                     kPaleYellow);
  const QSize button(265, 97);
  AddPicture(1, QPoint(72, 104), button, "play_game.png");
  AddPicture(2, QPoint(88, 96), button, "play_game_hover.png");
  AddPicture(3, QPoint(67, 328), button, "personalize.png");
  AddPicture(4, QPoint(96, 336), button, "personalize_hover.png");
  AddPicture(5, QPoint(72, 416), button, "game_options.png");
  AddPicture(6, QPoint(104, 408), button, "game_options_hover.png");
  // Load places the title buttons at indices 7, 9 and 11, so the order-now pictures start at 13.
  AddTitleButtons(7);
  AddPicture(13, QPoint(72, 208), button, "order_now.png");
  AddPicture(14, QPoint(88, 208), button, "order_now_hover.png");
  // Tab goes down the window, then along the title buttons.
  for (auto [before, after] : {std::pair{1, 13}, {13, 3}, {3, 5}, {5, 7}})
    setTabOrder(Picture1(before), Picture1(after));
  Label3 = AddLinkLabel("Visit Quellwick For More Fun Games", QRect(8, 528, 233, 33), DialogFont(9.75, true),
                        std::string(kMakerHomePage), Qt::PointingHandCursor);
  // Left empty here; Load fills it with the maker's name and address.
  Label2 = AddLinkLabel("", QRect(288, 520, 121, 41), DialogFont(9, true), std::string(kMakerHomePage),
                        Qt::PointingHandCursor);

  options_ = std::make_unique<frmOptionsMenu>([this] { ShowLauncher(); });
  difficulty_ = std::make_unique<frmDifficultyMenu>([this] {
    // Should the answer not have been recorded, play all the same rather
    // than asking the same question again and again.
    if (DialogModeExists())
      btnNormal_Click();
    else
      processGameState("normalMode", false);
  });
  safeMode_ = std::make_unique<frmSafeMode>([this] { ShowLauncher(); });
  // Made here but only taken in Load; it reads g_strAppPath now, hence the header's rule that it
  // be set first.
  instance_ = std::make_unique<InstanceLock>(g_strAppPath);
}

WubbetPrompt::~WubbetPrompt() = default;

bool WubbetPrompt::Load() {
  g_bSafeMode = false;
  Label2->setText(ToQString(kMakerName) + "\n" + ToQString(kMakerWebAddress));

  PlaceTitleButtons(Picture1(7), Picture1(9), Picture1(11));
  PairButtonImages(1, 14);
  HighlightButton(-1);
  LoadBorders();

  // Dialogs may be absent: the second-copy case then ends without a message, and the version
  // question counts as yes.
  Dialogs* dialogs = Platform().dialogs;
  // The lock comes before the version question, so a second copy ends without asking anything.
  if (!instance_->TryAcquire()) {
    if (dialogs) dialogs->ShowMessage("Another version of Wubbet is already running", kTitle);
    return false;
  }
  // An empty probe skips the check.
  if (systemVersion_ && systemVersion_() < kSupportedMajorVersion) {
    const std::string question =
        "Wubbet is designed to run on Windows 2000 and Windows XP.\n"
        "At this time, the game is not guaranteed to run on Windows 95/98/ME.\n"
        "Contact " +
        std::string(kSupportEmail) +
        " with any questions.\n"
        "Would you like to continue trying to run the game?";
    if (dialogs && !dialogs->AskYesNo(question, kTitle)) return false;
  }

  // Settings are read before FillOptionsMenu so the menu shows them; the result decides whether
  // safe mode is offered.
  const bool offerSafeMode = ReadLauncherSettings();
  FillOptionsMenu();
  if (offerSafeMode) {
    // The launcher stays hidden until the safe-mode dialog calls ShowLauncher.
    HideAndDisable();
    safeMode_->ShowAndEnable();
    return true;
  }
  ShowAndEnable();
  return true;
}

void WubbetPrompt::ButtonPressed(int index) {
  // Each action answers to both its normal and hover index.
  if (index == 1 || index == 2) {
    btnNormal_Click();
  } else if (index == 3 || index == 4) {
    ShowPersonalizeWizard();
  } else if (index == 5 || index == 6) {
    ShowOptionsMenu();
  } else if (index >= 13) {
    if (Shell* shell = Platform().shell) shell->OpenUrl(std::string(kProductPage));
  } else if (PressTitleButton(index)) {
    close();
  }
}

void WubbetPrompt::btnNormal_Click() {
  if (PlayAsksAgeGroup()) {
    HideAndDisable();
    difficulty_->ShowAndEnable();
    return;
  }
  processGameState("normalMode", false);
}

// Both arguments are unnamed and unused.
void WubbetPrompt::processGameState(const std::string&, bool) {
  PrepareToPlay();
  HideAndDisable();
  if (startGame_) startGame_();
}

void WubbetPrompt::SaveOptions() { ::pimbrook::SaveOptions(); }

void WubbetPrompt::FillOptionsMenu() {
  frmOptionsMenu& menu = *options_;
  const OptionChoices shown = CurrentOptions();
  (shown.colorDepth == 32 ? menu.opt32Bit : menu.opt16Bit)->setChecked(true);
  (shown.difficulty == 0   ? menu.optEasy
   : shown.difficulty == 2 ? menu.optHard
                           : menu.optMedium)
      ->setChecked(true);
  (shown.photo ? menu.optOn : menu.optOff)->setChecked(true);
  menu.ShowSwitchAccess(shown.switchAccess, shown.scanSeconds);
}

void WubbetPrompt::ShowPersonalizeWizard() {
  // With no wizard the launcher stays visible and nothing happens.
  if (!showWizard_) return;
  HideAndDisable();
  showWizard_();
}

void WubbetPrompt::ShowOptionsMenu() {
  // Refilled on each visit so the dialog starts from the in-memory options.
  FillOptionsMenu();
  HideAndDisable();
  options_->ShowAndEnable();
}

void WubbetPrompt::ShowLauncher() { ShowAndEnable(); }

void WubbetPrompt::closeEvent(QCloseEvent* event) {
  // Options are saved on every close, before the program is told to end.
  SaveOptions();
  event->accept();
  EndProgram();
}

void WubbetPrompt::EndProgram() {
  if (endProgram_) endProgram_();
}

}  // namespace pimbrook
