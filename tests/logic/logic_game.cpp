/*
 * Builds the small test game and runs it the way the game starts and stops. WriteGameContent
 * writes the child objects first, then the screens that list them, the screen list
 * Info/screens.txt and the global objects. LogicGame::Start loads those globals under a fresh
 * RecordingLayer, which it also installs as g_objLogicLayer, then initializes the layer and turns
 * it on. Stop undoes each step of Start and clears the two handlers Start set. Screen and
 * CacheNames read the layer's screen keeper, so they need a started game.
 */
#include "tests/logic/logic_game.h"

#include "logic/game_run_hooks.h"
#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "platform/services.h"
#include "program/program_state.h"
#include "tests/support/object_files.h"
#include "util/text.h"

namespace pimbrook::testing {

namespace {

// Start loads each of these from \globals\<name>.txt and WriteGameContent writes each one; only
// doctor gets extra states and only penciltool is typed "tool".
const std::vector<std::string> kGlobals = {"doctor", "handcursor", "pencilcursor", "personcursor",
                                           "penciltool"};

// Reports every pointer action the screen itself gets (never on it: screens
// here have no picture) and whether the action carries the pencil cursor.
const std::vector<std::string> kWatchScript = {
    "begin",
    "if action = *mouseclicknot",
    "mtp heard_<objectname>_click",
    "endif",
    "if action = *mouseovernot",
    "mtp heard_<objectname>_over",
    "endif",
    "if action = pencil*",
    "mtp heard_<objectname>_pencil",
    "endif",
    "end",
};

// Each entry of children is a header line returned by WriteObject, and may carry extra words such
// as " visible_off" after it.
ObjectSpec ScreenSpec(const std::string& name, std::vector<std::string> children = {}) {
  ObjectSpec spec;
  // game1 is the one screen given type "subgame"; the keeper tests expect it to be built afresh on
  // every request.
  spec.type = name == "game1" ? "subgame" : "hall";
  spec.name = name;
  spec.states = {{"default", "watch"}};
  spec.scripts = {{"watch", kWatchScript}};
  spec.children = std::move(children);
  return spec;
}

// A button whose "toolwon" script changes it to its state "won".
ObjectSpec ToolTarget(const std::string& name) {
  ObjectSpec spec;
  spec.name = name;
  spec.states = {{"default"}, {"won"}};
  spec.scripts = {{"toolwon", {"begin", "change won", "end"}}};
  return spec;
}

}  // namespace

// The order here is the order of Info/screens.txt; the keeper test expects EnumerateScreens to
// return two fewer names, because tools and cursors are left out of that list.
const std::vector<std::string> kScreens = {
    "introscreen", "tools",        "cursors",         "floor1hall1",     "room1",           "room2",
    "room3",       "room4",        "room5",           "room6",           "elevator",        "emptyroom",
    "game1",       "tutorialroom", "reminderscreen1", "reminderscreen2", "reminderscreen3",
};

// The match ignores case and the log is not cleared here, so repeated calls return the same
// messages until the caller clears log.
std::vector<std::string> RecordingLayer::Logged(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& message : log)
    if (StartsWithNoCase(message, prefix)) found.push_back(message);
  return found;
}

// WriteObject returns the header line that a parent lists for a child, so every child object is
// written before the screen that holds it.
void WriteGameContent(const TempFolder& root) {
  ObjectSpec pencil;
  pencil.type = "tool";
  pencil.name = "pencil";
  const std::string pencilHeader = WriteObject(root, "screens/kids", pencil);
  ObjectSpec dialog;
  dialog.type = "dialog";
  dialog.name = "exitdialog";
  const std::string dialogHeader = WriteObject(root, "screens/kids", dialog);
  ObjectSpec patient;
  patient.type = "patient";
  patient.name = "patient";
  patient.states = {{"default", "cure"}, {"happy"}, {"sad"}};
  // The patient's default state runs "cure", which changes it to "happy" on gamewon and to "sad"
  // on gamelost.
  patient.scripts = {{"cure",
                      {"begin", "if action = gamewon", "change happy", "endif", "if action = gamelost",
                       "change sad", "endif", "end"}}};
  const std::string patientHeader = WriteObject(root, "screens/kids", patient);
  const std::string scalpelHeader = WriteObject(root, "screens/kids", ToolTarget("scalpel"));
  const std::string bookHeader = WriteObject(root, "screens/kids", ToolTarget("medicalbook"));

  std::vector<std::string> list;
  for (const std::string& name : kScreens) {
    std::vector<std::string> children;
    if (name == "tools") children = {pencilHeader};
    // The exit dialog sits on the cursors screen but starts hidden.
    if (name == "cursors") children = {dialogHeader + " visible_off"};
    if (name == "room1") children = {scalpelHeader, bookHeader, patientHeader};
    list.push_back(WriteObject(root, "screens", ScreenSpec(name, children)));
  }
  // The screen list holds one header per screen, in kScreens order.
  root.Write("Info/screens.txt", Lines(list));

  // Globals go under "globals" and are not in the screen list, so only Start's LoadGlobal calls
  // ever reach them.
  for (const std::string& name : kGlobals) {
    ObjectSpec spec;
    spec.name = name;
    if (name == "doctor") {
      spec.type = "doctor";
      spec.states = {{"default"},      {"helpmedicalbook"}, {"helppatientroom"}, {"helptoolroom"},
                     {"helpelevator"}, {"helptoolitem"},    {"alreadyhaveone"},  {"toomany"}};
    }
    if (name == "penciltool") spec.type = "tool";
    WriteObject(root, "globals", spec);
  }
}

// root is kept by reference, so the TempFolder must outlive the game; pass writeContent false to
// run again over files an earlier game left.
LogicGame::LogicGame(const TempFolder& folder, bool writeContent) : root(folder) {
  if (writeContent) WriteGameContent(root);
}

// Stop resets layer, so a game that was stopped by hand is not stopped twice.
LogicGame::~LogicGame() {
  if (Running()) Stop();
}

// Each call builds a new ObjectWorld, so a Stop then Start pair runs the game again from the
// files, including anything the first run saved.
void LogicGame::Start() {
  world = std::make_unique<ObjectWorld>(root.Path().string());
  if (media) Platform().media = media;
  // Both lambdas capture this, which is why Stop clears them before the game can be destroyed.
  SetShutdownGameHandler([this] { ++shutdownRequests; });
  SetSystemPointerHandler([this](bool shown) { pointerShown.push_back(shown); });
  layer = std::make_shared<RecordingLayer>();
  g_objLogicLayer = layer;
  for (const std::string& name : kGlobals)
    if (auto global = world->LoadGlobal("\\globals\\" + name + ".txt")) global->SetParent(layer);
  layer->Initialize(0);
  layer->TurnOn();
}

// The saved-game tests find userdata.txt written only after this runs, and a later Start reads it
// back.
void LogicGame::Stop() {
  layer->TurnOff();
  layer->Release();
  g_objLogicLayer.reset();
  layer.reset();
  world.reset();
  SetShutdownGameHandler(nullptr);
  SetSystemPointerHandler(nullptr);
}

// Returns null for a screen that is not cached, such as one already evicted or never asked for.
std::shared_ptr<GameObject> LogicGame::Screen(const std::string& name) const {
  if (const auto* cached = layer->Keeper()->ScreenCache().Find(name)) return cached->m_ptrGameObject;
  return nullptr;
}

// A null parent or an unknown child name both give null, so calls can be chained safely in tests.
std::shared_ptr<GameObject> LogicGame::Child(const std::shared_ptr<GameObject>& parent,
                                             const std::string& name) const {
  if (!parent) return nullptr;
  const auto* child = parent->Children().Find(name);
  return child ? *child : nullptr;
}

std::shared_ptr<GameObject> LogicGame::Global(const std::string& name) const {
  return FindGlobalObject(name);
}

// Keys come back in cache iteration order, which is the order the keeper tests compare against.
std::vector<std::string> LogicGame::CacheNames() const {
  std::vector<std::string> names;
  for (const auto& entry : layer->Keeper()->ScreenCache()) names.push_back(entry.key);
  return names;
}

}  // namespace pimbrook::testing
