#pragma once
// The drawing kit of the sample game's art: one cheerful style (flat pastel
// fills, a soft highlight, round dark-plum outlines), sprite sheets keyed
// with RGB(200, 200, 200), and the manifest of frames and regions.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

namespace art {

QColor Hex(const char* hex);
inline const QColor kInk = QColor(58, 46, 79);

// A transparent sprite canvas.
QImage NewSprite(int w, int h);
// An opaque canvas (backgrounds).
QImage NewScene(int w = 800, int h = 600);

// A painter with antialiasing on.
class Paint : public QPainter {
 public:
  explicit Paint(QImage& image);
};

// Fill a shape and draw its outline.
void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, double outline = 3.0,
          const QColor& ink = kInk);
// Fill without outline.
void Flat(QPainter& p, const QPainterPath& path, const QColor& fill);
// A stroke only.
void Line(QPainter& p, const QPainterPath& path, double width, const QColor& ink = kInk);
// A soft highlight blob inside a shape (lighter, no outline).
void Shine(QPainter& p, const QPainterPath& path, const QColor& base, double amount = 0.35);

QPainterPath Ellipse(double cx, double cy, double rx, double ry);
QPainterPath Circle(double cx, double cy, double r);
QPainterPath Round(double x, double y, double w, double h, double r);
QPainterPath Poly(std::initializer_list<QPointF> points);
// A rounded stick from a to b (arms, legs, tubes).
QPainterPath Capsule(QPointF a, QPointF b, double width);
// A smooth closed curve through the points.
QPainterPath Blob(const std::vector<QPointF>& points);
// The union of the shapes added to path.
QPainterPath Merge(QPainterPath path);
QPainterPath Rotated(const QPainterPath& path, QPointF centre, double degrees);
QPainterPath Star(double cx, double cy, double outer, double inner, int points = 5, double turn = -90);
QPainterPath Heart(double cx, double cy, double size);

QColor Lighter(const QColor& c, double amount);
QColor Darker(const QColor& c, double amount);

// Sprite pixels: opaque where the drawing covers at least half a pixel,
// RGB(200, 200, 200) elsewhere; a drawn pixel never equals the key.
QImage Keyed(const QImage& sprite);

// Where the generated pictures go and what the content generator learns
// about them.
class Manifest {
 public:
  Manifest(QString contentRoot, QString manifestFile);
  ~Manifest();
  QString Root() const { return root_; }
  // contentPath: program-relative, with backslashes.
  void Write(const QString& contentPath, const QImage& image, const char* format = nullptr);
  QTextStream& Out() { return out_; }

 private:
  QString root_;
  QString file_;
  QString text_;
  QTextStream out_;
};

// Frames of one object's picture, packed left to right in rows.
class Sheet {
 public:
  Sheet(QString id, QString contentPath);
  void Add(const QString& name, const QImage& sprite);
  // A region of the frames in group (frames name the group in the content).
  void Region(const QString& group, const QString& name, QRect r);
  void Save(Manifest& manifest, bool keyed = true);

 private:
  struct Item {
    QString name;
    QImage image;
  };
  QString id_, path_;
  std::vector<Item> items_;
  std::vector<QString> regions_;
};

// A one-frame picture that is the whole image (backgrounds).
void SaveScene(Manifest& manifest, const QString& id, const QString& contentPath, const QImage& scene);

}  // namespace art
