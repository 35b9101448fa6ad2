// The photo wizard in the page: the page decodes the chosen picture (the
// right way up) and draws the stages; the outline, the cut-out, the face,
// the head's place and the composite are the desktop wizard's own code.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_files.h"
#include "program/settings.h"
#include "wizard/common/bmp_file.h"
#include "wizard/common/composite.h"
#include "wizard/common/face_cut.h"
#include "wizard/common/face_outline.h"
#include "wizard/common/wizard_files.h"

namespace {

using namespace pimbrook;

struct Wizard {
  Bitmap picture;
  FaceOutline outline;
  Bitmap face;
  Bitmap suit;
  std::int16_t headX = 0;
  std::int16_t headY = 0;
  Bitmap composite;
  std::vector<std::uint8_t> compositeRgba;
  std::string message;
};

Wizard& TheWizard() {
  static Wizard wizard;
  return wizard;
}

// A wizard picture from the player's folder or the game's; empty when it
// cannot be read.
Bitmap ReadWizardPicture(std::string_view name) {
  std::vector<std::uint32_t> argb;
  int width = 0;
  int height = 0;
  if (!ReadPicturePixels(WizardFilePath(name).string(), argb, width, height)) return {};
  Bitmap bitmap(width, height, 0);
  for (std::size_t i = 0; i < argb.size(); ++i)
    bitmap.pixels[i] =
        MakeColor(static_cast<int>(argb[i] >> 16), static_cast<int>(argb[i] >> 8), static_cast<int>(argb[i]));
  return bitmap;
}

void Recompose() {
  Wizard& wizard = TheWizard();
  wizard.composite = ComposeDoctor(wizard.suit, wizard.face, wizard.headX, wizard.headY);
  wizard.compositeRgba.resize(wizard.composite.pixels.size() * 4);
  for (std::size_t i = 0; i < wizard.composite.pixels.size(); ++i) {
    const ColorRef color = wizard.composite.pixels[i];
    wizard.compositeRgba[i * 4] = static_cast<std::uint8_t>(ExtractR(color));
    wizard.compositeRgba[i * 4 + 1] = static_cast<std::uint8_t>(ExtractG(color));
    wizard.compositeRgba[i * 4 + 2] = static_cast<std::uint8_t>(ExtractB(color));
    wizard.compositeRgba[i * 4 + 3] = 0xFF;
  }
}

const char* Said(std::string message) {
  TheWizard().message = std::move(message);
  return TheWizard().message.c_str();
}

}  // namespace

extern "C" {

// Stage 1 to 2: the chosen picture as width x height RGBA bytes (the alpha
// is not used); the outline starts empty.
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_set_picture(const std::uint8_t* rgba, int width, int height) {
  Wizard& wizard = TheWizard();
  wizard.picture = Bitmap(width, height, 0);
  for (std::size_t i = 0; i < wizard.picture.pixels.size(); ++i)
    wizard.picture.pixels[i] = MakeColor(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]);
  wizard.outline.ResetLines();
}

// A click or tap at picture pixel (x, y); 1 when it became a point.
EMSCRIPTEN_KEEPALIVE int pimbrook_wizard_add_point(double x, double y) {
  return TheWizard().outline.AddPoint(x * FaceOutline::kUnitsPerPixel, y * FaceOutline::kUnitsPerPixel) ? 1
                                                                                                        : 0;
}
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_undo_line() { TheWizard().outline.UndoLine(); }
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_reset_lines() { TheWizard().outline.ResetLines(); }

// The outline's points in 1/15 pixel, for drawing it.
EMSCRIPTEN_KEEPALIVE int pimbrook_wizard_point_count() {
  return static_cast<int>(TheWizard().outline.Lines().size());
}
// 0 for an index that is not a point's.
EMSCRIPTEN_KEEPALIVE int pimbrook_wizard_point_x(int index) {
  const auto& lines = TheWizard().outline.Lines();
  return index >= 0 && static_cast<std::size_t>(index) < lines.size() ? lines[index].m_nTrueX1 : 0;
}
EMSCRIPTEN_KEEPALIVE int pimbrook_wizard_point_y(int index) {
  const auto& lines = TheWizard().outline.Lines();
  return index >= 0 && static_cast<std::size_t>(index) < lines.size() ? lines[index].m_nTrueY1 : 0;
}

// Stage 2's Next: "" when the face was written, else the message.
EMSCRIPTEN_KEEPALIVE const char* pimbrook_wizard_cut_out() {
  Wizard& wizard = TheWizard();
  return Said(CutOutAndWriteFace(wizard.picture, wizard.outline, &wizard.face));
}

// Stage 3: the face and the suit read afresh, the head at its start.
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_composite_picture() {
  Wizard& wizard = TheWizard();
  wizard.headX = 0;
  wizard.headY = 0;
  wizard.face = ReadWizardPicture(kFaceBitmap);
  wizard.suit = ReadWizardPicture(kSuitBitmap);
  CheckSuitPicture(wizard.suit);
  Recompose();
}

// An arrow: the head one pixel that way, the composite drawn anew.
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_move_head(int dx, int dy) {
  Wizard& wizard = TheWizard();
  wizard.headX = MovedHeadOffset(wizard.headX, dx);
  wizard.headY = MovedHeadOffset(wizard.headY, dy);
  Recompose();
}

// The 64 x 128 composite as RGBA bytes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pimbrook_wizard_composite() {
  return TheWizard().compositeRgba.data();
}

// Stage 3's Next: "" when the doctor's picture was written, else the message.
EMSCRIPTEN_KEEPALIVE const char* pimbrook_wizard_save_composite() {
  std::string error;
  if (!WriteWizardBitmap(kDoctorBitmap, TheWizard().composite, &error))
    return Said("The picture of the doctor could not be saved: " + error);
  return Said("");
}

// Stage 4's Done (or close): the photo option on, and saved.
EMSCRIPTEN_KEEPALIVE void pimbrook_wizard_done() {
  g_bPersonalize = true;
  SaveOptions();
}

}  // extern "C"
