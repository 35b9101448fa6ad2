/*
 * Draws the starter game's pictures on a Canvas, makes its sounds from note lists, and writes both
 * below a chosen folder. WriteStarterMedia first walks Pictures(), where each entry gives a size,
 * a background and a drawing lambda. It then walks Sounds(), handing each note list to WriteWave,
 * and finally copies one particle bitmap under every name that ParticleTextureFiles() lists.
 * MakeFolderFor creates each file's parent folders just before that file is written. The first
 * failure stops the run with error naming the file or folder, and files already written stay in
 * place.
 */
#include "starter_media.h"

#include <functional>

#include "canvas.h"
#include "effects/particle_textures.h"
#include "platform/picture_files.h"
#include "wave_file.h"
#include "wizard/common/bmp_file.h"

namespace pimbrook::dev {

namespace {

namespace fs = std::filesystem;

constexpr Argb kOutline = Rgb(70, 40, 80);
constexpr Argb kWhite = Rgb(255, 255, 255);
constexpr Argb kBandage = Rgb(240, 220, 180);

// Draws a strip inside a square of side size: an outline band 8/10 wide and 4/10 tall starting
// 1/10 in and 3/10 down, a fill inset 3 pixels, and a pad 2/10 wide at 4/10. For size 80 that is
// an outline at (8,24) of 64x32, a fill at (11,27) of 58x26, and a pad at (32,27) of 16x26.
void Bandage(Canvas& c, int x, int y, int size) {
  c.FillRect(x + size / 10, y + size * 3 / 10, size * 8 / 10, size * 4 / 10, kOutline);
  c.FillRect(x + size / 10 + 3, y + size * 3 / 10 + 3, size * 8 / 10 - 6, size * 4 / 10 - 6, kBandage);
  c.FillRect(x + size * 4 / 10, y + size * 3 / 10 + 3, size * 2 / 10, size * 4 / 10 - 6, Rgb(250, 180, 190));
}

void Hand(Canvas& c, int x, int y) {
  // The tip of the finger is the pointer's hot spot, 16 and 8 pixels in.
  c.FillRect(x + 12, y + 4, 9, 30, kOutline);
  // Each white shape is drawn after its outline shape and a few pixels inside it, so only a thin
  // outline border stays visible; swapping the order would hide the white.
  c.FillRect(x + 14, y + 6, 5, 28, kWhite);
  c.FillEllipse(x + 8, y + 24, 34, 30, kOutline);
  c.FillEllipse(x + 11, y + 27, 28, 24, kWhite);
}

// Draws one face within the strip from x to x+180; the ears, head, body and paw sit at fixed y
// values, so every face lines up vertically.
void Face(Canvas& c, int x, int mood) {  // mood: 0 sad, 1 ouch, 2 happy
  const Argb fur = Rgb(250, 190, 120);
  c.FillEllipse(x + 30, 4, 40, 50, kOutline);  // ears
  c.FillEllipse(x + 130, 4, 40, 50, kOutline);
  c.FillEllipse(x + 20, 20, 160, 130, kOutline);
  c.FillEllipse(x + 24, 24, 152, 122, fur);
  c.FillEllipse(x + 40, 120, 120, 125, kOutline);
  c.FillEllipse(x + 44, 124, 112, 117, fur);
  // The paw the bandage goes on: the region "paw" covers it.
  c.FillEllipse(x + 10, 150, 70, 70, kOutline);
  // Only mood 2 paints the paw in the bandage colour; the other moods leave it in fur.
  c.FillEllipse(x + 14, 154, 62, 62, mood == 2 ? kBandage : fur);
  // Mood 1 draws the eyes 6 pixels tall instead of 18, giving narrowed eyes.
  c.FillEllipse(x + 60, 60, 16, mood == 1 ? 6 : 18, kOutline);
  c.FillEllipse(x + 124, 60, 16, mood == 1 ? 6 : 18, kOutline);
  if (mood == 2) {
    c.FillEllipse(x + 80, 95, 40, 26, kOutline);
    // A fur ellipse drawn over the top of the outline ellipse leaves only a curved lower band of
    // outline, which forms the mood-2 mouth.
    c.FillEllipse(x + 82, 95, 36, 18, fur);
  } else {
    c.FillEllipse(x + 84, 100, 32, mood == 1 ? 24 : 12, kOutline);
  }
}

// One picture to write: path is relative to the output folder, the canvas starts filled with
// background, and draw paints over it.
struct PictureFile {
  const char* path;
  int width;
  int height;
  Argb background;
  std::function<void(Canvas&)> draw;
};

std::vector<PictureFile> Pictures() {
  return {
      {"Info/GlobalReferences/Images/cursors.png", 130, 64, kColourKey,
       [](Canvas& c) {
         Hand(c, 0, 0);
         // The picture is 130 wide: the hand takes the left part, and a 56-pixel bandage is drawn
         // from x 70, ending at 126.
         Bandage(c, 66 + 4, 4, 56);
       }},
      {"Info/GlobalReferences/personcursor/person.png", 64, 128, kColourKey,
       [](Canvas& c) {
         c.FillEllipse(12, 4, 40, 44, Rgb(240, 200, 170));
         c.FillRect(8, 50, 48, 76, kWhite);
         c.OutlineRect(8, 50, 48, 76, kOutline, 2);
       }},
      {"Info/GlobalReferences/tools/bandage/tray.png", 80, 80, kColourKey,
       [](Canvas& c) { Bandage(c, 0, 0, 80); }},
      {"screens/intro/background.png", 800, 600, Rgb(170, 215, 245),
       [](Canvas& c) {
         c.FillRect(0, 480, 800, 120, Rgb(150, 210, 140));
         c.FillRect(250, 120, 300, 220, kWhite);
         c.FillRect(370, 150, 60, 160, Rgb(230, 70, 80));
         c.FillRect(320, 200, 160, 60, Rgb(230, 70, 80));
         c.Text(280, 40, "KITTEN CLINIC", kOutline, 5);
       }},
      {"screens/intro/startbutton/startbutton.png", 200, 100, kColourKey,
       [](Canvas& c) {
         c.FillEllipse(0, 0, 200, 100, kOutline);
         c.FillEllipse(4, 4, 192, 92, Rgb(110, 200, 110));
         // The widths run 1..20 over rows 0..19 and 20..1 over rows 20..39, stacking into a
         // triangle that points right from x 85 between y 30 and 69.
         for (int row = 0; row < 40; ++row)
           c.FillRect(85, 30 + row, row < 20 ? row + 1 : 40 - row, 1, kWhite);
       }},
      {"screens/cursors/exitdialog/panel.png", 400, 180, Rgb(255, 245, 220),
       [](Canvas& c) {
         c.OutlineRect(0, 0, 400, 180, kOutline, 4);
         c.Text(140, 20, "STOP?", kOutline, 4);
       }},
      {"screens/cursors/exitdialog/answers.png", 182, 90, kColourKey,
       [](Canvas& c) {
         c.FillEllipse(0, 0, 90, 90, Rgb(110, 200, 110));
         c.Text(23, 35, "YES", kWhite, 3);
         // The second circle starts at 92, so the two 90-wide circles leave a 2-pixel gap inside
         // the 182-wide picture.
         c.FillEllipse(92, 0, 90, 90, Rgb(230, 90, 90));
         c.Text(92 + 27, 35, "NO", kWhite, 3);
       }},
      {"screens/kittenroom/background.png", 800, 600, Rgb(250, 235, 210),
       [](Canvas& c) {
         c.FillRect(0, 420, 800, 80, Rgb(200, 170, 140));
         c.FillRect(600, 350, 140, 12, Rgb(150, 110, 80));  // the shelf
         // Drawn after the floor band (420 to 500), this band covers that band's last 10 rows.
         c.FillRect(0, 490, 800, 110, Rgb(120, 160, 200));  // the tray, where tools stand at y = 500
       }},
      {"screens/kittenroom/kitten/kitten.png", 604, 250, kColourKey,
       [](Canvas& c) {
         // The faces start at x 0, 202 and 404. Each reaches at most 180 past its start, so the
         // strips never overlap, and 404 + 200 fits the 604 width.
         for (int mood = 0; mood < 3; ++mood) Face(c, mood * 202, mood);
       }},
      {"screens/kittenroom/bandage/bandage.png", 100, 100, kColourKey,
       [](Canvas& c) { Bandage(c, 0, 0, 100); }},
  };
}

struct SoundFile {
  const char* path;
  std::vector<Note> notes;
};

// Each note is a frequency in hertz and a length in milliseconds; a 0 frequency is a rest, as at
// the end of the first entry.
std::vector<SoundFile> Sounds() {
  return {
      {"Info/doodle.wma",
       {{523, 250}, {659, 250}, {784, 250}, {659, 250}, {587, 250}, {698, 250}, {880, 500}, {0, 500}}},
      {"Info/GlobalReferences/sounds/pick.wma", {{880, 80}, {1175, 120}}},
      {"screens/kittenroom/kitten/ouch.wma", {{440, 150}, {330, 250}}},
      {"screens/kittenroom/kitten/cheer.wma", {{523, 120}, {659, 120}, {784, 120}, {1047, 300}}},
  };
}

// A soft white spot on black, the particles' colour key.
Bitmap ParticlePicture() {
  // dx and dy are odd values from -15 to 15, measuring each pixel centre's distance from the
  // middle in half pixels. Brightness falls with the squared distance: the centre pixel (1,1) gets
  // 255 - 2*255/256 = 254, the edge middle (15,1) gets 255 - 225 = 30, and a corner (15,15) comes
  // out negative and stays black.
  constexpr int kSize = 16;
  Bitmap bitmap(kSize, kSize, MakeColor(0, 0, 0));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int dx = 2 * x + 1 - kSize;
      const int dy = 2 * y + 1 - kSize;
      const int level = 255 - (dx * dx + dy * dy) * 255 / (kSize * kSize);
      if (level > 0) bitmap.pixels[static_cast<std::size_t>(y) * kSize + x] = MakeColor(level, level, level);
    }
  return bitmap;
}

}  // namespace

// create_directories with an error_code reports failure through code rather than by throwing; a
// folder that already exists is not an error.
bool MakeFolderFor(const fs::path& file, std::string& error) {
  std::error_code code;
  fs::create_directories(file.parent_path(), code);
  if (code) error = file.parent_path().string() + ": " + code.message();
  return !code;
}

// Pictures, sounds and particle files are written in that order, and any failure returns at once
// with error already set.
bool WriteStarterMedia(const fs::path& folder, std::string& error) {
  for (const PictureFile& picture : Pictures()) {
    Canvas canvas(picture.width, picture.height, picture.background);
    picture.draw(canvas);
    const fs::path file = folder / picture.path;
    std::string why;
    // MakeFolderFor fills error itself, so why is used only for the PNG writer's message.
    if (!MakeFolderFor(file, error)) return false;
    if (!WriteFramePng(file.string(), canvas.pixels, canvas.width, canvas.height, &why)) {
      error = file.string() + ": " + why;
      return false;
    }
  }
  for (const SoundFile& sound : Sounds()) {
    const fs::path file = folder / sound.path;
    if (!MakeFolderFor(file, error) || !WriteWave(file, sound.notes, error)) return false;
  }
  // The particle bitmap is built once and the same pixels are written under every texture name.
  const Bitmap particle = ParticlePicture();
  for (const ParticleTextureFile& entry : ParticleTextureFiles()) {
    const fs::path file = folder / "Info/GlobalReferences/Images/Particles" / entry.file;
    std::string why;
    if (!MakeFolderFor(file, error)) return false;
    if (!WriteBmpFile(file, particle, &why)) {
      error = file.string() + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace pimbrook::dev
