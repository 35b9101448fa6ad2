/*
 * Provides drawing helpers and file output for the art tool. Path builders return QPainterPaths in
 * the caller's coordinates, and Fill, Flat, Line and Shine draw them while restoring the painter's
 * state afterwards. Sprites are transparent images; Keyed turns transparency into an opaque key
 * grey of (200, 200, 200). Sheet collects named sprites and region lines, packs them into rows,
 * and Save writes the image through Manifest and appends sheet, frame and region lines to its
 * text. Manifest writes images at once but writes the collected text only in its destructor, so
 * every Sheet must be saved before the Manifest is destroyed.
 */
#include "kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

// QColor parses the string; text it cannot parse gives an invalid colour.
QColor Hex(const char* hex) { return QColor(QString::fromLatin1(hex)); }

// Sprites start fully transparent, while NewScene starts opaque white.
QImage NewSprite(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage NewScene(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// The painter works on image until the Paint object is destroyed, so the image is complete only
// after that.
Paint::Paint(QImage& image) : QPainter(&image) {
  setRenderHint(QPainter::Antialiasing, true);
  setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// An outline of zero or less means no pen, which is how Flat gets a borderless fill; save and
// restore keep the pen and brush from leaking to the caller.
void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, double outline, const QColor& ink) {
  p.save();
  p.setBrush(fill);
  if (outline > 0) {
    QPen pen(ink, outline);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
  p.restore();
}

void Flat(QPainter& p, const QPainterPath& path, const QColor& fill) { Fill(p, path, fill, 0); }

void Line(QPainter& p, const QPainterPath& path, double width, const QColor& ink) {
  p.save();
  QPen pen(ink, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

// The existing clip is intersected rather than replaced; the highlight ellipse is centred 38 %
// across and 30 % down the shape's bounding box, with radii of 36 % and 26 % of its size.
void Shine(QPainter& p, const QPainterPath& path, const QColor& base, double amount) {
  // A lighter crescent towards the top left, clipped to the shape.
  const QRectF box = path.boundingRect();
  p.save();
  p.setClipPath(path, Qt::IntersectClip);
  QPainterPath blob = Ellipse(box.left() + box.width() * 0.38, box.top() + box.height() * 0.30,
                              box.width() * 0.36, box.height() * 0.26);
  Flat(p, blob, Lighter(base, amount));
  p.restore();
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }

QPainterPath Round(double x, double y, double w, double h, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

// The first point starts the path, the rest join it with lines, and the path is closed back to the
// start.
QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& point : points) {
    if (first)
      path.moveTo(point);
    else
      path.lineTo(point);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Stroking a single segment with round caps yields its outline: a band of the given width ending
// in half circles, merged into one path by Merge.
QPainterPath Capsule(QPointF a, QPointF b, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath line;
  line.moveTo(a);
  line.lineTo(b);
  return Merge(stroker.createStroke(line));
}

// Converts each Catmull-Rom span to a cubic with controls p1 + (p2 - p0) / 6 and p2 - (p3 - p1) /
// 6; indices wrap, so with n = 12 the last span (i = 11) uses pts[10], pts[11], pts[0] and pts[1]
// and ends back at pts[0]. Fewer than three points give an empty path.
QPainterPath Blob(const std::vector<QPointF>& pts) {
  // Catmull-Rom through the points, closed.
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i < n; ++i) {
    const QPointF p0 = pts[(i - 1 + n) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    const QPointF c1 = p1 + (p2 - p0) / 6.0;
    const QPointF c2 = p2 - (p3 - p1) / 6.0;
    path.cubicTo(c1, c2, p2);
  }
  path.closeSubpath();
  return path;
}

// With winding fill, overlapping sub-paths count as inside, and simplified() unites them into one
// outline without inner edges.
QPainterPath Merge(QPainterPath path) {
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

// Translate, rotate, translate back turns the path about centre instead of the origin; with y
// growing downwards, positive degrees turn clockwise on screen.
QPainterPath Rotated(const QPainterPath& path, QPointF centre, double degrees) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  t.translate(-centre.x(), -centre.y());
  return t.map(path);
}

// Makes 2 * points vertices alternating between outer and inner radius, 180 / points degrees
// apart, starting turn degrees from the x axis; five points give 36 degree steps.
QPainterPath Star(double cx, double cy, double outer, double inner, int points, double turn) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = (turn + i * 180.0 / points) * M_PI / 180.0;
    const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// The point of the heart is at cy + 0.9 s and the dip between the lobes at cy - 0.35 s.
QPainterPath Heart(double cx, double cy, double s) {
  QPainterPath path;
  path.moveTo(cx, cy + s * 0.9);
  path.cubicTo(cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
  path.cubicTo(cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
  path.closeSubpath();
  return path;
}

// Moves each channel towards 1 by amount, so 0 leaves it and 1 gives white; a red of 0.5 with
// amount 0.25 becomes 0.625. The alpha of c is not passed on.
QColor Lighter(const QColor& c, double amount) {
  return QColor::fromRgbF(c.redF() + (1 - c.redF()) * amount, c.greenF() + (1 - c.greenF()) * amount,
                          c.blueF() + (1 - c.blueF()) * amount);
}

// Scales each channel towards 0, so amount 1 gives black; alpha is not passed on either.
QColor Darker(const QColor& c, double amount) {
  return QColor::fromRgbF(c.redF() * (1 - amount), c.greenF() * (1 - amount), c.blueF() * (1 - amount));
}

// Converting to straight ARGB first makes the colour channels of semi-transparent pixels unscaled
// by alpha.
QImage Keyed(const QImage& sprite) {
  QImage in = sprite.convertToFormat(QImage::Format_ARGB32);
  QImage out(in.size(), QImage::Format_RGB32);
  for (int y = 0; y < in.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < in.width(); ++x) {
      const QRgb c = src[x];
      // Pixels under half opacity become the key grey; an opaque pixel that already is that grey
      // is nudged to red 201 so no drawn pixel is mistaken for key.
      if (qAlpha(c) < 128) {
        dst[x] = qRgb(200, 200, 200);
      } else {
        int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (r == 200 && g == 200 && b == 200) r = 201;
        dst[x] = qRgb(r, g, b);
      }
    }
  }
  return out;
}

namespace {
// root is joined without a separator, so it must already end in one; backslashes in the content
// path become forward slashes.
QString ToFile(const QString& root, const QString& contentPath) {
  QString relative = contentPath;
  relative.replace('\\', '/');
  return root + relative;
}
}  // namespace

Manifest::Manifest(QString contentRoot, QString manifestFile)
    : root_(std::move(contentRoot)), file_(std::move(manifestFile)), out_(&text_) {}

// Flushing moves buffered stream output into text_ before it is written; if the file cannot be
// opened the text is dropped without notice.
Manifest::~Manifest() {
  out_.flush();
  QFile file(file_);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text_.toUtf8());
}

// Missing directories are created first; alpha is discarded, BMP output is further reduced to
// 24-bit RGB888, and a failed save is only reported on stderr.
void Manifest::Write(const QString& contentPath, const QImage& image, const char* format) {
  const QString file = ToFile(root_, contentPath);
  QDir().mkpath(QFileInfo(file).path());
  QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  if (QString(format) == "BMP") opaque = opaque.convertToFormat(QImage::Format_RGB888);
  if (!opaque.save(file, format)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

Sheet::Sheet(QString id, QString contentPath) : id_(std::move(id)), path_(std::move(contentPath)) {}

void Sheet::Add(const QString& name, const QImage& sprite) { items_.push_back({name, sprite}); }

// Stores a ready-made manifest line with the sheet id, group, name and the rectangle's inclusive
// left, top, right and bottom; it is emitted by Save.
void Sheet::Region(const QString& group, const QString& name, QRect r) {
  regions_.push_back(QString("region %1 %2 %3 %4 %5 %6 %7")
                         .arg(id_, group, name)
                         .arg(r.left())
                         .arg(r.top())
                         .arg(r.right())
                         .arg(r.bottom()));
}

// Packs items greedily in insertion order, 2 px apart; widths 600 then 500 place the first at x 0,
// leave x at 602, and since 602 + 500 > 1024 the second starts a new row. The x > 0 test lets an
// item wider than 1024 start a row instead of wrapping forever.
void Sheet::Save(Manifest& manifest, bool keyed) {
  // Rows no wider than 1024 pixels, a pixel of key colour between frames.
  const int maxWidth = 1024;
  int x = 0, y = 0, rowHeight = 0, width = 0;
  std::vector<QPoint> places;
  for (const Item& item : items_) {
    if (x > 0 && x + item.image.width() > maxWidth) {
      x = 0;
      y += rowHeight + 2;
      rowHeight = 0;
    }
    places.push_back(QPoint(x, y));
    x += item.image.width() + 2;
    width = std::max(width, x - 2);
    rowHeight = std::max(rowHeight, item.image.height());
  }
  QImage sheet(width, y + rowHeight, QImage::Format_RGB32);
  // Gaps and unused space get the key grey.
  sheet.fill(qRgb(200, 200, 200));
  {
    // The painter is scoped so it finishes before the sheet is written.
    QPainter p(&sheet);
    for (size_t i = 0; i < items_.size(); ++i)
      p.drawImage(places[i], keyed ? Keyed(items_[i].image) : items_[i].image);
  }
  manifest.Write(path_, sheet);
  // The manifest gets the sheet line, one frame line per item with x, y, width and height, then
  // the region lines.
  manifest.Out() << "sheet " << id_ << " " << path_ << "\n";
  for (size_t i = 0; i < items_.size(); ++i)
    manifest.Out() << "frame " << id_ << " " << items_[i].name << " " << places[i].x() << " " << places[i].y()
                   << " " << items_[i].image.width() << " " << items_[i].image.height() << "\n";
  for (const QString& line : regions_) manifest.Out() << line << "\n";
}

// A scene becomes a one-frame sheet named "bg", saved unkeyed.
void SaveScene(Manifest& manifest, const QString& id, const QString& contentPath, const QImage& scene) {
  Sheet sheet(id, contentPath);
  sheet.Add("bg", scene);
  sheet.Save(manifest, false);
}

}  // namespace art
