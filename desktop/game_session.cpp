#include "desktop/game_session.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "logic/game_run_hooks.h"
#include "platform/gst/gst_media_graph.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/services.h"
#include "program/orderly_stop.h"
#include "program/progress_notices.h"
#include "run/game_input.h"
#include "run/game_run.h"

namespace pimbrook {

GameSession::GameSession()
    : textures_(std::make_unique<QtImageTextureLoader>()), media_(std::make_unique<GstMediaGraphFactory>()) {
  PlatformServices& services = Platform();
  services.device = &device_;
  services.textures = textures_.get();
  services.media = media_.get();
  device_.SetPresentHandler([this](const std::vector<std::uint32_t>& frame) { window_.ShowFrame(frame); });
  window_.SetHandlers(
      {GameMouseDown, GameMouseMove, GameKeyEscape, GameWindowClosed, GameWindowMinimised, GameSwitchKey});
  SetSystemPointerHandler(
      [this](bool visible) { window_.setCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor); });
  // A run whose progress could not be saved has told the player; its exit
  // status says so too.
  SetProgramEndHandler([this] {
    window_.hide();
    QCoreApplication::exit(SomeFileNotKept() ? 1 : 0);
  });
  // A content fault that ends the program: finish the event being handled,
  // then shut down in order.
  SetOrderlyStopHandler([] { QTimer::singleShot(0, [] { ShutdownGame(); }); });
}

GameSession::~GameSession() {
  if (GameRunning()) {
    SetProgramEndHandler(nullptr);
    ShutdownGame();
  }
  SetSystemPointerHandler(nullptr);
  SetOrderlyStopHandler(nullptr);
  PlatformServices& services = Platform();
  services.device = nullptr;
  services.textures = nullptr;
  services.media = nullptr;
}

bool GameSession::Start(const std::string& programFolder) {
  // Without a window manager a full-screen request is not honoured: cover
  // the screen ourselves as well.
  if (QScreen* screen = QGuiApplication::primaryScreen()) window_.setGeometry(screen->geometry());
  window_.showFullScreen();
  if (StartGame(programFolder)) return true;
  window_.hide();
  QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
  return false;
}

}  // namespace pimbrook
