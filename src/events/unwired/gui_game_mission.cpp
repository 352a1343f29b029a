/*
 * Builds one row per configured mission and keeps the finished rows at the bottom. Init creates
 * the rows once and sizes their container; after that, each opening and each completed row leads
 * to Refresh, which updates the rows and their order.
 */
#include "core/config/config_loader.h"
#include "events/common/widgets.h"
#include "events/daily_missions/gui_game_mission_item.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {

// A list of the numbered day missions, with the finished ones last. The hub never opens it.
class GUIGameMission : public Component {
 public:
  void OnEnable() override {
    AddBackAction({this, &GUIGameMission::Close});
    Refresh();
  }

  void OnStart() override {
    Init();
    for (const auto& button : {closebtn, closebtnTab}) OnClick(button, {this, &GUIGameMission::Close});
  }

  void Close() {
    node->SetActive(false);
    // Undoes the back action added in OnEnable, so the two have to stay paired with the same
    // target and method.
    RemoveBackAction({this, &GUIGameMission::Close});
    onClose();
  }

  Event<> onClose;

 private:
  void Init() {
    const std::vector<SCRDailyMission::DailyMission>& missions = ConfigLoader::DailyMission()->mission;
    const Ref<UiRect> area = UiRect::Of(containerObject->node);
    const Vec2 cell = containerObject->cellSize;
    // Three missions with cells 100 high and a spacing of 10 make the area 330 high.
    area->SetSize({cell.x, (cell.y + containerObject->spacing.y) * static_cast<float>(missions.size())});
    for (const SCRDailyMission::DailyMission& mission : missions) {
      const auto row = items.emplace_back(CopyRow(prototype, EnumName(mission.typeTask)));
      row->OnComplete += {this, &GUIGameMission::Refresh};
      row->Init(ProgressCokies::gamesMission().GetMission(mission.indexMission), mission);
    }
    Refresh();
    area->SetAnchoredPosition({area->AnchoredPosition().x, 0});
    prototype->node->SetActive(false);
  }

  void Refresh() const {
    // Walks items, whose order stays fixed, and moves nodes only. With A, B and C, where A and B
    // are finished, the screen order becomes B, C, A and then C, A, B, so finished rows keep their
    // own order.
    for (const Ref<GUIGameMissionItem>& row : items) {
      row->Refresh();
      if (row->isComplete()) row->node->MoveToLastSibling();
    }
  }

  Ref<GUIGameMissionItem> prototype;
  Ref<UiButton> closebtn;
  Ref<UiButton> closebtnTab;
  Ref<UiGrid> containerObject;

  std::vector<Ref<GUIGameMissionItem>> items;

  KV_FIELDS(GUIGameMission, Component, prototype, closebtn, closebtnTab, containerObject);
};

KV_REGISTER(GUIGameMission);

}  // namespace karvoss
