#pragma once
// A particle effect running over a game object, and the table that turns
// an effect name into effects and their centres.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pimbrook {

class Device;

enum class EffectKind { Fireworks, FlowerFireworks, Galaxy, RandomExplosion, Traveler };

// "colFireworks", "colFlowerFireworks", ...
const char* EffectClassName(EffectKind kind);

class Effect {
 public:
  explicit Effect(EffectKind kind) : kind_(kind) {}
  Effect(EffectKind kind, float centerX, float centerY) : kind_(kind), centerX_(centerX), centerY_(centerY) {}
  virtual ~Effect() = default;

  EffectKind Kind() const { return kind_; }
  float CenterX() const { return centerX_; }
  float CenterY() const { return centerY_; }
  void ReLocate(float sngNewX, float sngNewY) {
    centerX_ = sngNewX;
    centerY_ = sngNewY;
  }

  // Advances the particles; true once the effect has faded out.
  virtual bool Update() = 0;
  // Draws the particles; false when the device refused.
  virtual bool Render(Device& device) = 0;

 private:
  EffectKind kind_;
  float centerX_ = 0;
  float centerY_ = 0;
};

struct EffectRequest {
  EffectKind kind;
  float centerX;
  float centerY;
};

// The effects a "specialeffect" name starts over the box (x, y, w, h);
// none when the name contains no effect word.
std::vector<EffectRequest> EffectsForName(std::string_view name, float x, float y, float w, float h);

// Makes a running effect. The drawing side installs the real maker; until
// then effects are kept but never move or draw.
using EffectMaker = std::function<std::unique_ptr<Effect>(const EffectRequest&)>;
void SetEffectMaker(EffectMaker maker);
std::unique_ptr<Effect> MakeEffect(const EffectRequest& request);

}  // namespace pimbrook
