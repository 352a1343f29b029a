#pragma once

#include "platform/scene/component.h"

namespace karvoss::Norvane::Car2D {

// One capability of a car. It is inert until it is initialised and, for most requests, enabled; that flag is
// the module's own and not the component's.
class Car2DModuleBase : public Component {
 public:
  bool moduleEnabled() const { return _enabled; }
  void SetModuleEnabled(bool enabled) {
    if (!std::exchange(_enabled, enabled) && enabled) onModuleEnable();
  }
  bool moduleInited() const { return _inited; }
  void SetModuleInited(bool inited) {
    if (!std::exchange(_inited, inited) && inited) onModuleInited();
  }

  virtual void Init() = 0;
  // For content, which cannot pick among overloads.
  void InitModule() { Init(); }

 protected:
  virtual void onModuleEnable() {}
  virtual void onModuleInited() {}
  bool IsReady() const { return _inited && _enabled; }

 private:
  bool _enabled = false;
  bool _inited = false;

  KV_FIELDS(Car2DModuleBase, Component, (Init, InitModule), SetModuleEnabled);
};

}  // namespace karvoss::Norvane::Car2D
