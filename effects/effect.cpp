/*
 * Maps effect kinds to class names, turns an effect name into effect requests placed around a box,
 * and builds running effects through one replaceable maker. EffectsForName reads its table top to
 * bottom, and the first word found in the name decides the result. MakeEffect passes each request
 * to the installed maker, or gives an inert effect while none is set.
 */
#include "effects/effect.h"

#include "util/text.h"

namespace pimbrook {

const char* EffectClassName(EffectKind kind) {
  switch (kind) {
    case EffectKind::Fireworks:
      return "colFireworks";
    case EffectKind::FlowerFireworks:
      return "colFlowerFireworks";
    case EffectKind::Galaxy:
      return "colGalaxy";
    case EffectKind::RandomExplosion:
      return "colRandomExplosion";
    case EffectKind::Traveler:
      return "colTraveler";
  }
  return "";
}

std::vector<EffectRequest> EffectsForName(std::string_view name, float x, float y, float w, float h) {
  // Only the positions of these centres are used. For x=100, y=50, w=20, h=10 they are (110, 55),
  // the middle of the box, then (90, 45), (130, 45), (70, 65) and (130, 65).
  const EffectRequest centres[5] = {
      {EffectKind::Fireworks, x + w / 2, y + h / 2},
      {EffectKind::Fireworks, x - w / 2, y - h / 2},
      {EffectKind::Fireworks, x + 1.5f * w, y - h / 2},
      {EffectKind::Fireworks, x - 1.5f * w, y + 1.5f * h},
      {EffectKind::Fireworks, x + 1.5f * w, y + 1.5f * h},
  };
  // Takes the first count centres, so count must stay at most five.
  const auto several = [&](EffectKind kind, int count) {
    std::vector<EffectRequest> requests;
    for (int i = 0; i < count; ++i) requests.push_back({kind, centres[i].centerX, centres[i].centerY});
    return requests;
  };
  // Longer words sit above the words they contain: "FlowerFireworks3" must meet its own row before
  // "flowerfireworks" or "fireworks", and so gives three flower fireworks at the first three
  // centres.
  const struct {
    const char* word;
    EffectKind kind;
    int count;  // 0: the traveler's fixed start
  } table[] = {
      {"flowerfireworks5", EffectKind::FlowerFireworks, 5},
      {"flowerfireworks3", EffectKind::FlowerFireworks, 3},
      {"flowerfireworks", EffectKind::FlowerFireworks, 1},
      {"fireworks", EffectKind::Fireworks, 1},
      {"sparkles", EffectKind::Galaxy, 1},
      {"traveler", EffectKind::Traveler, 0},
      {"randomexplosion5", EffectKind::RandomExplosion, 5},
      {"randomexplosion3", EffectKind::RandomExplosion, 3},
      {"randomexplosion", EffectKind::RandomExplosion, 1},
  };
  for (const auto& row : table) {
    if (!ContainsNoCase(name, row.word)) continue;
    // The traveler ignores the box and starts once at (0, 300).
    if (row.count == 0) return {{row.kind, 0.0f, 300.0f}};
    return several(row.kind, row.count);
  }
  return {};
}

namespace {

// Never reports fading out, and reports each draw as done without touching the device.
class InertEffect : public Effect {
 public:
  using Effect::Effect;
  bool Update() override { return false; }
  bool Render(Device&) override { return true; }
};

EffectMaker& Maker() {
  static EffectMaker maker;
  return maker;
}

}  // namespace

void SetEffectMaker(EffectMaker maker) { Maker() = std::move(maker); }

std::unique_ptr<Effect> MakeEffect(const EffectRequest& request) {
  if (Maker()) return Maker()(request);
  return std::make_unique<InertEffect>(request.kind, request.centerX, request.centerY);
}

}  // namespace pimbrook
