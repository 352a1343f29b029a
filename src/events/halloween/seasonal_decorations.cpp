// Scenery that follows the calendar. Each decides once, when its node is first shown.

#include "core/config/event_tables.h"
#include "core/save/progress_game.h"
#include "events/halloween/halloween_rules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"

namespace karvoss {

// Wears its halloween look until the season ends.
class MeshEventChange : public Component {
 public:
  void OnCreate() override {
    const bool inSeason = HalloweenRules::IsSeasonRunning();
    Show(_eventHalloweenMesh, inSeason);
    if (_standartMesh) Show(_standartMesh, !inSeason);
  }

 private:
  static void Show(Ref<MeshRenderer> mesh, bool shown) {
    mesh->node->SetActive(shown);
    mesh->SetEnabled(shown);
  }

  Ref<MeshRenderer> _eventHalloweenMesh;
  Ref<MeshRenderer> _standartMesh;  // Optional.

  KV_FIELDS(MeshEventChange, Component, _eventHalloweenMesh, _standartMesh);
};

// Wears its winter look until spring. Game plus has no seasons.
class WinterChange : public Component {
 public:
  void OnCreate() override {
    if (ProgressCokies::progressGame().PlayGamePlus) return;
    const bool isWinter = SCRSpringEvent::Instance()->GetDataDeactiveEvent() > Clock::LocalNow();
    if (_goWinterObject) _goWinterObject->SetActive(isWinter);
    if (_goSpringObject) _goSpringObject->SetActive(!isWinter);
  }

 private:
  // Either may be absent.
  Ref<Node> _goWinterObject;
  Ref<Node> _goSpringObject;

  KV_FIELDS(WinterChange, Component, _goWinterObject, _goSpringObject);
};

KV_REGISTER(MeshEventChange, WinterChange);

}  // namespace karvoss
