#pragma once
// What every particle effect shares: its particles and their vertices, the
// point-sprite settings, the time step from the clock, and drawing all
// particles in one point list with additive blending. Burst effects (every
// effect but the sparkles) start their particles on a small spiral, fade
// them at one rate and stop drawing once the dead outnumber the particles.

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/effect.h"
#include "effects/particle.h"
#include "platform/device.h"

namespace pimbrook {

// The bit pattern of a float, as the device's point-size states take it.
std::uint32_t FloatToDWord(float value);

// A colour from parts in [0, 1]: each times 255, cut to a byte.
std::uint32_t ParticleColor(float a, float r, float g, float b);

class ParticleEffect : public Effect {
 public:
  // Set before Begin: the effect owns ParticleCounts + 1 particles.
  std::int32_t ParticleCounts = 0;

  // Creates the particles and puts each at its start.
  void Begin();
  bool Render(Device& device) override;
  // Puts particle i at its start.
  virtual void Reset(int i) = 0;

  const std::vector<Particle>& Particles() const { return m_aParticles; }
  const std::vector<ScreenVertex>& Vertices() const { return m_aVertices; }
  // The texture the particles are drawn with.
  virtual std::shared_ptr<const Texture> EffectTexture() const = 0;

 protected:
  ParticleEffect(EffectKind kind, float pointSize) : Effect(kind), pointSize_(pointSize) {}

  // The effect's own part of Begin, before the particles are reset.
  virtual void BeginEffect() {}
  // Whether Render draws at all.
  virtual bool Drawing() const { return true; }
  // Milliseconds since the last step, divided by divisor; the clock is read once.
  float TimeStep(double divisor);
  // The vertex of particle i takes the particle's colour.
  void ColorVertex(int i);
  // A uniform random number in [0, 1).
  static float Rnd();

  std::vector<Particle> m_aParticles;
  std::vector<ScreenVertex> m_aVertices;
  std::uint32_t m_nPointSize = 0;
  std::uint32_t m_nPointSizeMin = 0;
  std::uint32_t m_nPointScaleC = 0;
  std::int64_t m_nLastTime = 0;

 private:
  float pointSize_;
};

// The four burst effects.
class BurstEffect : public ParticleEffect {
 public:
  void Reset(int i) override;
  bool Update() override;

  std::int32_t DeadCount() const { return m_nDeadCount; }
  std::int16_t TextureChoice() const { return m_nTextureChoice; }

 protected:
  // choices: how many textures the effect picks among at random (0: none).
  BurstEffect(EffectKind kind, float decay, int choices)
      : ParticleEffect(kind, 10.0f), decay_(decay), choices_(choices) {}

  void BeginEffect() override;
  bool Drawing() const override { return m_nDeadCount <= ParticleCounts; }
  virtual void StartVelocity(int i, float& xSpeed, float& ySpeed) const = 0;
  // Called once at each update before the particles move.
  virtual void StepEffect() {}
  // Sets the vertex position of living particle i.
  virtual void PlaceVertex(int i) = 0;

  std::int32_t m_nDeadCount = 0;
  std::int16_t m_nSpiral = 0;
  std::int16_t m_nTextureChoice = 0;

 private:
  float decay_;
  int choices_;
};

// The two firework effects: their particles are drawn on a growing ring.
class FireworkEffect : public BurstEffect {
 public:
  std::int16_t RingRadius() const { return m_nRingRadius; }

 protected:
  FireworkEffect(EffectKind kind, int choices) : BurstEffect(kind, 0.001f, choices) {}
  void BeginEffect() override;
  void StartVelocity(int i, float& xSpeed, float& ySpeed) const override;
  void StepEffect() override { m_nRingRadius = static_cast<std::int16_t>(m_nRingRadius + 4); }
  void PlaceVertex(int i) override;

  std::int16_t m_nRingRadius = 1;
};

}  // namespace pimbrook
