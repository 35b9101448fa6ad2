/*
 * Draws into a row-major ARGB pixel vector, where pixel (x, y) sits at index y*width + x. Every
 * primitive ends in Put, which drops pixels outside the canvas, so shapes may run over the edges.
 * Text looks up each character in a built-in 5 x 7 font and places characters kAdvance font pixels
 * apart, scaled. A character the font lacks draws nothing but still takes its place.
 */
#include "canvas.h"

#include <cctype>

namespace pimbrook::dev {

namespace {

struct Glyph {
  char letter;
  unsigned char rows[7];  // five bits a row, the leftmost pixel in bit 4
};

// Searched linearly by FindGlyph; a character not listed here draws as a blank.
constexpr Glyph kFont[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'_', {0, 0, 0, 0, 0, 0, 31}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {':', {0, 12, 12, 0, 12, 12, 0}},
    {'=', {0, 0, 31, 0, 31, 0, 0}},      {'(', {2, 4, 8, 8, 8, 4, 2}},
    {')', {8, 4, 2, 2, 2, 4, 8}},        {'/', {1, 1, 2, 4, 8, 16, 16}},
    {',', {0, 0, 0, 0, 12, 4, 8}},       {'+', {0, 4, 4, 31, 4, 4, 0}},
    {'!', {4, 4, 4, 4, 4, 0, 4}},        {'?', {14, 17, 1, 2, 4, 0, 4}},
};

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// Leaves one blank font column between characters.
constexpr int kAdvance = kGlyphWidth + 1;

const Glyph* FindGlyph(char letter) {
  // Folded to upper case, so small letters find the capital glyphs.
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Glyph& glyph : kFont)
    if (glyph.letter == wanted) return &glyph;
  return nullptr;  // a blank
}

}  // namespace

void Canvas::Put(int x, int y, Argb colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // y is widened before the multiply, so the index of a large canvas does not overflow int.
  pixels[static_cast<std::size_t>(y) * width + x] = colour;
}

void Canvas::FillRect(int x, int y, int w, int h, Argb colour) {
  // A zero or negative width or height draws nothing.
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) Put(column, row, colour);
}

void Canvas::OutlineRect(int x, int y, int w, int h, Argb colour, int thickness) {
  // The four bands overlap at the corners. When w or h is no more than twice the thickness, the
  // rectangle comes out filled.
  FillRect(x, y, w, thickness, colour);
  FillRect(x, y + h - thickness, w, thickness, colour);
  FillRect(x, y, thickness, h, colour);
  FillRect(x + w - thickness, y, thickness, h, colour);
}

void Canvas::FillEllipse(int x, int y, int w, int h, Argb colour) {
  // A pixel is inside when its centre is: edges stay clean against the colour key.
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      // Example: in a 4 x 4 ellipse, pixel (0,0) has dx = dy = -0.75 and 1.125 > 1, so it stays
      // out. Pixel (1,0) gives 0.0625 + 0.5625 = 0.625 and is drawn.
      const double dx = (column + 0.5 - rx) / rx;
      const double dy = (row + 0.5 - ry) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(x + column, y + row, colour);
    }
}

void Canvas::Text(int x, int y, const std::string& text, Argb colour, int scale) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* glyph = FindGlyph(text[i]);
    if (!glyph) continue;
    // The place comes from the character's index, so blanks still move the next letter on.
    const int left = x + static_cast<int>(i) * kAdvance * scale;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int column = 0; column < kGlyphWidth; ++column)
        if (glyph->rows[row] & (1 << (kGlyphWidth - 1 - column)))
          FillRect(left + column * scale, y + row * scale, scale, scale, colour);
  }
}

int Canvas::TextWidth(const std::string& text, int scale) {
  // The gap after the last character is not counted: "AB" at scale 2 is (2*6-1)*2 = 22 pixels.
  return text.empty() ? 0 : (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

}  // namespace pimbrook::dev
