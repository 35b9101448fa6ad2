#pragma once
// The doctor and the three patients.

#include <QImage>
#include <QRect>
#include <vector>

#include "kit.h"

namespace art {

enum class Animal { Bunny, Puppy, Bear };
enum class Eyes { Open, Closed, Squint, Happy };
enum class Mouth { Smile, Frown, Open, Cheer, Wobbly };
enum class Arms { Down, Up, HoldHead };

struct Marks {
  bool fever = false, tear = false, cough = false;
  bool scrapeKnee = false, bandageKnee = false;
  bool bumpArm = false, icepackArm = false;
  bool scratchArm = false, bandageArm = false;
  bool germs = false, grumble = false;
};

struct Pose {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Arms arms = Arms::Down;
  Marks marks;
};

// A patient sitting on the bench, 220 x 320.
QImage AnimalSprite(Animal animal, const Pose& pose);

struct NamedRect {
  const char* name;
  QRect rect;
};
// The body's regions in the patient sprite, in look-up order.
std::vector<NamedRect> AnimalRegions();

enum class DoctorPose { Idle, Blink, Talk, Cheer, CheerSmile };
// Doctor Pim, 150 x 250.
QImage DoctorSprite(DoctorPose pose);
// The hero's suit for the photo wizard, 64 x 96, neck at the top centre.
QImage DoctorSuit();
// A default head for the person cursor, 32 x 32.
QImage DefaultHead();
// A small face of a patient for door signs, in box.
void AnimalFace(QPainter& p, Animal animal, QRectF box);

}  // namespace art
