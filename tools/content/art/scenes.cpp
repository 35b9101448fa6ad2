/*
 * Paints each full-screen background into an image from NewScene through a Paint on it, layering
 * shapes back to front so that later calls cover earlier ones. Helpers in the anonymous namespace
 * draw pieces that recur across scenes: sky, sun, trees, windows, curtains, a room of wall and
 * floor bands, the tool shelf, bunting, a bed, framed pictures, plants and outlined title text.
 * They all use the shape and stroke helpers from tools_art.h. Coordinates are fixed for an 800 x
 * 600 canvas, so Room goes first in a scene and Shelf last.
 */
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <cmath>

#include "props.h"
#include "tools_art.h"

namespace art {

namespace {

// The vertical gradient runs from deeper blue at y 0 to pale blue at bottom; callers paint hills
// or ground over the lower part.
void Sky(QPainter& p, double bottom) {
  QLinearGradient g(0, 0, 0, bottom);
  g.setColorAt(0, Hex("#8fd3ff"));
  g.setColorAt(1, Hex("#e3f6ff"));
  p.fillRect(QRectF(0, 0, 800, bottom), g);
}

// Twelve rays at 30° steps (π/6), each a stroke from radius 44 to 60, are gathered into one path
// so a single Line call strokes them all; the disc of radius 36 leaves an 8 px gap below the rays.
void Sun(QPainter& p, double x, double y) {
  QPainterPath rays;
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    rays.moveTo(x + 44 * std::cos(a), y + 44 * std::sin(a));
    rays.lineTo(x + 60 * std::cos(a), y + 60 * std::sin(a));
  }
  Line(p, rays, 6, Hex("#ffc83d"));
  Fill(p, Circle(x, y, 36), Hex("#ffd84d"), 3, Hex("#f2a81e"));
}

// Every measure scales with size from the trunk's foot at (x, ground): the trunk is 0.24·size wide
// and 0.9·size tall, the crown three circles. For size 110 the top circle's centre is 126.5 above
// ground with radius 55.
void Tree(QPainter& p, double x, double ground, double size) {
  Fill(p, Round(x - size * 0.12, ground - size * 0.9, size * 0.24, size * 0.9, 4), Hex("#b77b4c"));
  QPainterPath crown;
  crown.addPath(Circle(x, ground - size * 1.15, size * 0.5));
  crown.addPath(Circle(x - size * 0.35, ground - size * 0.85, size * 0.38));
  crown.addPath(Circle(x + size * 0.35, ground - size * 0.85, size * 0.38));
  crown = Merge(crown);
  Fill(p, crown, Hex("#6cc35a"));
  Shine(p, crown, Hex("#6cc35a"), 0.25);
}

// The white frame reaches 8 px past r on every side. Between save and restore the glass is the
// clip path, so the sky, the cloud and the hill ellipse centred below r's bottom are cut to the
// pane and only the hill's top shows.
void Window(QPainter& p, QRectF r) {
  Fill(p, Round(r.x() - 8, r.y() - 8, r.width() + 16, r.height() + 16, 10), Hex("#ffffff"), 3);
  p.save();
  QPainterPath glass = Round(r.x(), r.y(), r.width(), r.height(), 6);
  p.setClipPath(glass);
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, Hex("#8fd3ff"));
  g.setColorAt(1, Hex("#d9f2ff"));
  p.fillRect(r, g);
  QPainterPath cloud;
  cloud.addPath(Circle(r.x() + r.width() * 0.3, r.y() + r.height() * 0.35, r.height() * 0.12));
  cloud.addPath(Circle(r.x() + r.width() * 0.42, r.y() + r.height() * 0.3, r.height() * 0.15));
  cloud.addPath(Circle(r.x() + r.width() * 0.54, r.y() + r.height() * 0.36, r.height() * 0.11));
  Flat(p, Merge(cloud), Qt::white);
  Flat(p, Ellipse(r.center().x(), r.bottom() + r.height() * 0.2, r.width() * 0.8, r.height() * 0.38),
       Hex("#8fd16a"));
  // Restoring drops the clip before the outline and the glazing bars, which straddle the pane's
  // edge.
  p.restore();
  Line(p, Round(r.x(), r.y(), r.width(), r.height(), 6), 3);
  QPainterPath bars;
  bars.moveTo(r.center().x(), r.top());
  bars.lineTo(r.center().x(), r.bottom());
  bars.moveTo(r.left(), r.center().y());
  bars.lineTo(r.right(), r.center().y());
  Line(p, bars, 6, Qt::white);
  Line(p, Round(r.x(), r.y(), r.width(), r.height(), 6), 3);
}

void Curtains(QPainter& p, QRectF r, const QColor& colour) {
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? r.left() - 24 : r.right() + 24;
    QPainterPath c;
    c.moveTo(x, r.top() - 18);
    c.lineTo(x - side * 44, r.top() - 18);
    c.quadTo(x - side * 20, r.center().y(), x - side * 30, r.bottom() + 22);
    c.lineTo(x, r.bottom() + 22);
    c.closeSubpath();
    Fill(p, c, colour);
  }
  Fill(p, Round(r.left() - 34, r.top() - 24, r.width() + 68, 10, 5), Hex("#b77b4c"));
}

// The room is laid out in fixed bands: wall 0–400 with a dotted row at y 300, a wainscot stripe
// 330–400 under a rail, and floor 400–500 with tile lines at 425 and 455.
void Room(QPainter& p, const QColor& wall, const QColor& stripe, const QColor& floor) {
  p.fillRect(QRectF(0, 0, 800, 400), wall);
  // A row of soft dots along the wall, then the wainscot.
  for (int x = 30; x < 800; x += 60) Flat(p, Circle(x, 300, 6), Lighter(stripe, 0.5));
  p.fillRect(QRectF(0, 330, 800, 70), stripe);
  QPainterPath rail;
  rail.moveTo(0, 330);
  rail.lineTo(800, 330);
  Line(p, rail, 3);
  p.fillRect(QRectF(0, 400, 800, 100), floor);
  QPainterPath base;
  base.moveTo(0, 400);
  base.lineTo(800, 400);
  Line(p, base, 3);
  QPainterPath tiles;
  for (int y : {425, 455}) {
    tiles.moveTo(0, y);
    tiles.lineTo(800, y);
  }
  Line(p, tiles, 2, Darker(floor, 0.08));
}

// The shelf the tool tray stands on.
void Shelf(QPainter& p) {
  // The shelf covers y 492 down to the canvas foot, over the floor's last 8 px; the lip at 486 is
  // filled after the planks so it sits on them.
  p.fillRect(QRectF(0, 492, 800, 108), Hex("#e0aa70"));
  QPainterPath planks;
  for (int y : {530, 566}) {
    planks.moveTo(0, y);
    planks.lineTo(800, y);
  }
  Line(p, planks, 2, Hex("#c98b57"));
  Fill(p, Round(-10, 486, 820, 16, 6), Hex("#c98b57"));
}

// Each x is a lamp's centre; lamps start at y −10, so their tops fall off the canvas.
void CeilingLights(QPainter& p, std::initializer_list<double> xs) {
  for (double x : xs) {
    Fill(p, Round(x - 40, -10, 80, 22, 10), Hex("#fffbe6"), 3);
  }
}

// A string of little flags across the wall.
void Bunting(QPainter& p, double x0, double x1, double y) {
  // The string is a quadratic whose control point is at the middle x and y + 18, so its height at
  // fraction t is y + 36·t·(1 − t), the formula each flag uses; flags hang exactly on the string.
  // With x0 160 and x1 800, a flag at x 480 has t 0.5 and sy = y + 9.
  const QColor colours[] = {Hex("#ff8fb1"), Hex("#ffd84d"), Hex("#7fdcb0"), Hex("#8fb8ff"), Hex("#ffb15c")};
  QPainterPath string;
  string.moveTo(x0, y);
  string.quadTo((x0 + x1) / 2, y + 18, x1, y);
  Line(p, string, 2.5);
  int k = 0;
  // Flags start 14 px in, step 34 px and stop short of 14 px from the end; k cycles through the
  // five colours in order.
  for (double x = x0 + 14; x < x1 - 14; x += 34, ++k) {
    const double t = (x - x0) / (x1 - x0);
    const double sy = y + 36 * t * (1 - t);
    Fill(p, Poly({QPointF(x - 11, sy), QPointF(x + 11, sy), QPointF(x, sy + 22)}), colours[k % 5], 2.5);
  }
}

void Bed(QPainter& p) {
  // A hospital bed behind the patient.
  for (double x : {262.0, 540.0}) Fill(p, Round(x - 6, 420, 12, 70, 4), Hex("#9aa6bd"));
  Fill(p, Round(240, 300, 36, 170, 14), Hex("#6cc8ff"));
  Fill(p, Round(262, 372, 300, 56, 18), Qt::white);
  Fill(p, Round(268, 350, 84, 40, 16), Hex("#fffaf0"));
  QPainterPath blanket = Round(380, 366, 182, 60, 18);
  Fill(p, blanket, Hex("#ffd84d"));
  for (int i = 0; i < 4; ++i) Flat(p, Star(410 + i * 42, 396, 9, 4), Hex("#fff3b0"));
  // The frame rail goes last, over the legs' tops and the mattress's lower edge.
  Fill(p, Round(248, 418, 320, 16, 8), Hex("#9aa6bd"));
}

// The picture callback gets the cream mat, 10 px inside the brown frame, and paints after it so it
// lands on the mat.
void Frame(QPainter& p, QRectF r, const std::function<void(QPainter&, QRectF)>& picture) {
  Fill(p, Round(r.x(), r.y(), r.width(), r.height(), 8), Hex("#b77b4c"), 3);
  QRectF inner = r.adjusted(10, 10, -10, -10);
  Fill(p, Round(inner.x(), inner.y(), inner.width(), inner.height(), 4), Hex("#fffaf0"), 2.5);
  picture(p, inner);
}

// Five leaves tilt from −44° to +44° in 22° steps, each turned about a point 30 px below its
// centre so they fan from one base; the pot is filled after them and hides their bases.
void Plant(QPainter& p, double x, double ground) {
  for (int i = -2; i <= 2; ++i) {
    QPainterPath leaf = Rotated(Ellipse(x, ground - 70, 12, 34), QPointF(x, ground - 40), i * 22);
    Fill(p, leaf, Hex("#6cc35a"), 2.5);
  }
  QPainterPath pot = Poly({QPointF(x - 26, ground - 46), QPointF(x + 26, ground - 46),
                           QPointF(x + 20, ground), QPointF(x - 20, ground)});
  Fill(p, pot, Hex("#ff8a65"));
}

// The text is laid out at the origin and its bounding box is then centred on centre, so it is
// centred on both axes whatever its baseline. The 10 px ink stroke goes down before the white
// fill, which sits on top of it.
void Title(QPainter& p, const QString& text, QPointF centre, double size) {
  // The pixel size set next replaces the point size 10.
  QFont font("DejaVu Sans", 10, QFont::Black);
  font.setPixelSize(static_cast<int>(size));
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre.x() - box.center().x(), centre.y() - box.center().y());
  Line(p, path, 10);
  Flat(p, path, Qt::white);
}

}  // namespace

// Order is sky, sun, far and near hills, the hospital, trees, then road and title ribbon, each
// covering what lies under it.
QImage IntroScene() {
  QImage image = NewScene();
  Paint p(image);
  Sky(p, 420);
  Sun(p, 700, 80);
  // Hills.
  QPainterPath far;
  far.moveTo(0, 380);
  far.cubicTo(200, 300, 420, 330, 560, 360);
  far.cubicTo(680, 330, 760, 320, 800, 340);
  far.lineTo(800, 600);
  far.lineTo(0, 600);
  far.closeSubpath();
  Fill(p, far, Hex("#a6dc7e"));
  QPainterPath near;
  near.moveTo(0, 440);
  near.cubicTo(220, 410, 560, 420, 800, 430);
  near.lineTo(800, 600);
  near.lineTo(0, 600);
  near.closeSubpath();
  Fill(p, near, Hex("#8fd16a"));
  // The hospital.
  const QColor wall = Hex("#fff3e0");
  Fill(p, Round(120, 170, 360, 280, 10), wall);
  Fill(p, Round(104, 150, 392, 34, 12), Hex("#ff8a80"));
  Fill(p, Round(230, 118, 140, 60, 12), wall);
  Fill(p, Circle(300, 150, 38), Qt::white);
  Fill(p, Heart(300, 150, 24), Hex("#ff5a7a"));
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 5; ++col) {
      // Skips the middle window of the lower row, which would sit over the entrance doors.
      if (row == 1 && (col == 2)) continue;
      // Windows step 64 px across from x 146 and 90 px down from y 206; column 4 of row 1 sits at
      // (402, 296).
      const double x = 146 + col * 64, y = 206 + row * 90;
      Fill(p, Round(x, y, 44, 50, 8), Hex("#9fdcff"));
      Flat(p, Round(x + 5, y + 5, 12, 40, 5), Hex("#d9f2ff"));
    }
  Fill(p, Round(262, 360, 76, 90, 8), Hex("#9fdcff"));
  QPainterPath doors;
  doors.moveTo(300, 360);
  doors.lineTo(300, 450);
  Line(p, doors, 3);
  Fill(p, Round(250, 446, 100, 10, 4), Hex("#c7ccd8"));
  Tree(p, 60, 450, 110);
  Tree(p, 530, 440, 90);
  // The road the ambulance comes along.
  p.fillRect(QRectF(0, 505, 800, 95), Hex("#a9b4c9"));
  QPainterPath edge;
  edge.moveTo(0, 505);
  edge.lineTo(800, 505);
  Line(p, edge, 3);
  QPainterPath dashes;
  // Dashes are 40 px long with 40 px gaps: 10–50, 90–130, up to 730–770.
  for (int x = 10; x < 800; x += 80) {
    dashes.moveTo(x, 556);
    dashes.lineTo(x + 40, 556);
  }
  Line(p, dashes, 6, Qt::white);
  // Title ribbon.
  QPainterPath ribbon = Round(170, 16, 460, 92, 40);
  Fill(p, ribbon, Hex("#ff8fb1"), 4);
  Shine(p, ribbon, Hex("#ff8fb1"), 0.3);
  Title(p, "Pimbrook", QPointF(400, 62), 70);
  return image;
}

// floor 1 gets yellow colours and a one-star sign; any other value gets green colours, a two-star
// sign, the radio table and a plant.
QImage HallScene(int floor) {
  QImage image = NewScene();
  Paint p(image);
  if (floor == 1)
    Room(p, Hex("#ffe8a3"), Hex("#ffd36b"), Hex("#bfe0f5"));
  else
    Room(p, Hex("#c8f0dc"), Hex("#93dcb9"), Hex("#e3d9f7"));
  CeilingLights(p, {200, 460, 720});
  Window(p, QRectF(30, 60, 110, 110));
  Bunting(p, 160, 800, 138);
  if (floor == 1) {
    // Floor 1 is the yellow floor with one star.
    Fill(p, Circle(590, 70, 30), Hex("#ffd84d"));
    Fill(p, Star(590, 72, 18, 8), Qt::white, 2.5);
  } else {
    Fill(p, Circle(590, 70, 30), Hex("#7fdcb0"));
    Fill(p, Star(578, 72, 12, 5.5), Qt::white, 2.2);
    Fill(p, Star(602, 72, 12, 5.5), Qt::white, 2.2);
    // A table for the radio and a potted plant.
    Fill(p, Round(530, 362, 120, 14, 6), Hex("#c98b57"));
    for (double x : {545.0, 635.0}) Fill(p, Round(x - 5, 374, 10, 30, 3), Hex("#b77b4c"));
    Plant(p, 470, 420);
  }
  // Shelf comes last so the tool tray's shelf covers the floor's foot.
  Shelf(p);
  return image;
}

QImage ElevatorScene() {
  QImage image = NewScene();
  Paint p(image);
  // A plain fill is used instead of Room, so the rail at y 330 and the floor line at 470 differ
  // from Room's bands.
  p.fillRect(QRectF(0, 0, 800, 600), Hex("#dfe4ee"));
  QPainterPath panels;
  for (int x = 100; x < 800; x += 150) {
    panels.moveTo(x, 40);
    panels.lineTo(x, 470);
  }
  Line(p, panels, 2.5, Hex("#b8c0d0"));
  Fill(p, Round(-10, 20, 820, 24, 8), Hex("#c7ccd8"));
  Fill(p, Round(-10, 330, 820, 14, 7), Hex("#ffd84d"));
  // Chequered floor.
  p.fillRect(QRectF(0, 470, 800, 130), Hex("#c7ccd8"));
  // 17 columns of 50 px span 850 px, past the right edge; light squares are where row + col is
  // even.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 17; ++col)
      if ((row + col) % 2 == 0) p.fillRect(QRectF(col * 50, 470 + row * 45, 50, 45), Hex("#eef1f6"));
  QPainterPath base;
  base.moveTo(0, 470);
  base.lineTo(800, 470);
  Line(p, base, 3);
  // Floor indicator above the panel.
  Fill(p, Round(470, 64, 180, 56, 16), Hex("#3d3d5c"));
  // An up triangle and a down triangle, lit green, in the indicator.
  Fill(p, Poly({QPointF(520, 104), QPointF(540, 78), QPointF(560, 104)}), Hex("#7dff8a"), 2);
  Fill(p, Poly({QPointF(580, 78), QPointF(600, 104), QPointF(620, 78)}), Hex("#7dff8a"), 2);
  return image;
}

QImage PatientRoomScene(Animal animal) {
  QImage image = NewScene();
  Paint p(image);
  QColor wall, stripe, curtain;
  // The switch picks wall, stripe and curtain colours per animal. Only Bunny and Bear get a framed
  // picture (a carrot, a jar with a heart); Puppy's wall has none.
  switch (animal) {
    case Animal::Bunny:
      wall = Hex("#ffe0ec");
      stripe = Hex("#ffc2d6");
      curtain = Hex("#a6dc7e");
      break;
    case Animal::Puppy:
      wall = Hex("#d9eeff");
      stripe = Hex("#a9d6ff");
      curtain = Hex("#ffd84d");
      break;
    case Animal::Bear:
      wall = Hex("#ebe2ff");
      stripe = Hex("#cdbcff");
      curtain = Hex("#ff9f80");
      break;
  }
  Room(p, wall, stripe, Hex("#f2d3a6"));
  Bunting(p, 0, 190, 30);
  Window(p, QRectF(206, 64, 110, 110));
  // Curtains take the same rect as Window so they hang just outside its frame.
  Curtains(p, QRectF(206, 64, 110, 110), curtain);
  if (animal == Animal::Bunny) {
    Frame(p, QRectF(520, 50, 130, 110), [](QPainter& q, QRectF r) {
      QPainterPath carrot =
          Poly({QPointF(r.center().x() - 16, r.top() + 26), QPointF(r.center().x() + 16, r.top() + 26),
                QPointF(r.center().x(), r.bottom() - 8)});
      Fill(q, carrot, Hex("#ff9f40"), 2.5);
      for (int i = -1; i <= 1; ++i)
        Fill(q,
             Rotated(Ellipse(r.center().x() + i * 8, r.top() + 14, 5, 12),
                     QPointF(r.center().x(), r.top() + 24), i * 25),
             Hex("#6cc35a"), 2);
    });
  } else if (animal == Animal::Bear) {
    Frame(p, QRectF(520, 50, 130, 110), [](QPainter& q, QRectF r) {
      const QPointF c = r.center();
      Fill(q, Round(c.x() - 26, c.y() - 22, 52, 48, 12), Hex("#ffc94d"), 2.5);
      Fill(q, Round(c.x() - 30, c.y() - 32, 60, 14, 6), Hex("#ff8a65"), 2.5);
      Flat(q, Heart(c.x(), c.y() + 4, 12), Hex("#ff9f40"));
    });
  }
  Plant(p, 620, 400);
  Bed(p);
  Shelf(p);
  return image;
}

QImage SupplyRoomScene() {
  QImage image = NewScene();
  Paint p(image);
  Room(p, Hex("#ffe6d1"), Hex("#ffc9a3"), Hex("#f2d3a6"));
  CeilingLights(p, {300, 560});
  // The shelves.
  Fill(p, Round(180, 100, 480, 300, 12), Hex("#f7dcbc"));
  for (double y : {250.0, 388.0}) Fill(p, Round(170, y, 500, 16, 6), Hex("#c98b57"));
  for (double x : {176.0, 652.0}) Fill(p, Round(x, 96, 14, 300, 5), Hex("#b77b4c"));
  Window(p, QRectF(30, 60, 110, 110));
  Shelf(p);
  return image;
}

QImage GermGameScene() {
  QImage image = NewScene();
  Paint p(image);
  p.fillRect(QRectF(0, 0, 800, 600), Hex("#ffd6e0"));
  const struct {
    double x, y, r;
  } cells[] = {{90, 120, 70},   {260, 480, 90}, {420, 260, 60}, {640, 160, 80},
               {720, 470, 100}, {60, 420, 50},  {520, 560, 60}, {350, 60, 40}};
  // Eight cells, each given as {x, y, radius}, are filled pale over the pink.
  for (const auto& c : cells) Fill(p, Circle(c.x, c.y, c.r), Hex("#ffe6ee"), 3, Hex("#f5b5c8"));
  QPainterPath wave;
  wave.moveTo(0, 580);
  // Each quadratic runs 40 px with its control point 20 px higher, making scallops along y 580.
  for (int x = 0; x <= 800; x += 40) wave.quadTo(x + 20, 560, x + 40, 580);
  wave.lineTo(800, 600);
  wave.lineTo(0, 600);
  wave.closeSubpath();
  Fill(p, wave, Hex("#ffb8cc"), 3, Hex("#f5a0b8"));
  return image;
}

// which 1 shows hand washing, 2 tooth brushing, and any other value the fruit basket; each branch
// first fills the whole canvas.
QImage ReminderScene(int which) {
  QImage image = NewScene();
  Paint p(image);
  if (which == 1) {
    // Wash your hands: a tap, soapy hands, bubbles all round.
    p.fillRect(QRectF(0, 0, 800, 600), Hex("#d9f2ff"));
    QPainterPath tiles;
    // Grid lines every 50 px both ways: 17 vertical, 13 horizontal.
    for (int x = 0; x <= 800; x += 50) {
      tiles.moveTo(x, 0);
      tiles.lineTo(x, 600);
    }
    for (int y = 0; y <= 600; y += 50) {
      tiles.moveTo(0, y);
      tiles.lineTo(800, y);
    }
    Line(p, tiles, 2, Hex("#bfe4f7"));
    // Basin.
    QPainterPath basin;
    basin.moveTo(220, 380);
    basin.lineTo(580, 380);
    basin.quadTo(570, 470, 480, 480);
    basin.lineTo(320, 480);
    basin.quadTo(230, 470, 220, 380);
    basin.closeSubpath();
    Fill(p, basin, Qt::white, 4);
    Fill(p, Round(200, 366, 400, 26, 13), Qt::white, 4);
    // Tap and its water.
    Fill(p, Round(388, 250, 24, 120, 8), Hex("#c7ccd8"), 4);
    Fill(p, Round(388, 232, 96, 30, 14), Hex("#c7ccd8"), 4);
    Fill(p, Round(360, 222, 60, 14, 7), Hex("#ff6b6b"), 3);
    Flat(p, Round(458, 262, 18, 104, 9), Hex("#8fd3ff"));
    // Soapy hands under the water.
    DrawTool(p, Tool::Hand, QRectF(250, 240, 130, 130), 4);
    DrawTool(p, Tool::Hand, QRectF(470, 240, 130, 130), 4);
    const double bubbles[][3] = {{240, 230, 18}, {290, 190, 12}, {330, 230, 9},  {560, 220, 16},
                                 {610, 180, 11}, {520, 190, 8},  {200, 300, 10}, {640, 280, 14},
                                 {300, 120, 22}, {540, 110, 26}, {420, 130, 14}, {680, 120, 10},
                                 {150, 170, 12}};
    // Each bubble is {x, y, radius}; the highlight sits 0.35·r up and left with radius 0.25·r, so
    // r 20 gives a 5 px spot 7 px off centre on each axis.
    for (const auto& b : bubbles) {
      Fill(p, Circle(b[0], b[1], b[2]), Hex("#f3fbff"), 3, Hex("#8fc6e8"));
      Flat(p, Circle(b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.25), Qt::white);
    }
    // Soap on its dish.
    Fill(p, Round(630, 372, 120, 16, 8), Hex("#c7ccd8"), 3);
    Fill(p, Round(646, 336, 88, 40, 16), Hex("#ff9fc6"), 4);
    Flat(p, Round(660, 344, 40, 8, 4), Hex("#ffd1e4"));
  } else if (which == 2) {
    // Brush your teeth: a happy tooth and its brush.
    p.fillRect(QRectF(0, 0, 800, 600), Hex("#d4f5e9"));
    for (int i = 0; i < 9; ++i)
      Fill(p, Star(80 + i * 85, 60 + (i % 3) * 30, 16, 7, 4), Hex("#ffffff"), 2.5, Hex("#7fcfb3"));
    QPainterPath tooth;
    tooth.moveTo(280, 200);
    tooth.cubicTo(280, 120, 370, 130, 400, 160);
    tooth.cubicTo(430, 130, 520, 120, 520, 200);
    tooth.cubicTo(520, 300, 490, 320, 480, 420);
    tooth.cubicTo(475, 470, 430, 470, 420, 400);
    tooth.cubicTo(412, 360, 388, 360, 380, 400);
    tooth.cubicTo(370, 470, 325, 470, 320, 420);
    tooth.cubicTo(310, 320, 280, 300, 280, 200);
    tooth.closeSubpath();
    Fill(p, tooth, Qt::white, 5);
    Flat(p, Ellipse(330, 190, 22, 30), Hex("#eef9ff"));
    for (double x : {360.0, 440.0}) {
      Flat(p, Ellipse(x, 230, 12, 15), kInk);
      Flat(p, Circle(x + 4, 224, 4), Qt::white);
    }
    QPainterPath smile;
    smile.moveTo(370, 280);
    smile.quadTo(400, 310, 430, 280);
    Line(p, smile, 5);
    Flat(p, Ellipse(335, 270, 16, 9), QColor(255, 150, 175, 160));
    Flat(p, Ellipse(465, 270, 16, 9), QColor(255, 150, 175, 160));
    // The brush, with a blob of paste on its bristles.
    p.save();
    p.translate(640, 250);
    p.rotate(-35);
    Fill(p, Round(-20, -14, 160, 28, 14), Hex("#5ab4ff"), 4);
    Fill(p, Round(-90, -16, 76, 32, 8), Hex("#5ab4ff"), 4);
    for (int i = 0; i < 6; ++i) Fill(p, Round(-86 + i * 12, -50, 9, 36, 3), Qt::white, 2.5);
    Fill(p, Round(-92, -72, 80, 26, 13), Hex("#bff0ff"), 3);
    p.restore();
  } else {
    // Eat fruit and vegetables: a full basket.
    p.fillRect(QRectF(0, 0, 800, 600), Hex("#fff2bf"));
    Fill(p, Round(-20, 420, 840, 200, 0), Hex("#f2a65a"));
    QPainterPath basket;
    basket.moveTo(190, 300);
    basket.lineTo(610, 300);
    basket.lineTo(560, 470);
    basket.quadTo(555, 480, 540, 480);
    basket.lineTo(260, 480);
    basket.quadTo(245, 480, 240, 470);
    basket.closeSubpath();
    QPainterPath handle;
    handle.moveTo(230, 300);
    handle.cubicTo(240, 110, 560, 110, 570, 300);
    // Stroked twice, 18 px in ink then 11 px in wicker, leaving a 3.5 px dark edge each side.
    Line(p, handle, 18);
    Line(p, handle, 11, Hex("#d9a066"));
    // Fruit behind the basket's rim.
    Fill(p, Circle(300, 270, 52), Hex("#ff5a5a"));
    Fill(p, Rotated(Ellipse(300, 214, 8, 16), QPointF(300, 214), 30), Hex("#6cc35a"), 2.5);
    QPainterPath banana;
    banana.moveTo(350, 300);
    banana.cubicTo(380, 190, 480, 170, 520, 220);
    banana.cubicTo(470, 220, 420, 250, 400, 300);
    banana.closeSubpath();
    Fill(p, banana, Hex("#ffe066"));
    // Six grapes in two rows of three, 22 px apart: i % 3 picks the column, i / 3 the row.
    for (int i = 0; i < 6; ++i) Fill(p, Circle(440 + (i % 3) * 22, 250 + (i / 3) * 22, 14), Hex("#a77ff0"));
    Fill(
        p,
        Blob({QPointF(520, 300), QPointF(540, 230), QPointF(570, 200), QPointF(600, 230), QPointF(590, 300)}),
        Hex("#a6e05a"));
    Fill(p, basket, Hex("#d9a066"), 4);
    QPainterPath weave;
    for (int y = 330; y < 480; y += 30) {
      weave.moveTo(210, y);
      weave.lineTo(590, y);
    }
    Line(p, weave, 3, Hex("#b77b4c"));
    // A carrot on the table.
    for (int i = -1; i <= 1; ++i)
      Fill(p, Rotated(Ellipse(712, 452, 9, 24), QPointF(700, 470), 60 + i * 25), Hex("#6cc35a"), 3);
    QPainterPath carrot;
    carrot.moveTo(710, 458);
    carrot.quadTo(720, 482, 700, 490);
    carrot.lineTo(580, 520);
    carrot.closeSubpath();
    Fill(p, carrot, Hex("#ff9f40"));
    Fill(p, Heart(400, 90, 40), Hex("#ff5a7a"));
  }
  return image;
}

}  // namespace art
