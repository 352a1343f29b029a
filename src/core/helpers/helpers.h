#pragma once

#include "platform/reflect/enum_names.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace karvoss {

struct CarUpgreding;

class Helpers {
 public:
  // The cars with a fixed role.
  static constexpr int DIZEDEDEVINDEX = 4;
  static constexpr int HALLOWEENEVENTCAR = 10;
  static constexpr int BOSSEVENTCAR = 11;
  static constexpr int ATOMCAR = 12;

  // Seconds in words, such as "2 hr 5 min"; from an hour on, without the seconds. The float form
  // leaves out zero seconds after minutes; the int form is that one with both flags set, whatever its own
  // says.
  static std::string TimeToString(float value, bool emtyIfNull, bool withCeilSeconds);
  static std::string TimeToString(int value, bool emptyIfNull);
  static std::string TimeToString(double value);

  // How many of its stars the car's upgrades have reached.
  static int GetPlayerStar(int idCar);
  static bool OpenMinusFuel(int indexCar, const CarUpgreding& config);
  // The fuel units that the car's star takes off a mission's price.
  static int GetMinusFuelCar(int indexCar);

  // Stands a car on the ground below `pos`. Without ground within 30 units it stays where it is.
  static void SetOnGround(Ref<Node> current, Vec3 pos);
  // False, with a zero intersection, for lines that are parallel or pass each other.
  static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                   Vec3 lineVec2);
  // On the node or one of its ancestors.
  static bool HasParentTag(std::string_view tag, Ref<Node> node);
  static bool HasLayerMask(LayerMask layermask, int layer);
  // Moves the node along an arc of that height, in so many seconds of game time.
  static Routine SetPosition(Ref<Node> node, Vec3 destination, float needHeight, float time);

  // The text of a packaged file. Throws when there is none.
  static std::string GetJSON(std::string_view fileName);

  // The first score takes eight bits, each further one four. Decode gives six.
  static int EncodeScore(const std::vector<int>& scores);
  static std::vector<int> Decode(int encode);
};

struct HelpersExtensions {
  static std::string StringValue(NamedEnum auto value) { return EnumName(value); }
};

// Lasts while the game is paused.
Wait WaitForEndZeroTimeScale();

}  // namespace karvoss
