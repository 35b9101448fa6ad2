/*
 * Defines the eighteen shared particle textures and the table that pairs each with its file, in
 * the order given for loading; ReleaseParticleTextures walks the same table to drop them. Entries
 * hold pointers to the globals, so a reset through an entry empties the global itself, while an
 * effect holding its own copy keeps the texture until it lets go.
 */
#include "effects/particle_textures.h"

namespace pimbrook {

std::shared_ptr<Texture> g_texParticle;
std::shared_ptr<Texture> g_texStarParticle;
std::shared_ptr<Texture> g_texGlowParticle;
std::shared_ptr<Texture> g_texSunParticle;
std::shared_ptr<Texture> g_texPointyStarParticle;
std::shared_ptr<Texture> g_texExplosionParticle;
std::shared_ptr<Texture> g_texSunParticle2;
std::shared_ptr<Texture> g_texDaisyParticle;
std::shared_ptr<Texture> g_texFlowerParticle;
std::shared_ptr<Texture> g_texLilyParticle;
std::shared_ptr<Texture> g_texSmileyParticle;
std::shared_ptr<Texture> g_texSpadeParticle;
std::shared_ptr<Texture> g_texDiamondParticle;
std::shared_ptr<Texture> g_texHeartParticle;
std::shared_ptr<Texture> g_texCuteStarParticle;
std::shared_ptr<Texture> g_texPentagonParticle;
std::shared_ptr<Texture> g_texCircleParticle;
std::shared_ptr<Texture> g_texMusicParticle;

const std::vector<ParticleTextureFile>& ParticleTextureFiles() {
  // Built on the first call; later calls return the same vector. The two sun textures are separate
  // entries whose file names differ only in letter case.
  static const std::vector<ParticleTextureFile> files = {
      {&g_texParticle, "particle.bmp"},
      {&g_texStarParticle, "starParticle.bmp"},
      {&g_texGlowParticle, "glowParticle.bmp"},
      {&g_texSunParticle, "sunParticle.bmp"},
      {&g_texPointyStarParticle, "pointyStarParticle.bmp"},
      {&g_texExplosionParticle, "explosionParticle.bmp"},
      {&g_texSunParticle2, "sunparticle.bmp"},
      {&g_texDaisyParticle, "daisyparticle.bmp"},
      {&g_texFlowerParticle, "flowerparticle.bmp"},
      {&g_texLilyParticle, "lilyparticle.bmp"},
      {&g_texSmileyParticle, "smileyparticle.bmp"},
      {&g_texSpadeParticle, "spadeparticle.bmp"},
      {&g_texDiamondParticle, "diamondparticle.bmp"},
      {&g_texHeartParticle, "heartparticle.bmp"},
      {&g_texCuteStarParticle, "cutestarparticle.bmp"},
      {&g_texPentagonParticle, "pentagonparticle.bmp"},
      {&g_texCircleParticle, "circleparticle.bmp"},
      {&g_texMusicParticle, "musicparticle.bmp"},
  };
  return files;
}

void ReleaseParticleTextures() {
  // Leaves every global empty; a second call changes nothing.
  for (const ParticleTextureFile& entry : ParticleTextureFiles()) entry.texture->reset();
}

}  // namespace pimbrook
