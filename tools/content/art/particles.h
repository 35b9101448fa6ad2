#pragma once
// The particle pictures: light shapes on black, which the particles' colour
// key makes transparent.

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct ParticlePicture {
  QString file;
  QImage image;
};
std::vector<ParticlePicture> ParticlePictures();

}  // namespace art
