#include "platform/software_device.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/software_device_rows.h"

namespace pimbrook {

namespace {

using pixels::Bilinear;
using pixels::kOpaque;
using pixels::kWhite;
using pixels::Landing;
using pixels::Modulate;
// Coordinates far outside the screen are cut to this before becoming integers.
constexpr double kFar = 1.0e6;

// Point sprites are at most this many pixels across.
constexpr int kLargestPoint = 256;
static_assert(kLargestPoint + 2 <= rows::SpriteColumns::kMost, "a point's columns fit");

// std::lround for the small values here, inline: in wasm lround is a call
// into the C library, made for every column and row of every sprite.
long RoundHalfAway(double x) {
  const double whole = std::trunc(x);
  return static_cast<long>(std::fabs(x - whole) >= 0.5 ? whole + std::copysign(1.0, x) : whole);
}

// A texture coordinate as a position in 1/256 texel from the first texel's
// centre; coordinates outside [-1, 2] (or not numbers) are brought in.
long TexelPosition(double coordinate, int size) {
  if (!std::isfinite(coordinate)) coordinate = 0;
  return RoundHalfAway(std::clamp(coordinate, -1.0, 2.0) * size * 256.0) - 128;
}

bool Finite(const ScreenVertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.tu) && std::isfinite(v.tv);
}

// The first pixel whose centre is at or right of edge.
long FirstPixel(double edge) { return static_cast<long>(std::ceil(std::clamp(edge, -kFar, kFar) - 0.5)); }

bool ValidTexture(const Texture* texture) {
  return texture && texture->width > 0 && texture->height > 0 &&
         texture->pixels.size() ==
             static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
}

}  // namespace

SoftwareDevice::SoftwareDevice(Loops loops)
    : back_(static_cast<std::size_t>(kWidth) * kHeight, kOpaque),
      frame_(static_cast<std::size_t>(kWidth) * kHeight, kOpaque),
      rowsToClear_(kHeight, 0),
      vectors_(loops == Loops::Vector && rows::VectorsBuiltIn()) {}

void SoftwareDevice::Clear(std::uint32_t argb) {
  // Held until each row is drawn on: most frames cover every row with an
  // opaque background next.
  clearColor_ = kOpaque | argb;
  std::fill(rowsToClear_.begin(), rowsToClear_.end(), 1);
  clearPending_ = true;
}

void SoftwareDevice::FillClearedRows(long top, long bottom) const {
  if (!clearPending_) return;
  for (long y = top; y < bottom; ++y) {
    if (!rowsToClear_[y]) continue;
    rowsToClear_[y] = 0;
    const auto line = back_.begin() + y * kWidth;
    std::fill(line, line + kWidth, clearColor_);
  }
  if (top == 0 && bottom == kHeight) clearPending_ = false;
}

const std::vector<std::uint32_t>& SoftwareDevice::BackBuffer() const {
  FillClearedRows(0, kHeight);
  return back_;
}

void SoftwareDevice::SetTexture(std::shared_ptr<const Texture> texture) {
  // A texture whose pixels do not match its size reads as none.
  texture_ = ValidTexture(texture.get()) ? std::move(texture) : nullptr;
}

void SoftwareDevice::Present() {
  // The next frame starts with a clear: hand the drawn buffer over instead
  // of copying it.
  FillClearedRows(0, kHeight);
  frame_.swap(back_);
  if (presentHandler_) presentHandler_(frame_);
}

Landing SoftwareDevice::CurrentLanding() const {
  if (!blending_) return Landing::Replace;
  return blendMode_ == BlendMode::AlphaInverseAlpha ? Landing::Over : Landing::Add;
}

[[gnu::always_inline]] inline std::uint32_t SoftwareDevice::TexelAt(int x, int y) const {
  x = std::clamp(x, 0, texture_->width - 1);
  y = std::clamp(y, 0, texture_->height - 1);
  return texture_->pixels[static_cast<std::size_t>(y) * texture_->width + x];
}

std::uint32_t SoftwareDevice::SampleLinear(double u, double v) const {
  if (!texture_) return kWhite;
  return SampleAt(TexelPosition(u, texture_->width), TexelPosition(v, texture_->height));
}

[[gnu::always_inline]] inline std::uint32_t SoftwareDevice::SampleAt(long sx, long sy) const {
  const int x0 = static_cast<int>(sx >> 8);
  const int y0 = static_cast<int>(sy >> 8);
  const std::uint32_t fx = static_cast<std::uint32_t>(sx & 255);
  const std::uint32_t fy = static_cast<std::uint32_t>(sy & 255);
  const std::uint32_t t00 = TexelAt(x0, y0);
  if (fx == 0 && fy == 0) return t00;
  return Bilinear(t00, TexelAt(x0 + 1, y0), TexelAt(x0, y0 + 1), TexelAt(x0 + 1, y0 + 1), fx, fy);
}

bool SoftwareDevice::DrawTriangleStrip(const ScreenVertex* vertices, int count) {
  if (!inScene_ || !vertices) return false;
  if (count == 4 && TryCopyRectangle(vertices)) return true;
  for (int i = 0; i + 2 < count; ++i)
    DrawTriangle(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i].diffuse);
  return true;
}

// The strip (left, bottom), (left, top), (right, bottom), (right, top) or any
// other rectangle with u following x and v following y.
bool SoftwareDevice::TryCopyRectangle(const ScreenVertex* v) {
  const ScreenVertex &a = v[0], &b = v[1], &c = v[2], &d = v[3];
  if (!(a.x == b.x && c.x == d.x && a.y == c.y && b.y == d.y)) return false;
  if (!(a.tu == b.tu && c.tu == d.tu && a.tv == c.tv && b.tv == d.tv)) return false;
  if (!(a.diffuse == b.diffuse && a.diffuse == c.diffuse && a.diffuse == d.diffuse)) return false;
  if (!Finite(a) || !Finite(d)) return false;

  double x0 = a.x, x1 = c.x, u0 = a.tu, u1 = c.tu;
  if (x0 > x1) std::swap(x0, x1), std::swap(u0, u1);
  double y0 = b.y, y1 = a.y, v0 = b.tv, v1 = a.tv;
  if (y0 > y1) std::swap(y0, y1), std::swap(v0, v1);
  const long firstColumn = FirstPixel(x0), columns = FirstPixel(x1) - firstColumn;
  const long firstRow = FirstPixel(y0), rows = FirstPixel(y1) - firstRow;

  long texelX = 0, texelY = 0;
  if (texture_) {
    const double spanX = (u1 - u0) * texture_->width;
    const double spanY = (v1 - v0) * texture_->height;
    if (spanX < 0 || spanY < 0 || std::fabs(spanX - columns) >= 0.5 || std::fabs(spanY - rows) >= 0.5)
      return false;
    texelX = std::lround(std::clamp(u0, -1.0, 2.0) * texture_->width);
    texelY = std::lround(std::clamp(v0, -1.0, 2.0) * texture_->height);
  }
  const long left = std::max(0L, firstColumn), right = std::min<long>(kWidth, firstColumn + columns);
  const long top = std::max(0L, firstRow), bottom = std::min<long>(kHeight, firstRow + rows);
  const std::uint32_t diffuse = a.diffuse;
  const Landing landing = CurrentLanding();
  if (!texture_) {
    FillClearedRows(top, bottom);
    for (long y = top; y < bottom; ++y) {
      std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
      for (long x = left; x < right; ++x) pixels::Land(landing, line[x], diffuse);
    }
    return true;
  }
  const long lastTexelX = texture_->width - 1;
  const long shift = texelX - firstColumn;
  // Columns whose texel lies inside the picture go through the row loop;
  // those past its edges repeat the edge texels.
  const long end = std::clamp(lastTexelX + 1 - shift, left, right);
  const long start = std::clamp(-shift, left, end);
  const bool wholeRows = start == 0 && end == kWidth;
  // A picture as it is: its rows opaque throughout are copied, those keyed
  // out throughout passed over.
  const std::vector<RowKind>* kinds =
      landing == Landing::Over && diffuse == kWhite && start < end ? &rowKinds_.Of(texture_) : nullptr;
  // Opaque rows that follow on in the picture and on the screen alike (a
  // background as wide as the screen) are copied in one go.
  const std::uint32_t* copyFrom = nullptr;
  std::uint32_t* copyTo = nullptr;
  long copyCount = 0;
  const auto copyNow = [&] {
    std::copy(copyFrom, copyFrom + copyCount, copyTo);
    copyCount = 0;
  };
  for (long y = top; y < bottom; ++y) {
    std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
    const long ty = std::clamp<long>(texelY + (y - firstRow), 0, texture_->height - 1);
    const std::uint32_t* row = texture_->pixels.data() + static_cast<std::size_t>(ty) * texture_->width;
    const std::uint32_t* cleared = nullptr;
    if (clearPending_ && rowsToClear_[y]) {
      if (wholeRows) {
        // The row is written from edge to edge: over the clear colour, once.
        cleared = &clearColor_;
        rowsToClear_[y] = 0;
      } else {
        FillClearedRows(y, y + 1);
      }
    }
    for (long x = left; x < start; ++x) pixels::Land(landing, line[x], Modulate(row[0], diffuse));
    const RowKind kind = kinds ? (*kinds)[static_cast<std::size_t>(ty)] : RowKind::Mixed;
    if (kind == RowKind::Opaque) {
      if (copyCount == 0 || copyFrom + copyCount != row + start + shift ||
          copyTo + copyCount != line + start) {
        if (copyCount) copyNow();
        copyFrom = row + start + shift;
        copyTo = line + start;
      }
      copyCount += end - start;
    } else if (kind == RowKind::KeyedOut) {
      if (cleared) std::fill(line + start, line + end, *cleared);
    } else {
      rows::DrawPictureRow(vectors_, line + start, row + start + shift, end - start, diffuse, landing,
                           cleared);
    }
    for (long x = end; x < right; ++x) pixels::Land(landing, line[x], Modulate(row[lastTexelX], diffuse));
  }
  if (copyCount) copyNow();
  return true;
}

void SoftwareDevice::DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                  std::uint32_t color) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  const ScreenVertex* p[3] = {&a, &b, &c};
  double area = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    area = -area;
  }
  const double minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const double minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  const long left = std::max(0L, FirstPixel(minX)), right = std::min<long>(kWidth, FirstPixel(maxX) + 1);
  const long top = std::max(0L, FirstPixel(minY)), bottom = std::min<long>(kHeight, FirstPixel(maxY) + 1);
  FillClearedRows(top, bottom);
  const Landing landing = CurrentLanding();

  // Edge i runs from p[i] to p[i + 1]; a point on it counts only on a top
  // or left edge, so two triangles sharing an edge never both draw a pixel.
  struct Edge {
    double x, y, dx, dy;
    bool inclusive;
  } edges[3];
  for (int i = 0; i < 3; ++i) {
    const ScreenVertex& from = *p[i];
    const ScreenVertex& to = *p[(i + 1) % 3];
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    edges[i] = {from.x, from.y, dx, dy, dy < 0 || (dy == 0 && dx > 0)};
  }
  for (long y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    for (long x = left; x < right; ++x) {
      const double cx = x + 0.5;
      double w[3];
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        const Edge& e = edges[i];
        w[i] = e.dx * (cy - e.y) - e.dy * (cx - e.x);
        inside = w[i] > 0 || (w[i] == 0 && e.inclusive);
      }
      if (!inside) continue;
      // w[i] weighs the vertex opposite edge i.
      const double wa = w[1] / area, wb = w[2] / area, wc = w[0] / area;
      const double u = wa * p[0]->tu + wb * p[1]->tu + wc * p[2]->tu;
      const double v = wa * p[0]->tv + wb * p[1]->tv + wc * p[2]->tv;
      pixels::Land(landing, back_[static_cast<std::size_t>(y) * kWidth + x],
                   Modulate(SampleLinear(u, v), color));
    }
  }
}

bool SoftwareDevice::DrawPointList(const ScreenVertex* vertices, int count) {
  if (!inScene_ || !vertices) return false;
  for (int i = 0; i < count; ++i) DrawPoint(vertices[i]);
  return true;
}

void SoftwareDevice::DrawPoint(const ScreenVertex& vertex) {
  if (!Finite(vertex)) return;
  const double size = std::isfinite(pointSize_) ? std::clamp<double>(pointSize_, 1.0, kLargestPoint) : 1.0;
  const double x0 = vertex.x - size / 2, y0 = vertex.y - size / 2;
  const long left = std::max(0L, FirstPixel(x0)), right = std::min<long>(kWidth, FirstPixel(x0 + size));
  const long top = std::max(0L, FirstPixel(y0)), bottom = std::min<long>(kHeight, FirstPixel(y0 + size));
  if (left >= right || top >= bottom) return;
  const Landing landing = CurrentLanding();
  // Blended with a vertex colour of no alpha (a faded particle), or added
  // with no colour, a point changes nothing.
  if (landing != Landing::Replace && (vertex.diffuse >> 24) == 0) return;
  if (landing == Landing::Add && (vertex.diffuse & 0xFFFFFFu) == 0) return;
  FillClearedRows(top, bottom);
  if (!texture_) {
    for (long y = top; y < bottom; ++y) {
      std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
      for (long x = left; x < right; ++x) pixels::Land(landing, line[x], Modulate(kWhite, vertex.diffuse));
    }
    return;
  }
  // Where each column and row samples the texture, worked out once per
  // point: the texel pair (kept inside the texture) and the fraction
  // between them.
  rows::SpriteColumns columns;
  const int width = texture_->width, height = texture_->height;
  for (long x = left; x < right; ++x) {
    const long position = TexelPosition(pointSprites_ ? (x + 0.5 - x0) / size : vertex.tu, width);
    const int texel = static_cast<int>(position >> 8);
    columns.Set(static_cast<int>(x - left), std::clamp(texel, 0, width - 1),
                std::clamp(texel + 1, 0, width - 1), static_cast<std::uint32_t>(position & 255));
  }
  const std::uint32_t* pixels = texture_->pixels.data();
  for (long y = top; y < bottom; ++y) {
    const long position = TexelPosition(pointSprites_ ? (y + 0.5 - y0) / size : vertex.tv, height);
    const int texel = static_cast<int>(position >> 8);
    const rows::SpriteRow row{pixels + static_cast<std::size_t>(std::clamp(texel, 0, height - 1)) * width,
                              pixels + static_cast<std::size_t>(std::clamp(texel + 1, 0, height - 1)) * width,
                              static_cast<std::uint32_t>(position & 255)};
    rows::DrawSpriteRow(vectors_, back_.data() + static_cast<std::size_t>(y) * kWidth + left, right - left,
                        columns, row, vertex.diffuse, landing);
  }
}

}  // namespace pimbrook
