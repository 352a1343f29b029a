// What the rules that span the design tables have in common.
#pragma once

#include "core/config/config_loader.h"
#include "platform/resources/content_checks.h"

namespace karvoss {

// Reports the faults of one file, or of one row in it.
class TableRules {
 public:
  explicit TableRules(std::string place) : place_(std::move(place)) {}

  template <class... Args>
  bool Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) const {
    if (!holds) Log::Write({LogKind::Error, fmt::format(fault, std::forward<Args>(args)...), place_});
    return holds;
  }

  bool RequirePresent(const void* table) const { return Require(table, "is missing, or of another type"); }
  void RequireText(const std::string& key) const;
  void RequireRewardKind(const std::string& kind) const;
  void RequireCampaignMission(int id) const;
  void RequireCar(int index) const;

 private:
  std::string place_;
};

}  // namespace karvoss
