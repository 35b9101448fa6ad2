/*
 * Tests the particle effects. It covers one Particle's motion, how an effect name turns into
 * effect kinds and centres, the fade-out times under the headless clock, drawing through a
 * software device, and the starting layout of each effect kind. The Effects fixture gives each
 * particle texture slot its own one-texel texture and installs the effects, so a chosen texture
 * can be told apart by pointer; its destructor undoes both. Started sets ParticleCounts to 100,
 * places the effect and begins it. Tests that need known colours or texture choices put a
 * SequenceRandom into Platform().random before an effect starts.
 */
#include "effects/particle_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effects/particle_textures.h"
#include "objects/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/software_device.h"

namespace pimbrook {
namespace {

// Every particle texture a distinct one-texel picture, so the effect's
// choice can be told apart; the effects installed as the real ones.
class Effects : public ::testing::Test {
 protected:
  Effects() {
    // Each entry holds a pointer to a global texture slot. The pixels are all alike, but a
    // separate shared_ptr per slot makes pointer comparisons tell them apart.
    for (const ParticleTextureFile& entry : ParticleTextureFiles()) {
      auto texture = std::make_shared<Texture>();
      texture->width = texture->height = 1;
      texture->pixels = {0xFFFFFFFFu};
      *entry.texture = texture;
    }
    // This runs after every slot is filled, so effects made later find a texture in each one.
    InstallParticleEffects();
  }
  ~Effects() override {
    // Clearing the effect maker and releasing the textures undoes the constructor, so neither
    // carries into the next test.
    SetEffectMaker(nullptr);
    ReleaseParticleTextures();
  }

  template <typename T>
  std::unique_ptr<T> Started(float x, float y) {
    auto effect = std::make_unique<T>();
    // With ParticleCounts at 100 an effect holds 101 particles, as the size checks below expect.
    effect->ParticleCounts = 100;
    effect->ReLocate(x, y);
    effect->Begin();
    return effect;
  }

  // The tests move platform.clock with Advance, and the effects' Update and fade times follow it.
  HeadlessPlatform platform;
};

// A device that counts the point lists it is asked to draw.
class CountingDevice : public SoftwareDevice {
 public:
  // Counts the call and then hands it on, so the base device still draws and keeps its state as
  // normal.
  bool DrawPointList(const ScreenVertex* vertices, int count) override {
    ++pointLists;
    return SoftwareDevice::DrawPointList(vertices, count);
  }
  int pointLists = 0;
};

TEST(Particle, MovesThenDriftsOnePixelPerUpdate) {
  Particle p;
  // Worked numbers for an update of 2. x = 10 + 1.5×2 + 1 drift = 14, and y = 20 − 2×2 + 1 = 17.
  // The speeds grow by acceleration times time, to 2 and −1. Alpha goes from 1 by 0.1×2 to 0.8,
  // and the size of 5 stays as it was.
  p.ResetIt(10, 20, 1.5f, -2, 0.25f, 0.5f, 5);
  p.ResetColor(0.1f, 0.2f, 0.3f, 1, 0.1f);
  p.UpdateParticle(2);
  EXPECT_FLOAT_EQ(p.sngX, 10 + 1.5f * 2 + 1);
  EXPECT_FLOAT_EQ(p.sngY, 20 - 2 * 2 + 1);
  EXPECT_FLOAT_EQ(p.sngXSpeed, 1.5f + 0.25f * 2);
  EXPECT_FLOAT_EQ(p.sngYSpeed, -2 + 0.5f * 2);
  EXPECT_FLOAT_EQ(p.sngA, 0.8f);
  EXPECT_FLOAT_EQ(p.sngSize, 5);
  p.UpdateParticle(0);
  EXPECT_FLOAT_EQ(p.sngX, 15);  // the drift comes even with no time
}

TEST(EffectNames, FirstContainedWordDecidesKindAndCentres) {
  struct Case {
    const char* name;
    EffectKind kind;
    std::vector<std::pair<float, float>> centres;
  } cases[] = {
      {"FlowerFireworks3", EffectKind::FlowerFireworks, {{120, 110}, {80, 90}, {160, 90}}},
      {"flowerfireworks5",
       EffectKind::FlowerFireworks,
       {{120, 110}, {80, 90}, {160, 90}, {40, 130}, {160, 130}}},
      {"flowerfireworks", EffectKind::FlowerFireworks, {{120, 110}}},
      {"bigFIREWORKS", EffectKind::Fireworks, {{120, 110}}},
      {"sparkles", EffectKind::Galaxy, {{120, 110}}},
      {"traveler", EffectKind::Traveler, {{0, 300}}},
      {"randomexplosion3", EffectKind::RandomExplosion, {{120, 110}, {80, 90}, {160, 90}}},
      {"rain", EffectKind::Galaxy, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is at 100,100 and 40×20, so the first centre is its middle, 120,110. A trailing 3
    // or 5 gives that many centres and no digit gives one. The match ignores case.
    // "flowerfireworks" is not taken as plain Fireworks. "sparkles" gives Galaxy, "traveler"
    // starts at 0,300 whatever the object, and "rain" gives nothing.
    const auto requests = EffectsForName(c.name, 100, 100, 40, 20);
    // ASSERT ends this case before indexing past the requests when the count differs.
    ASSERT_EQ(requests.size(), c.centres.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i].kind, c.kind);
      EXPECT_FLOAT_EQ(requests[i].centerX, c.centres[i].first);
      EXPECT_FLOAT_EQ(requests[i].centerY, c.centres[i].second);
    }
  }
}

TEST_F(Effects, TheSpecialEffectMessageStartsRealEffects) {
  auto object = std::make_shared<GameObject>();
  object->xpos = 100;
  object->ypos = 100;
  object->Width = 40;
  object->Height = 20;
  // The part after "specialeffect_" is looked up as an effect name. Here it gives three
  // FlowerFireworks, one per centre of the table above.
  object->HandleMessage("specialeffect_flowerfireworks3", nullptr, false, false);
  ASSERT_EQ(object->Effects().size(), 3u);
  EXPECT_TRUE(object->EffectsRunning());
  for (const auto& effect : object->Effects()) {
    const auto* flowers = dynamic_cast<const colFlowerFireworks*>(effect.get());
    ASSERT_NE(flowers, nullptr);
    // 101 particles, the same count Started gets from ParticleCounts 100.
    EXPECT_EQ(flowers->Particles().size(), 101u);
  }
  EXPECT_FLOAT_EQ(object->Effects()[2]->CenterX(), 160);
  EXPECT_FLOAT_EQ(object->Effects()[2]->CenterY(), 90);
}

// Each effect fades out in its own time whatever the frame rate; checked at
// ten frames a second.
TEST_F(Effects, EffectsFadeOutInTheirCatalogueTimes) {
  struct Case {
    EffectKind kind;
    std::int64_t fadeMs;
  } cases[] = {{EffectKind::Fireworks, 20000},
               {EffectKind::FlowerFireworks, 20000},
               {EffectKind::RandomExplosion, 5000},
               {EffectKind::Traveler, 25000},
               {EffectKind::Galaxy, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EffectClassName(c.kind));
    const auto effect = MakeParticleEffect({c.kind, 400, 300});
    ASSERT_NE(effect, nullptr);
    const std::int64_t start = platform.clock.NowMs();
    std::int64_t finished = 0;
    // Steps are 100 ms until Update returns true, which marks the effect finished. The 60 s cap
    // keeps an effect that never finishes from looping forever: finished stays 0 and the check
    // fails. The tolerance of 100 allows one step.
    while (platform.clock.NowMs() - start < 60000) {
      platform.clock.Advance(100);
      if (effect->Update()) {
        finished = platform.clock.NowMs() - start;
        break;
      }
    }
    EXPECT_NEAR(finished, c.fadeMs, 100);
  }
}

TEST_F(Effects, ALongPauseFinishesABurstInOneStep) {
  for (EffectKind kind : {EffectKind::Fireworks, EffectKind::FlowerFireworks, EffectKind::RandomExplosion,
                          EffectKind::Traveler, EffectKind::Galaxy}) {
    SCOPED_TRACE(EffectClassName(kind));
    const auto effect = MakeParticleEffect({kind, 400, 300});
    platform.clock.Advance(100);
    // After 100 ms no effect has finished.
    EXPECT_FALSE(effect->Update());
    platform.clock.Advance(30000);  // the window was covered
    // A single 30 s jump is longer than the longest fade time (25 s), so the effect ends in one
    // Update. The end follows elapsed time, not the number of updates.
    EXPECT_TRUE(effect->Update());
  }
}

// An object drops a burst at the first update that finds none of its
// particles alive and does not draw it then; the next walk over the empty
// list ends the object's effects.
TEST_F(Effects, AFinishedBurstIsDroppedWithoutBeingDrawn) {
  auto object = std::make_shared<GameObject>();
  // A random explosion fades in 5 s, so at 100 ms a frame about 50 refreshes pass before the list
  // empties.
  object->StartSpecialEffect("randomexplosion");
  CountingDevice device;
  int frames = 0;
  while (!object->Effects().empty() && frames < 1000) {
    platform.clock.Advance(100);
    device.BeginScene();
    object->RefreshDirectX(device, 0, 0);
    device.EndScene();
    ++frames;
  }
  EXPECT_GE(frames, 50);  // 5 seconds
  EXPECT_LE(frames, 51);
  // The frame that drops the burst draws nothing, so there is one point list fewer than frames.
  EXPECT_EQ(device.pointLists, frames - 1);
  EXPECT_TRUE(object->EffectsRunning());
  device.BeginScene();
  object->RefreshDirectX(device, 0, 0);
  device.EndScene();
  // The loop stopped as soon as the list emptied, so this further refresh is the walk over the
  // empty list that ends the effects. It draws nothing either.
  EXPECT_FALSE(object->EffectsRunning());
  EXPECT_EQ(device.pointLists, frames - 1);
}

TEST_F(Effects, RenderDrawsAdditivePointSpritesAndTurnsThemOffAgain) {
  auto effect = Started<colGalaxy>(400, 300);
  CountingDevice device;
  // Starting in another blend mode shows that Render itself sets AlphaOne (additive) and leaves
  // it. The point size and texture also stay as set, while alpha blending and point sprites are
  // turned off again.
  device.SetBlendMode(BlendMode::AlphaInverseAlpha);
  device.BeginScene();
  platform.clock.Advance(100);
  ASSERT_FALSE(effect->Update());
  ASSERT_TRUE(effect->Render(device));
  device.EndScene();
  EXPECT_EQ(device.pointLists, 1);
  EXPECT_EQ(device.CurrentBlendMode(), BlendMode::AlphaOne);
  EXPECT_FLOAT_EQ(device.PointSize(), 10.0f);
  EXPECT_EQ(device.CurrentTexture(), g_texParticle.get());
  EXPECT_FALSE(device.AlphaBlending());
  EXPECT_FALSE(device.PointSprites());
  // After EndScene the device is outside a scene, and Render returns false.
  EXPECT_FALSE(effect->Render(device)) << "refused outside a scene";
}

TEST_F(Effects, BurstsStartOnASpiralWithRandomColours) {
  // The first number, 0.5, picks the texture: 0.5×4 = 2. The sequence then repeats, so particle 0
  // takes 0.2, 0.4 and 0.6 and particle 1 takes 0.5, 0.2 and 0.4.
  SequenceRandom sequence({0.5, 0.2, 0.4, 0.6});
  platform.clock.Advance(1234);
  Platform().random = &sequence;
  auto effect = Started<colRandomExplosion>(400, 300);
  const auto& p = effect->Particles();
  ASSERT_EQ(p.size(), 101u);
  // Particle i starts at radius atan(i % 3) and angle i/10 radians, with speed (cos i, sin i). For
  // i = 4, 4 % 3 = 1, so r = atan 1 ≈ 0.785.
  EXPECT_FLOAT_EQ(p[0].sngX, 400);  // arctangent of 0: the centre
  for (int i : {1, 2, 4, 50}) {
    SCOPED_TRACE(i);
    const double r = std::atan(i % 3);
    EXPECT_NEAR(p[i].sngX, 400 + r * std::cos(i / 10.0), 1e-4);
    EXPECT_NEAR(p[i].sngY, 300 + r * std::sin(i / 10.0), 1e-4);
    EXPECT_NEAR(p[i].sngXSpeed, std::cos(i), 1e-6);
    EXPECT_NEAR(p[i].sngYSpeed, std::sin(i), 1e-6);
    EXPECT_FLOAT_EQ(p[i].sngA, 1);
    EXPECT_FLOAT_EQ(p[i].sngAlphaDecay, 0.004f);
  }
  // The texture choice takes the first number after the re-seed, the
  // particles three each in turn.
  EXPECT_EQ(effect->TextureChoice(), 2);
  EXPECT_FLOAT_EQ(p[0].sngR, 0.1f + 0.9f * 0.2f);
  EXPECT_FLOAT_EQ(p[0].sngG, 0.1f + 0.9f * 0.4f);
  EXPECT_FLOAT_EQ(p[0].sngB, 0.6f);
  EXPECT_FLOAT_EQ(p[1].sngR, 0.1f + 0.9f * 0.5f);
  EXPECT_FLOAT_EQ(p[1].sngB, 0.4f);
}

// The first random number, scaled and rounded with halves to even, picks from each kind's texture
// list. Fireworks scale by 5 (0.5 → 2.5 → 2) and RandomExplosion by 4 (0.125 → 0.5 → 0). The top
// end 0.96875 can round one past the last index: for Fireworks that is 5, g_texParticle again.
TEST_F(Effects, RandomTexturesFollowTheRoundedChoice) {
  struct Case {
    EffectKind kind;
    double first;
    std::shared_ptr<Texture>* texture;
  } cases[] = {
      {EffectKind::Fireworks, 0.0, &g_texParticle},
      {EffectKind::Fireworks, 0.25, &g_texFlowerParticle},
      {EffectKind::Fireworks, 0.5, &g_texCuteStarParticle},  // 2.5: halves go to even
      {EffectKind::Fireworks, 0.625, &g_texHeartParticle},
      {EffectKind::Fireworks, 0.75, &g_texSmileyParticle},
      {EffectKind::Fireworks, 0.96875, &g_texParticle},  // rounds to 5, the sixth choice
      {EffectKind::FlowerFireworks, 0.0, &g_texFlowerParticle},
      {EffectKind::FlowerFireworks, 0.25, &g_texDaisyParticle},
      {EffectKind::FlowerFireworks, 0.5, &g_texFlowerParticle},  // the third choice: flowers too
      {EffectKind::FlowerFireworks, 0.96875, &g_texFlowerParticle},
      {EffectKind::RandomExplosion, 0.125, &g_texSmileyParticle},  // 0.5 goes to 0
      {EffectKind::RandomExplosion, 0.25, &g_texSunParticle2},
      {EffectKind::RandomExplosion, 0.5, &g_texHeartParticle},
      {EffectKind::RandomExplosion, 0.75, &g_texMusicParticle},
      {EffectKind::RandomExplosion, 0.96875, &g_texMusicParticle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EffectClassName(c.kind)) + " " + std::to_string(c.first));
    SequenceRandom sequence({c.first});
    Platform().random = &sequence;
    const auto effect = MakeParticleEffect({c.kind, 0, 0});
    // EffectTexture is on ParticleEffect. ASSERT stops the case if the maker gives another type.
    const auto* particles = dynamic_cast<const ParticleEffect*>(effect.get());
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->EffectTexture().get(), c.texture->get());
  }
}

// The firework effects draw their particles on rings around the centre,
// growing by 4 pixels an update: the first matching row of the rule decides.
TEST_F(Effects, FireworksDrawOnTheRingRule) {
  auto effect = Started<colFireworks>(400, 300);
  platform.clock.Advance(100);
  ASSERT_FALSE(effect->Update());
  // After one update the ring radius is 5. The rows below use 5, 10 or 15, that radius times 1, 2
  // or 3.
  ASSERT_EQ(effect->RingRadius(), 5);
  struct Case {
    int i;
    double sign, radius;
  } cases[] = {{30, -1, 15}, {25, 1, 15}, {8, -1, 10}, {9, 1, 10}, {7, 1, 5}, {2, -1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    // In these rows an even index is drawn on the side opposite its angle and an odd index on it.
    // The angle is i/100 × 3.14.
    const double theta = c.i / 100.0 * 3.14;
    EXPECT_NEAR(effect->Vertices()[c.i].x, 400 + c.sign * std::cos(theta) * c.radius, 1e-3);
    EXPECT_NEAR(effect->Vertices()[c.i].y, 300 + c.sign * std::sin(theta) * c.radius, 1e-3);
  }
  // Colour from the particle: opacity 1 - 0.001 x 5, cut to a byte.
  EXPECT_EQ(effect->Vertices()[7].diffuse >> 24, 253u);
  EXPECT_FLOAT_EQ(effect->Vertices()[7].rhw, 1.0f);
}

TEST_F(Effects, TheTravelerBandMovesRightEveryUpdate) {
  // Three updates from x = 0. The vertex x is 3 × (cos θ + 5): 18 for i = 0 and about 12 for i =
  // 100. y is the particle's own y plus sin θ.
  auto effect = Started<colTraveler>(0, 300);
  for (int step = 0; step < 3; ++step) {
    platform.clock.Advance(100);
    ASSERT_FALSE(effect->Update());
  }
  for (int i : {0, 50, 100}) {
    SCOPED_TRACE(i);
    const double theta = i / 100.0 * 3.14;
    EXPECT_NEAR(effect->Vertices()[i].x, 3 * (std::cos(theta) + 5), 1e-3);
    EXPECT_NEAR(effect->Vertices()[i].y, effect->Particles()[i].sngY + std::sin(theta), 1e-3);
  }
}

TEST_F(Effects, SparklesStartOnAFlowerAndStayPut) {
  // Each Galaxy particle takes R, G and B from the sequence, 0.25, 0.5 and 0.75.
  SequenceRandom sequence({0.25, 0.5, 0.75});
  Platform().random = &sequence;
  auto effect = Started<colGalaxy>(200, 100);
  for (int i : {0, 3, 99}) {
    SCOPED_TRACE(i);
    // The radius 60·sin(20/(i+1)) at angle i radians traces the flower. Particles start with no
    // speed and size 2.
    const double r = 60 * std::sin(20.0 / (i + 1));
    const Particle& p = effect->Particles()[i];
    EXPECT_NEAR(p.sngX, 200 + r * std::cos(i), 1e-3);
    EXPECT_NEAR(p.sngY, 100 + r * std::sin(i), 1e-3);
    EXPECT_FLOAT_EQ(p.sngXSpeed, 0);
    EXPECT_FLOAT_EQ(p.sngR, 0.25f);
    EXPECT_FLOAT_EQ(p.sngB, 0.75f);
    EXPECT_FLOAT_EQ(p.sngSize, 2);
  }
  platform.clock.Advance(500);
  ASSERT_FALSE(effect->Update());
  const Particle& p = effect->Particles()[3];
  EXPECT_FLOAT_EQ(effect->Vertices()[3].x, p.sngX);
  // Half a second leaves the particle where it was and takes 0.25 off its opacity.
  EXPECT_FLOAT_EQ(p.sngA, 0.75f);
}

}  // namespace
}  // namespace pimbrook
