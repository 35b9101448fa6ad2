#include "tests/content/sample_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "render/picture_reference.h"
#include "scripting/script_loader.h"
#include "shell/common/file_helpers.h"
#include "shell/common/program_state.h"
#include "shell/common/text_stream.h"
#include "sound/sound_state.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook::testing {

namespace {

std::string ListPath(const std::string& written) {
  return g_strAppPath + ResolveGlobalPath(GetFileFolder(written), written);
}

}  // namespace

SampleGame::SampleGame() : world(PIMBROOK_CONTENT_DIR) { LoadGlobalLists(); }

SampleGame::~SampleGame() {
  for (const auto& screen : screens_) {
    screen->TurnOff();
    screen->Release(false);
  }
}

std::vector<std::string> SampleGame::Lines(std::string_view contentPath) {
  std::ifstream in(ResolvePath(std::string(PIMBROOK_CONTENT_DIR) + std::string(contentPath)),
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return SplitTextLines(text.str());
}

std::vector<std::string> SampleGame::ScreenHeaders() { return Lines("\\Info\\screens.txt"); }

// The four global lists, read as a game run reads them at start.
void SampleGame::LoadGlobalLists() {
  const auto sounds = Lines("\\Info\\globalsoundstates.txt");
  ASSERT_EQ(sounds.size() % 4, 0u) << "sound records have four lines";
  for (std::size_t i = 0; i + 3 < sounds.size(); i += 4) {
    auto sound = std::make_shared<SoundState>();
    sound->Name = sounds[i];
    sound->Initialize(ListPath(sounds[i + 1]), true);
    sound->SetLoopState(sounds[i + 2]);
    EXPECT_TRUE(sound->FileFound()) << sounds[i + 1];
    g_colGlobalSounds->Add(sound->Name, sound);
  }
  const auto scripts = Lines("\\Info\\globalscriptstates.txt");
  ASSERT_EQ(scripts.size() % 3, 0u) << "script records have three lines";
  for (std::size_t i = 0; i + 2 < scripts.size(); i += 3) {
    auto script = LoadScriptState(scripts[i], ListPath(scripts[i + 1]), [](std::string_view written) {
      return ListPath(std::string(written)).substr(g_strAppPath.size());
    });
    g_colGlobalScripts->Add(scripts[i], script);
  }
  const auto pictures = Lines("\\Info\\globalpictures.txt");
  ASSERT_EQ(pictures.size() % 3, 0u) << "picture records have three lines";
  for (std::size_t i = 0; i + 2 < pictures.size(); i += 3) {
    auto picture = std::make_shared<PictureReference>();
    picture->m_strName = pictures[i];
    const std::string path = ListPath(pictures[i + 1]);
    EXPECT_TRUE(FileExists(path)) << path;
    picture->m_ptrPicture = world.textures.Load(path, g_nTransparentColor);
    g_colGlobalPictures->Add(picture->m_strName, picture);
  }
  // Global objects hang under the top, as under the game logic layer.
  globalObjectHeaders = Lines("\\Info\\globalgameobjects.txt");
  for (const std::string& header : globalObjectHeaders) {
    auto object = CreateGameObject(g_strAppPath + header, 0, top);
    ASSERT_NE(object, nullptr) << header;
    g_colGlobalObjects->Add(object->ObjectName, object);
  }
}

std::shared_ptr<GameObject> SampleGame::Screen(std::string_view name) {
  for (const std::string& header : ScreenHeaders()) {
    const auto lines = Lines(header);
    if (lines.size() < 2 || !EqualsNoCase(lines[1], name)) continue;
    auto screen = CreateGameObject(g_strAppPath + header, 0, top);
    if (!screen) return nullptr;
    screen->TurnOn();
    screens_.push_back(screen);
    return screen;
  }
  ADD_FAILURE() << "no screen is named " << name;
  return nullptr;
}

std::vector<std::string> SampleGame::TakeMessages() {
  std::vector<std::string> messages;
  messages.swap(top->messages);
  return messages;
}

std::shared_ptr<GameObject> ChildNamed(const GameObject& parent, std::string_view name) {
  const auto* child = parent.Children().Find(name);
  return child ? *child : nullptr;
}

}  // namespace pimbrook::testing
