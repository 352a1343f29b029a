// Real frames, drawn offscreen and judged by their pixels.
#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Looks, expected, "") {
  *result_listener << arg.Hex();
  // Alpha counts as well, and the margin leaves room for rounding to 8 bits.
  return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.03f;
}

// AddExtra is registered for the whole program, so a test that wants extra drawing puts a function
// here, and while it is empty nothing is added.
struct Extra {
  static inline std::function<void(DrawQueue&)> add;
  KV_RESETS(add);
};

void AddExtra(DrawQueue& queue) {
  if (Extra::add) Extra::add(queue);
}
KV_DRAWS(&AddExtra);

class Drawing : public SceneTest {
 protected:
  Drawing() {
    Graphics::OpenOffscreen();
    Screen::SetSize(100, 100);
    WriteContent("White.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#FFF"/></svg>)");
  }

  // Each call draws a fresh frame, so changes made since the last one show. The view is 10 units
  // high on 100 pixels, which puts world (3, 3) on pixel (80, 80).
  Color At(Vec3 world) const {
    const Vec3 pixel = camera_->WorldToScreen(world);
    return Graphics::Capture().GetPixel(pixel.x, pixel.y);
  }

  // The block reaches 1 unit each way from its place. Unlit makes the pixel equal to the colour
  // given, and the doubled braces are fmt's escape for single ones.
  static Ref<Node> Block(Vec3 place, Color color, std::string_view layer = "Default") {
    return Build(fmt::format(R"({{"position": [{}, {}, {}], "layer": "{}", "MeshRenderer": {{
                                   "mesh": {{"box": 2}}, "material": {{"shader": "Unlit", "color": "{}"}}}}}})",
                             place.x, place.y, place.z, layer, color.Hex()));
  }

  Ref<Camera> camera_ =
      Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "cullingMask": "Default"}})")
          ->Get<Camera>();
};

TEST_F(Drawing, NearSolidsHideFarOnesAndWhatIsOutOfViewCostsNothing) {
  // A negative scale reverses the winding of the triangles, and the block must still show its
  // front.
  Block({3, 3, 0}, kRed)->SetLocalScale({-1, 1, 1});
  Block({3, 3, 4}, kGreen);
  Block({50, 0, 0}, kBlue);
  Build(R"({"Environment": {"sky": "#0000FF", "shadowDistance": 0}})");
  const Image frame = Graphics::Capture();
  EXPECT_THAT(frame.GetPixel(80, 80), Looks(kRed));
  EXPECT_THAT(frame.GetPixel(20, 80), Looks(kBlue));
  EXPECT_THAT(frame.GetPixel(80, 20), Looks(kBlue));
  // The two blocks in view take a call each and the sky one more, while the block at x = 50 adds
  // none.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
}

TEST_F(Drawing, LaterCamerasAndOverlaysLieOnTop) {
  Block({0, 0, 0}, kRed);
  // Farther away than the red block and yet drawn over it, because the second camera clears the
  // depth and keeps the colours.
  Block({1, 0, 5}, kGreen, "UI");
  Build(R"({"position": [0, 0, -10],
            "Camera": {"orthographic": true, "depth": 1, "clear": "Depth", "cullingMask": "UI"}})");
  EXPECT_THAT(At({-0.5f, 0, 0}), Looks(kRed));
  EXPECT_THAT(At({0.5f, 0, 0}), Looks(kGreen));

  // The overlays reach up to pixel 45, so y = -0.8, at pixel 42, is covered and y = 0, at pixel
  // 50, is not. The half-blue one is added first but has the higher order, so it lies over the red
  // and gives (0.5, 0, 0.5). The function refers to the fixture and must not be called after the
  // test.
  Extra::add = [&](DrawQueue& queue) {
    const auto sheet = [](Color color, float top) {
      DrawList list;
      list.AddRect({}, {{0, 0}, {100, top}}, color);
      return list;
    };
    queue.AddOverlay(sheet(kBlue.WithAlpha(0.5f), 45), 2);
    queue.AddOverlay(sheet(kRed, 45), 1);
    // At 20 from the camera the white sheet is behind the red block, which is 10 away, so it shows
    // only where no block stands.
    queue.AddThroughCamera(sheet(kWhite, 100), *camera_, 20, 0);
  };
  EXPECT_THAT(At({0.5f, -0.8f, 0}), Looks(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At({-0.5f, 0, 0}), Looks(kRed));
  EXPECT_THAT(At({-4, 0, 0}), Looks(kWhite));
}

TEST_F(Drawing, SpritesSortByOrderBeforeDistanceAndShareACall) {
  Build(R"({"SpriteRenderer": {"sprite": "White", "size": 2, "color": "#FF0000"}})");
  Build(
      R"({"position": [0, 0, 5], "SpriteRenderer": {"sprite": "White", "size": 2, "color": "#00FF00", "sortingOrder": 1}})");
  // The green sprite is the farther one, so only its sorting order can put it on top. Sharing a
  // texture lets both go out in one call.
  EXPECT_THAT(At({}), Looks(kGreen));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(Drawing, ASmallDrawingStaysSharpWhenShownLarge) {
  WriteContent("Half.svg", R"(<svg width="4" height="4"><rect width="2" height="4" fill="#FFF"/></svg>)");
  Build(R"({"SpriteRenderer": {"sprite": "Half", "size": 10}})");
  // Stretched over 100 pixels, each of the four source pixels would be 25 wide and the edge a
  // broad blur. These points are only 2 pixels from it.
  EXPECT_THAT(At({-0.2f, 0, 0}), Looks(kWhite));
  EXPECT_THAT(At({0.2f, 0, 0}), Looks(kBlack));
}

TEST_F(Drawing, BackdropsLieBeneathWhatTheCameraDraws) {
  const auto slit = Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "depth": -1,
                                                                    "clear": "Color", "cullingMask": "Water"}})")
                        ->Get<Camera>();
  slit->targetTexture = Texture::RenderTarget(100, 100);
  // The main camera's mask leaves Water out, so this block can reach the frame only through the
  // target texture.
  Block({0, 0, 0}, kRed, "Water");
  Block({3, 3, 0}, kGreen);
  camera_->clear = CameraClear::Color;
  camera_->backdrops = {slit->targetTexture};
  EXPECT_THAT(At({0, 0, 0}), Looks(kRed)) << "what the other camera saw";
  EXPECT_THAT(At({3, 3, 0}), Looks(kGreen));
  EXPECT_THAT(At({-3, -3, 0}), Looks(kBlack)) << "the other camera's background";
}

TEST_F(Drawing, ShadowsProjectorsAndPointLightsFallWhereTheyShould) {
  Build(R"({"Environment": {"sunAngles": [0, 45], "skyFill": "#404040", "groundFill": "#404040"}})");
  Build(R"({"position": [0, 0, 3], "MeshRenderer": {"mesh": {"box": [20, 20, 0.1], "shade": 0}}})");
  const Color sunlit = At({3, 0, 3});
  Block({0, 0, 0}, kRed);
  // The sun shines at 45 degrees towards +x, so on the wall, 3 units back, the block's shadow runs
  // from about x = 1 to 5. Only the fill light is left there.
  EXPECT_THAT(At({3, 0, 3}), Looks(Color::Parse("#404040")));
  EXPECT_THAT(At({-3, 0, 3}), Looks(sunlit));

  Build(R"({"position": [-3, 3, 0], "Projector": {"color": "#0000FF"}})");
  Build(R"({"position": [-3, -3, 2], "Light": {"color": "#00FF00", "range": 2}})");
  EXPECT_THAT(At({-3, 3, 3}), Looks(kBlue));
  EXPECT_GT(At({-3, -3, 3}).g, sunlit.g + 0.1f);
  EXPECT_THAT(At({-3, 0, 3}), Looks(sunlit));
}

// The eye looks along the ground from just above it, as the game's eye looks along the side of a mound that
// has risen out of the road, where the road's own spots lie on the road a little below the mound.
TEST_F(Drawing, AProjectorsSpotShowsOnlyWhereItsGroundIsSeen) {
  camera_->node->SetPosition({0, 1.5f, -10});
  camera_->node->SetRotation(FromEuler(10, 0, 0));
  Build(
      R"({"MeshRenderer": {"mesh": {"box": [10, 0.02, 20]}, "material": {"shader": "Unlit", "color": "#00FF00"}}})");
  Build(
      R"({"position": [-2.5, 0.05, 0], "MeshRenderer": {"mesh": {"box": [5, 0.02, 20]}, "receiveShadows": false,
            "material": {"shader": "Unlit", "color": "#FF0000"}}})");
  Build(R"({"position": [0, 2, 0], "rotation": [90, 0, 0],
            "Projector": {"orthographicSize": 3, "nearClip": 1, "farClip": 3, "color": "#000000CC"}})");
  // CC is an opacity of 0.8, which leaves 0.2 of the green.
  EXPECT_THAT(At({1.5f, 0.01f, 0}), Looks(Color{0, 0.2f, 0})) << "on the ground in view";
  // In a view 10 degrees below level, 0.05 of height is 0.05 / sin(10) = 0.29 of depth. A spot
  // pulled further than that towards the eye would show through the red slab.
  EXPECT_THAT(At({-1.5f, 0.06f, 0}), Looks(kRed)) << "not through what covers the ground";
}

TEST_F(Drawing, EveryShaderDrawsAndLooksDifferent) {
  Build(R"({"Light": {}})");
  Material& material =
      Build(R"({"rotation": [0, 70, 0], "MeshRenderer": {"mesh": {"box": [9, 9, 1], "color": "#806040"}}})")
          ->Get<MeshRenderer>()
          ->OwnMaterial();
  ShaderProperties::Global().SetTexture("_MatCap", Asset<Texture>("White"));
  material.texture = Asset<Texture>("White");
  // Black is the empty background, so a shader that draws nothing fails as well.
  std::set<std::string> seen{kBlack.Hex()};
  for (Shader shader : EnumValues<Shader>()) {
    material.shader = shader;
    EXPECT_TRUE(seen.insert(At({}).Hex()).second) << EnumName(shader);
  }
}

// Lines 0.5 units wide, 5 pixels, around a block on each side of the view, and a block in front of the right
// edge of each. Each is read in the middle of its width, where smoothing changes nothing.
TEST_F(Drawing, AnOutlineRunsAroundItsMeshAndShowsThroughWhatStandsInFrontOnlyWhenAsked) {
  constexpr Color kYellow{1, 1, 0};
  // The left block ends at x = -4 and its line at -4.5, so the middle of the line is at -4.25.
  const auto outlined = [](Vec3 place, Color line, bool through) {
    Material& material = Block(place, kRed)->Get<MeshRenderer>()->OwnMaterial();
    material.SetKeyword("USE_OUTLINE", true);
    material.SetKeyword("OUTLINE_THROUGH", through);
    material.SetColor("_OutlineColor", line);
    material.SetFloat("_OutlineWidth", 0.5f);
  };
  outlined({-3, 0, 0}, kGreen, true);
  outlined({3, 0, 0}, kYellow, false);
  Block({-1, 0, -3}, kBlue);
  Block({5, 0, -3}, kBlue);
  const auto check = [&] {
    EXPECT_THAT(At({-3, 0, 0}), Looks(kRed)) << "none on the mesh";
    EXPECT_THAT(At({-4.25f, 0, 0}), Looks(kGreen));
    EXPECT_THAT(At({-3, 1.25f, 0}), Looks(kGreen));
    EXPECT_THAT(At({-4.15f, -1.15f, 0}), Looks(kGreen)) << "round a corner";
    EXPECT_THAT(At({-4.8f, 0, 0}), testing::Not(Looks(kGreen))) << "no wider than asked";
    EXPECT_THAT(At({-1.75f, 0, 0}), Looks(kGreen)) << "over the block in front";
    EXPECT_THAT(At({1.75f, 0, 0}), Looks(kYellow));
    EXPECT_THAT(At({3, -1.25f, 0}), Looks(kYellow));
    EXPECT_THAT(At({4.25f, 0, 0}), Looks(kBlue)) << "hidden by the block in front";
  };
  // The mask that the lines read shares the shadow map's texture, and is drawn without it too.
  for (const bool shadowed : {true, false}) {
    if (!shadowed) Build(R"({"Environment": {"shadowDistance": 0}})");
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(fmt::format("shadowed {}, smooth {}", shadowed, smooth));
      Graphics::SetSmoothing(smooth ? Graphics::Smoothing::On : Graphics::Smoothing::Off);
      check();
    }
  }
  // Graphics keeps this setting itself, so it is put back once the loops are done.
  Graphics::SetSmoothing(Graphics::Smoothing::Automatic);
}

TEST_F(Drawing, APhotoCanBeReadBackAndAssetsSurviveANewContext) {
  Block({0, 3, 0}, kRed);
  Graphics::DrawFrame();
  // Without a context Render must still leave a target that can be read, and it is clear. The mesh
  // has been drawn once by now, so the new context has to be given it again.
  Graphics::Close();
  camera_->targetTexture = Texture::RenderTarget(20, 20);
  camera_->background = kClear;
  camera_->Render();
  EXPECT_THAT(camera_->targetTexture->Pixels().GetPixel(10, 16), Looks(kClear));

  Graphics::OpenOffscreen();
  camera_->Render();
  // Here 20 pixels show 10 units, so pixel 16 is y = (16 - 10) / 2 = 3, the middle of the block.
  EXPECT_THAT(camera_->targetTexture->Pixels().GetPixel(10, 16), Looks(kRed));
  EXPECT_THAT(camera_->targetTexture->Pixels().GetPixel(10, 4), Looks(kClear));
}

}  // namespace
}  // namespace karvoss
