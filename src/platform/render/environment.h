#pragma once

#include "platform/render/gradient.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class DrawList;
struct Lighting;
struct View;

// The look of a place: its sky, sun and haze.
struct Atmosphere {
  Gradient sky{{{0.31f, 0.64f, 0.78f}, {0.96f, 0.92f, 0.82f}}};  // From the top of the screen to the horizon.
  float horizon = 0.45f;                                         // Its height on the screen, in 0..1.
  Vec2 sunDisc{0.7f, 0.7f};                                      // Its place on the screen, in 0..1.
  float sunDiscSize = 0;  // Its radius as a share of the screen's height.
  Color sunDiscColor{1, 0.96f, 0.84f};

  Color sunColor{1, 0.91f, 0.77f};
  float sunIntensity = 0.62f;
  Vec2 sunAngles{48, -35};  // Pitch and yaw of the light's travel, in degrees.
  Color skyFill{0.56f, 0.61f, 0.72f};
  Color groundFill{0.42f, 0.37f, 0.35f};

  Color hazeColor = kClear;  // Clear takes the horizon's.
  float hazeStart = 30;      // Units from the camera, as are the next two distances.
  float hazeEnd = 220;
  float shadowDistance = 45;
  float hazeAmount = 0.9f;  // At its end.

  // With the point lights that matter most to the view.
  Lighting LightingFor(const View& view) const;
  // In pixels.
  void AddSky(DrawList& list, Vec2 size) const;
};

class Environment : public Component, public Atmosphere {
 public:
  // The one on the camera's node, otherwise the one enabled last; empty when there is none.
  static Ref<Environment> For(const Camera& camera);

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(Environment, Component, sky, horizon, sunDisc, sunDiscSize, sunDiscColor, sunColor, sunIntensity,
            sunAngles, skyFill, groundFill, hazeColor, hazeStart, hazeEnd, hazeAmount, shadowDistance);
};

}  // namespace karvoss
