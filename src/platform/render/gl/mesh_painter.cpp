#include "platform/render/gl/mesh_painter.h"

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

constexpr float kTiny = 1e-4f;
constexpr double kClockPeriod = 3600;  // Seconds; keeps the shaders' time precise.
constexpr float kUsualRimPower = 3;
constexpr float kUsualGlossiness = 0.7f;
constexpr Color kGameRim{0.16f, 0.16f, 0.18f};

// The Scene block of the shaders, where its members are explained.
struct SceneBlock {
  Mat4 toShadowMap;
  Vec4 eye, eyeRight, eyeUp, eyeForward;
  Vec4 toSun, sunColor, skyFill, groundFill, hazeColor;
  Vec4 ranges;
  Vec4 pointPlaces[Lighting::kMostPointLights];
  Vec4 pointColors[Lighting::kMostPointLights];
};

// The height of the ellipsoid within the mesh's box, which unlike the box does not change as a wheel turns.
Vec4 GroundShade(const MeshDraw& draw) {
  const Vec3 upwards{draw.toWorld[0].y, draw.toWorld[1].y, draw.toWorld[2].y};
  const float half = std::max(Length(upwards * draw.mesh->LocalBounds().Extents()), kTiny);
  return {draw.bounds.Centre().y - half, 0.5f / half, draw.mesh->Data().groundShade,
          draw.material->worldMapped};
}

// A rim is never wider than at this power, so that one that pulses keeps to the faces turned from the eye,
// the top and the ends of a car, and never washes over the faces towards it.
constexpr float kWidestRimPower = 3;

Vec4 Rim(const Material& material) {
  Color color = material.shader == Shader::Game ? kGameRim : kClear;
  if (material.HasKeyword("USE_AIM")) color = material.GetColor("_RimColor");
  return {Vec3(color.ToVec4()) * color.a,
          std::max(material.GetFloat("_RimPower", kUsualRimPower), kWidestRimPower)};
}

Vec4 Fill(const Material& material) {
  const Color shadow = material.GetColor("_ShadowColor");
  return {Vec3(Lerp(kWhite, shadow, shadow.a).ToVec4()), material.GetFloat("_Glossiness", kUsualGlossiness)};
}

// A ball of fire: "_RampOffset" runs its heat from cold (0.5) to white-hot (-0.5), "_Amount" is how soon
// it is opaque as it heats, and "_Period", from "_StartOffset" on, makes it flicker.
float FireHeat(const Material& material) { return Clamp01(0.5f - material.GetFloat("_RampOffset", 0.5f)); }
float FirePhase(const Material& material) {
  return material.GetFloat("_Period") * 2 * kPi + material.GetFloat("_StartOffset");
}

Color FireTint(const Material& material) {
  static const Gradient kHeat{
      {{0.35f, 0.1f, 0.07f}, {0.85f, 0.22f, 0.11f}, {1, 0.6f, 0.1f}, {1, 0.95f, 0.7f}}};
  constexpr float kFlicker = 0.12f;
  const float heat = FireHeat(material);
  const Color color = kHeat.Evaluate(heat).Brightened(1 + kFlicker * std::sin(FirePhase(material)));
  return color.WithAlpha(Clamp01(heat * material.GetFloat("_Amount", 1)));
}

Asset<Texture> MatCap() { return ShaderProperties::Global().GetTexture("_MatCap"); }

// A pose that lags behind the mesh's own, given to its material by whoever moves it.
Mat4 LastPose(const Material& material) { return material.GetMatrix("_LastPos"); }

float FarthestReach(const Mesh& mesh) {
  const Bounds box = mesh.LocalBounds();
  return std::max(Length(glm::max(glm::abs(box.min), glm::abs(box.max))), kTiny);
}

}  // namespace

MeshPainter::MeshPainter(bool software)
    : software_(software),
      lit_(kMeshVertexText, kMeshFragmentText),
      depth_(kDepthVertexText, kDepthFragmentText),
      repeating_(GlMakeSampler(software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT)) {
  // Every shader declares the block, so it needs a buffer before any camera has filled it.
  GlFill(GL_UNIFORM_BUFFER, scene_, std::vector<SceneBlock>(1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, scene_.Name());
}

void MeshPainter::Begin(const View& view, const Lighting& lighting, const ShadowMap* shadows) {
  view_ = &view;
  lighting_ = &lighting;
  shadowed_ = shadows;
  MarkInStencil(0);
  SceneBlock block{.toShadowMap = shadows ? shadows->ToMap() : Mat4{1},
                   .eye = {view.position, std::fmod(Time::Real(), kClockPeriod)},
                   .eyeRight = {view.right, 0},
                   .eyeUp = {view.up, 0},
                   .eyeForward = {view.forward, 0},
                   .toSun = {-lighting.sunDirection, lighting.points.size()},
                   .sunColor = lighting.sun.ToVec4(),
                   .skyFill = lighting.skyFill.ToVec4(),
                   .groundFill = lighting.groundFill.ToVec4(),
                   .hazeColor = lighting.haze.ToVec4(),
                   .ranges = {lighting.hazeStart, 1 / std::max(lighting.hazeEnd - lighting.hazeStart, kTiny),
                              std::max(lighting.shadowDistance, kTiny), shadows ? shadows->TexelSize() : 0}};
  for (size_t i = 0; i < lighting.points.size(); ++i) {
    block.pointPlaces[i] = {lighting.points[i].position, 1 / lighting.points[i].range};
    block.pointColors[i] = lighting.points[i].color.ToVec4();
  }
  GlFill(GL_UNIFORM_BUFFER, scene_, std::vector{block}, GL_STREAM_DRAW);
}

void MeshPainter::Draw(const MeshDraw& draw) {
  const Material& material = *draw.material;
  const GLuint outline = OutlineBit(material);
  MarkInStencil(outline);
  SetFacing(draw);
  // A hologram shows only its nearest surface, or it would be a tangle of inner faces.
  if (material.shader == Shader::Hologram) DrawDepth(draw);
  GlSwitch(GL_BLEND, material.IsSeeThrough());
  glDepthMask(!material.IsSeeThrough());

  const unsigned features = Features(draw);
  BindTextures(material, features);
  lit_.Use(features);
  SetUniforms(draw);
  GpuMesh::Draw(*draw.mesh);
  // What comes next among the see-through things may be drawn by another painter.
  if (outline != 0 && material.IsSeeThrough()) StopMarking();
}

// A mesh with an outline marks its bit of the stencil wherever it lies on the screen, hidden or not, so that
// its line can be drawn around it and nowhere on it. Marking goes on until a mesh without one is drawn, so
// that the parts of a car, which come one after another, switch no state between them.
void MeshPainter::MarkInStencil(GLuint bit) {
  if (bit == 0) {
    if (std::exchange(marking_, false)) glDisable(GL_STENCIL_TEST);
    return;
  }
  if (!std::exchange(marking_, true)) glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
}

unsigned MeshPainter::Features(const MeshDraw& draw) const {
  const Material& material = *draw.material;
  unsigned features = material.texture ? kTextured : 0u;
  if (material.shader == Shader::Hologram) return features | kHologram;
  if (material.shader == Shader::Upgrade) return features | kUpgrade;
  if (material.shader == Shader::Unlit) return features;
  if (material.shader == Shader::Fire) return features | kFire;
  if (material.shader == Shader::Game && MatCap()) features |= kMatCap;
  if (LastPose(material) != Mat4{1}) features |= kInertia;

  const float nearest = view_->DepthOf(draw.bounds.Centre()) - view_->HalfDepthOf(draw.bounds);
  if (shadowed_ && draw.receivesShadows && nearest < lighting_->shadowDistance) {
    features |= software_ ? kShadowed : kShadowed | kWideShadowFilter;
  }
  for (const PointLight& light : lighting_->points) {
    const Vec3 closest = glm::clamp(light.position, draw.bounds.min, draw.bounds.max);
    if (Distance(closest, light.position) < light.range) features |= kPointLit;
  }
  return features;
}

void MeshPainter::BindTextures(const Material& material, unsigned features) const {
  if (features & kMatCap) GlBindTexture(kMatCapUnit, GpuTexture::Flat(*MatCap(), 1), clamping_);
  if (features & kTextured) GlBindTexture(kPictureUnit, GpuTexture::Mipmapped(*material.texture), repeating_);
}

void MeshPainter::SetUniforms(const MeshDraw& draw) const {
  const Material& material = *draw.material;
  Color tint = material.color * draw.tint;
  if (material.shader == Shader::Fire) tint = tint * FireTint(material);
  lit_.Set(Uniform::ToClip, view_->toClip * draw.toWorld);
  lit_.Set(Uniform::ToWorld, draw.toWorld);
  lit_.Set(Uniform::NormalToWorld, NormalMatrix(draw.toWorld));
  lit_.Set(Uniform::Tint, (material.IsSeeThrough() ? tint : tint.WithAlpha(1)).ToVec4());
  lit_.Set(Uniform::UvTransform, Vec4{material.tiling, material.offset});
  lit_.Set(Uniform::Shade, GroundShade(draw));
  lit_.Set(Uniform::Surface,
           Vec4{material.shader == Shader::Unlit ? 1 : material.glow, material.haze * lighting_->hazeAmount,
                material.blend != Blend::Additive, material.twoSided});
  lit_.Set(Uniform::Rim, Rim(material));
  lit_.Set(Uniform::Fill, Fill(material));
  lit_.Set(Uniform::LastPose, LastPose(material));
  lit_.Set(Uniform::Inertia, Vec4{1 / FarthestReach(*draw.mesh), 0, 0, 0});
  if (material.shader == Shader::Fire)
    lit_.Set(Uniform::Fire, Vec4{FirePhase(material), FireHeat(material), 0, 0});
}

void MeshPainter::DrawDepth(const MeshDraw& draw) {
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  depth_.Use();
  depth_.Set(Uniform::ToClip, view_->toClip * draw.toWorld);
  GpuMesh::Draw(*draw.mesh);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace karvoss
