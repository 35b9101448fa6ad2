#include "platform/software_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pimbrook {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// Coordinates far outside the screen are cut to this before becoming integers.
constexpr double kFar = 1.0e6;

// Point sprites are at most this many pixels across.
constexpr int kLargestPoint = 256;

// A texture coordinate as a position in 1/256 texel from the first texel's
// centre; coordinates outside [-1, 2] (or not numbers) are brought in.
long TexelPosition(double coordinate, int size) {
  if (!std::isfinite(coordinate)) coordinate = 0;
  return std::lround(std::clamp(coordinate, -1.0, 2.0) * size * 256.0) - 128;
}

bool Finite(const ScreenVertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.tu) && std::isfinite(v.tv);
}

std::uint32_t Channel(std::uint32_t color, int shift) { return (color >> shift) & 0xFFu; }

// The first pixel whose centre is at or right of edge.
long FirstPixel(double edge) { return static_cast<long>(std::ceil(std::clamp(edge, -kFar, kFar) - 0.5)); }

std::uint32_t Modulate(std::uint32_t texel, std::uint32_t diffuse) {
  if (diffuse == kWhite) return texel;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= ((Channel(texel, shift) * Channel(diffuse, shift) + 127) / 255) << shift;
  return out;
}

// The four texels around a sample point mixed by its fractions (1/256
// texel) to the right (fx) and down (fy).
[[gnu::always_inline]] inline std::uint32_t Bilinear(std::uint32_t t00, std::uint32_t t10, std::uint32_t t01,
                                                     std::uint32_t t11, std::uint32_t fx, std::uint32_t fy) {
  const std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
  const std::uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t c = (Channel(t00, shift) * w00 + Channel(t10, shift) * w10 +
                             Channel(t01, shift) * w01 + Channel(t11, shift) * w11 + 32768) >>
                            16;
    out |= c << shift;
  }
  return out;
}

// Copies the opaque texels over out; true when some texel is partly
// transparent. Runs of opaque texels (most pictures are opaque throughout)
// are copied without reading what was there. Kept out of line so the
// compiler vectorises it.
[[gnu::noinline]] bool CopyOpaque(std::uint32_t* __restrict out, const std::uint32_t* __restrict texels,
                                  long count) {
  constexpr long kRun = 64;
  std::uint32_t partial = 0;
  for (long start = 0; start < count; start += kRun) {
    const long n = std::min(kRun, count - start);
    std::uint32_t all = 0xFF000000u;
    for (long i = 0; i < n; ++i) all &= texels[start + i];
    if ((all >> 24) == 0xFF) {
      std::copy(texels + start, texels + start + n, out + start);
      continue;
    }
    for (long i = start; i < start + n; ++i) {
      const std::uint32_t texel = texels[i];
      const std::uint32_t alpha = texel >> 24;
      const std::uint32_t opaque = 0u - static_cast<std::uint32_t>(alpha == 0xFF);
      out[i] = (texel & opaque) | (out[i] & ~opaque);
      partial |= static_cast<std::uint32_t>(alpha - 1 < 0xFE);
    }
  }
  return partial != 0;
}

bool ValidTexture(const Texture* texture) {
  return texture && texture->width > 0 && texture->height > 0 &&
         texture->pixels.size() ==
             static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
}

}  // namespace

SoftwareDevice::SoftwareDevice()
    : back_(static_cast<std::size_t>(kWidth) * kHeight, kOpaque),
      frame_(static_cast<std::size_t>(kWidth) * kHeight, kOpaque) {}

void SoftwareDevice::Clear(std::uint32_t argb) { std::fill(back_.begin(), back_.end(), kOpaque | argb); }

void SoftwareDevice::SetTexture(std::shared_ptr<const Texture> texture) {
  // A texture whose pixels do not match its size reads as none.
  texture_ = ValidTexture(texture.get()) ? std::move(texture) : nullptr;
}

void SoftwareDevice::Present() {
  // The next frame starts with a clear: hand the drawn buffer over instead
  // of copying it.
  frame_.swap(back_);
  if (presentHandler_) presentHandler_(frame_);
}

[[gnu::always_inline]] inline void SoftwareDevice::Put(std::uint32_t& destination,
                                                       std::uint32_t source) const {
  if (!blending_) {
    destination = kOpaque | source;
    return;
  }
  const std::uint32_t a = source >> 24;
  if (a == 0) return;
  if (blendMode_ == BlendMode::AlphaInverseAlpha && a == 255) {
    destination = kOpaque | source;
    return;
  }
  std::uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = Channel(source, shift);
    const std::uint32_t d = Channel(destination, shift);
    std::uint32_t c;
    if (blendMode_ == BlendMode::AlphaInverseAlpha) {
      c = (s * a + d * (255 - a) + 127) / 255;
    } else {
      c = std::min<std::uint32_t>(255, d + (s * a + 127) / 255);
    }
    out |= c << shift;
  }
  destination = out;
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
  // Pictures drawn as they are over what is there: the usual case, kept fast.
  const bool plain = texture_ && diffuse == kWhite && blending_ && blendMode_ == BlendMode::AlphaInverseAlpha;
  const long lastTexelX = texture_ ? texture_->width - 1 : 0;
  for (long y = top; y < bottom; ++y) {
    std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
    if (!texture_) {
      for (long x = left; x < right; ++x) Put(line[x], diffuse);
      continue;
    }
    const long ty = std::clamp<long>(texelY + (y - firstRow), 0, texture_->height - 1);
    const std::uint32_t* row = texture_->pixels.data() + static_cast<std::size_t>(ty) * texture_->width;
    const long shift = texelX - firstColumn;
    long x = left;
    if (plain) {
      // Columns whose texel lies inside the picture: opaque texels are
      // copied in one pass the compiler can vectorise, the few partly
      // transparent ones blended after.
      const long end = std::clamp(lastTexelX + 1 - shift, left, right);
      x = std::clamp(-shift, left, end);
      for (long c = left; c < x; ++c) Put(line[c], row[std::clamp(c + shift, 0L, lastTexelX)]);
      if (CopyOpaque(line + x, row + x + shift, end - x)) {
        for (long c = x; c < end; ++c) {
          const std::uint32_t texel = row[c + shift];
          if (texel < 0xFF000000u) Put(line[c], texel);
        }
      }
      x = end;
    }
    for (; x < right; ++x) Put(line[x], Modulate(row[std::clamp(x + shift, 0L, lastTexelX)], diffuse));
  }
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
      Put(back_[static_cast<std::size_t>(y) * kWidth + x], Modulate(SampleLinear(u, v), color));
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
  if (!texture_) {
    for (long y = top; y < bottom; ++y) {
      std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
      for (long x = left; x < right; ++x) Put(line[x], Modulate(kWhite, vertex.diffuse));
    }
    return;
  }
  // Where each column and row samples the texture, worked out once per
  // point: the texel pair (kept inside the texture) and the fraction
  // between them.
  struct Sample {
    int first, second;
    std::uint32_t fraction;
  };
  std::array<Sample, kLargestPoint + 2> columns, rows;
  const auto place = [](long position, int size) {
    const int texel = static_cast<int>(position >> 8);
    return Sample{std::clamp(texel, 0, size - 1), std::clamp(texel + 1, 0, size - 1),
                  static_cast<std::uint32_t>(position & 255)};
  };
  const int width = texture_->width, height = texture_->height;
  for (long x = left; x < right; ++x)
    columns[x - left] = place(TexelPosition(pointSprites_ ? (x + 0.5 - x0) / size : vertex.tu, width), width);
  for (long y = top; y < bottom; ++y)
    rows[y - top] = place(TexelPosition(pointSprites_ ? (y + 0.5 - y0) / size : vertex.tv, height), height);
  const std::uint32_t* pixels = texture_->pixels.data();
  for (long y = top; y < bottom; ++y) {
    std::uint32_t* line = back_.data() + static_cast<std::size_t>(y) * kWidth;
    const Sample& row = rows[y - top];
    const std::uint32_t* upper = pixels + static_cast<std::size_t>(row.first) * width;
    const std::uint32_t* lower = pixels + static_cast<std::size_t>(row.second) * width;
    for (long x = left; x < right; ++x) {
      const Sample& column = columns[x - left];
      const std::uint32_t t00 = upper[column.first];
      const std::uint32_t texel = column.fraction == 0 && row.fraction == 0
                                      ? t00
                                      : Bilinear(t00, upper[column.second], lower[column.first],
                                                 lower[column.second], column.fraction, row.fraction);
      Put(line[x], Modulate(texel, vertex.diffuse));
    }
  }
}

}  // namespace pimbrook
