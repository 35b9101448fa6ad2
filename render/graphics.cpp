/*
 * Brings up drawing for a run: fixed render states first, then each particle texture loaded into
 * the slot its table entry points to, then the particle effects installed. ReleaseGraphics clears
 * the effect maker and drops those textures.
 */
#include "render/graphics.h"

#include "effects/particle_effects.h"
#include "effects/particle_textures.h"
#include "platform/device.h"
#include "program/file_helpers.h"
#include "render/texture.h"
#include "util/content_errors.h"

namespace pimbrook {

void SetRenderStates(Device& device) {
  device.SetBlendMode(BlendMode::AlphaInverseAlpha);
  device.SetAlphaBlending(true);
  device.SetPointSprites(false);
  device.SetTexture(nullptr);
}

void InitGraphics(Device& device) {
  SetRenderStates(device);
  for (const ParticleTextureFile& entry : ParticleTextureFiles()) {
    const std::string path = std::string("\\Info\\GlobalReferences\\Images\\Particles\\") + entry.file;
    std::int16_t width = 0, height = 0;
    *entry.texture = LoadTexture(AppFilePath(path), TextureUse::Particle, width, height);
    if (!*entry.texture)
      ReportContentError(
          path, 0,
          FileExists(AppFilePath(path)) ? "particle picture cannot be read" : "particle picture not found");
  }
  InstallParticleEffects();
}

void ReleaseGraphics() {
  SetEffectMaker(nullptr);
  ReleaseParticleTextures();
}

}  // namespace pimbrook
