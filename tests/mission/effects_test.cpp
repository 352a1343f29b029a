// The effect components of a level's scenery.
#include "mission/effects/fades.h"
#include "mission/effects/off_screen_particle_camera.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

MATCHER_P(Looks, expected, "") {
  *result_listener << arg.Hex();
  return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.05f;
}

class EffectsTest : public SceneTest {
 protected:
  static Ref<Node> Block(Vec3 place, Color color, std::string_view layer) {
    return Build(fmt::format(R"({{"position": [{}, {}, {}], "layer": "{}", "MeshRenderer": {{
        "mesh": {{"box": 2}}, "material": {{"shader": "Unlit", "color": "{}"}}}}}})",
                             place.x, place.y, place.z, layer, color.Hex()));
  }
};

// Red solids on the camera's own layer, green ones on the layer drawn off screen: one of each in front of the
// other on either side.
class OffScreenParticleTest : public EffectsTest {
 protected:
  Ref<Camera> Scene(std::string_view pass) {
    Graphics::OpenOffscreen();
    Screen::SetSize(100, 100);
    camera_ = Build(fmt::format(R"({{"position": [0, 0, -10], "Camera": {{"orthographic": true,
        "cullingMask": ["Default", "Weather"], "clear": "Color"}},
        "OffScreenParticleCamera": {{"downsampleLayers": "Weather", {}}}}})",
                                pass))
                  ->Get<Camera>();
    Block({-2.5f, 0, 0}, kRed, "Default");
    Block({-2.5f, 0, 4}, kGreen, "Weather");
    Block({2.5f, 0, 0}, kGreen, "Weather");
    Block({2.5f, 0, 4}, kRed, "Default");
    return camera_;
  }
  Color PixelOf(const Image& picture, Vec3 world) const {
    const Vec3 pixel = camera_->WorldToScreen(world);
    return picture.GetPixel(pixel.x, pixel.y);
  }
  Color At(Vec3 world) const { return PixelOf(Graphics::Capture(), world); }

  static constexpr std::string_view kShaders =
      R"("downsampleDepthFastShader": "OffScreenParticles/DownsampleDepthFast",
      "compositeShader": "OffScreenParticles/Composite")";

 private:
  Ref<Camera> camera_;
};

TEST_F(OffScreenParticleTest, ParticlesStayBehindWhatStandsInFrontOfThemAtEverySize) {
  for (const std::string_view factor : {"Full", "Half", "Quarter", "Eighth"}) {
    SCOPED_TRACE(factor);
    const Ref<Camera> camera = Scene(fmt::format(R"({}, "factor": "{}")", kShaders, factor));
    RunFrames(2);
    EXPECT_THAT(At({-2.5f, 0, 0}), Looks(kRed));
    EXPECT_THAT(At({2.5f, 0, 0}), Looks(kGreen));
    EXPECT_EQ(camera->cullingMask.bits & LayerMask::Of({"Weather"}).bits, 0u);
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    camera->node->Destroy();
    RunFrames(1);
  }
}

// A shader that no program has is missing, like one that is not named at all. Without the pass, the layers
// that it takes off the camera are not drawn: the green blocks leave the red ones behind them to be seen.
TEST_F(OffScreenParticleTest, AMissingShaderLeavesThePictureAsTheCameraDrewItAndSaysSoEveryFrame) {
  const struct {
    std::string_view pass;
    std::vector<std::string> said;
  } cases[] = {
      {R"("compositeShader": "OffScreenParticles/Composite")",
       {"OffScreenParticle: downsample shader not assigned"}},
      {R"("downsampleDepthFastShader": "OffScreenParticles/DownsampleDepthFast", "compositeShader": "Nowhere")",
       {"OffScreenParticle: composite shader not assigned"}},
      {R"("factor": "Full")",
       {"OffScreenParticle: composite shader not assigned",
        "OffScreenParticle: downsample shader not assigned"}},
  };
  for (const auto& [pass, said] : cases) {
    SCOPED_TRACE(pass);
    std::vector<std::string> heard;
    const LogListener listener([&](const LogEntry& entry) { heard.push_back(entry.message); });
    const Ref<Camera> camera = Scene(pass);
    for (int frame = 0; frame < 2; ++frame) {
      for (const std::string& text : said) ExpectError(text);
      heard.clear();
      const Image picture = Graphics::Capture();
      EXPECT_THAT(heard, testing::UnorderedElementsAreArray(said));
      EXPECT_THAT(PixelOf(picture, {-2.5f, 0, 0}), Looks(kRed));
      EXPECT_THAT(PixelOf(picture, {2.5f, 0, 0}), Looks(kRed));
    }
    camera->node->Destroy();
    RunFrames(1);
  }
}

TEST_F(EffectsTest, AnAmbientColourLightsTheGroundWhileItIsEnabledInTheColourItHasNow) {
  Graphics::OpenOffscreen();
  Screen::SetSize(64, 64);
  Build(R"({"position": [0, 6, 0], "rotation": [90, 0, 0], "Camera": {"orthographic": true}})");
  Build(R"({"Environment": {"sunIntensity": 0, "shadowDistance": 0}})");
  Build(R"({"MeshRenderer": {"mesh": {"box": [20, 1, 20], "at": [0, -0.5], "color": "white", "shade": 0}}})");
  const Ref<Node> red = Build(R"({"active": false, "AmbientColor": {"color": "#FF0000"}})");
  const auto ground = [] { return Graphics::Capture().GetPixel(32, 32); };
  const Color plain = ground();
  red->SetActive(true);
  const Color lit = ground();
  EXPECT_GT(lit.r, 0.5f);
  EXPECT_LT(lit.g, 0.05f);
  red->Get<AmbientColor>()->color = kGreen;
  RunFrames(1);
  EXPECT_LT(ground().r, 0.05f);
  EXPECT_GT(ground().g, 0.5f);
  red->SetActive(false);
  EXPECT_THAT(ground(), Looks(plain));
  EXPECT_GT(plain.g, 0.2f);
}

// The material runs through nine periods a second; a ball of fire heats over the first 2.5 and is gone
// after 5.
TEST_F(EffectsTest, ABallOfFireHeatsToWhiteAndBurnsOutAfterFivePeriods) {
  constexpr double kPeriod = 1.0 / 9;
  Graphics::OpenOffscreen();
  Screen::SetSize(32, 32);
  Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "clear": "Color"}})");
  const Ref<Node> ball = Build(R"({"ExplosionAnim": {}, "MeshRenderer": {"mesh": {"box": 6},
      "material": {"shader": "Fire", "blend": "Alpha", "glow": 1}}})");
  const auto after = [&](double periods) {
    RunFrames(1, periods * kPeriod);
    return Graphics::Capture().GetPixel(16, 16);
  };
  EXPECT_THAT(after(0), Looks(kBlack));
  // Over black, what shows is the fire itself, times how much it covers.
  const Color warm = after(1.25);
  const Color warmRim = Graphics::Capture().GetPixel(16 + 8, 16);
  EXPECT_GT(warm.r, 0.7f);
  EXPECT_LT(warm.b, warm.r - 0.2f);
  EXPECT_LT(warmRim.r, warm.r / 2);  // Thinner and redder towards the rim.
  EXPECT_LT(warmRim.b, 0.1f);
  const Color hottest = after(1.25);
  EXPECT_GT(hottest.g, 0.7f);
  EXPECT_GT(hottest.b, 0.6f);
  EXPECT_LT(hottest.r, 0.8f);  // Even at its heart, what lies behind shows through.
  after(2.4);
  EXPECT_TRUE(ball->IsActive());
  EXPECT_THAT(after(0.2), Looks(kBlack));
  EXPECT_FALSE(ball->IsActive());
}

}  // namespace
}  // namespace karvoss
