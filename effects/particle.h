#pragma once
// One particle of an effect: position, speed, acceleration, colour and an
// opacity that decays; alive while the opacity is above 0.

namespace pimbrook {

class Particle {
 public:
  float sngX = 0, sngY = 0;
  float sngXSpeed = 0, sngYSpeed = 0;
  float sngXAccel = 0, sngYAccel = 0;
  float sngR = 0, sngG = 0, sngB = 0;
  float sngA = 0;
  float sngAlphaDecay = 0;
  float sngSize = 0;  // kept; drawing uses the effect's point size

  void ResetIt(float x, float y, float xSpeed, float ySpeed, float xAcc, float yAcc, float sngResetSize) {
    sngX = x;
    sngY = y;
    sngXSpeed = xSpeed;
    sngYSpeed = ySpeed;
    sngXAccel = xAcc;
    sngYAccel = yAcc;
    sngSize = sngResetSize;
  }

  void ResetColor(float sngRed, float sngGreen, float sngBlue, float sngAlpha, float sngDecay) {
    sngR = sngRed;
    sngG = sngGreen;
    sngB = sngBlue;
    sngA = sngAlpha;
    sngAlphaDecay = sngDecay;
  }

  // Advances by sngTime time units, then drifts one pixel right and down:
  // the drift comes with every update, however long the step.
  void UpdateParticle(float sngTime) {
    sngX += sngXSpeed * sngTime;
    sngY += sngYSpeed * sngTime;
    sngXSpeed += sngXAccel * sngTime;
    sngYSpeed += sngYAccel * sngTime;
    sngA -= sngAlphaDecay * sngTime;
    sngX += 1;
    sngY += 1;
  }

  bool Alive() const { return sngA > 0; }
};

}  // namespace pimbrook
