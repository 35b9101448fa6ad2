/*
 * Draws the props, buttons and game-screen pieces that main packs into sheets. Each function makes
 * a fresh transparent sprite of fixed size, paints it with the kit's Fill, Flat, Line and Shine
 * helpers, and returns it. A bool or int argument picks the plain, highlighted, open, lit or
 * numbered variant. The variant is drawn on the same canvas size, so the frames of one sheet line
 * up. Door signs are callables that Door runs inside the box of its round sign. Later calls paint
 * over earlier ones, so the order of calls sets the layering.
 */
#include "props.h"

#include <cmath>

namespace art {

// The animal is captured by value, so the returned painter stays usable after FaceSign returns.
SignPainter FaceSign(Animal animal) {
  return [animal](QPainter& p, QRectF box) { AnimalFace(p, animal, box); };
}

SignPainter SupplySign() {
  // Draws a plus from two rounded bars, each s*2 by s*6, where s is 16% of the box width. For
  // Door's 60-wide box, s = 9.6, so each bar is 19.2 by 57.6. Merge makes the outline follow only
  // the outer edge of the cross.
  return [](QPainter& p, QRectF box) {
    const QPointF c = box.center();
    const double s = box.width() * 0.16;
    QPainterPath cross = Round(c.x() - s, c.y() - s * 3, s * 2, s * 6, s * 0.6);
    cross.addPath(Round(c.x() - s * 3, c.y() - s, s * 6, s * 2, s * 0.6));
    Fill(p, Merge(cross), Hex("#ff6b6b"), 2.5);
  };
}

SignPainter BackSign() {
  // Draws a left-pointing arrow whose tip is s left of the centre, with s at 34% of the box width
  // (20.4 for a 60-wide box). The head ends at the centre's x, and the shaft is 0.9*s tall.
  return [](QPainter& p, QRectF box) {
    const QPointF c = box.center();
    const double s = box.width() * 0.34;
    Fill(p,
         Poly({c + QPointF(-s, 0), c + QPointF(0, -s), c + QPointF(0, -s * 0.45), c + QPointF(s, -s * 0.45),
               c + QPointF(s, s * 0.45), c + QPointF(0, s * 0.45), c + QPointF(0, s)}),
         Hex("#5cc96b"), 2.5);
  };
}

// The layers are the frame, then the open interior or the closed leaf, then a white disc of radius
// 36 centred at (60, 70). The sign is painted last into the 60x60 box inside that disc, so it
// shows in both states.
QImage Door(const QColor& leaf, const SignPainter& sign, bool open) {
  QImage image = NewSprite(120, 230);
  Paint p(image);
  // Frame.
  Fill(p, Round(2, 10, 116, 218, 10), Hex("#f7f1e3"), 3);
  if (open) {
    // Light inside, the leaf swung in.
    Fill(p, Round(12, 20, 96, 206, 6), Hex("#fff4c2"), 2.5);
    // The pale floor patch and a narrow quadrilateral leaf against the left jamb show the door
    // swung inward. The leaf is 10% darker than the closed door.
    Flat(p, Poly({QPointF(14, 220), QPointF(106, 220), QPointF(106, 160), QPointF(14, 200)}), Hex("#ffe9a0"));
    Fill(p, Poly({QPointF(12, 20), QPointF(40, 34), QPointF(40, 212), QPointF(12, 226)}), Darker(leaf, 0.1),
         2.5);
  } else {
    QPainterPath door = Round(12, 20, 96, 206, 6);
    Fill(p, door, leaf, 2.5);
    Fill(p, Round(22, 120, 76, 90, 6), Lighter(leaf, 0.18), 2);
    Fill(p, Circle(92, 130, 6), Hex("#ffd84d"), 2);
  }
  // Round sign above the handle.
  Fill(p, Circle(60, 70, 36), Qt::white, 3);
  sign(p, QRectF(30, 40, 60, 60));
  return image;
}

QImage ElevatorDoor(bool open) {
  QImage image = NewSprite(130, 240);
  Paint p(image);
  Fill(p, Round(2, 30, 126, 208, 8), Hex("#c7ccd8"), 3);
  // Up and down arrows above.
  Fill(p, Round(35, 2, 60, 26, 8), Hex("#3d3d5c"), 2.5);
  // The up arrow turns green only when the door is open; the down arrow stays grey in both frames.
  Fill(p, Poly({QPointF(52, 20), QPointF(60, 8), QPointF(68, 20)}), open ? Hex("#7dff8a") : Hex("#9aa6bd"),
       1.5);
  Fill(p, Poly({QPointF(72, 8), QPointF(80, 20), QPointF(88, 8)}), Hex("#9aa6bd"), 1.5);
  // When open, a lit interior and floor show between two narrow panels pushed to the sides. When
  // closed, two 53-wide panels meet at x = 65, each with a light stripe.
  if (open) {
    Fill(p, Round(12, 40, 106, 196, 4), Hex("#fff1c9"), 2.5);
    Flat(p, Round(14, 150, 102, 84, 2), Hex("#f2ddb0"));
    Fill(p, Round(12, 40, 18, 196, 3), Hex("#dfe4ee"), 2.5);
    Fill(p, Round(100, 40, 18, 196, 3), Hex("#dfe4ee"), 2.5);
  } else {
    Fill(p, Round(12, 40, 53, 196, 3), Hex("#dfe4ee"), 2.5);
    Fill(p, Round(65, 40, 53, 196, 3), Hex("#dfe4ee"), 2.5);
    Flat(p, Round(20, 50, 10, 170, 4), Hex("#f3f6fb"));
    Flat(p, Round(73, 50, 10, 170, 4), Hex("#f3f6fb"));
  }
  return image;
}

QImage StartButton(bool highlight) {
  QImage image = NewSprite(180, 180);
  Paint p(image);
  const QColor green = highlight ? Hex("#6fe07c") : Hex("#4cc95c");
  // The highlight adds a 16-point star glow behind the button and enlarges the disc from radius 68
  // to 72. The highlighted frame therefore looks bigger as well as brighter.
  if (highlight) Fill(p, Star(90, 90, 89, 76, 16), Hex("#fff3a0"), 2.5, Hex("#f2b01e"));
  QPainterPath button = Circle(90, 90, highlight ? 72 : 68);
  Fill(p, button, green, 4);
  Shine(p, button, green, 0.4);
  Fill(p, Poly({QPointF(72, 56), QPointF(124, 90), QPointF(72, 124)}), Qt::white, 4);
  return image;
}

QImage ExitButton(bool highlight) {
  QImage image = NewSprite(80, 80);
  Paint p(image);
  Fill(p, Circle(40, 40, 36), highlight ? Hex("#ffe08a") : Hex("#fff6dd"), 3);
  Fill(p, Round(24, 16, 30, 48, 3), Hex("#b77b4c"), 2.5);
  Fill(p, Poly({QPointF(24, 16), QPointF(40, 22), QPointF(40, 70), QPointF(24, 64)}), Hex("#9a6038"), 2.5);
  Fill(p, Poly({QPointF(46, 34), QPointF(62, 40), QPointF(46, 46)}), Hex("#ff6b6b"), 2);
  return image;
}

QImage Ambulance(bool lightOn) {
  QImage image = NewSprite(170, 95);
  Paint p(image);
  // The roof light is drawn first. Its rays, on both sides, appear only in the lit frame.
  Fill(p, Round(56, 2, 22, 14, 5), lightOn ? Hex("#5ab4ff") : Hex("#b9d9f5"), 2.5);
  if (lightOn) {
    QPainterPath rays;
    rays.moveTo(50, 6);
    rays.lineTo(42, 2);
    rays.moveTo(84, 6);
    rays.lineTo(92, 2);
    Line(p, rays, 2.5, Hex("#5ab4ff"));
  }
  // The van's outline runs up the flat back, along the roof, and down the sloping windscreen to
  // the bonnet. It closes along the bottom at y = 72.
  QPainterPath van;
  van.moveTo(10, 72);
  van.lineTo(10, 22);
  van.quadTo(10, 14, 18, 14);
  van.lineTo(112, 14);
  van.quadTo(124, 14, 130, 26);
  van.lineTo(148, 46);
  van.quadTo(160, 50, 160, 62);
  van.lineTo(160, 72);
  van.closeSubpath();
  Fill(p, van, Qt::white, 3);
  Flat(p, Round(12, 54, 146, 8, 2), Hex("#ff6b6b"));
  Fill(p, Poly({QPointF(116, 22), QPointF(128, 24), QPointF(144, 46), QPointF(116, 46)}), Hex("#9fdcff"),
       2.5);
  Fill(p, Heart(60, 36, 14), Hex("#ff6b6b"), 2.5);
  // The wheels are drawn last so they overlap the body's bottom edge at y = 72.
  for (double x : {40.0, 128.0}) {
    Fill(p, Circle(x, 74, 15), Hex("#3d3d5c"), 3);
    Fill(p, Circle(x, 74, 6), Hex("#c7ccd8"), 2);
  }
  return image;
}

QImage Cloud() {
  QImage image = NewSprite(160, 70);
  Paint p(image);
  QPainterPath cloud;
  cloud.addPath(Circle(45, 42, 24));
  cloud.addPath(Circle(80, 30, 28));
  cloud.addPath(Circle(115, 40, 24));
  cloud.addPath(Round(24, 38, 116, 28, 14));
  // Four overlapping shapes are merged so the single outline traces only the cloud's outer edge.
  cloud = Merge(cloud);
  Fill(p, cloud, Qt::white, 3, Hex("#a9c6e8"));
  return image;
}

QImage BookStand(bool withBook, bool highlight) {
  QImage image = NewSprite(90, 150);
  Paint p(image);
  // The glow appears only for a highlighted stand that holds a book.
  if (highlight && withBook) Fill(p, Star(45, 42, 44, 34, 12), Hex("#fff3a0"), 2.5, Hex("#f2b01e"));
  Fill(p, Round(38, 60, 14, 76, 4), Hex("#b77b4c"));
  Fill(p, Round(20, 132, 50, 14, 6), Hex("#9a6038"));
  Fill(p, Poly({QPointF(10, 70), QPointF(80, 70), QPointF(72, 54), QPointF(18, 54)}), Hex("#c98b57"));
  if (withBook) DrawTool(p, Tool::MedicalBook, QRectF(14, 6, 62, 62), 3);
  return image;
}

QImage CureChart(int hearts) {
  QImage image = NewSprite(220, 80);
  Paint p(image);
  Fill(p, Round(3, 3, 214, 74, 14), Hex("#fffaf0"), 3);
  // Three heart slots sit 66 apart at x 44, 110 and 176. The first `hearts` slots get a red heart
  // with a highlight dot, and the rest get pale hearts with a pink-grey outline. A value above 3
  // looks like 3, and a value of 0 or below looks like 0.
  for (int i = 0; i < 3; ++i) {
    const double x = 44 + i * 66;
    if (i < hearts) {
      Fill(p, Heart(x, 42, 24), Hex("#ff5a7a"), 3);
      Flat(p, Circle(x - 8, 32, 4), Hex("#ffc2d0"));
    } else {
      Fill(p, Heart(x, 42, 24), Hex("#f1e6ea"), 3, Hex("#c9a9b6"));
    }
  }
  return image;
}

QImage ElevatorPanel(int lit) {
  QImage image = NewSprite(160, 260);
  Paint p(image);
  Fill(p, Round(4, 4, 152, 252, 16), Hex("#c7ccd8"), 3);
  Flat(p, Round(14, 12, 20, 234, 8), Hex("#dfe4ee"));
  struct Button {
    double cy;
    QColor colour;
    int stars;
  };
  // Button 1 is centred at y 85 with one star, and button 2 at y 195 with two stars. The panel
  // regions in main surround these discs.
  const Button buttons[] = {{85, Hex("#ffd84d"), 1}, {195, Hex("#7fdcb0"), 2}};
  for (int i = 0; i < 2; ++i) {
    const Button& b = buttons[i];
    // lit counts from 1, so lit 0 (or any other value) lights no button.
    const bool on = lit == i + 1;
    if (on) Fill(p, Star(80, b.cy, 58, 50, 14), Hex("#fff3a0"), 2.5, Hex("#f2b01e"));
    QPainterPath disc = Circle(80, b.cy, 44);
    const QColor colour = on ? Lighter(b.colour, 0.3) : b.colour;
    Fill(p, disc, colour, 3.5);
    Shine(p, disc, colour, 0.35);
    for (int s = 0; s < b.stars; ++s) {
      // A single star is centred at x 80. Two stars sit at x 64 and x 96.
      const double x = b.stars == 1 ? 80 : 64 + s * 32;
      Fill(p, Star(x, b.cy + 2, 15, 7), Qt::white, 2.5);
    }
  }
  return image;
}

QImage TipsBoard(bool highlight) {
  QImage image = NewSprite(150, 120);
  Paint p(image);
  Fill(p, Round(3, 3, 144, 114, 12), highlight ? Hex("#ffd84d") : Hex("#b77b4c"), 3);
  Fill(p, Round(14, 14, 122, 92, 8), Hex("#fffaf0"), 2.5);
  // A bright idea about staying well: a bulb and a heart.
  Fill(p, Circle(58, 54, 22), Hex("#ffe66b"), 2.5);
  Fill(p, Round(49, 72, 18, 16, 3), Hex("#c7ccd8"), 2.5);
  QPainterPath rays;
  for (int i = 0; i < 5; ++i) {
    // Five short rays, 35 degrees apart from -160 to -20 degrees, fan over the top of the bulb
    // between radius 28 and radius 36.
    const double a = (-160 + i * 35) * M_PI / 180;
    rays.moveTo(58 + 28 * std::cos(a), 54 + 28 * std::sin(a));
    rays.lineTo(58 + 36 * std::cos(a), 54 + 36 * std::sin(a));
  }
  Line(p, rays, 3, Hex("#f2b01e"));
  Fill(p, Heart(104, 62, 17), Hex("#ff5a7a"), 2.5);
  return image;
}

QImage Radio(bool on) {
  QImage image = NewSprite(110, 90);
  Paint p(image);
  QPainterPath handle;
  handle.moveTo(30, 34);
  handle.quadTo(55, 12, 80, 34);
  Line(p, handle, 4);
  Fill(p, Round(6, 30, 98, 56, 12), Hex("#ff8a65"), 3);
  Fill(p, Circle(36, 58, 17), Hex("#fff1e6"), 2.5);
  // Two rings of radius 11 and 5 are stroked over the speaker disc.
  for (int r : {11, 5}) Line(p, Circle(36, 58, r), 1.8);
  Fill(p, Round(62, 44, 32, 12, 4), Hex("#fff1e6"), 2);
  Fill(p, Circle(70, 70, 5), Hex("#ffd84d"), 2);
  Fill(p, Circle(86, 70, 5), on ? Hex("#7dff8a") : Hex("#9aa6bd"), 2);
  if (on) {
    // Each note is an ellipse head with a stem and a short flag, drawn at two spots only while the
    // radio is on.
    auto note = [&](double x, double y) {
      Fill(p, Ellipse(x, y, 6, 4.5), Hex("#5b6bd6"), 2);
      QPainterPath stem;
      stem.moveTo(x + 5, y);
      stem.lineTo(x + 5, y - 16);
      stem.lineTo(x + 11, y - 12);
      Line(p, stem, 2.5, Hex("#5b6bd6"));
    };
    note(8, 22);
    note(92, 18);
  }
  return image;
}

QImage Lightbox(bool on) {
  QImage image = NewSprite(170, 120);
  Paint p(image);
  Fill(p, Round(3, 3, 164, 114, 10), Hex("#9aa6bd"), 3);
  Fill(p, Round(14, 14, 142, 92, 6), on ? Hex("#e8f6ff") : Hex("#34405a"), 2.5);
  // A bone, the x-ray of a puppy's leg.
  const QColor bone = on ? Hex("#ffffff") : Hex("#5d6a86");
  const QColor ink = on ? kInk : Hex("#27304a");
  QPainterPath b;
  // The bone is a capsule shaft plus two knob circles at each end. It is merged so one outline
  // surrounds the whole bone.
  b.addPath(Capsule(QPointF(48, 60), QPointF(122, 60), 14));
  for (double x : {44.0, 126.0})
    for (double y : {52.0, 68.0}) b.addPath(Circle(x, y, 10));
  Fill(p, Merge(b), bone, 2.5, ink);
  return image;
}

QImage ToyBox(bool highlight) {
  QImage image = NewSprite(120, 95);
  Paint p(image);
  const QColor wood = highlight ? Hex("#ffcf6b") : Hex("#f2a65a");
  // The highlighted box gets a lighter raised strip above the lid. The lid drawn next overlaps the
  // strip's lower edge.
  if (highlight) {
    Fill(p, Round(8, 4, 104, 22, 6), Lighter(wood, 0.2), 3);
  }
  Fill(p, Round(8, 30, 104, 60, 8), wood, 3);
  Fill(p, Round(4, highlight ? 22 : 22, 112, 16, 6), Darker(wood, 0.1), 3);
  Fill(p, Star(60, 62, 15, 7), Hex("#fff6dd"), 2.5);
  return image;
}

QImage TrayArrow(bool right, bool highlight) {
  QImage image = NewSprite(40, 80);
  Paint p(image);
  const QColor teal = highlight ? Hex("#7fe3d2") : Hex("#3fbfaa");
  Fill(p, Round(3, 3, 34, 74, 12), teal, 3);
  // d mirrors the triangle. When right is true, the tip is at x 29 and the base at x 12; when
  // false, the tip is at x 11 and the base at x 28.
  const double d = right ? 1 : -1;
  Fill(p, Poly({QPointF(20 - 8 * d, 24), QPointF(20 + 9 * d, 40), QPointF(20 - 8 * d, 56)}), Qt::white, 2.5);
  return image;
}

QImage ExitPanel() {
  QImage image = NewSprite(400, 180);
  Paint p(image);
  Fill(p, Round(4, 4, 392, 172, 26), Hex("#fffaf0"), 4);
  // A door with a waving hand: time to go home?
  Fill(p, Round(168, 16, 64, 70, 6), Hex("#b77b4c"), 3);
  Fill(p, Poly({QPointF(168, 16), QPointF(190, 24), QPointF(190, 92), QPointF(168, 86)}), Hex("#9a6038"), 3);
  DrawTool(p, Tool::Hand, QRectF(214, 26, 48, 48), 2.5);
  return image;
}

QImage AnswerButton(bool yes, bool highlight) {
  QImage image = NewSprite(90, 90);
  Paint p(image);
  QColor colour = yes ? Hex("#4cc95c") : Hex("#ff6b6b");
  if (highlight) colour = Lighter(colour, 0.3);
  QPainterPath disc = Circle(45, 45, highlight ? 42 : 39);
  Fill(p, disc, colour, 3.5);
  Shine(p, disc, colour, 0.3);
  QPainterPath mark;
  if (yes) {
    mark.moveTo(26, 46);
    mark.lineTo(40, 60);
    mark.lineTo(64, 30);
  } else {
    mark.moveTo(30, 30);
    mark.lineTo(60, 60);
    mark.moveTo(60, 30);
    mark.lineTo(30, 60);
  }
  // The same path is stroked twice, thick in ink and then thinner in white, to give a white mark
  // with a dark edge.
  Line(p, mark, 13);
  Line(p, mark, 7.5, Qt::white);
  return image;
}

QImage GermSprite(int kind, int frame) {
  QImage image = NewSprite(90, 90);
  // Frame 4 returns the blank transparent sprite before any painter is opened, so the last pop
  // frame is empty.
  if (frame == 4) return image;
  Paint p(image);
  const QColor colours[] = {Hex("#8ee06b"), Hex("#c08cf0"), Hex("#ffb15c"), Hex("#6cc8ff"), Hex("#d6e85a")};
  // The colour table wraps every five kinds.
  const QColor colour = colours[kind % 5];
  // Frames 2 and 3 are the pop. Frame 2 is a 9-point burst of radius 40 in a lighter body colour.
  // Frame 3 is a pale burst of radius 30 with four sparkles at (15, 15), (75, 15), (15, 75) and
  // (75, 75). The burst is turned kind*13 degrees.
  if (frame >= 2) {
    // Pop: a burst, then fading sparkles.
    const double r = frame == 2 ? 40 : 30;
    Fill(p, Star(45, 45, r, r * 0.55, 9, kind * 13), frame == 2 ? Lighter(colour, 0.5) : Hex("#fff6b0"), 3);
    if (frame == 3)
      for (int i = 0; i < 4; ++i)
        Fill(p, Star(15 + (i % 2) * 60, 15 + (i / 2) * 60, 8, 3.5, 4), Hex("#ffe066"), 2);
    return image;
  }
  // Frame 1 squashes the body: x distances are divided by 0.9 and y distances multiplied by 0.9,
  // so it widens and flattens.
  const double squash = frame == 0 ? 1.0 : 0.9;
  std::vector<QPointF> pts;
  // Kinds get 7, 8 or 9 bumps. There are twice as many points, alternating radius 36 and radius
  // 29, each 180/bumps degrees apart and offset by kind radians. For kind 0 this gives 14 points,
  // every other one on the outer radius.
  const int bumps = 7 + kind % 3;
  for (int i = 0; i < bumps * 2; ++i) {
    const double a = i * M_PI / bumps + kind;
    const double r = (i % 2 == 0) ? 36 : 29;
    pts.push_back(QPointF(45 + r * std::cos(a) / squash, 47 + r * std::sin(a) * squash));
  }
  QPainterPath body = Blob(pts);
  Fill(p, body, colour, 3);
  Shine(p, body, colour, 0.35);
  // A silly face: big eyes and a toothy grin.
  for (double x : {33.0, 57.0}) {
    Fill(p, Circle(x, 40, 9), Qt::white, 2.5);
    // The pupils sit 2 pixels right in frame 0 and 2 pixels left in frame 1, so the two frames
    // look around.
    Flat(p, Circle(x + (frame == 0 ? 2 : -2), 41, 4), kInk);
  }
  QPainterPath grin;
  grin.moveTo(32, 58);
  grin.quadTo(45, 68, 58, 58);
  Line(p, grin, 3);
  return image;
}

QImage StarRow(int filled) {
  QImage image = NewSprite(320, 64);
  Paint p(image);
  Fill(p, Round(3, 3, 314, 58, 29), Hex("#fffaf0"), 3);
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 60;
    // The first `filled` stars are gold, and the others pale with a muted outline.
    if (i < filled)
      Fill(p, Star(x, 33, 24, 11), Hex("#ffd84d"), 3);
    else
      Fill(p, Star(x, 33, 24, 11), Hex("#f1ead6"), 3, Hex("#c9bfa3"));
  }
  return image;
}

QImage SandTimer(int step, int steps) {
  QImage image = NewSprite(70, 110);
  Paint p(image);
  // t is the fraction of the time passed; steps must not be 0. For step 5 of 10, t = 0.5.
  const double t = static_cast<double>(step) / steps;  // 0: full top, 1: full bottom
  Fill(p, Round(6, 2, 58, 12, 5), Hex("#b77b4c"), 3);
  Fill(p, Round(6, 96, 58, 12, 5), Hex("#b77b4c"), 3);
  QPainterPath glass;
  glass.moveTo(14, 14);
  glass.lineTo(56, 14);
  glass.quadTo(56, 46, 38, 55);
  glass.quadTo(56, 64, 56, 96);
  glass.lineTo(14, 96);
  glass.quadTo(14, 64, 32, 55);
  glass.quadTo(14, 46, 14, 14);
  glass.closeSubpath();
  Fill(p, glass, Hex("#e8f6ff"), 3);
  // save and restore limit the clip to the sand, so the glass outline drawn afterwards is not
  // clipped.
  p.save();
  p.setClipPath(glass);
  const QColor sand = Hex("#ffc94d");
  // The top sand starts at y 18 + 34t and extends down to y 60, clipped to the glass. At t = 0.5
  // it starts at y 35.
  const double topLevel = 18 + 34 * t;  // the top empties downwards
  Flat(p, QPainterPath(Round(10, topLevel, 50, 60 - topLevel, 0)), sand);
  // The bottom sand rises from y 94 at t = 0 to y 58 at t = 1. Its rectangle extends down to y
  // 100, and the clip cuts it at the glass.
  const double bottomLevel = 94 - 36 * t;
  Flat(p, QPainterPath(Round(10, bottomLevel, 50, 100 - bottomLevel, 0)), sand);
  // The falling stream from the waist at y 52 down to the bottom sand is drawn only before the
  // last step.
  if (step < steps) Flat(p, QPainterPath(Round(33.5, 52, 3, bottomLevel - 52, 1)), sand);
  p.restore();
  Line(p, glass, 3);
  return image;
}

QImage Bubble() {
  QImage image = NewSprite(40, 40);
  Paint p(image);
  Fill(p, Circle(20, 20, 16), Hex("#ffe4ee"), 2.5, Hex("#d98aa8"));
  Flat(p, Circle(14, 14, 4), Qt::white);
  return image;
}

QImage BackButton(bool highlight) {
  QImage image = NewSprite(120, 100);
  Paint p(image);
  const QColor green = highlight ? Hex("#7fe08a") : Hex("#4cc95c");
  // The seven points form a left-pointing arrow with its tip at (6, 50) and a shaft from y 30 to y
  // 70.
  QPainterPath arrow = Poly({QPointF(6, 50), QPointF(56, 6), QPointF(56, 30), QPointF(114, 30),
                             QPointF(114, 70), QPointF(56, 70), QPointF(56, 94)});
  Fill(p, arrow, green, 4);
  Shine(p, arrow, green, 0.3);
  return image;
}

}  // namespace art
