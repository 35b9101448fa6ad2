// Draws the launcher's button pictures: each picture button as a normal image
// (white lettering) and a hover image (cyan lettering), and the three title
// buttons. Run it through the `artwork` build target; its output is kept in
// content/Launcher so nobody needs to run it to play.
//
//   pimbrook-artwork OUTPUT_FOLDER

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

using IconPainter = std::function<void(QPainter&, QColor)>;

struct ButtonArt {
  const char* file;
  QString label;
  QColor top;     // the face's colour at the top
  QColor bottom;  // and at the bottom
  IconPainter icon;
};

QFont LabelFont(int pixels) {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

void PlayIcon(QPainter& p, QColor ink) {
  QPainterPath triangle;
  triangle.moveTo(-7, -11);
  triangle.lineTo(12, 0);
  triangle.lineTo(-7, 11);
  triangle.closeSubpath();
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(triangle);
}

void CartIcon(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath cart;
  cart.moveTo(-14, -10);
  cart.lineTo(-9, -10);
  cart.lineTo(-4, 5);
  cart.lineTo(10, 5);
  cart.lineTo(13, -5);
  cart.lineTo(-7, -5);
  p.drawPath(cart);
  p.setBrush(ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-2, 11), 2.8, 2.8);
  p.drawEllipse(QPointF(8, 11), 2.8, 2.8);
}

void CameraIcon(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-14, -8, 28, 20), 4, 4);
  QPainterPath bump;
  bump.moveTo(-6, -8);
  bump.lineTo(-3, -13);
  bump.lineTo(5, -13);
  bump.lineTo(8, -8);
  p.drawPath(bump);
  p.drawEllipse(QPointF(0, 2), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(0, 2), 2.5, 2.5);
  p.drawEllipse(QPointF(10, -3), 1.6, 1.6);
}

void GearIcon(QPainter& p, QColor ink) {
  QPainterPath gear;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double angle = (i - 0.5) * M_PI * 2 / (teeth * 4);
    const double radius = (i % 4 < 2) ? 15.0 : 11.0;
    const QPointF point(radius * qCos(angle), radius * qSin(angle));
    if (i == 0)
      gear.moveTo(point);
    else
      gear.lineTo(point);
  }
  gear.closeSubpath();
  gear.addEllipse(QPointF(0, 0), 5, 5);
  gear.setFillRule(Qt::OddEvenFill);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(gear);
}

void CheckIcon(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath tick;
  tick.moveTo(-11, 0);
  tick.lineTo(-3, 8);
  tick.lineTo(12, -9);
  p.drawPath(tick);
}

// The label in the space right of the icon: one line when it fits at a good
// size, else two lines split at the space nearest the middle.
void DrawLabel(QPainter& p, const QString& label, QRectF area, QColor ink) {
  QStringList lines{label};
  int pixels = 28;
  auto widest = [&](const QStringList& candidate, int size) {
    const QFontMetrics metrics(LabelFont(size));
    int width = 0;
    for (const QString& line : candidate) width = qMax(width, metrics.horizontalAdvance(line));
    return width;
  };
  while (pixels > 22 && widest(lines, pixels) > area.width()) --pixels;
  if (widest(lines, pixels) > area.width() && label.contains(' ')) {
    int best = -1;
    for (int i = 0; i < label.size(); ++i)
      if (label[i] == ' ' && (best < 0 || qAbs(i - label.size() / 2) < qAbs(best - label.size() / 2)))
        best = i;
    lines = QStringList{label.left(best), label.mid(best + 1)};
    pixels = 26;
    while (pixels > 12 && widest(lines, pixels) > area.width()) --pixels;
  }
  const QFont font = LabelFont(pixels);
  const QFontMetrics metrics(font);
  p.setFont(font);
  const double lineHeight = metrics.height() * 0.95;
  const double blockHeight = lineHeight * lines.size();
  double top = area.center().y() - blockHeight / 2;
  for (const QString& line : lines) {
    const double x = area.center().x() - metrics.horizontalAdvance(line) / 2.0;
    const double baseline = top + (lineHeight + metrics.capHeight()) / 2;
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(QPointF(x + 1.5, baseline + 2), line);
    p.setPen(ink);
    p.drawText(QPointF(x, baseline), line);
    top += lineHeight;
  }
}

QImage DrawButton(const ButtonArt& art, bool hover) {
  QImage image(265, 97, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor ink = hover ? kCyan : kWhite;

  // The face stays inside rows 10 to 86: the launcher's buttons overlap by a
  // few rows at their edges.
  const QRectF face(6.5, 10.5, 252, 76);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, art.top);
  fill.setColorAt(1, art.bottom);
  p.setPen(QPen(hover ? kCyan : QColor(235, 235, 245), 2));
  p.setBrush(fill);
  p.drawRoundedRect(face, 22, 22);

  // A soft shine over the upper half.
  QLinearGradient shine(0, face.top(), 0, face.top() + 34);
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(face.adjusted(4, 3, -4, -face.height() / 2), 18, 18);

  // The icon in a darker disc at the left.
  const QPointF centre(48, 48.5);
  p.setBrush(QColor(0, 0, 0, 70));
  p.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 150), 1.5));
  p.drawEllipse(centre, 25, 25);
  p.save();
  p.translate(centre);
  art.icon(p, ink);
  p.restore();

  DrawLabel(p, art.label, QRectF(80, 12, 170, 72), ink);
  return image;
}

using GlyphPainter = std::function<void(QPainter&, QColor)>;

QImage DrawTitleButton(const GlyphPainter& glyph, bool hover) {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = hover ? kCyan : kWhite;
  QLinearGradient fill(0, 1, 0, 31);
  fill.setColorAt(0, QColor(70, 72, 92));
  fill.setColorAt(1, QColor(28, 28, 38));
  p.setPen(QPen(hover ? kCyan : QColor(150, 150, 168), 1.5));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
  glyph(p, ink);
  return image;
}

void MinimiseGlyph(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 22), QPointF(22, 22));
}

void MaximiseGlyph(QPainter& p, QColor ink) {
  // Two small windows, one behind the other.
  p.setPen(QPen(ink, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(12.5, 8.5, 11, 9));
  p.fillRect(QRectF(12.5, 8.5, 11, 3), ink);
  p.setBrush(QColor(28, 28, 38));
  p.drawRect(QRectF(8.5, 14.5, 11, 9));
  p.fillRect(QRectF(8.5, 14.5, 11, 3), ink);
}

void CloseGlyph(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pimbrook-artwork OUTPUT_FOLDER\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }

  const ButtonArt buttons[] = {
      {"play_game", "Play Game", QColor(46, 150, 60), QColor(16, 78, 26), PlayIcon},
      {"order_now", "Order Now", QColor(214, 122, 24), QColor(124, 58, 6), CartIcon},
      {"personalize", "Personalize the Game", QColor(140, 76, 196), QColor(70, 30, 118), CameraIcon},
      {"game_options", "Game Options", QColor(52, 120, 206), QColor(20, 58, 128), GearIcon},
      {"ok", "OK", QColor(34, 150, 138), QColor(10, 80, 72), CheckIcon},
  };
  bool ok = true;
  for (const ButtonArt& art : buttons) {
    ok &= Save(DrawButton(art, false), folder, QString(art.file) + ".png");
    ok &= Save(DrawButton(art, true), folder, QString(art.file) + "_hover.png");
  }
  const struct {
    const char* file;
    GlyphPainter glyph;
  } titles[] = {{"minimise", MinimiseGlyph}, {"maximise", MaximiseGlyph}, {"close", CloseGlyph}};
  for (const auto& title : titles) {
    ok &= Save(DrawTitleButton(title.glyph, false), folder, QString(title.file) + ".png");
    ok &= Save(DrawTitleButton(title.glyph, true), folder, QString(title.file) + "_hover.png");
  }
  return ok ? 0 : 1;
}
