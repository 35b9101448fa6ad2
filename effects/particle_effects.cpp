/*
 * Gives the five effects their textures and, where they differ from the shared burst code, their
 * start velocity, vertex placement or whole reset and update. m_nTextureChoice is picked at random
 * in BeginEffect, so each effect keeps one texture from Begin on. MakeParticleEffect sets the
 * count and centre before Begin, which needs both to size and place the particles.
 */
#include "effects/particle_effects.h"

#include <cmath>

#include "effects/particle_textures.h"

namespace pimbrook {

std::shared_ptr<const Texture> colFireworks::EffectTexture() const {
  // The choice runs from 0 to 5, so 0 and 5 both give the plain particle.
  switch (m_nTextureChoice) {
    case 1:
      return g_texFlowerParticle;
    case 2:
      return g_texCuteStarParticle;
    case 3:
      return g_texHeartParticle;
    case 4:
      return g_texSmileyParticle;
    default:
      return g_texParticle;
  }
}

std::shared_ptr<const Texture> colFlowerFireworks::EffectTexture() const {
  return m_nTextureChoice == 1 ? g_texDaisyParticle : g_texFlowerParticle;
}

std::shared_ptr<const Texture> colRandomExplosion::EffectTexture() const {
  // The choice runs from 0 to 4; 3 and 4 both give the music note.
  switch (m_nTextureChoice) {
    case 0:
      return g_texSmileyParticle;
    case 1:
      return g_texSunParticle2;
    case 2:
      return g_texHeartParticle;
    default:
      return g_texMusicParticle;
  }
}

void colRandomExplosion::StartVelocity(int i, float& xSpeed, float& ySpeed) const {
  // A unit speed pointing at angle i radians.
  xSpeed = static_cast<float>(std::cos(i));
  ySpeed = static_cast<float>(std::sin(i));
}

void colRandomExplosion::PlaceVertex(int i) {
  m_aVertices[i].x = m_aParticles[i].sngX;
  m_aVertices[i].y = m_aParticles[i].sngY;
}

std::shared_ptr<const Texture> colTraveler::EffectTexture() const { return g_texParticle; }

void colTraveler::StartVelocity(int i, float& xSpeed, float& ySpeed) const {
  xSpeed = static_cast<float>(std::cos(i));
  ySpeed = static_cast<float>(std::sin(i));
}

// The band moves right by about five pixels a frame, whatever the time step.
void colTraveler::PlaceVertex(int i) {
  const double theta = ParticleCounts != 0 ? static_cast<double>(i) / ParticleCounts * 3.14 : 0.0;
  // Builds on the vertex's own last x, which Begin set to 0, not on the particle's x.
  m_aVertices[i].x = static_cast<float>(m_aVertices[i].x + std::cos(theta) + 5);
  m_aVertices[i].y = static_cast<float>(m_aParticles[i].sngY + std::sin(theta));
}

std::shared_ptr<const Texture> colGalaxy::EffectTexture() const { return g_texParticle; }

void colGalaxy::Reset(int i) {
  // No speed is given, so only the one-pixel drift of each update moves these particles. The
  // radius for i=0 is about 54.8, and for i=100 about 11.8.
  const double r = 60 * std::sin(20.0 / (i + 1));
  Particle& p = m_aParticles[i];
  p.ResetIt(static_cast<float>(CenterX() + r * std::cos(i)), static_cast<float>(CenterY() + r * std::sin(i)),
            0, 0, 0, 0, 2);
  const float q1 = Rnd(), q2 = Rnd(), q3 = Rnd();
  // With steps of elapsed ms / 100, an alpha of 1 fades in 20 units, 2 s.
  p.ResetColor(q1, q2, q3, 1, 0.05f);
}

bool colGalaxy::Update() {
  const float t = TimeStep(100.0);
  bool alive = false;
  for (std::size_t i = 0; i < m_aParticles.size(); ++i) {
    Particle& p = m_aParticles[i];
    p.UpdateParticle(t);
    if (p.sngA <= 0) continue;
    ColorVertex(static_cast<int>(i));
    m_aVertices[i].x = p.sngX;
    m_aVertices[i].y = p.sngY;
    alive = true;
  }
  return !alive;
}

std::unique_ptr<Effect> MakeParticleEffect(const EffectRequest& request) {
  std::unique_ptr<ParticleEffect> effect;
  switch (request.kind) {
    case EffectKind::Fireworks:
      effect = std::make_unique<colFireworks>();
      break;
    case EffectKind::FlowerFireworks:
      effect = std::make_unique<colFlowerFireworks>();
      break;
    case EffectKind::Galaxy:
      effect = std::make_unique<colGalaxy>();
      break;
    case EffectKind::RandomExplosion:
      effect = std::make_unique<colRandomExplosion>();
      break;
    case EffectKind::Traveler:
      effect = std::make_unique<colTraveler>();
      break;
  }
  // A kind outside the five makes nothing.
  if (!effect) return nullptr;
  effect->ParticleCounts = 100;
  effect->ReLocate(request.centerX, request.centerY);
  effect->Begin();
  return effect;
}

void InstallParticleEffects() { SetEffectMaker(MakeParticleEffect); }

}  // namespace pimbrook
