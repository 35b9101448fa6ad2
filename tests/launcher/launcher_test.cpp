/*
 * Drives the launcher through the fixture. Each test launches on a fresh folder, presses pictures
 * by index, then reads back the settings files, the global options, the recorded game starts and
 * program ends, and the dialogs and pages the headless platform recorded. Picture 1 is Play, 5
 * opens the options, 11 and its hover image 12 close, 7 minimises, 3 personalises and 13 orders;
 * in the dialogs 1 is OK. Looping tests reset the launcher, options or files between rounds,
 * because each Launch builds a new launcher over globals and files the last round left.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QLockFile>

#include "desktop/instance_lock.h"
#include "program/maker.h"
#include "tests/launcher/launcher_fixture.h"

namespace pimbrook::testing {
namespace {

using Calls = std::vector<RecordingDialogs::Call>;

// Loading alone writes GameMode.txt and sets the defaults. The other settings files are written
// only once the game starts.
TEST_F(LauncherTest, FirstLaunchOnACleanFolderAsksTheAgeGroupThenPlays) {
  WubbetPrompt& prompt = Launch();
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_FALSE(prompt.SafeModeDialog()->isVisible());
  EXPECT_TRUE(platform.dialogs.Calls().empty()) << "no box on a supported system";
  EXPECT_EQ(folder.Read("GameMode.txt"), "Normal\r\n");
  EXPECT_FALSE(g_bPersonalize);
  EXPECT_EQ(g_strDifficulty, "normal");
  EXPECT_EQ(g_nColorDepth, 32);
  EXPECT_FALSE(g_bSafeMode);
  frmOptionsMenu& options = *prompt.OptionsMenu();
  EXPECT_TRUE(options.optMedium->isChecked());
  EXPECT_TRUE(options.opt32Bit->isChecked());
  EXPECT_TRUE(options.optOff->isChecked());

  // With no DialogMode.txt, Play hides the launcher and opens the age menu instead of starting the
  // game.
  Press(prompt, 1);
  frmDifficultyMenu& ages = *prompt.DifficultyMenu();
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_TRUE(ages.isVisible());
  EXPECT_TRUE(gameStarts.empty());
  EXPECT_FALSE(folder.Exists("DialogMode.txt"));

  QTest::mouseClick(ages.optHard, Qt::LeftButton);
  Press(ages, 1);
  EXPECT_FALSE(ages.isVisible());
  EXPECT_FALSE(prompt.isVisible());
  // The recorded difficulty is the chosen group's capitalised name, while the default read at load
  // was lowercase.
  EXPECT_EQ(gameStarts, std::vector<std::string>{"Hard"});
  EXPECT_EQ(folder.Read("DialogMode.txt"), "On\r\n");
  EXPECT_EQ(folder.Read("personalize.txt"), "Off\r\n");
  EXPECT_EQ(folder.Read("GraphicsMode.txt"), "32\r\n");
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");
  EXPECT_EQ(programEnds, 0) << "the game, not the launcher, ends the program";
}

// A DialogMode.txt already present skips the age menu. The launcher is hidden and disabled as the
// game starts.
TEST_F(LauncherTest, OnceTheAgeGroupIsKnownPlayStartsTheGameAtOnce) {
  folder.Write("DialogMode.txt", "On\r\n");
  folder.Write("DifficultyLevel.txt", "Easy\r\n");
  WubbetPrompt& prompt = Launch();
  Press(prompt, 1);
  EXPECT_FALSE(prompt.DifficultyMenu()->isVisible());
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_FALSE(prompt.isEnabled());
  EXPECT_EQ(gameStarts, std::vector<std::string>{"Easy"});
}

TEST_F(LauncherTest, TheAgeGroupSetsTheDifficulty) {
  struct Case {
    OptionButton* frmDifficultyMenu::*option;
    const char* difficulty;
  };
  // A null member leaves the menu's default choice, which starts the game as Normal.
  const Case cases[] = {{nullptr, "Normal"},
                        {&frmDifficultyMenu::optEasy, "Easy"},
                        {&frmDifficultyMenu::optMedium, "Normal"},
                        {&frmDifficultyMenu::optHard, "Hard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // The file is removed each round, so Play shows the age menu again.
    std::filesystem::remove(folder.Path() / "DialogMode.txt");
    gameStarts.clear();
    WubbetPrompt& prompt = Launch();
    frmDifficultyMenu& ages = *prompt.DifficultyMenu();
    Press(prompt, 1);
    if (c.option) (ages.*c.option)->setChecked(true);
    ages.ButtonPressed(8);  // the close button answers like OK
    EXPECT_EQ(gameStarts, std::vector<std::string>{c.difficulty});
  }
}

TEST_F(LauncherTest, AnAnswerThatCannotBeRecordedStillStartsTheGame) {
  // A folder named like the file makes writing the answer fail.
  std::filesystem::create_directory(folder.Path() / "DialogMode.txt");
  WubbetPrompt& prompt = Launch();
  Press(prompt, 1);
  Press(*prompt.DifficultyMenu(), 1);
  EXPECT_EQ(gameStarts.size(), 1u);
  EXPECT_FALSE(prompt.DifficultyMenu()->isVisible());
}

TEST_F(LauncherTest, PhotoFileHoldingOnInAnyCaseTurnsThePhotoOn) {
  const struct {
    const char* content;
    bool on;
  } cases[] = {{"ON\r\n", true}, {"yes\r\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    folder.Write("Personalize.txt", c.content);
    ResetOptions();
    WubbetPrompt& prompt = Launch();
    EXPECT_EQ(g_bPersonalize, c.on);
    EXPECT_EQ(prompt.OptionsMenu()->optOn->isChecked(), c.on);
    EXPECT_EQ(prompt.OptionsMenu()->optOff->isChecked(), !c.on);
    launcher.reset();
  }
}

// An unrecognised name is read as the lowercase normal and saved back capitalised when the
// launcher closes.
TEST_F(LauncherTest, UnknownDifficultyIsReadAsNormalAndSavedAsNormal) {
  folder.Write("DifficultyLevel.txt", "medium\r\n");
  WubbetPrompt& prompt = Launch();
  EXPECT_EQ(g_strDifficulty, "normal");
  EXPECT_TRUE(prompt.OptionsMenu()->optMedium->isChecked());
  Press(prompt, 11);  // close
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Normal\r\n");
  EXPECT_EQ(programEnds, 1);
}

// Closing saves the in-memory options, here a depth changed after load, and ends the program
// without starting a game.
TEST_F(LauncherTest, ClosingTheLauncherFromTheDesktopSavesAndEnds) {
  WubbetPrompt& prompt = Launch();
  g_nColorDepth = 16;
  prompt.close();
  EXPECT_EQ(folder.Read("GraphicsMode.txt"), "16\r\n");
  EXPECT_EQ(programEnds, 1);
  EXPECT_TRUE(gameStarts.empty());
}

// GameRunning.txt holding On marks an unfinished run. The launcher then stays hidden behind the
// safe-mode dialog, whose OK writes the choice to GameMode.txt and brings the launcher back
// enabled.
TEST_F(LauncherTest, AnInterruptedRunOffersSafeModeInsteadOfTheLauncher) {
  const struct {
    bool chooseNormal;
    const char* gameMode;
    bool safe;
  } cases[] = {{false, "Safe\r\n", true}, {true, "Normal\r\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameMode);
    folder.Write("GameRunning.txt", "On\r\n");
    std::filesystem::remove(folder.Path() / "GameMode.txt");
    ResetOptions();
    WubbetPrompt& prompt = Launch();
    frmSafeMode& dialog = *prompt.SafeModeDialog();
    EXPECT_FALSE(prompt.isVisible());
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.optSafe->isChecked()) << "safe mode is the first choice";
    if (c.chooseNormal) QTest::mouseClick(dialog.optNormal, Qt::LeftButton);
    Press(dialog, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_TRUE(prompt.isEnabled());
    EXPECT_EQ(folder.Read("GameMode.txt"), c.gameMode);
    EXPECT_EQ(g_bSafeMode, c.safe);
    launcher.reset();
  }
}

// Closing the dialog instead of pressing OK keeps normal mode.
TEST_F(LauncherTest, SafeModeDialogClosedFromTheDesktopReturnsToTheLauncherUnchanged) {
  folder.Write("GameRunning.txt", "On\r\n");
  WubbetPrompt& prompt = Launch();
  prompt.SafeModeDialog()->close();
  EXPECT_FALSE(prompt.SafeModeDialog()->isVisible());
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_EQ(folder.Read("GameMode.txt"), "Normal\r\n");
  EXPECT_FALSE(g_bSafeMode);
}

// A stored Safe mode skips the dialog and starts every game as Easy. The saved Hard survives both
// rounds, in the options and in the file.
TEST_F(LauncherTest, StoredSafeModeNeverAsksAndPlaysEasyKeepingTheSavedDifficulty) {
  folder.Write("GameMode.txt", "Safe\r\n");
  folder.Write("GameRunning.txt", "On\r\n");
  folder.Write("DifficultyLevel.txt", "Hard\r\n");
  folder.Write("DialogMode.txt", "On\r\n");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ResetOptions();
    gameStarts.clear();
    WubbetPrompt& prompt = Launch();
    EXPECT_TRUE(g_bSafeMode);
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_FALSE(prompt.SafeModeDialog()->isVisible());
    EXPECT_TRUE(prompt.OptionsMenu()->optHard->isChecked());
    Press(prompt, 1);
    EXPECT_EQ(gameStarts, std::vector<std::string>{"Easy"});
    EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(folder.Read("GameMode.txt"), "Safe\r\n");
    launcher.reset();
  }
}

// tryLock(0) takes the lock without waiting, as a running copy would. Load must then fail with one
// message box before it writes any setting.
TEST_F(LauncherTest, ASecondCopyIsRefusedBeforeAnyFileIsTouched) {
  QLockFile other(InstanceLock::LockPath(g_strAppPath));
  ASSERT_TRUE(other.tryLock(0));
  MakeLauncher();
  EXPECT_FALSE(launcher->Load());
  const Calls& calls = platform.dialogs.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, RecordingDialogs::Kind::Message);
  EXPECT_EQ(calls[0].text, "Another version of Wubbet is already running");
  EXPECT_EQ(calls[0].title, "Wubbet");
  EXPECT_FALSE(launcher->isVisible());
  EXPECT_FALSE(folder.Exists("GameMode.txt"));

  other.unlock();
  launcher.reset();
  platform.dialogs.ClearCalls();
  Launch();
  EXPECT_TRUE(platform.dialogs.Calls().empty()) << "the lock is free once the other copy ends";
  // A second launcher in the same process is also refused while the first holds the lock.
  WubbetPrompt second;
  EXPECT_FALSE(second.Load()) << "a copy that runs holds the lock";
}

TEST_F(LauncherTest, AnUnsupportedSystemAsksWhetherToGoOn) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    platform.dialogs.ClearCalls();
    platform.dialogs.QueueYesNo(yes);
    MakeLauncher();
    // A probe result of 4 counts as an unsupported system. The queued yes or no is the answer, and
    // Load returns it.
    launcher->SetSystemVersionProbe([] { return 4; });
    EXPECT_EQ(launcher->Load(), yes);
    const Calls& calls = platform.dialogs.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, RecordingDialogs::Kind::Question);
    EXPECT_EQ(calls[0].title, "Wubbet");
    EXPECT_EQ(calls[0].text,
              "Wubbet is designed to run on Windows 2000 and Windows XP.\n"
              "At this time, the game is not guaranteed to run on Windows 95/98/ME.\n"
              "Contact " +
                  std::string(kSupportEmail) +
                  " with any questions.\n"
                  "Would you like to continue trying to run the game?");
    EXPECT_EQ(launcher->isVisible(), yes);
    // A no ends Load before any setting is read or written, so no GameMode.txt appears.
    EXPECT_EQ(folder.Exists("GameMode.txt"), yes) << "No ends before the settings are read";
    launcher.reset();
  }
}

TEST_F(LauncherTest, OptionsStoreTheChoicesWhicheverWayTheyAreClosed) {
  // Ways 1, 2, 7 and 8 are pressed through ButtonPressed; 0 is a close from the desktop. Each must
  // apply the choices in memory.
  const int ways[] = {1, 2, 7, 8, 0};  // 0: closed from the desktop
  for (int way : ways) {
    SCOPED_TRACE(way);
    ResetOptions();
    WubbetPrompt& prompt = Launch();
    Press(prompt, 5);
    frmOptionsMenu& options = *prompt.OptionsMenu();
    ASSERT_TRUE(options.isVisible());
    EXPECT_FALSE(prompt.isVisible());
    QTest::mouseClick(options.opt16Bit, Qt::LeftButton);
    QTest::mouseClick(options.optOn, Qt::LeftButton);
    QTest::mouseClick(options.optHard, Qt::LeftButton);
    if (way == 0)
      options.close();
    else
      options.ButtonPressed(way);
    Settle();
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_EQ(g_nColorDepth, 16);
    EXPECT_TRUE(g_bPersonalize);
    EXPECT_EQ(g_strDifficulty, "Hard");
    // The options window only changes the globals. The files appear when the launcher itself
    // closes through 11.
    EXPECT_FALSE(folder.Exists("GraphicsMode.txt")) << "the launcher writes the files";
    Press(prompt, 11);
    EXPECT_EQ(folder.Read("GraphicsMode.txt"), "16\r\n");
    EXPECT_EQ(folder.Read("personalize.txt"), "On\r\n");
    EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");
    launcher.reset();
    for (const char* file : {"GraphicsMode.txt", "personalize.txt", "DifficultyLevel.txt"})
      std::filesystem::remove(folder.Path() / file);
  }
}

TEST_F(LauncherTest, SwitchAccessIsAnOptionWithItsOwnFile) {
  // The trailing 4 selects optScanSeconds[3], so the seconds are indexed from one;
  // optScanSeconds[0] later gives g_nScanSeconds of 1.
  folder.Write("SwitchAccess.txt", "one switch 4\r\n");
  WubbetPrompt& prompt = Launch();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  EXPECT_TRUE(options.optOneSwitch->isChecked());
  EXPECT_TRUE(options.optScanSeconds[3]->isChecked());
  prompt.ShowOptionsMenu();
  QTest::mouseClick(options.optTwoSwitches, Qt::LeftButton);
  QTest::mouseClick(options.optScanSeconds[0], Qt::LeftButton);
  EXPECT_TRUE(options.optTwoSwitches->isChecked()) << "the seconds are a group of their own";
  Press(options, 1);
  EXPECT_EQ(g_eSwitchAccess, SwitchAccess::TwoSwitches);
  EXPECT_EQ(g_nScanSeconds, 1);
  Press(prompt, 11);
  // The line saved for two switches carries no seconds.
  EXPECT_EQ(folder.Read("SwitchAccess.txt"), "Two switches\r\n");
}

// Keyboard alone: Tab goes from control to control, arrows choose within
// a group, Space or Enter presses the button with the focus.
TEST_F(LauncherTest, TheLauncherAndItsOptionsWorkByKeyboardAlone) {
  WubbetPrompt& prompt = Launch();
  const auto focused = [](QWidget& window) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  };
  // Before any Tab, no widget holds the focus, so keys are sent to the window itself.
  EXPECT_EQ(focused(prompt), &prompt) << "nothing shows the focus before the first Tab";
  std::vector<int> order;
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(focused(prompt), Qt::Key_Tab);
    auto* box = dynamic_cast<PictureBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->ShowsFocus());
    order.push_back(box->Index());
  }
  // Focus runs 1, 13, 3, 5, 7, 9, 11; three Shift+Tabs from 11 step back through 9 and 7 to 5, the
  // options button.
  EXPECT_EQ(order, (std::vector<int>{1, 13, 3, 5, 7, 9, 11})) << "down the window, then the title buttons";
  QTest::keyClick(focused(prompt), Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(focused(prompt), Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(focused(prompt), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), prompt.Picture1(5));
  QTest::keyClick(focused(prompt), Qt::Key_Return);
  Settle();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  ASSERT_TRUE(options.isVisible());

  // Difficulty, photo, graphics, the reset tick, then switch access.
  for (int i = 0; i < 5; ++i) QTest::keyClick(focused(options), Qt::Key_Tab);
  // Five Tabs pass difficulty, photo, graphics and the reset tick, and land on the first
  // switch-access mode.
  ASSERT_EQ(QApplication::focusWidget(), options.optSwitchOff);
  QTest::keyClick(focused(options), Qt::Key_Right);
  QTest::keyClick(focused(options), Qt::Key_Right);
  QTest::keyClick(focused(options), Qt::Key_Right);
  // Three Rights from the off button land on two switches. Arrows move and check within the modes,
  // without touching the seconds group.
  EXPECT_EQ(QApplication::focusWidget(), options.optTwoSwitches) << "the arrows keep to the modes' row";
  EXPECT_TRUE(options.optTwoSwitches->isChecked());
  EXPECT_TRUE(options.optScanSeconds[kDefaultScanSeconds - 1]->isChecked()) << "a mode is no second";
  // The seconds are the next stop; an arrow there leaves the mode alone.
  QTest::keyClick(focused(options), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), options.optScanSeconds[kDefaultScanSeconds - 1]);
  QTest::keyClick(focused(options), Qt::Key_Right);
  // A Right on the seconds checks the next one, kDefaultScanSeconds + 1, and leaves the mode as it
  // was.
  EXPECT_TRUE(options.optScanSeconds[kDefaultScanSeconds]->isChecked());
  EXPECT_TRUE(options.optTwoSwitches->isChecked());
  QTest::keyClick(focused(options), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), options.Picture1(1)) << "then OK";
  QTest::keyClick(focused(options), Qt::Key_Space);
  Settle();
  EXPECT_FALSE(options.isVisible());
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_EQ(g_eSwitchAccess, SwitchAccess::TwoSwitches);
  EXPECT_EQ(g_nScanSeconds, kDefaultScanSeconds + 1);

  // Enter on a choice is OK, as in any dialog.
  prompt.ShowOptionsMenu();
  Settle();
  QTest::keyClick(focused(options), Qt::Key_Tab);
  QTest::keyClick(focused(options), Qt::Key_Right);
  QTest::keyClick(focused(options), Qt::Key_Return);
  Settle();
  EXPECT_FALSE(options.isVisible());
  EXPECT_TRUE(prompt.isVisible());
}

// Each ShowOptionsMenu reloads the choices from the globals, and the uppercase EASY still checks
// Easy. The reset tick is not reloaded, so it survives OK.
TEST_F(LauncherTest, OptionsShowTheInMemoryOptionsEachTimeButKeepTheResetTick) {
  WubbetPrompt& prompt = Launch();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  prompt.ShowOptionsMenu();
  options.chkResetGame->setChecked(true);
  Press(options, 1);
  g_strDifficulty = "EASY";
  g_nColorDepth = 16;
  g_bPersonalize = true;
  prompt.ShowOptionsMenu();
  EXPECT_TRUE(options.optEasy->isChecked());
  EXPECT_TRUE(options.opt16Bit->isChecked());
  EXPECT_TRUE(options.optOn->isChecked());
  EXPECT_TRUE(options.chkResetGame->isChecked());
}

TEST_F(LauncherTest, StartingOverDeletesTheSavedGameEachTimeItIsConfirmed) {
  WubbetPrompt& prompt = Launch();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  folder.Write("userdata.txt", "progress\r\n");

  prompt.ShowOptionsMenu();
  Press(options, 1);
  EXPECT_TRUE(folder.Exists("userdata.txt")) << "not ticked";

  // Read-only permission is set so that deleting must get past it.
  std::filesystem::permissions(folder.Path() / "userdata.txt", std::filesystem::perms::owner_read);
  prompt.ShowOptionsMenu();
  QTest::mouseClick(options.chkResetGame, Qt::LeftButton);
  ASSERT_TRUE(options.chkResetGame->isChecked());
  Press(options, 1);
  EXPECT_FALSE(folder.Exists("userdata.txt")) << "deleted though read-only";

  prompt.ShowOptionsMenu();
  Press(options, 1);
  // OK with the tick still set and no saved game shows no message box.
  EXPECT_TRUE(platform.dialogs.Calls().empty()) << "nothing to delete is no error";

  // A name cased differently is still found and deleted on the next OK, because the tick stays
  // set.
  folder.Write("UserData.txt", "saved again\r\n");
  prompt.ShowOptionsMenu();
  Press(options, 1);
  EXPECT_FALSE(folder.Exists("UserData.txt")) << "the tick stays for the next OK";
}

TEST_F(LauncherTest, LinksOpenTheMakersPagesAndOrderNowTheProductsPage) {
  WubbetPrompt& prompt = Launch();
  EXPECT_EQ(prompt.Label2->text().toStdString(),
            std::string(kMakerName) + "\n" + std::string(kMakerWebAddress));
  // The first click on each label opens the maker's home page. The later double click counts as a
  // second click and opens nothing, and button 13 opens the product page.
  QTest::mouseClick(prompt.Label2, Qt::LeftButton);
  // A double click: its first click opens the page, the second does not.
  QTest::mouseClick(prompt.Label3, Qt::LeftButton);
  QTest::mouseDClick(prompt.Label3, Qt::LeftButton);
  Press(prompt, 13);
  const std::string home(kMakerHomePage), product(kProductPage);
  EXPECT_EQ(platform.shell.Opened(), (std::vector<std::string>{home, home, product}));

  prompt.ShowOptionsMenu();
  frmOptionsMenu& options = *prompt.OptionsMenu();
  QTest::mouseClick(options.Label3, Qt::LeftButton);
  QTest::mouseClick(options.Label2, Qt::LeftButton);
  // In the options, Label3 opens the home page and Label2 opens nothing.
  EXPECT_EQ(platform.shell.Opened().size(), 4u) << "the support label carries no link";
  EXPECT_EQ(platform.shell.Opened().back(), home);
}

TEST_F(LauncherTest, HoverHighlightsOneButtonAndOneLabelAtATime) {
  WubbetPrompt& prompt = Launch();
  auto shown = [&] {
    std::string visible;
    for (int i = 1; i <= 14; ++i)
      if (prompt.Picture1(i)->isVisible()) visible += std::to_string(i) + " ";
    return visible;
  };
  // Only the odd, normal images show at rest. Hovering a button swaps in its even hover image and
  // restores whichever button was hot before.
  EXPECT_EQ(shown(), "1 3 5 7 9 11 13 ");
  QTest::mouseMove(prompt.Picture1(1), QPoint(40, 40));
  EXPECT_EQ(shown(), "2 3 5 7 9 11 13 ");
  QTest::mouseMove(prompt.Picture1(2), QPoint(45, 45));
  EXPECT_EQ(shown(), "2 3 5 7 9 11 13 ") << "over the hover image nothing changes";
  QTest::mouseMove(prompt.Picture1(13), QPoint(40, 40));
  EXPECT_EQ(shown(), "1 3 5 7 9 11 14 ") << "straight from one button onto another";
  // An even index is a hover image, and highlighting it changes nothing.
  prompt.HighlightButton(2);
  EXPECT_EQ(shown(), "1 3 5 7 9 11 14 ");

  QTest::mouseMove(prompt.Label2, QPoint(5, 5));
  EXPECT_TRUE(prompt.Label2->IsHot());
  EXPECT_TRUE(prompt.Label2->font().italic());
  EXPECT_FALSE(prompt.Label3->IsHot());
  QTest::mouseMove(prompt.Label3, QPoint(5, 5));
  EXPECT_FALSE(prompt.Label2->IsHot());
  EXPECT_TRUE(prompt.Label3->IsHot());

  // Moving onto a bare part of the window clears both the hot label and the highlighted button.
  QTest::mouseMove(&prompt, QPoint(20, 300));
  EXPECT_FALSE(prompt.Label3->IsHot());
  EXPECT_EQ(shown(), "1 3 5 7 9 11 13 ");
}

TEST_F(LauncherTest, TitleButtonsMinimiseAndClose) {
  WubbetPrompt& prompt = Launch();
  Press(prompt, 7);
  EXPECT_TRUE(prompt.isMinimized());
  prompt.ShowLauncher();
  EXPECT_FALSE(prompt.isMinimized());
  Press(prompt, 9);  // only beeps
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_EQ(programEnds, 0);
  // Hovering 11 brings up its hover image 12, which then takes the press that closes the launcher
  // and writes the files.
  QTest::mouseMove(prompt.Picture1(11), QPoint(10, 10));
  Press(prompt, 12);
  EXPECT_EQ(programEnds, 1);
  EXPECT_TRUE(folder.Exists("DifficultyLevel.txt"));
}

TEST_F(LauncherTest, PersonalizeOpensTheWizardOnlyWhenThereIsOne) {
  WubbetPrompt& prompt = Launch();
  // With no wizard set, the personalise button leaves the launcher showing.
  Press(prompt, 3);
  EXPECT_TRUE(prompt.isVisible()) << "without a wizard the launcher stays";
  int wizardShown = 0;
  prompt.SetPersonalizeWizard([&] { ++wizardShown; });
  Press(prompt, 3);
  EXPECT_EQ(wizardShown, 1);
  EXPECT_FALSE(prompt.isVisible());
}

TEST_F(LauncherTest, MissingButtonPicturesAreReportedAndTheLauncherStillWorks) {
  // Removing the artwork makes every picture load fail. The first problem names the Play picture
  // by a path relative to the program folder, and Play still starts the game.
  std::filesystem::remove_all(folder.Path() / "Launcher");
  WubbetPrompt& prompt = Launch();
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_FALSE(ContentProblems().empty());
  EXPECT_EQ(ContentProblems()[0].file, "\\Launcher\\play_game.png");
  folder.Write("DialogMode.txt", "On\r\n");
  Press(prompt, 1);
  EXPECT_EQ(gameStarts.size(), 1u);
}

}  // namespace
}  // namespace pimbrook::testing
