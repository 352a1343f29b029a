// A simpler way of marking the saloon's givers. The game's saloon does not use it; see SaloonMan.
#pragma once

#include "hub/campaign.h"
#include "hub/saloon/gui_transform_layout.h"

namespace karvoss {

class GUISaloonTaskControllerBase : public Component {
 public:
  virtual void Initialization() {}
  virtual void InitializationMissions() {}
  virtual void InitializationReward() {}
  virtual bool CheckReward() const = 0;

  Ref<GUISaloonTaskGiverInfo> GetTaskGiver(int id) const;

 protected:
  std::vector<Ref<GUISaloonTaskGiverInfo>> _taskGiver;

  KV_FIELDS(GUISaloonTaskControllerBase, Component, _taskGiver, Initialization, InitializationMissions,
            InitializationReward);
};

// Marks them by the campaign in play.
class GUISaloonTaskControllerTaskRelations : public GUISaloonTaskControllerBase {
 public:
  void Initialization() override;
  void InitializationMissions() override;
  void InitializationReward() override;
  bool CheckReward() const override;

 private:
  // False when the mission's giver is not among ours.
  bool Present(const Mission& mission, GUISaloonTaskGiverInfo::ETypeIndication indication) const;
};

}  // namespace karvoss
