/*
 * Draws the seven medical tools and the sprites built from them. Each tool painter draws in a 100
 * x 100 design space. DrawTool sets that space up with a Design guard, which scales it onto the
 * target box, turns the wanted on-screen ink width into design units and restores the painter when
 * it ends. TrayIcon, ShelfItem and ToolBubble each make a sprite, draw a backing shape, then call
 * DrawTool. ToolCursor draws its own hand and spoon and aims the other tools by a transform.
 * ToolName maps each tool to a lowercase key.
 */
#include "tools_art.h"

#include <cmath>

namespace art {

namespace {

// Draws in a 100 x 100 design space mapped onto box.
class Design {
 public:
  // Design (0, 0) lands on box's top-left and (100, 100) on its bottom-right, with x and y scaled
  // apart. ink_ divides the pixel width by the horizontal scale: a box 54 wide with inkPx 2.5
  // gives scale 0.54 and ink 4.63 design units, which draws 2.5 px wide.
  Design(QPainter& p, QRectF box, double inkPx) : p_(p) {
    p_.save();
    p_.translate(box.topLeft());
    scale_ = box.width() / 100.0;
    p_.scale(scale_, box.height() / 100.0);
    ink_ = inkPx / scale_;
  }
  // Pairs with the save in the constructor, so the transform reverts when the Design goes out of
  // scope; p_ is a reference, so the painter must outlive it.
  ~Design() { p_.restore(); }
  double ink() const { return ink_; }

 private:
  QPainter& p_;
  double scale_ = 1, ink_ = 3;
};

// A tube: an ink stroke with a coloured core.
void Tube(QPainter& p, const QPainterPath& path, double width, double ink, const QColor& colour) {
  // The ink stroke is 2·ink wider than the coloured one over it, leaving an ink margin of ink on
  // each side.
  Line(p, path, width + 2 * ink, kInk);
  Line(p, path, width, colour);
}

void Stethoscope(QPainter& p, double ink) {
  const QColor tube = Hex("#5b6bd6");
  QPainterPath left, right, main;
  // Both earpiece tubes meet at (50, 58), where the main tube starts toward the chest piece at
  // (72, 80).
  left.moveTo(28, 14);
  left.cubicTo(26, 36, 34, 50, 50, 58);
  right.moveTo(72, 14);
  right.cubicTo(74, 36, 66, 50, 50, 58);
  main.moveTo(50, 58);
  main.cubicTo(52, 70, 56, 76, 64, 78);
  Tube(p, left, 5, ink, tube);
  Tube(p, right, 5, ink, tube);
  Tube(p, main, 6, ink, tube);
  Fill(p, Ellipse(28, 11, 6, 5), Hex("#3d3d5c"), ink);
  Fill(p, Ellipse(72, 11, 6, 5), Hex("#3d3d5c"), ink);
  Fill(p, Circle(72, 80, 15), Hex("#d5dbe6"), ink);
  Fill(p, Circle(72, 80, 8.5), Hex("#f3f6fa"), ink * 0.7);
  Flat(p, Ellipse(67, 75, 4, 3), Qt::white);
}

void Thermometer(QPainter& p, double ink) {
  Fill(p, Capsule(QPointF(24, 76), QPointF(80, 20), 17), Hex("#eaf6ff"), ink);
  Flat(p, Capsule(QPointF(27, 73), QPointF(58, 42), 6), Hex("#ff5a5a"));
  // Five ticks at t 0.38, 0.49, 0.60, 0.71 and 0.82 along the axis from (24, 76) to (80, 20); at t
  // 0.38 the axis point is (45.28, 54.72) and the tick runs from 2 to 6 px below and right of it.
  for (int i = 0; i < 5; ++i) {
    const double t = 0.38 + i * 0.11;
    const QPointF at(24 + (80 - 24) * t, 76 + (20 - 76) * t);
    QPainterPath tick;
    tick.moveTo(at + QPointF(2, 2));
    tick.lineTo(at + QPointF(6, 6));
    Line(p, tick, ink * 0.6);
  }
  Fill(p, Circle(22, 78, 12), Hex("#ff5a5a"), ink);
  Flat(p, Circle(18, 74, 4), Hex("#ffb3b3"));
}

void Bandage(QPainter& p, double ink) {
  const QPointF c(50, 50);
  // Every part turns −35° about (50, 50), so the pad and the eight holes stay aligned with the
  // strip.
  Fill(p, Rotated(Round(8, 34, 84, 32, 15), c, -35), Hex("#f4c28f"), ink);
  Fill(p, Rotated(Round(35, 38, 30, 24, 5), c, -35), Hex("#fde6c8"), ink * 0.6);
  for (double x : {17.0, 25.0, 75.0, 83.0})
    for (double y : {45.0, 55.0}) {
      QPainterPath dot = Rotated(Circle(x, y, 1.8), c, -35);
      Flat(p, dot, Hex("#d39b62"));
    }
}

void Medicine(QPainter& p, double ink) {
  const QColor glass = Hex("#b784e8");
  Fill(p, Round(31, 22, 22, 16, 4), Lighter(glass, 0.2), ink);
  Fill(p, Round(20, 32, 44, 58, 12), glass, ink);
  Shine(p, Round(20, 32, 44, 58, 12), glass, 0.3);
  Fill(p, Round(27, 8, 30, 17, 5), Qt::white, ink);
  Fill(p, Round(26, 50, 32, 26, 6), Qt::white, ink * 0.7);
  Flat(p, Heart(42, 62, 8), Hex("#ff5a7a"));
  // The spoon, leaning on the bottle.
  Fill(p, Capsule(QPointF(62, 92), QPointF(82, 46), 7), Hex("#d5dbe6"), ink);
  Fill(p, Rotated(Ellipse(86, 34, 11, 14), QPointF(86, 34), 22), Hex("#d5dbe6"), ink);
  Flat(p, Rotated(Ellipse(86, 35, 7, 9), QPointF(86, 35), 22), Hex("#ff8fb3"));
}

void Icepack(QPainter& p, double ink) {
  const QColor pack = Hex("#8fd3ff");
  Fill(p, Round(38, 10, 24, 18, 5), Hex("#4da3e0"), ink);
  QPainterPath pouch = Round(16, 24, 68, 68, 24);
  Fill(p, pouch, pack, ink);
  Shine(p, pouch, pack, 0.45);
  // Three 32-long lines through (50, 60) at 0°, 60° and 120° give a six-armed snowflake.
  for (int i = 0; i < 3; ++i) {
    QPainterPath arm;
    const double a = i * M_PI / 3;
    arm.moveTo(50 - 16 * std::cos(a), 60 - 16 * std::sin(a));
    arm.lineTo(50 + 16 * std::cos(a), 60 + 16 * std::sin(a));
    Line(p, arm, 5, Qt::white);
  }
  Flat(p, Circle(50, 60, 4), Qt::white);
}

void MedicalBook(QPainter& p, double ink) {
  const QColor cover = Hex("#e2574c");
  // The pages go first, offset right and down, so the cover hides all but their edge.
  Fill(p, Round(20, 20, 68, 70, 6), Hex("#fff6e0"), ink);
  Fill(p, Round(12, 14, 68, 72, 7), cover, ink);
  Fill(p, Round(12, 14, 14, 72, 6), Darker(cover, 0.2), ink * 0.8);
  Fill(p, Heart(53, 50, 20), Qt::white, ink * 0.7);
  // Two cover-coloured bars make a cross on the white heart.
  Flat(p, Round(50, 38, 6, 20, 1.5), cover);
  Flat(p, Round(43, 45, 20, 6, 1.5), cover);
}

void OpenHand(QPainter& p, double ink) {
  const QColor skin = Hex("#ffd2a8");
  QPainterPath hand;
  hand.addPath(Capsule(QPointF(33, 52), QPointF(30, 18), 13));
  hand.addPath(Capsule(QPointF(46, 50), QPointF(46, 10), 13));
  hand.addPath(Capsule(QPointF(59, 50), QPointF(61, 14), 13));
  hand.addPath(Capsule(QPointF(70, 56), QPointF(75, 28), 12));
  hand.addPath(Capsule(QPointF(34, 66), QPointF(14, 50), 13));
  hand.addPath(Round(26, 42, 52, 46, 20));
  hand = Merge(hand);
  Fill(p, hand, skin, ink);
  Shine(p, hand, skin, 0.3);
}

void PointingHand(QPainter& p, double ink) {
  // Cursor coordinates: the fingertip at (16, 8).
  const QColor skin = Hex("#ffd2a8");
  QPainterPath hand;
  hand.addPath(Capsule(QPointF(16, 13.5), QPointF(16, 34), 11));
  hand.addPath(Round(9, 27, 36, 29, 11));
  hand.addPath(Capsule(QPointF(13, 44), QPointF(4, 36), 10));
  hand = Merge(hand);
  Fill(p, hand, skin, ink);
  for (double x : {26.0, 34.0}) {
    QPainterPath knuckle;
    knuckle.moveTo(x, 29);
    knuckle.lineTo(x, 36);
    Line(p, knuckle, ink * 0.7);
  }
  Fill(p, Round(10, 52, 34, 9, 4), Hex("#7fc8ff"), ink);
}

void Spoon(QPainter& p, double ink) {
  // Cursor coordinates: the bowl's tip at (16, 8).
  Fill(p, Capsule(QPointF(26, 26), QPointF(52, 56), 7), Hex("#d5dbe6"), ink);
  QPainterPath bowl = Rotated(Ellipse(20, 17, 9, 12), QPointF(20, 17), -40);
  Fill(p, bowl, Hex("#d5dbe6"), ink);
  Flat(p, Rotated(Ellipse(20, 17, 5.5, 8), QPointF(20, 17), -40), Hex("#ff8fb3"));
}

}  // namespace

// A value outside the seven cases falls through to an empty string.
QString ToolName(Tool tool) {
  switch (tool) {
    case Tool::Hand:
      return "hand";
    case Tool::MedicalBook:
      return "medicalbook";
    case Tool::Stethoscope:
      return "stethoscope";
    case Tool::Thermometer:
      return "thermometer";
    case Tool::Bandage:
      return "bandage";
    case Tool::Medicine:
      return "medicine";
    case Tool::Icepack:
      return "icepack";
  }
  return "";
}

void DrawTool(QPainter& p, Tool tool, QRectF box, double inkPx) {
  // d lives until DrawTool returns, so each tool draws inside the design space and the transform
  // is restored after it.
  Design d(p, box, inkPx);
  switch (tool) {
    case Tool::Hand:
      OpenHand(p, d.ink());
      break;
    case Tool::MedicalBook:
      MedicalBook(p, d.ink());
      break;
    case Tool::Stethoscope:
      Stethoscope(p, d.ink());
      break;
    case Tool::Thermometer:
      Thermometer(p, d.ink());
      break;
    case Tool::Bandage:
      Bandage(p, d.ink());
      break;
    case Tool::Medicine:
      Medicine(p, d.ink());
      break;
    case Tool::Icepack:
      Icepack(p, d.ink());
      break;
  }
}

QImage ToolCursor(Tool tool) {
  QImage image = NewSprite(64, 64);
  Paint p(image);
  const double ink = 2.5;
  // Hand and Medicine return early with drawings made straight in the 64 px sprite's coordinates.
  if (tool == Tool::Hand) {
    PointingHand(p, ink);
    return image;
  }
  if (tool == Tool::Medicine) {
    Spoon(p, ink);
    return image;
  }
  // The design's working tip, and the turn that points the rest of the tool
  // down and to the right.
  struct Aim {
    QPointF tip;
    double turn;
    double scale;
  };
  // Each case gives the design point that becomes the cursor's working tip, the turn in degrees
  // and the scale.
  Aim aim{};
  switch (tool) {
    case Tool::Thermometer:
      aim = {QPointF(20, 80), 90, 0.62};
      break;
    case Tool::Stethoscope:
      aim = {QPointF(72, 80), 180, 0.5};
      break;
    case Tool::Bandage:
      aim = {QPointF(16, 74), 90, 0.6};
      break;
    case Tool::Icepack:
      aim = {QPointF(24, 14), 0, 0.52};
      break;
    case Tool::MedicalBook:
      aim = {QPointF(14, 16), 0, 0.6};
      break;
    default:
      break;
  }
  // Read from the last call up: the tip moves to the origin, is scaled, turned, then placed at
  // (16, 8), where PointingHand and Spoon put theirs. The 100 x 100 box gives Design scale 1, so
  // ink / scale cancels the scaling: 2.5 / 0.62 ≈ 4.03 units draws 2.5 px for the thermometer.
  p.translate(16, 8);
  p.rotate(aim.turn);
  p.scale(aim.scale, aim.scale);
  p.translate(-aim.tip);
  DrawTool(p, tool, QRectF(0, 0, 100, 100), ink / aim.scale);
  return image;
}

QImage TrayIcon(Tool tool, bool highlight) {
  QImage image = NewSprite(80, 80);
  Paint p(image);
  const QPainterPath tile = Round(4, 4, 72, 72, 16);
  // Highlighted tiles get a yellow fill and a thicker orange outline; the tool box is inset 13 px
  // on each side.
  if (highlight) {
    Fill(p, tile, Hex("#fff1a6"), 4.5, Hex("#f29d0c"));
  } else {
    Fill(p, tile, Hex("#fffaf0"), 3);
  }
  DrawTool(p, tool, QRectF(13, 13, 54, 54), 2.5);
  return image;
}

QImage ShelfItem(Tool tool, bool highlight) {
  QImage image = NewSprite(100, 100);
  Paint p(image);
  // When highlighted, a star goes behind the tool and the tool's box grows from 76 to 84 px.
  if (highlight) {
    Fill(p, Star(50, 50, 49, 38, 12), Hex("#fff3a0"), 2.5, Hex("#f2b01e"));
    DrawTool(p, tool, QRectF(8, 6, 84, 84), 3);
  } else {
    DrawTool(p, tool, QRectF(12, 10, 76, 76), 3);
  }
  return image;
}

QImage ToolBubble(Tool tool) {
  QImage image = NewSprite(110, 95);
  Paint p(image);
  QPainterPath bubble = Round(16, 4, 90, 74, 30);
  // A tail pointing to the lower left is merged into the rounded body before filling, so body and
  // tail are filled and outlined together as one path.
  bubble.addPath(Poly({QPointF(22, 60), QPointF(4, 90), QPointF(44, 72)}));
  bubble = Merge(bubble);
  Fill(p, bubble, Qt::white, 3);
  DrawTool(p, tool, QRectF(32, 9, 60, 60), 2.5);
  return image;
}

}  // namespace art
