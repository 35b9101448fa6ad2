#pragma once
// The five particle effects a "specialeffect" message starts.
//
//   class               point  start velocity  decay   drawn at          texture
//   colFireworks         10    (0.01, 0.01)    0.001   ring              random of six
//   colFlowerFireworks   10    (0.01, 0.01)    0.001   ring              random of four
//   colRandomExplosion   10    (cos i, sin i)  0.004   the particle      random of five
//   colTraveler          10    (cos i, sin i)  0.0008  moving band       particle
//   colGalaxy            10    none            0.05    the particle      particle
//
// Burst effects step by elapsed ms / 20, the sparkles by elapsed ms / 100:
// they fade out in 20 s, 20 s, 5 s, 25 s and 2 s.

#include <memory>

#include "effects/particle_effect.h"

namespace pimbrook {

class colFireworks : public FireworkEffect {
 public:
  colFireworks() : FireworkEffect(EffectKind::Fireworks, 5) {}
  std::shared_ptr<const Texture> EffectTexture() const override;
};

class colFlowerFireworks : public FireworkEffect {
 public:
  colFlowerFireworks() : FireworkEffect(EffectKind::FlowerFireworks, 3) {}
  // The third choice draws with the flower texture too.
  std::shared_ptr<const Texture> EffectTexture() const override;
};

class colRandomExplosion : public BurstEffect {
 public:
  colRandomExplosion() : BurstEffect(EffectKind::RandomExplosion, 0.004f, 4) {}
  std::shared_ptr<const Texture> EffectTexture() const override;

 protected:
  void StartVelocity(int i, float& xSpeed, float& ySpeed) const override;
  void PlaceVertex(int i) override;
};

// A band of sparks that travels from the left edge to the right.
class colTraveler : public BurstEffect {
 public:
  colTraveler() : BurstEffect(EffectKind::Traveler, 0.0008f, 0) {}
  std::shared_ptr<const Texture> EffectTexture() const override;

 protected:
  void StartVelocity(int i, float& xSpeed, float& ySpeed) const override;
  void PlaceVertex(int i) override;
};

// Sparkles: still particles on a flower-shaped cloud that fade together.
class colGalaxy : public ParticleEffect {
 public:
  colGalaxy() : ParticleEffect(EffectKind::Galaxy, 10.0f) {}
  void Reset(int i) override;
  bool Update() override;
  std::shared_ptr<const Texture> EffectTexture() const override;
};

// A running effect for a request: 100 + 1 particles, centred, begun.
std::unique_ptr<Effect> MakeParticleEffect(const EffectRequest& request);

// Makes "specialeffect" start these effects from now on.
void InstallParticleEffects();

}  // namespace pimbrook
