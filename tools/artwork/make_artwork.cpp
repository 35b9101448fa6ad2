// Draws the button pictures of the launcher, its dialogs and the photo
// wizard: each picture button as a normal image (white lettering) and a hover
// image (cyan lettering), and the three title buttons. (The hero's suit the
// wizard puts the face on is drawn with the sample game's art, tools/content.)
// Run it through the `artwork` build target; its output is kept in content/
// so nobody needs to run it to play.
//
//   pimbrook-artwork CONTENT_FOLDER [TWICE_SIZE_FOLDER]
//
// With a second folder, the same pictures drawn at twice the size go there
// too, each named NAME@2x.png (the page shows them on 2x screens).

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
  QSize size = QSize(265, 97);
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

// An arrow pointing right, turned for the other directions.
void ArrowIcon(QPainter& p, QColor ink, double degrees) {
  p.save();
  p.rotate(degrees);
  QPainterPath arrow;
  arrow.moveTo(-13, -5);
  arrow.lineTo(1, -5);
  arrow.lineTo(1, -13);
  arrow.lineTo(15, 0);
  arrow.lineTo(1, 13);
  arrow.lineTo(1, 5);
  arrow.lineTo(-13, 5);
  arrow.closeSubpath();
  p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(arrow);
  p.restore();
}

void PictureIcon(QPainter& p, QColor ink) {
  // A framed landscape: the photo to choose.
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-14, -11, 28, 22), 3, 3);
  QPainterPath hills;
  hills.moveTo(-11, 8);
  hills.lineTo(-4, -1);
  hills.lineTo(1, 4);
  hills.lineTo(5, 0);
  hills.lineTo(11, 8);
  hills.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(hills);
  p.drawEllipse(QPointF(6, -5), 2.6, 2.6);
}

void UndoIcon(QPainter& p, QColor ink) {
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath curve;
  curve.moveTo(-9, -4);
  curve.cubicTo(4, -12, 16, -2, 10, 8);
  p.drawPath(curve);
  QPainterPath head;
  head.moveTo(-14, -5);
  head.lineTo(-5, -11);
  head.lineTo(-4, 1);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(head);
}

void ClearIcon(QPainter& p, QColor ink) {
  // Dotted outline points struck through.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  for (const QPointF& dot :
       {QPointF(-10, -6), QPointF(0, -11), QPointF(10, -6), QPointF(8, 8), QPointF(-8, 8)})
    p.drawEllipse(dot, 2.4, 2.4);
  p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-13, 12), QPointF(13, -12));
}

void PreviousIcon(QPainter& p, QColor ink) { ArrowIcon(p, ink, 180); }
void NextIcon(QPainter& p, QColor ink) { ArrowIcon(p, ink, 0); }

// The label in the space right of the icon: one line when it fits at a good
// size, else two lines split at the space nearest the middle.
void DrawLabel(QPainter& p, const QString& label, QRectF area, QColor ink) {
  QStringList lines{label};
  // The launcher's 72-pixel label area takes 28-pixel lettering; smaller
  // buttons take proportionally smaller.
  const double scale = qMin(1.0, area.height() / 72.0);
  int pixels = qRound(28 * scale);
  const int smallest = qRound(22 * scale);
  auto widest = [&](const QStringList& candidate, int size) {
    const QFontMetrics metrics(LabelFont(size));
    int width = 0;
    for (const QString& line : candidate) width = qMax(width, metrics.horizontalAdvance(line));
    return width;
  };
  while (pixels > smallest && widest(lines, pixels) > area.width()) --pixels;
  if (widest(lines, pixels) > area.width() && label.contains(' ')) {
    int best = -1;
    for (int i = 0; i < label.size(); ++i)
      if (label[i] == ' ' && (best < 0 || qAbs(i - label.size() / 2) < qAbs(best - label.size() / 2)))
        best = i;
    lines = QStringList{label.left(best), label.mid(best + 1)};
    pixels = qRound(26 * scale);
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

// ratio 2 draws the same picture with twice the pixels each way, for
// screens with two device pixels to a CSS pixel.
QImage DrawButton(const ButtonArt& art, bool hover, int ratio) {
  const double w = art.size.width();
  const double h = art.size.height();
  QImage image(art.size * ratio, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.scale(ratio, ratio);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor ink = hover ? kCyan : kWhite;

  // The launcher's 265 x 97 face stays inside rows 10 to 86: its buttons
  // overlap by a few rows at their edges. Smaller buttons keep the same
  // proportions.
  const double scale = h / 97.0;
  const double side = qMax(2.5, 6.0 * scale) + 0.5;
  const double above = qMax(2.5, 10.0 * scale) + 0.5;
  const QRectF face(side, above, w - 2 * side, h - 2 * above);
  const double radius = qMin(22.0, face.height() / 2 - 4);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, art.top);
  fill.setColorAt(1, art.bottom);
  p.setPen(QPen(hover ? kCyan : QColor(235, 235, 245), 2));
  p.setBrush(fill);
  p.drawRoundedRect(face, radius, radius);

  // A soft shine over the upper half.
  QLinearGradient shine(0, face.top(), 0, face.top() + face.height() * 34 / 76);
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(face.adjusted(4, 3, -4, -face.height() / 2), radius * 18 / 22, radius * 18 / 22);

  // The icon in a darker disc at the left, or alone in the middle of a
  // button without a label.
  const bool iconOnly = art.label.isEmpty();
  const double disc = face.height() / 2 - 13 * scale;
  const QPointF centre = iconOnly ? face.center() : QPointF(face.left() + 6 + disc * 1.42, h / 2);
  // Icons are drawn for a disc of radius 25; alone they fill the face's height.
  const double iconScale = iconOnly ? (face.height() / 2 - 3) / 15.0 : disc / 25.0;
  p.setBrush(QColor(0, 0, 0, 70));
  p.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 150), 1.5));
  if (!iconOnly) p.drawEllipse(centre, disc, disc);
  p.save();
  p.translate(centre);
  p.scale(iconScale, iconScale);
  art.icon(p, ink);
  p.restore();

  if (!iconOnly) {
    const double labelLeft = centre.x() + disc + 7;
    DrawLabel(p, art.label,
              QRectF(labelLeft, face.top() + 1.5, face.right() - 8.5 - labelLeft, face.height() - 4), ink);
  }
  return image;
}

using GlyphPainter = std::function<void(QPainter&, QColor)>;

QImage DrawTitleButton(const GlyphPainter& glyph, bool hover, int ratio) {
  QImage image(32 * ratio, 32 * ratio, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.scale(ratio, ratio);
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
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: pimbrook-artwork CONTENT_FOLDER [TWICE_SIZE_FOLDER]\n");
    return 2;
  }
  const QDir content(QString::fromLocal8Bit(argv[1]));
  const QString buttonsFolder = content.filePath("Launcher");
  if (!QDir().mkpath(buttonsFolder)) {
    std::fprintf(stderr, "cannot make the folders in %s\n", argv[1]);
    return 1;
  }
  const QDir folder(buttonsFolder);

  const ButtonArt buttons[] = {
      {"play_game", "Play Game", QColor(46, 150, 60), QColor(16, 78, 26), PlayIcon},
      {"order_now", "Order Now", QColor(214, 122, 24), QColor(124, 58, 6), CartIcon},
      {"personalize", "Personalize the Game", QColor(140, 76, 196), QColor(70, 30, 118), CameraIcon},
      {"game_options", "Game Options", QColor(52, 120, 206), QColor(20, 58, 128), GearIcon},
      {"ok", "OK", QColor(34, 150, 138), QColor(10, 80, 72), CheckIcon},
      // The photo wizard's.
      {"select_picture", "Select a Picture", QColor(140, 76, 196), QColor(70, 30, 118), PictureIcon,
       QSize(273, 105)},
      {"previous_stage", "Previous Stage", QColor(52, 120, 206), QColor(20, 58, 128), PreviousIcon,
       QSize(137, 65)},
      {"next_stage", "Next Stage", QColor(46, 150, 60), QColor(16, 78, 26), NextIcon, QSize(129, 65)},
      {"undo_line", "Undo Line", QColor(214, 122, 24), QColor(124, 58, 6), UndoIcon, QSize(153, 65)},
      {"clear_lines", "Clear All Lines", QColor(190, 60, 60), QColor(110, 20, 20), ClearIcon, QSize(153, 65)},
      {"done", "Done", QColor(34, 150, 138), QColor(10, 80, 72), CheckIcon, QSize(153, 65)},
      {"arrow_up", "", QColor(52, 120, 206), QColor(20, 58, 128),
       [](QPainter& p, QColor ink) { ArrowIcon(p, ink, -90); }, QSize(89, 49)},
      {"arrow_down", "", QColor(52, 120, 206), QColor(20, 58, 128),
       [](QPainter& p, QColor ink) { ArrowIcon(p, ink, 90); }, QSize(89, 49)},
      {"arrow_left", "", QColor(52, 120, 206), QColor(20, 58, 128),
       [](QPainter& p, QColor ink) { ArrowIcon(p, ink, 180); }, QSize(81, 49)},
      {"arrow_right", "", QColor(52, 120, 206), QColor(20, 58, 128),
       [](QPainter& p, QColor ink) { ArrowIcon(p, ink, 0); }, QSize(89, 49)},
  };
  const struct {
    const char* file;
    GlyphPainter glyph;
  } titles[] = {{"minimise", MinimiseGlyph}, {"maximise", MaximiseGlyph}, {"close", CloseGlyph}};
  // Every picture at one ratio into one folder, its names ending in suffix.
  auto drawAll = [&](const QDir& into, int ratio, const QString& suffix) {
    bool ok = true;
    for (const ButtonArt& art : buttons) {
      ok &= Save(DrawButton(art, false, ratio), into, QString(art.file) + suffix + ".png");
      ok &= Save(DrawButton(art, true, ratio), into, QString(art.file) + "_hover" + suffix + ".png");
    }
    for (const auto& title : titles) {
      ok &= Save(DrawTitleButton(title.glyph, false, ratio), into, QString(title.file) + suffix + ".png");
      ok &= Save(DrawTitleButton(title.glyph, true, ratio), into,
                 QString(title.file) + "_hover" + suffix + ".png");
    }
    return ok;
  };
  bool ok = drawAll(folder, 1, QString());
  if (argc == 3) {
    const QString twiceFolder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(twiceFolder)) {
      std::fprintf(stderr, "cannot make the folder %s\n", argv[2]);
      return 1;
    }
    ok &= drawAll(QDir(twiceFolder), 2, "@2x");
  }
  return ok ? 0 : 1;
}
