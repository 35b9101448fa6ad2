#pragma once
// The particle pictures, loaded once with the drawing device (black is
// transparent in them) and shared by every effect.

#include <memory>
#include <vector>

#include "platform/device.h"

namespace pimbrook {

extern std::shared_ptr<Texture> g_texParticle;
extern std::shared_ptr<Texture> g_texStarParticle;
extern std::shared_ptr<Texture> g_texGlowParticle;
extern std::shared_ptr<Texture> g_texSunParticle;
extern std::shared_ptr<Texture> g_texPointyStarParticle;
extern std::shared_ptr<Texture> g_texExplosionParticle;
extern std::shared_ptr<Texture> g_texSunParticle2;
extern std::shared_ptr<Texture> g_texDaisyParticle;
extern std::shared_ptr<Texture> g_texFlowerParticle;
extern std::shared_ptr<Texture> g_texLilyParticle;
extern std::shared_ptr<Texture> g_texSmileyParticle;
extern std::shared_ptr<Texture> g_texSpadeParticle;
extern std::shared_ptr<Texture> g_texDiamondParticle;
extern std::shared_ptr<Texture> g_texHeartParticle;
extern std::shared_ptr<Texture> g_texCuteStarParticle;
extern std::shared_ptr<Texture> g_texPentagonParticle;
extern std::shared_ptr<Texture> g_texCircleParticle;
extern std::shared_ptr<Texture> g_texMusicParticle;

struct ParticleTextureFile {
  std::shared_ptr<Texture>* texture;
  const char* file;  // below "\Info\GlobalReferences\Images\Particles\"
};

// The eighteen particle textures with their files, in loading order.
const std::vector<ParticleTextureFile>& ParticleTextureFiles();

void ReleaseParticleTextures();

}  // namespace pimbrook
