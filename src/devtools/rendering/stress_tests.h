#pragma once

#include "platform/maths/color.h"
#include "platform/scene/component.h"

namespace karvoss {

class MeshRenderer;

// Tints every rim-lit material below it, and sets the strength of the rim; the materials are shared.
class TestShaderHolographic : public Component {
 public:
  float dot = 0;
  Color col = kWhite;

  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<Ref<MeshRenderer>> renderers;

  KV_FIELDS(TestShaderHolographic, Component, dot, col);
};

// Switches its hidden children on one after the other in front of the main camera, with the frame-rate meter
// shown.
class TestExplosions : public Component {
 public:
  void OnStart() override;

 private:
  Routine Explode();

  KV_FIELDS(TestExplosions, Component);
};

// What turning an enumeration value into its name costs.
class TestScriptCanvas : public Component {
 public:
  KV_NESTED_ENUM(STR, one, two, three, four, five, six, seven, eight, nine, ten);

  static void CheckDefault();
  static void CheckOther();

  KV_FIELDS(TestScriptCanvas, Component);
};

// Asks its animator every two seconds to go on with the state it plays.
class dfklgjdf : public Component {
 public:
  float time = 0;

  void OnFrame() override;

  KV_FIELDS(dfklgjdf, Component, time);
};

// Waits out five frames.
class Gogogo : public Component {
 public:
  void OnStart() override { Start(WaitFrames()); }

 private:
  static Routine WaitFrames();

  KV_FIELDS(Gogogo, Component);
};

}  // namespace karvoss
