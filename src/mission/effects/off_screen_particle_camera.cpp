/*
 * Draws chosen layers with a second camera and lays the result over the main camera's picture.
 * Enabling moves the layers out of the main camera's mask into takenLayers_, and disabling puts
 * them back. In between, each late frame sets the mask again, depending on whether the component
 * yields. The image callback makes its materials when first needed, then either draws straight
 * onto the picture or goes through small temporary targets.
 */
#include "mission/effects/off_screen_particle_camera.h"

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen_shader.h"
#include "platform/render/texture.h"

namespace karvoss {
namespace {

constexpr float kDepthMult = 32;
constexpr float kDebugSquare = 128;
constexpr std::string_view kLowResDepth = "_CameraDepthLowRes";

Rect Square(float left, float top) { return {{left, top}, {left + kDebugSquare, top + kDebugSquare}}; }

}  // namespace

KV_REGISTER(OffScreenParticleCamera);

void OffScreenParticleCamera::OnCreate() {
  mCamera_ = node->Get<Camera>();
  mCamera_->depthTextureMode = DepthTextureMode::Depth;
}

// The particle camera is made with the component's first enabling rather than with the first frame drawn, so
// that the scene is the same whether frames are drawn or not.
void OffScreenParticleCamera::OnEnable() {
  if (!shaderCamera_) {
    shaderCamera_ = Node::Create("ParticleCam", node)->Add<Camera>();
    // Kept disabled, since OnRenderImage renders it by hand.
    shaderCamera_->SetEnabled(false);
  }
  LayerMask& seen = mCamera_->cullingMask;
  // Remembers only the layers the camera really saw, so that putting them back adds none it never
  // drew. With a mask of 0110 and downsampleLayers of 1100, 0100 is taken and 0010 stays.
  takenLayers_.bits = seen.bits & downsampleLayers.bits;
  seen.bits &= ~downsampleLayers.bits;
  // Brings the mask and depth mode in line with Yields() at once instead of at the next late
  // frame.
  OnLateFrame();
}

void OffScreenParticleCamera::OnDisable() {
  if (mCamera_) mCamera_->cullingMask.bits |= takenLayers_.bits;
  compositeMaterial_.reset();
  downsampleFastMaterial_.reset();
}

bool OffScreenParticleCamera::Yields() const { return yieldsToSpeed && Graphics::DrawsWindowForSpeed(); }

// A camera that yields draws the layers itself, and keeps no depth for them.
void OffScreenParticleCamera::OnLateFrame() {
  Camera& source = *mCamera_;
  const bool offScreen = !Yields();
  // Either arm can run again and again without changing the result, so a switch between yielding
  // and not yielding needs no record of the last state.
  source.cullingMask.bits =
      offScreen ? source.cullingMask.bits & ~takenLayers_.bits : source.cullingMask.bits | takenLayers_.bits;
  source.depthTextureMode = offScreen ? DepthTextureMode::Depth : DepthTextureMode::None;
}

void OffScreenParticleCamera::OnRenderImage(const CameraImage& image) {
  if (Yields() || !HasShaders()) return;
  if (!compositeMaterial_)
    compositeMaterial_ = std::make_unique<ScreenMaterial>(ScreenShader::Find(compositeShader));
  if (!downsampleFastMaterial_) {
    downsampleFastMaterial_ = std::make_unique<ScreenMaterial>(ScreenShader::Find(downsampleDepthFastShader));
  }
  if (factor == Factor::Full) {
    // The source's depth, still in the picture, hides the particles behind its solids.
    PrepareParticleCamera();
    // Must follow PrepareParticleCamera, which sets a colour clear that would wipe the picture.
    shaderCamera_->clear = CameraClear::Nothing;
    return image.Render(*shaderCamera_);
  }
  DrawOffScreen(image);
}

// The camera has drawn in place, so its picture already is the destination: missing shaders leave it so.
bool OffScreenParticleCamera::HasShaders() const {
  // Both shaders are looked up before anything is logged, so two missing ones are reported
  // together.
  const bool composite = ScreenShader::Find(compositeShader) != nullptr;
  const bool downsample = ScreenShader::Find(downsampleDepthFastShader) != nullptr;
  if (!composite) Log::Error("OffScreenParticle: composite shader not assigned");
  if (!downsample) Log::Error("OffScreenParticle: downsample shader not assigned");
  return composite && downsample;
}

// Copies the lens anew for each drawing, so a change of zoom or clipping on the main camera is
// followed. The pose is not copied, because the particle camera's node is a child of this one. The
// depth source and target are reset too, since the off-screen path sets them afterwards.
void OffScreenParticleCamera::PrepareParticleCamera() {
  const Camera& source = *mCamera_;
  Camera& particles = *shaderCamera_;
  particles.fieldOfView = source.fieldOfView;
  particles.orthographic = source.orthographic;
  particles.orthographicSize = source.orthographicSize;
  particles.nearClip = source.nearClip;
  particles.farClip = source.farClip;
  particles.cullingMask = downsampleLayers;
  particles.depthTextureMode = DepthTextureMode::None;
  particles.depthFrom.clear();
  particles.targetTexture = nullptr;
  particles.backdrops.clear();
  particles.clear = CameraClear::Color;
  // With alpha 0 the small picture starts out see-through, so it can be blended over the main one.
  particles.background = clearColor.WithAlpha(0);
}

void OffScreenParticleCamera::DrawOffScreen(const CameraImage& image) {
  const Vec2 screen = image.Size();
  const int divisor = int(factor);
  // A 1280x720 picture at Half gives 640x360. The divisor cannot be 0 here, because Full has taken
  // the other path, and the lower bound of 1 keeps a tiny picture from giving an empty target.
  const int width = std::max(int(screen.x) / divisor, 1);
  const int height = std::max(int(screen.y) / divisor, 1);
  const bool debug = debugOptions.debugDrawBuffers;
  // Copied before the composite is drawn, so that the debug square shows the picture without the
  // particles.
  const std::shared_ptr<Texture> source = debug ? image.CopySource() : nullptr;

  const std::shared_ptr<Texture> depth = TemporaryTargets::Get(width, height, true);
  downsampleFastMaterial_->SetVector("_PixelSize", {1 / screen.x, 1 / screen.y, 0, 0});
  downsampleFastMaterial_->SetFloat("_MSAA", image.Smoothed() ? 1 : 0);
  image.Draw(*downsampleFastMaterial_, depth);
  // The small depth must be drawn and published under this name before the particle camera
  // renders, as its depthFrom refers to it.
  ShaderProperties::Global().SetTexture(kLowResDepth, Asset<Texture>(depth));

  const std::shared_ptr<Texture> particles = TemporaryTargets::Get(width, height);
  PrepareParticleCamera();
  shaderCamera_->depthFrom = kLowResDepth;
  shaderCamera_->targetTexture = particles;
  image.Render(*shaderCamera_);
  // The target is given back below, so the camera must not hold on to it.
  shaderCamera_->targetTexture = nullptr;

  compositeMaterial_->SetVector("_LowResPixelSize", {1.f / width, 1.f / height, 0, 0});
  compositeMaterial_->SetVector("_LowResTextureSize", {width, height, 0, 0});
  compositeMaterial_->SetFloat("_DepthMult", kDepthMult);
  compositeMaterial_->SetFloat("_Threshold", depthThreshold);
  compositeMaterial_->SetTexture("_ParticleRT", particles);
  image.DrawOver(*compositeMaterial_, Blend::Alpha);

  if (debug) {
    image.Show(depth, Square(0, 0));
    image.Show(source, Square(0, kDebugSquare));
    image.Show(particles, Square(kDebugSquare, kDebugSquare));
    TemporaryTargets::Release(source);
  }
  // Released last, because the composite and the debug squares still read both targets.
  TemporaryTargets::Release(depth);
  TemporaryTargets::Release(particles);
}

}  // namespace karvoss
