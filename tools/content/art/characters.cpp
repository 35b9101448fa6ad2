/*
 * Draws the patient and doctor characters by layering filled paths onto transparent sprites with
 * the kit helpers, painting back to front so later shapes cover earlier ones. AnimalSprite picks a
 * Coat for the animal, then draws legs, body, arms, ears, head and face, and last the optional
 * Marks. Some marks are placed along the arm segments chosen for the pose, so they move with the
 * arms. DoctorBody is shared by DoctorSprite and DoctorSuit, which rescales it into a smaller
 * frame. AnimalFace renders a default-pose sprite and copies only its head area into a caller's
 * box.
 */
#include "characters.h"

#include <cmath>

namespace art {

namespace {

// The four colours one animal uses; ear fills the inner ear for the bunny and bear but the whole
// ear for the puppy.
struct Coat {
  QColor fur, ear, belly, nose;
};

// For a value outside the three enumerators the switch falls through, and every colour is a
// default-constructed QColor.
Coat CoatOf(Animal animal) {
  switch (animal) {
    case Animal::Bunny:
      return {Hex("#efe9fa"), Hex("#ffb8d0"), Hex("#fffaff"), Hex("#ff8fb1")};
    case Animal::Puppy:
      return {Hex("#eab978"), Hex("#a8703f"), Hex("#fbe6c6"), Hex("#3b2b2b")};
    case Animal::Bear:
      return {Hex("#bf8f62"), Hex("#e9cfa8"), Hex("#ecd4b0"), Hex("#4a3222")};
  }
  return {};
}

// A straight shoulder-to-hand segment in sprite coordinates; an arm is drawn as a capsule between
// the two points, with the hand as a circle at to.
struct Limb {
  QPointF from, to;
};

// Only Up changes the left arm; Down and HoldHead both hang it at the side.
Limb LeftArm(Arms arms) {
  if (arms == Arms::Up) return {QPointF(64, 192), QPointF(30, 132)};
  return {QPointF(62, 196), QPointF(42, 256)};
}

Limb RightArm(Arms arms) {
  if (arms == Arms::Up) return {QPointF(156, 192), QPointF(190, 132)};
  // HoldHead raises only the right hand, to (170, 140), beside the right edge of the head ellipse
  // centred at (110, 118) with x radius 60.
  if (arms == Arms::HoldHead) return {QPointF(156, 194), QPointF(170, 140)};
  return {QPointF(158, 196), QPointF(178, 256)};
}

// Linear interpolation along the limb, where t = 0 gives from and t = 1 gives to; for the lowered
// left arm (62,196)-(42,256) and t = 0.55 the point is (51, 229).
QPointF Mid(const Limb& limb, double t = 0.5) { return limb.from + (limb.to - limb.from) * t; }

// Draws one eye centred on (x, y); left matters only for Squint, where it mirrors the chevron.
void Eye(QPainter& p, Eyes eyes, double x, double y, bool left) {
  switch (eyes) {
    case Eyes::Open:
      Fill(p, Ellipse(x, y, 6.5, 8), kInk, 0);
      Flat(p, Circle(x + 2, y - 3, 2.4), Qt::white);
      break;
    case Eyes::Closed: {
      QPainterPath lid;
      lid.moveTo(x - 7, y);
      lid.quadTo(x, y + 6, x + 7, y);
      Line(p, lid, 3);
      break;
    }
    case Eyes::Happy: {
      QPainterPath arc;
      arc.moveTo(x - 7, y + 3);
      arc.quadTo(x, y - 7, x + 7, y + 3);
      Line(p, arc, 3.2);
      break;
    }
    case Eyes::Squint: {
      QPainterPath v;
      // d flips the x offsets so the chevron's point lies at x + 5 for the left eye and at x - 5
      // for the right eye, both facing the middle of the face.
      const double d = left ? 1 : -1;
      v.moveTo(x - 6 * d, y - 6);
      v.lineTo(x + 5 * d, y);
      v.lineTo(x - 6 * d, y + 6);
      Line(p, v, 3.2);
      break;
    }
  }
}

// cx is the mouth centre and y its top line; inside fills the Open and Cheer shapes.
void MouthShape(QPainter& p, Mouth mouth, double cx, double y) {
  const QColor inside = Hex("#8a2c3c");
  switch (mouth) {
    case Mouth::Smile: {
      QPainterPath s;
      s.moveTo(cx - 11, y);
      // With y growing downwards, a control point below the ends bows the curve down into a smile;
      // Frown puts it above.
      s.quadTo(cx, y + 11, cx + 11, y);
      Line(p, s, 3);
      break;
    }
    case Mouth::Frown: {
      QPainterPath s;
      s.moveTo(cx - 10, y + 8);
      s.quadTo(cx, y - 2, cx + 10, y + 8);
      Line(p, s, 3);
      break;
    }
    case Mouth::Wobbly: {
      QPainterPath s;
      s.moveTo(cx - 12, y + 5);
      s.quadTo(cx - 6, y, cx, y + 5);
      s.quadTo(cx + 6, y + 10, cx + 12, y + 5);
      Line(p, s, 3);
      break;
    }
    case Mouth::Open:
      Fill(p, Ellipse(cx, y + 6, 7.5, 8.5), inside, 2.5);
      Flat(p, Ellipse(cx, y + 10, 4.5, 3), Hex("#ff8fa3"));
      break;
    // Flat top edge 28 wide with a rounded bottom reaching y + 20, closed and filled, with a
    // tongue ellipse near the bottom.
    case Mouth::Cheer: {
      QPainterPath d;
      d.moveTo(cx - 14, y);
      d.lineTo(cx + 14, y);
      d.quadTo(cx + 12, y + 20, cx, y + 20);
      d.quadTo(cx - 12, y + 20, cx - 14, y);
      d.closeSubpath();
      Fill(p, d, inside, 2.5);
      Flat(p, Ellipse(cx, y + 15, 7, 4), Hex("#ff8fa3"));
      break;
    }
  }
}

// Twelve points at 30 degree steps alternate between 1.2 r and 0.9 r, and Blob smooths them into a
// bumpy round body; two ink dots above the centre make the eyes.
void Germ(QPainter& p, double x, double y, double r, const QColor& colour) {
  QPainterPath body;
  std::vector<QPointF> pts;
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const double rr = (i % 2 == 0) ? r * 1.2 : r * 0.9;
    pts.push_back(QPointF(x + rr * std::cos(a), y + rr * std::sin(a)));
  }
  Fill(p, Blob(pts), colour, 2);
  Flat(p, Circle(x - r * 0.3, y - r * 0.1, r * 0.22), kInk);
  Flat(p, Circle(x + r * 0.3, y - r * 0.1, r * 0.22), kInk);
}

// Teardrop whose tip is at (x, y - size); three cubics run down the right side, round the bottom
// and back up the left to the tip.
void Drop(QPainter& p, double x, double y, double size, const QColor& colour) {
  QPainterPath drop;
  drop.moveTo(x, y - size);
  drop.cubicTo(x + size * 0.2, y - size * 0.4, x + size * 0.75, y, x + size * 0.6, y + size * 0.45);
  drop.cubicTo(x + size * 0.4, y + size * 0.9, x - size * 0.4, y + size * 0.9, x - size * 0.6,
               y + size * 0.45);
  drop.cubicTo(x - size * 0.75, y, x - size * 0.2, y - size * 0.4, x, y - size);
  Fill(p, drop, colour, 2);
}

// A pill w by h rotated turn degrees about at, with a pad a third as wide centred on it; both
// shapes rotate about the same point, so the pad stays inside the pill.
void Strip(QPainter& p, QPointF at, double turn, double w, double h) {
  QPainterPath strip = Rotated(Round(at.x() - w / 2, at.y() - h / 2, w, h, h / 2), at, turn);
  Fill(p, strip, Hex("#f4c28f"), 2.5);
  Fill(p, Rotated(Round(at.x() - w / 6, at.y() - h / 2 + 2, w / 3, h - 4, 3), at, turn), Hex("#fde6c8"), 1.5);
}

// Three parallel strokes 6 px apart, each 16 px wide and dropping 6 px from left to right.
void Scratches(QPainter& p, QPointF at) {
  for (int i = -1; i <= 1; ++i) {
    QPainterPath s;
    s.moveTo(at + QPointF(-8, -5 + i * 6));
    s.lineTo(at + QPointF(8, 1 + i * 6));
    Line(p, s, 2.6, Hex("#e8384f"));
  }
}

}  // namespace

// Rectangles in the 220 by 320 patient sprite; both arms share the name "arm". This QRect
// constructor includes both corners, so the head ends at y 172 and the chest starts at 173.
std::vector<NamedRect> AnimalRegions() {
  return {{"head", QRect(QPoint(44, 56), QPoint(176, 172))},
          {"chest", QRect(QPoint(66, 173), QPoint(154, 262))},
          {"arm", QRect(QPoint(16, 178), QPoint(66, 274))},
          {"arm", QRect(QPoint(154, 178), QPoint(204, 274))},
          {"leg", QRect(QPoint(64, 263), QPoint(156, 319))}};
}

// Each layer is drawn over the ones before it, so the order of the sections below sets what hides
// what.
QImage AnimalSprite(Animal animal, const Pose& pose) {
  QImage image = NewSprite(220, 320);
  Paint p(image);
  const Coat coat = CoatOf(animal);
  const Marks& m = pose.marks;

  // Legs and feet.
  for (double side : {-1.0, 1.0}) {
    // side -1 and 1 mirror each leg about x = 110, the sprite's centre line.
    Fill(p, Capsule(QPointF(110 + side * 24, 262), QPointF(110 + side * 26, 298), 30), coat.fur);
    Fill(p, Ellipse(110 + side * 30, 304, 21, 12), coat.fur);
    Flat(p, Ellipse(110 + side * 30, 306, 11, 6), coat.belly);
  }
  // Body.
  QPainterPath body = Ellipse(110, 226, 56, 58);
  Fill(p, body, coat.fur);
  Flat(p, Ellipse(110, 238, 36, 38), coat.belly);
  // The highlight is clipped to the body outline, so it cannot spill past the fur.
  Shine(p, body, coat.fur, 0.25);

  // Arms.
  const Limb left = LeftArm(pose.arms == Arms::HoldHead ? Arms::Down : pose.arms);
  const Limb right = RightArm(pose.arms);
  // The arms come after the body so they sit in front of it.
  for (const Limb& arm : {left, right}) {
    Fill(p, Capsule(arm.from, arm.to, 26), coat.fur);
    Fill(p, Circle(arm.to.x(), arm.to.y(), 13), coat.fur);
    Flat(p, Circle(arm.to.x(), arm.to.y() + 2, 6), coat.belly);
  }

  // Ears behind the head.
  if (animal == Animal::Bunny) {
    for (double side : {-1.0, 1.0}) {
      const QPointF c(110 + side * 26, 46);
      // Rotating by side * 10 degrees about the ear centre tilts each ear's top outwards.
      Fill(p, Rotated(Ellipse(c.x(), c.y(), 17, 42), c, side * 10), coat.fur);
      Flat(p, Rotated(Ellipse(c.x(), c.y() + 4, 8, 29), c, side * 10), coat.ear);
    }
  } else if (animal == Animal::Bear) {
    for (double side : {-1.0, 1.0}) {
      Fill(p, Circle(110 + side * 48, 76, 21), coat.fur);
      Flat(p, Circle(110 + side * 48, 76, 11), coat.ear);
    }
  }
  // Head.
  QPainterPath head = Ellipse(110, 118, 60, 54);
  Fill(p, head, coat.fur);
  Shine(p, head, coat.fur, 0.3);
  if (animal == Animal::Puppy) {
    for (double side : {-1.0, 1.0}) {
      const QPointF c(110 + side * 56, 118);
      // The -side * 18 rotation swings the bottom of each hanging ear away from the face.
      Fill(p, Rotated(Ellipse(c.x(), c.y(), 19, 40), c, -side * 18), coat.ear);
    }
  }
  // Puppy and bear get a muzzle patch in the belly colour; the bunny has none and a smaller nose
  // below.
  if (animal != Animal::Bunny) Flat(p, Ellipse(110, 142, 27, 20), coat.belly);

  // Face.
  const QColor cheek = m.fever ? QColor(255, 90, 90, 190) : QColor(255, 150, 175, 150);
  Flat(p, Ellipse(78, 138, 11, 7), cheek);
  Flat(p, Ellipse(142, 138, 11, 7), cheek);
  if (m.fever) Flat(p, Ellipse(110, 82, 30, 10), QColor(255, 110, 110, 110));
  Eye(p, pose.eyes, 88, 112, true);
  Eye(p, pose.eyes, 132, 112, false);
  if (animal == Animal::Bunny) {
    Fill(p, Ellipse(110, 132, 6.5, 4.8), coat.nose, 2);
  } else {
    Fill(p, Ellipse(110, 133, 9.5, 6.5), coat.nose, 2);
    Flat(p, Ellipse(107, 131, 3, 2), Qt::white);
  }
  MouthShape(p, pose.mouth, 110, 142);
  if (m.fever) Drop(p, 162, 86, 9, Hex("#9fdcff"));
  if (m.tear) Drop(p, 84, 130, 6, Hex("#9fdcff"));
  if (m.cough) {
    Fill(p, Circle(150, 160, 7), Hex("#eef0f5"), 2);
    Fill(p, Circle(163, 151, 5), Hex("#eef0f5"), 2);
  }

  // Ailments and their remedies.
  if (m.scrapeKnee) Scratches(p, QPointF(84, 282));
  // Drawn after the scratches at the same point, so a bandage covers a scrape when both marks are
  // set.
  if (m.bandageKnee) Strip(p, QPointF(84, 282), -10, 34, 15);
  if (m.bumpArm) {
    // 55 % along the left arm, so the bump follows the arm for every pose.
    const QPointF at = Mid(left, 0.55);
    Fill(p, Circle(at.x(), at.y(), 9), Hex("#ff8a8a"), 2.2);
    QPainterPath lines;
    lines.moveTo(at + QPointF(-20, -12));
    lines.lineTo(at + QPointF(-14, -8));
    lines.moveTo(at + QPointF(-22, 0));
    lines.lineTo(at + QPointF(-15, 0));
    Line(p, lines, 2.4, Hex("#e8384f"));
  }
  if (m.icepackArm) {
    const QPointF at = Mid(left, 0.55);
    Fill(p, Rotated(Round(at.x() - 15, at.y() - 12, 30, 24, 9), at, 20), Hex("#8fd3ff"), 2.5);
    Flat(p, Circle(at.x(), at.y(), 3), Qt::white);
  }
  if (m.scratchArm) Scratches(p, Mid(right, 0.55));
  // The strip angle is picked per arm direction so it lies across the raised or lowered arm.
  if (m.bandageArm) Strip(p, Mid(right, 0.55), pose.arms == Arms::Up ? 60 : 110, 30, 15);
  if (m.germs) {
    Germ(p, 94, 226, 7, Hex("#8ee06b"));
    Germ(p, 126, 240, 7, Hex("#c08cf0"));
    Germ(p, 104, 256, 6, Hex("#8ee06b"));
  }
  if (m.grumble) {
    QPainterPath swirl;
    // The angle grows by 0.45 rad and the radius by 0.45 px per step, tracing a spiral from radius
    // 2 to 20 at i = 40, centred on the belly at (110, 238).
    for (int i = 0; i <= 40; ++i) {
      const double a = i * 0.45, r = 2 + i * 0.45;
      const QPointF pt(110 + r * std::cos(a), 238 + r * std::sin(a));
      if (i == 0)
        swirl.moveTo(pt);
      else
        swirl.lineTo(pt);
    }
    Line(p, swirl, 2.6, Hex("#b0874f"));
  }
  return image;
}

// Renders the default Pose (open eyes, smile, arms down, no marks) and crops the head; the bunny
// crop starts at y 0 to take in its ears.
void AnimalFace(QPainter& p, Animal animal, QRectF box) {
  // The head of the sprite, scaled into the box.
  QImage face = AnimalSprite(animal, Pose{});
  const QRect head = animal == Animal::Bunny ? QRect(40, 0, 140, 176) : QRect(36, 50, 148, 126);
  p.save();
  const QRectF target = box;
  // Taking the smaller ratio keeps the whole head inside box; for a 74 by 63 box and the 148 by
  // 126 crop, s = 0.5 and the image fills it exactly, and any spare room on one axis is split
  // evenly around the centre.
  const double s = std::min(target.width() / head.width(), target.height() / head.height());
  const QRectF fit(target.center().x() - head.width() * s / 2, target.center().y() - head.height() * s / 2,
                   head.width() * s, head.height() * s);
  p.drawImage(fit, face, head);
  p.restore();
}

namespace {

// Skin and hair shared by DoctorBody and DoctorSprite.
const QColor kSkin = Hex("#f2c29b");
const QColor kHair = Hex("#6b3f2a");

// Draws in the 150 by 250 doctor frame; raised sleeves are drawn before the coat so the shoulders
// sit behind it, and lowered sleeves after it so they lie over it.
void DoctorBody(QPainter& p, bool armsUp) {
  // Legs and shoes.
  for (double x : {59.0, 91.0}) {
    Fill(p, Round(x - 11, 200, 22, 38, 8), Hex("#5b6bd6"));
    // x < 75 is the left leg, so each shoe shifts 3 px outwards.
    Fill(p, Ellipse(x + (x < 75 ? -3 : 3), 241, 15, 8), Hex("#4b3b63"));
  }
  // Sleeves behind the coat when the arms are up.
  const QPointF lh = armsUp ? QPointF(18, 50) : QPointF(30, 182);
  const QPointF rh = armsUp ? QPointF(132, 50) : QPointF(120, 182);
  // A white sleeve capsule ending in a skin-coloured hand circle.
  auto sleeve = [&](QPointF from, QPointF hand) {
    Fill(p, Capsule(from, hand, 23), Hex("#ffffff"));
    Fill(p, Circle(hand.x(), hand.y(), 10), kSkin);
  };
  if (armsUp) {
    sleeve(QPointF(46, 110), lh);
    sleeve(QPointF(104, 110), rh);
  }
  // Coat.
  QPainterPath coat;
  coat.moveTo(44, 98);
  coat.lineTo(106, 98);
  coat.quadTo(116, 104, 120, 120);
  coat.lineTo(124, 204);
  coat.quadTo(124, 210, 118, 210);
  coat.lineTo(32, 210);
  coat.quadTo(26, 210, 26, 204);
  coat.lineTo(30, 120);
  coat.quadTo(34, 104, 44, 98);
  coat.closeSubpath();
  Fill(p, coat, Qt::white);
  Flat(p, Poly({QPointF(60, 99), QPointF(75, 134), QPointF(90, 99)}), Hex("#8ecbff"));
  QPainterPath lapels;
  lapels.moveTo(58, 99);
  lapels.lineTo(75, 138);
  lapels.lineTo(92, 99);
  lapels.moveTo(75, 138);
  lapels.lineTo(75, 208);
  Line(p, lapels, 2.5);
  for (double y : {156.0, 180.0}) Fill(p, Circle(80, y, 2.6), Hex("#c9d3e6"), 1.5);
  Fill(p, Round(88, 150, 20, 18, 3), Hex("#f1f5fb"), 2);
  Flat(p, Heart(98, 159, 5), Hex("#ff5a7a"));
  // Stethoscope round the neck.
  QPainterPath steth;
  steth.moveTo(58, 100);
  steth.cubicTo(52, 124, 58, 140, 66, 146);
  steth.moveTo(92, 100);
  steth.cubicTo(96, 120, 90, 134, 70, 148);
  // Drawing the same path wide in ink and then narrower in colour gives the tube an outline.
  Line(p, steth, 6.5, kInk);
  Line(p, steth, 3.5, Hex("#5b6bd6"));
  // The chestpiece sits where the two tube ends meet.
  Fill(p, Circle(68, 150, 7), Hex("#d5dbe6"), 2.2);
  if (!armsUp) {
    sleeve(QPointF(44, 110), lh);
    sleeve(QPointF(106, 110), rh);
  }
}

}  // namespace

QImage DoctorSprite(DoctorPose pose) {
  QImage image = NewSprite(150, 250);
  Paint p(image);
  // Both cheer poses raise the arms and switch the eyes to Happy; only Cheer opens the mouth wide.
  const bool armsUp = pose == DoctorPose::Cheer || pose == DoctorPose::CheerSmile;
  DoctorBody(p, armsUp);
  // Neck and head.
  Fill(p, Round(66, 86, 18, 16, 5), kSkin);
  // The bun is drawn before the head so the head covers its lower half.
  Fill(p, Circle(75, 24, 13), kHair);
  QPainterPath head = Ellipse(75, 60, 35, 37);
  Fill(p, head, kSkin);
  QPainterPath hair;
  hair.moveTo(40, 62);
  hair.cubicTo(36, 22, 114, 22, 110, 62);
  hair.cubicTo(104, 44, 92, 36, 75, 40);
  hair.cubicTo(60, 36, 46, 44, 40, 62);
  hair.closeSubpath();
  // The outer cubic crosses over the crown and the two inner cubics come back higher, leaving the
  // forehead uncovered.
  Fill(p, hair, kHair);
  // Head mirror on its band.
  QPainterPath band;
  band.moveTo(44, 46);
  band.quadTo(75, 34, 106, 46);
  Line(p, band, 5, kInk);
  Line(p, band, 2.5, Hex("#9aa6bd"));
  Fill(p, Circle(92, 40, 10), Hex("#e8eef7"), 2.5);
  Flat(p, Circle(89, 37, 3.5), Qt::white);
  Flat(p, Ellipse(55, 74, 8, 5), QColor(255, 140, 160, 140));
  Flat(p, Ellipse(95, 74, 8, 5), QColor(255, 140, 160, 140));
  // Blink closes the eyes, both cheer poses use Happy, and Idle and Talk keep them Open.
  const Eyes eyes = pose == DoctorPose::Blink ? Eyes::Closed : (armsUp ? Eyes::Happy : Eyes::Open);
  Eye(p, eyes, 62, 62, true);
  Eye(p, eyes, 88, 62, false);
  QPainterPath nose;
  nose.moveTo(75, 66);
  nose.quadTo(79, 72, 74, 73);
  Line(p, nose, 2.2);
  // Talk opens the mouth, Cheer uses the wide Cheer mouth, and Idle, Blink and CheerSmile smile.
  const Mouth mouth = (pose == DoctorPose::Talk)    ? Mouth::Open
                      : (pose == DoctorPose::Cheer) ? Mouth::Cheer
                                                    : Mouth::Smile;
  MouthShape(p, mouth, 75, 78);
  return image;
}

// QPainter applies the last transform to points first: doctor point (75, 96) maps to (0, 0), then
// is scaled, then lands at (32, -2), the top centre. The coat's x range 26..124 lands at about
// 4.6..59.4, and the shoe bottoms at y 249 land near 84, so the body fits in 64 by 96.
QImage DoctorSuit() {
  QImage image = NewSprite(64, 96);
  Paint p(image);
  p.translate(32, -2);
  p.scale(0.56, 0.56);
  p.translate(-75, -96);
  DoctorBody(p, false);
  return image;
}

// A small stand-alone face in its own colours, not built from the doctor or the patients.
QImage DefaultHead() {
  QImage image = NewSprite(32, 32);
  Paint p(image);
  Fill(p, Ellipse(16, 17, 13, 13), Hex("#f7cfa8"), 1.8);
  QPainterPath hair;
  hair.moveTo(3, 16);
  hair.cubicTo(3, 1, 29, 1, 29, 16);
  // The inner curve returns at y 9, leaving the hair as a cap over the top of the face.
  hair.cubicTo(24, 9, 9, 9, 3, 16);
  hair.closeSubpath();
  Fill(p, hair, Hex("#8a5a3a"), 1.5);
  Flat(p, Circle(11.5, 17, 1.8), kInk);
  Flat(p, Circle(20.5, 17, 1.8), kInk);
  QPainterPath smile;
  smile.moveTo(11, 22);
  smile.quadTo(16, 27, 21, 22);
  Line(p, smile, 1.6);
  return image;
}

}  // namespace art
