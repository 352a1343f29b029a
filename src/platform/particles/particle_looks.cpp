// How a ParticleSystem is drawn. Most looks are bare polygons, which suit the flat-shaded world and cost a
// software renderer least.
#include "platform/particles/particle_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/view.h"

namespace karvoss {
namespace {

// Outlines within the unit circle, each of which can be seen whole from its centre.
const std::array<Vec2, 7> kPuff{{{1, 0},
                                 {0.66f, 0.72f},
                                 {-0.2f, 0.98f},
                                 {-0.86f, 0.5f},
                                 {-0.92f, -0.36f},
                                 {-0.28f, -0.96f},
                                 {0.6f, -0.78f}}};
// The tips lie at distance 1 and the notches at about 0.28, so the outline is concave and has to
// be drawn as a fan from its centre, not as one polygon.
const std::array<Vec2, 8> kStar{
    {{1, 0}, {0.2f, 0.2f}, {0, 1}, {-0.2f, 0.2f}, {-1, 0}, {-0.2f, -0.2f}, {0, -1}, {0.2f, -0.2f}}};
const std::array<Vec2, 3> kShard{{{1, 0}, {-0.6f, 0.55f}, {-0.4f, -0.5f}}};
// Corners at -1 and 1 become 0 and 1 in Sheet::At, so the square shows a whole texture.
const std::array<Vec2, 4> kSquare{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
const std::array<Vec2, 4> kSpark{{{1, 0}, {0.6f, 1}, {-1, 0}, {0.6f, -1}}};

constexpr float kPuffRelief = 0.09f;  // How much lighter or darker a puff's facets are.

// Both textures are made at the first call and shared from then on. The glow falls from 1 in the
// middle to 0 at the rim, with 0.375 at r = 0.5; the ring peaks at r = 0.95. Null makes
// AddTriangles draw the look's bare outline.
std::shared_ptr<const Texture> TextureOf(ParticleLook look) {
  static const auto glow = Texture::Round([](float r) { return (1 - r) * (1 - r * r); });
  static const auto ring = Texture::Round(
      [](float r) { return std::pow(InverseLerp(0.6f, 0.95f, r), 2.f) * InverseLerp(1, 0.95f, r); });
  return look == ParticleLook::Glow ? glow : look == ParticleLook::Ring ? ring : nullptr;
}

// A flat particle's place and the two halves of its size, in the world.
struct Sheet {
  Vec3 centre;
  Vec3 across;
  Vec3 upwards;

  DrawVertex At(Vec2 point, Color color) const {
    return {centre + across * point.x + upwards * point.y, point / 2.f + 0.5f, Pixel::From(color)};
  }
};

// `heading` must have length 1, or it would scale the particle too. `upwards` is `across` after a
// quarter turn: a heading of {0, 1} makes them the view's up and its left.
Sheet FacingSheet(const View& view, Vec3 centre, Vec2 heading, Vec2 halfSize) {
  return {centre, (view.right * heading.x + view.up * heading.y) * halfSize.x,
          (view.up * heading.x - view.right * heading.y) * halfSize.y};
}

// Its tip stays where the particle is.
Sheet StreakSheet(const View& view, Vec3 head, Vec3 flight, float radius) {
  const Vec2 seen{Dot(flight, view.right), Dot(flight, view.up)};
  // A particle at rest, or flying straight into the view, has no direction on the screen. It gets
  // a fixed one, and its size then comes from the radius alone.
  const Vec2 heading = Normalized(seen) == Vec2{} ? Vec2{1, 0} : Normalized(seen);
  // The middle lies half the flight behind the head. A seen length of 2 and a radius of 0.1 give a
  // half-length of 1.1.
  return FacingSheet(view, head - flight / 2.f, heading, {Length(seen) / 2 + radius, radius});
}

template <size_t Count>
void AddConvex(DrawList& list, const DrawStyle& style, const Sheet& sheet,
               const std::array<Vec2, Count>& outline, Color color) {
  std::array<DrawVertex, Count> corners;
  std::ranges::transform(outline, corners.begin(), [&](Vec2 point) { return sheet.At(point, color); });
  list.AddPolygon(style, corners);
}

// The facets that lie towards `light`, a direction on the sheet, are brighter.
void AddFacets(DrawList& list, const DrawStyle& style, const Sheet& sheet, std::span<const Vec2> outline,
               Color color, Vec2 light) {
  // The corner that all facets share moves towards the light. With a zero `light` it stays in the
  // middle and the colour is left as it is.
  const Vec2 peak = light * 0.25f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // Half of from + to is the edge's midpoint, at most 1 from the centre, so for a unit `light`
    // the factor stays within 0.91 and 1.09.
    const Color facet = color.Brightened(1 + kPuffRelief * glm::dot(from + to, light) / 2);
    list.AddPolygon(style, std::array{sheet.At(peak, facet), sheet.At(from, facet), sheet.At(to, facet)});
  }
}

// One colour serves the whole system, as the sheets carry no normals. A sky of 0.3 and a sun of
// 0.8 give 0.3 + 0.56 = 0.86. Alpha is 1, so that light does not change transparency.
Color OverallLight(const Lighting& lighting) {
  constexpr float kSunShare = 0.7f;
  return {lighting.skyFill.r + lighting.sun.r * kSunShare, lighting.skyFill.g + lighting.sun.g * kSunShare,
          lighting.skyFill.b + lighting.sun.b * kSunShare, 1};
}

}  // namespace

ParticleSystem::Appearance ParticleSystem::AppearanceOf(const Particle& particle) const {
  const float life = Clamp01(particle.age / particle.lifetime);
  const float growth = sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(life);
  const Color tint = particle.color * colorOverLife.Evaluate(life);
  // Move adds the wind to the position but not to the stored velocity, so streaks need it added
  // here.
  const Vec3 velocity = particle.velocity + wind;
  // World particles took on the node's scale in Spawn. Local ones take it here, at every drawing,
  // and so follow later changes of the node.
  if (!local) return {particle.position, velocity, particle.size * growth, tint};
  return {node->PointToWorld(particle.position), node->DirectionToWorld(velocity) * Scale(),
          particle.size * growth * Scale(), tint};
}

Bounds ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return {};
  // Starting from 1 covers an empty curve, which leaves sizes unchanged.
  float growth = 1;
  for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
  Bounds bounds;
  float reach = 0;
  for (const Particle& particle : particles_) {
    bounds.Add(particle.position);
    reach = std::max(reach, particle.size * growth + Length(particle.velocity + wind) * stretch);
  }
  // Padding comes before the transform, so that the node's scale also widens it for local
  // particles.
  bounds = {bounds.min - reach, bounds.max + reach};
  return local ? bounds.Transformed(node->WorldMatrix()) : bounds;
}

void ParticleSystem::AddMeshes(std::vector<MeshDraw>& draws) const {
  for (const Particle& particle : particles_) {
    const Appearance shown = AppearanceOf(particle);
    // The phase picks the axis, so meshes with equal rotation still tumble differently.
    const Vec3 axis{std::cos(particle.phase), std::sin(particle.phase), 0.7f};
    const Mat4 toWorld = glm::scale(
        glm::translate(Mat4{1}, shown.position) * glm::mat4_cast(AngleAxis(particle.rotation, axis)),
        Vec3(shown.size));
    draws.push_back({mesh.Get(), &Material::Plain(), toWorld, mesh->LocalBounds().Transformed(toWorld),
                     shown.color, false});
  }
}

void ParticleSystem::AddTriangles(DrawList& list, const View& view, const Lighting& lighting) const {
  const DrawStyle style{texture ? texture.Share() : TextureOf(look), 1, additive};
  const Color light = lit ? OverallLight(lighting) : kWhite;
  for (const Particle& particle : particles_) {
    const Appearance shown = AppearanceOf(particle);
    const Color tint = shown.color * light;
    const float radius = shown.size / 2;
    const Vec2 heading{std::cos(particle.rotation * kDegreesToRadians),
                       std::sin(particle.rotation * kDegreesToRadians)};
    const Sheet sheet = look == ParticleLook::Spark
                            ? StreakSheet(view, shown.position, shown.velocity * stretch, radius)
                            : FacingSheet(view, shown.position, heading, Vec2(radius));
    // Anything with a texture needs the full square to show it, and Glow and Ring always have one.
    // A textured Spark keeps its streak sheet, so its picture is stretched along the flight.
    switch (style.texture ? ParticleLook::Square : look) {
      // {heading.y, heading.x} is the view's up expressed on the turned sheet, so the bright side
      // stays at the top of the screen however the puff spins. At 90 degrees it is {1, 0}, and
      // `across` then points up.
      case ParticleLook::Puff: AddFacets(list, style, sheet, kPuff, tint, {heading.y, heading.x}); break;
      case ParticleLook::Star: AddFacets(list, style, sheet, kStar, tint, {}); break;
      case ParticleLook::Shard: AddConvex(list, style, sheet, kShard, tint); break;
      case ParticleLook::Spark: AddConvex(list, style, sheet, kSpark, tint); break;
      default: AddConvex(list, style, sheet, kSquare, tint);
    }
  }
}

}  // namespace karvoss
