#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_queries.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Yard = SceneTest;

void GatherPlates(const Ref<Node>& node, std::vector<Ref<Node>>& plates) {
  for (const Ref<Node>& child : node->ChildrenView()) {
    if (child->name == "Plate" && child->Parent()->name == "NamePlate" && child->IsActiveInScene())
      plates.push_back(child);
    GatherPlates(child, plates);
  }
}

// The yard is laid out at 16:9. On a narrower window its camera sees as far to the sides, so that no place's
// name plate runs off the screen; on a wider one it shows the yard as it is.
TEST_F(Yard, EveryNamePlateStaysOnScreenFromFourByThreeToTwentyOneByNine) {
  const Ref<Node> yard = Build(R"({"template": "Hub/Yard/Yard"})");
  const Ref<Camera> camera = yard->FindChild("HubCamera")->Get<Camera>();
  for (const auto [width, field] : {std::pair{960, 51.8f}, {1280, 40.f}, {1680, 40.f}}) {
    Screen::SetSize(width, 720);
    RunFrames(2);
    EXPECT_NEAR(camera->fieldOfView, field, 0.1f) << width;
    std::vector<Ref<Node>> plates;
    GatherPlates(yard, plates);
    for (const Ref<Node>& plate : plates) {
      const std::optional<Rect> box = ScreenRectOf(plate);
      ASSERT_TRUE(box) << plate->Path();
      EXPECT_GE(box->min.x, 0) << plate->Path() << " at " << width;
      EXPECT_LE(box->max.x, width) << plate->Path() << " at " << width;
    }
    EXPECT_GE(plates.size(), 7u);
  }
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace karvoss
