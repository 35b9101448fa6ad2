/*
 * Holds the particle machinery every effect shares, plus the burst and firework behaviour. Begin
 * sizes the particle and vertex arrays, runs BeginEffect, then resets each particle, so the
 * spiral, texture choice and ring radius are set before any Reset reads them. Each Update takes
 * one time step from the clock, moves every particle and copies colour and position into the
 * vertex of each living one. Render draws all vertices in one call.
 */
#include "effects/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "util/numbers.h"

namespace pimbrook {

namespace {

// Without a clock every reading is 0, so every time step is 0.
std::int64_t Now() {
  const Clock* clock = Platform().clock;
  return clock ? clock->NowMs() : 0;
}

std::uint32_t ColorByte(float part) {
  const float scaled = part * 255.0f;
  if (!(scaled > 0)) return 0;
  return static_cast<std::uint32_t>(std::min(scaled, 255.0f));
}

}  // namespace

std::uint32_t FloatToDWord(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t ParticleColor(float a, float r, float g, float b) {
  return ColorByte(a) << 24 | ColorByte(r) << 16 | ColorByte(g) << 8 | ColorByte(b);
}

float ParticleEffect::Rnd() {
  Random* random = Platform().random;
  return random ? static_cast<float>(random->NextUnit()) : 0.0f;
}

void ParticleEffect::Begin() {
  m_nPointSizeMin = FloatToDWord(0.0f);
  m_nPointScaleC = FloatToDWord(1.0f);
  m_nPointSize = FloatToDWord(pointSize_);
  // A negative count counts as 0, so there is at least one particle.
  const std::size_t count = static_cast<std::size_t>(std::max(0, ParticleCounts) + 1);
  m_aParticles.assign(count, Particle{});
  m_aVertices.assign(count, ScreenVertex{0, 0, 0, 0, 0, 0, 0});
  BeginEffect();
  for (std::size_t i = 0; i < count; ++i) {
    m_aVertices[i].rhw = 1.0f;
    Reset(static_cast<int>(i));
  }
  m_nLastTime = Now();
}

float ParticleEffect::TimeStep(double divisor) {
  const std::int64_t now = Now();
  // A clock that goes back gives a zero step instead of a negative one.
  const std::int64_t elapsed = std::max<std::int64_t>(0, now - m_nLastTime);
  m_nLastTime = now;
  return static_cast<float>(static_cast<double>(elapsed) / divisor);
}

void ParticleEffect::ColorVertex(int i) {
  const Particle& p = m_aParticles[i];
  m_aVertices[i].diffuse = ParticleColor(p.sngA, p.sngR, p.sngG, p.sngB);
}

bool ParticleEffect::Render(Device& device) {
  if (!Drawing()) return true;
  // Point scaling stays off, so the minimum size and the scale factors
  // (m_nPointSizeMin, m_nPointScaleC) leave the size as it is.
  device.SetPointSprites(true);
  float pointSize;
  std::memcpy(&pointSize, &m_nPointSize, sizeof pointSize);
  device.SetPointSize(pointSize);
  device.SetBlendMode(BlendMode::AlphaOne);
  device.SetAlphaBlending(true);
  device.SetTexture(EffectTexture());
  const bool drawn = device.DrawPointList(m_aVertices.data(), static_cast<int>(m_aVertices.size()));
  device.SetAlphaBlending(false);
  device.SetPointSprites(false);
  return drawn;
}

void BurstEffect::BeginEffect() {
  m_nDeadCount = 0;
  m_nSpiral = 0;
  if (choices_ > 0) {
    if (Random* random = Platform().random) random->Seed(static_cast<std::uint32_t>(Now()));
    // Rnd is below 1, so the choice runs from 0 to choices inclusive; with 5 choices a draw of 0.5
    // gives 2.5, rounded half to even to 2. Without a random source the choice stays 0.
    m_nTextureChoice = static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(Rnd()) * choices_));
  }
}

void BurstEffect::Reset(int i) {
  // Begin resets particle 0 first, leaving the spiral at 10: particle i sits at angle i/10 radians
  // and at radius atan(i % 3), that is 0, about 0.79 or about 1.11 pixels from the centre.
  if (i == 0) m_nSpiral = static_cast<std::int16_t>(m_nSpiral + 10);
  const double divisor = m_nSpiral != 0 ? m_nSpiral : 1;
  const double r = std::atan(static_cast<double>(i % 3));
  const double x = CenterX() + r * std::cos(i / divisor);
  const double y = CenterY() + r * std::sin(i / divisor);
  float xSpeed = 0, ySpeed = 0;
  StartVelocity(i, xSpeed, ySpeed);
  Particle& p = m_aParticles[i];
  p.ResetIt(static_cast<float>(x), static_cast<float>(y), xSpeed, ySpeed, 0, 0, 5);
  const float q1 = Rnd(), q2 = Rnd(), q3 = Rnd();
  p.ResetColor(0.1f + 0.9f * q1, 0.1f + 0.9f * q2, q3, 1, decay_);
}

bool BurstEffect::Update() {
  // Elapsed ms / 20: a 40 ms gap gives 2 units, and with decay 0.001 an alpha of 1 lasts 1000
  // units, 20 s.
  const float t = static_cast<float>(TimeStep(100.0) * 5.0);
  StepEffect();
  bool alive = false;
  for (std::size_t i = 0; i < m_aParticles.size(); ++i) {
    Particle& p = m_aParticles[i];
    p.UpdateParticle(t);
    // A dead particle is counted again on each later update.
    if (p.sngA <= 0) {
      ++m_nDeadCount;
      continue;
    }
    ColorVertex(static_cast<int>(i));
    PlaceVertex(static_cast<int>(i));
    alive = true;
  }
  return !alive;
}

void FireworkEffect::BeginEffect() {
  BurstEffect::BeginEffect();
  m_nRingRadius = 1;
}

void FireworkEffect::StartVelocity(int, float& xSpeed, float& ySpeed) const {
  xSpeed = 0.01f;
  ySpeed = 0.01f;
}

// Six rings of three radii, alternating sides by the particle's number.
void FireworkEffect::PlaceVertex(int i) {
  const double theta = ParticleCounts != 0 ? static_cast<double>(i) / ParticleCounts * 3.14 : 0.0;
  const double c = std::cos(theta), s = std::sin(theta);
  double radius = m_nRingRadius;
  double sign = 1;
  // The first test that divides i wins: 12 takes +10 mirrored, 10 takes +10, 8 takes +5 mirrored,
  // 9 takes +5, 2 is only mirrored, and numbers like 7 stay on the base ring.
  if (i % 6 == 0) {
    radius += 10, sign = -1;
  } else if (i % 5 == 0) {
    radius += 10;
  } else if (i % 4 == 0) {
    radius += 5, sign = -1;
  } else if (i % 3 == 0) {
    radius += 5;
  } else if (i % 2 == 0) {
    sign = -1;
  }
  m_aVertices[i].x = static_cast<float>(CenterX() + sign * c * radius);
  m_aVertices[i].y = static_cast<float>(CenterY() + sign * s * radius);
}

}  // namespace pimbrook
