/*
 * Works out the lighting and sky that a camera draws with. Environment::For picks the component to
 * use, from a running list that OnEnable and OnDisable maintain. LightingFor then combines its
 * settings with the point lights that reach the view, and AddSky lays the gradient and the sun
 * into a draw list, from back to front.
 */
#include "platform/render/environment.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/running.h"
#include "platform/render/view.h"

namespace karvoss {
namespace {

constexpr int kSunDiscSides = 40;

// The rings of the sun: where each ends, in radii of the disc, and how strong it is there.
constexpr std::array<Vec2, 6> kSunRings{
    {{0, 1}, {1, 1}, {1.03f, 0.45f}, {1.6f, 0.24f}, {2.8f, 0.09f}, {4.5f, 0}}};

std::vector<PointLight> NearestLights(const View& view) {
  std::vector<PointLight> lights;
  for (const Ref<Light>& light : Running<Light>::All()) {
    const Vec3 place = light->node->Position();
    if (light->intensity > 0 && light->range > 0 &&
        view.frustum.Touches({place - light->range, place + light->range})) {
      lights.push_back({place, light->range, light->color.Brightened(light->intensity)});
    }
  }
  // Sorted by the distance to the edge of a light's reach, which is negative inside it. A light 30
  // units away with range 25 scores 5 and comes before one 10 away with range 2, which scores 8.
  // The cut below then drops the highest scores.
  std::ranges::stable_sort(lights, {}, [&](const PointLight& light) {
    return Distance(light.position, view.position) - light.range;
  });
  if (lights.size() > Lighting::kMostPointLights) lights.resize(Lighting::kMostPointLights);
  return lights;
}

void AddBand(DrawList& list, float width, float top, float bottom, Color topColor, Color bottomColor) {
  const Pixel upper = Pixel::From(topColor), lower = Pixel::From(bottomColor);
  const DrawVertex corners[] = {{{0, bottom, 0}, {}, lower},
                                {{0, top, 0}, {}, upper},
                                {{width, top, 0}, {}, upper},
                                {{width, bottom, 0}, {}, lower}};
  list.AddPolygon({}, corners);
}

void AddSun(DrawList& list, Vec2 centre, float radius, Color color) {
  const auto vertex = [&](Vec2 ring, int side) {
    // The remainder brings the last side back to angle 0, so the ring closes on exactly the same
    // points.
    const float angle = side % kSunDiscSides * 2 * kPi / kSunDiscSides;
    return DrawVertex{{centre + Vec2{std::cos(angle), std::sin(angle)} * (ring.x * radius), 0},
                      {},
                      Pixel::From(color.WithAlpha(color.a * ring.y))};
  };
  // Each pair of neighbouring entries makes one ring, its alpha fading from the inner strength to
  // the outer. The first starts at radius 0 and fills the disc; the rest form a glow that reaches
  // 0 at 4.5 radii.
  for (size_t ring = 1; ring < kSunRings.size(); ++ring) {
    const Vec2 inner = kSunRings[ring - 1], outer = kSunRings[ring];
    for (int side = 0; side < kSunDiscSides; ++side) {
      list.AddPolygon({}, std::array{vertex(inner, side), vertex(outer, side), vertex(outer, side + 1),
                                     vertex(inner, side + 1)});
    }
  }
}

}  // namespace

KV_REGISTER(Environment);

Lighting Atmosphere::LightingFor(const View& view) const {
  const ShaderProperties& global = ShaderProperties::Global();
  // Without sun the shadow distance becomes 0, on which CameraPainter skips gathering shadow
  // casters.
  return {.sunDirection = FromEuler(sunAngles.x, sunAngles.y, 0) * kForward,
          .sun = sunColor.Brightened(sunIntensity),
          .skyFill = global.HasKeyword("USE_SKY") ? global.GetColor("_SkyColor", skyFill) : skyFill,
          .groundFill = groundFill,
          .haze = hazeColor.a > 0 ? hazeColor : sky.Evaluate(1),
          .hazeStart = hazeStart,
          .hazeEnd = hazeEnd,
          .hazeAmount = hazeAmount,
          .shadowDistance = sunIntensity > 0 ? shadowDistance : 0,
          .points = NearestLights(view)};
}

void Atmosphere::AddSky(DrawList& list, Vec2 size) const {
  // Three colours make two bands; a single colour still makes one, which keeps the divisions below
  // from dividing by zero.
  const int bands = std::max<int>(sky.colors.size() - 1, 1);
  // Runs from the top edge at 0 down to the horizon at 1: with a height of 1000 and a horizon of
  // 0.45, 0.5 gives 725.
  const auto heightAt = [&](float t) { return size.y * Lerp(1.f, horizon, t); };
  for (int band = 0; band < bands; ++band) {
    const float top = static_cast<float>(band) / bands;
    const float bottom = (band + 1.f) / bands;
    AddBand(list, size.x, heightAt(top), heightAt(bottom), sky.Evaluate(top), sky.Evaluate(bottom));
  }
  // Below the horizon its colour continues flat to the bottom edge.
  AddBand(list, size.x, heightAt(1), 0, sky.Evaluate(1), sky.Evaluate(1));
  // The radius scales with the height alone, so the disc stays round whatever the width.
  if (sunDiscSize > 0) AddSun(list, sunDisc * size, sunDiscSize * size.y, sunDiscColor);
}

Ref<Environment> Environment::For(const Camera& camera) {
  const Ref<Environment> own = camera.node->Get<Environment>();
  if (own && own->IsEnabled()) return own;
  const auto& all = Running<Environment>::All();
  // Searched from the end for the latest enabled. Those on a camera's node are passed over, so one
  // camera's own look does not spread to others.
  const auto last = std::find_if(all.rbegin(), all.rend(),
                                 [](const Ref<Environment>& each) { return !each->node->Get<Camera>(); });
  return last == all.rend() ? nullptr : *last;
}

void Environment::OnEnable() { Running<Environment>::Add(this); }
void Environment::OnDisable() { Running<Environment>::Remove(this); }

}  // namespace karvoss
