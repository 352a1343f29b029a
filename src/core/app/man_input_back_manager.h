#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Maps the back key (Escape) to the newest open window. A window registers its close action when it opens and
// removes it when it closes; running an action does not remove it.
class MANInputBackManager : public Component {
 public:
  static Ref<MANInputBackManager> Instance();

  void RegisterAction(Callback<> callback) { escapes.push_back(std::move(callback)); }
  // Removes the oldest equal entry, despite its name.
  void DestroyLast(const Callback<>& action);
  void DestroyAll() { escapes.clear(); }
  const std::vector<Callback<>>& Escapes() const { return escapes; }

  void OnFrame() override;

  bool blockBacks = false;
  Callback<> LastAction;

 private:
  std::vector<Callback<>> escapes;  // Oldest first.
};

}  // namespace karvoss
