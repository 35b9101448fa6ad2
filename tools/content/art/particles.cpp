/*
 * Builds the list of particle pictures, each a 32x32 RGB image with light shapes on black, paired
 * with the BMP file name that main writes it under. Small helpers start from a black canvas and
 * draw a radial glow, one flat shape, or a ring of petals around a centre. A few pictures (sun,
 * smiley, cute star, pentagon, note) are drawn inline instead. The order of the list is the order
 * in which main writes the files.
 */
#include "particles.h"

#include <QRadialGradient>
#include <cmath>

#include "kit.h"

namespace art {

namespace {

// Format_RGB32 has no alpha channel, so the black fill is a real colour; it is the background that
// the particles' colour key removes.
QImage Black() {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// The gradient runs from white at the centre, through grey at 40% of the radius, to black at the
// radius. With radius 14 the disc is 28 pixels wide and leaves black corners. With radius 16 it
// reaches the edges of the canvas.
QImage Glow(double radius) {
  QImage image = Black();
  Paint p(image);
  QRadialGradient g(16, 16, radius);
  g.setColorAt(0, Qt::white);
  g.setColorAt(0.4, QColor(200, 200, 200));
  g.setColorAt(1, Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), radius, radius);
  return image;
}

// The fill defaults to white; a few callers tint it slightly.
QImage Shape(const QPainterPath& path, const QColor& fill = Qt::white) {
  QImage image = Black();
  Paint p(image);
  Flat(p, path, fill);
  return image;
}

// Each petal is an ellipse centred length/2 above (16, 16), so it reaches from the centre up to y
// = 16 - length. Each petal is turned 360/count degrees more than the last about the centre. The
// daisy's 10 petals of length 26 are 36 degrees apart and reach y = 3. The centre disc is drawn
// last so it covers the petals' inner ends.
QImage Petals(int count, double length, double width, const QColor& centre) {
  QImage image = Black();
  Paint p(image);
  for (int i = 0; i < count; ++i)
    Flat(p, Rotated(Ellipse(16, 16 - length / 2, width, length / 2), QPointF(16, 16), i * 360.0 / count),
         QColor(235, 235, 235));
  Flat(p, Circle(16, 16, 4.5), centre);
  return image;
}

}  // namespace

std::vector<ParticlePicture> ParticlePictures() {
  std::vector<ParticlePicture> list;
  list.push_back({"particle.bmp", Glow(14)});
  list.push_back({"starParticle.bmp", Shape(Star(16, 17, 15, 6.5))});
  list.push_back({"glowParticle.bmp", Glow(16)});
  {
    QImage sun = Black();
    Paint p(sun);
    QPainterPath rays;
    // Eight rays, 45 degrees apart, run from radius 9 to radius 15. The disc of radius 7.5 drawn
    // afterwards leaves a dark gap between the sun and its rays.
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      rays.moveTo(16 + 9 * std::cos(a), 16 + 9 * std::sin(a));
      rays.lineTo(16 + 15 * std::cos(a), 16 + 15 * std::sin(a));
    }
    Line(p, rays, 2.5, QColor(240, 240, 200));
    Flat(p, Circle(16, 16, 7.5), QColor(255, 255, 220));
    list.push_back({"sunParticle.bmp", sun});
  }
  list.push_back({"pointyStarParticle.bmp", Shape(Star(16, 16, 15, 3.5, 4))});
  list.push_back({"explosionParticle.bmp", Shape(Star(16, 16, 15, 8, 9), QColor(255, 240, 210))});
  list.push_back({"daisyparticle.bmp", Petals(10, 26, 3.2, QColor(255, 230, 120))});
  list.push_back({"flowerparticle.bmp", Petals(5, 24, 6.5, QColor(255, 255, 180))});
  list.push_back({"lilyparticle.bmp", Petals(6, 28, 4.5, QColor(255, 220, 160))});
  {
    QImage smiley = Black();
    Paint p(smiley);
    Flat(p, Circle(16, 16, 14), QColor(245, 245, 245));
    Flat(p, Circle(11.5, 13, 2.2), Qt::black);
    Flat(p, Circle(20.5, 13, 2.2), Qt::black);
    QPainterPath smile;
    smile.moveTo(10, 19);
    smile.quadTo(16, 25, 22, 19);
    Line(p, smile, 2.2, Qt::black);
    list.push_back({"smileyparticle.bmp", smiley});
  }
  {
    // A heart turned 180 degrees about its own centre becomes the spade's blade. The triangle from
    // y 18 to y 29 is its stem. Merge joins them so Flat fills the union as one shape.
    QPainterPath spade = Rotated(Heart(16, 14, 11), QPointF(16, 14), 180);
    spade.addPath(Poly({QPointF(16, 18), QPointF(21, 29), QPointF(11, 29)}));
    list.push_back({"spadeparticle.bmp", Shape(Merge(spade))});
  }
  list.push_back({"diamondparticle.bmp",
                  Shape(Poly({QPointF(16, 2), QPointF(27, 16), QPointF(16, 30), QPointF(5, 16)}))});
  list.push_back({"heartparticle.bmp", Shape(Heart(16, 15, 13), QColor(250, 235, 240))});
  {
    QImage cute = Black();
    Paint p(cute);
    QPainterPath star = Star(16, 17, 15, 8);
    // The outline has the same colour as the fill, so it widens the star by half the 3.5 stroke
    // instead of framing it.
    Fill(p, star, QColor(250, 250, 230), 3.5, QColor(250, 250, 230));
    Flat(p, Circle(12.5, 16, 1.6), Qt::black);
    Flat(p, Circle(19.5, 16, 1.6), Qt::black);
    list.push_back({"cutestarparticle.bmp", cute});
  }
  {
    QPainterPath pentagon;
    for (int i = 0; i < 5; ++i) {
      // The corners are 72 degrees apart, starting at -90 degrees, so the first point is the top
      // corner (16, 3).
      const double a = (-90 + i * 72) * M_PI / 180;
      const QPointF pt(16 + 14 * std::cos(a), 17 + 14 * std::sin(a));
      if (i == 0)
        pentagon.moveTo(pt);
      else
        pentagon.lineTo(pt);
    }
    pentagon.closeSubpath();
    list.push_back({"pentagonparticle.bmp", Shape(pentagon)});
  }
  list.push_back({"circleparticle.bmp", Shape(Circle(16, 16, 13))});
  {
    QImage note = Black();
    Paint p(note);
    // The note head is tilted -20 degrees about its own centre, and the stem starts at its right
    // side.
    Flat(p, Rotated(Ellipse(11, 24, 6, 4.5), QPointF(11, 24), -20), QColor(240, 240, 255));
    QPainterPath stem;
    stem.moveTo(16, 23);
    stem.lineTo(16, 5);
    stem.quadTo(22, 9, 26, 14);
    Line(p, stem, 2.8, QColor(240, 240, 255));
    list.push_back({"musicparticle.bmp", note});
  }
  return list;
}

}  // namespace art
