/*
 * Static helpers that mostly keep no state of their own: durations in words, car stars, placing
 * and moving nodes, line and layer tests, and scores packed into an int. The star methods compare
 * the saved shop's upgrade counts with the thresholds of the car table. The time forms share one
 * class that says hours and minutes, and each adds the seconds by its own rule.
 */
#include "core/helpers/helpers.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/shop.h"
#include "core/text/man_localization_manager.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

constexpr int kSixty = 60;
constexpr int kFirstScoreBits = 8;
constexpr int kFurtherScoreBits = 4;
constexpr int kDecodedScores = 6;
const CodeText kHours{"* Hours"};
const CodeText kMinutes{"* Minutes"};
const CodeText kSeconds{"* Seconds"};

// The whole hours and minutes of a duration, in words. The forms differ in what they do about the seconds.
class Duration {
 public:
  // For 7505 seconds, hours are 2, minutes are 125 % 60 = 5 and seconds are 5. Parts that are zero
  // are not said, so a duration under a minute has no words until the caller adds the seconds.
  explicit Duration(double totalSeconds)
      : hours(TruncateToInt(totalSeconds / (kSixty * kSixty))),
        minutes(TruncateToInt(totalSeconds / kSixty) % kSixty),
        seconds(std::fmod(totalSeconds, kSixty)) {
    if (hours != 0) Say(kHours, hours);
    if (minutes != 0) Say(kMinutes, minutes);
  }

  void Say(const CodeText& key, int number) {
    words_.push_back(FillIn(MANLocalizationManager::GetWord(key), number));
  }
  std::string Text() const { return Join(words_, " "); }

  const int hours;
  const int minutes;
  const double seconds;

 private:
  std::vector<std::string> words_;
};

// A star is reached once the upgrade count equals its threshold. Each effect needs a threshold at
// the same index, since `at` throws where one is missing.
bool HasStar(int car, const CarUpgreding& config, size_t star) {
  return config.StarsPosition.at(star) <= ProgressCokies::shop().cars.at(car).CountUpgrades();
}

// The result points into the config's own list of effects, so it is valid only as long as that
// list is unchanged.
Found<const StartItem> FuelStar(const CarUpgreding& config) {
  return FindBy(config.StarsEffects, &StartItem::type, ETypeStarEffect::MinusFuel);
}

// Gives 0, 8, 12, 16, 20 and 24 for the first six places; EncodeScore and Decode must both use it
// to agree.
int ScoreShift(size_t place) {
  return place == 0 ? 0 : kFirstScoreBits + kFurtherScoreBits * static_cast<int>(place - 1);
}

}  // namespace

std::string Helpers::TimeToString(float value, bool emtyIfNull, bool withCeilSeconds) {
  if (value == 0 && emtyIfNull) return "";
  Duration duration(value);
  // Rounding up can turn 59.5 into 60, which the clamp below holds at 59. A zero value without
  // `emtyIfNull` still says zero seconds, so the text is not blank.
  const int seconds = withCeilSeconds ? CeilToInt(duration.seconds) : FloorToInt(duration.seconds);
  if (duration.hours == 0 && (seconds != 0 || duration.minutes == 0))
    duration.Say(kSeconds, Clamp(seconds, 0, kSixty - 1));
  return duration.Text();
}

std::string Helpers::TimeToString(int value, bool) {
  return TimeToString(static_cast<float>(value), true, true);
}

std::string Helpers::TimeToString(double value) {
  if (value == 0) return "";
  Duration duration(value);
  // Zero seconds are said here as well: 120 gives two minutes and zero seconds, where the float
  // form gives only the minutes.
  if (duration.hours == 0) duration.Say(kSeconds, CeilToInt(duration.seconds));
  return duration.Text();
}

int Helpers::GetPlayerStar(int idCar) {
  const CarUpgreding& config = ConfigLoader::CarUpgrade()->Cars.at(idCar);
  int stars = 0;
  // Each star is tested by itself, so the thresholds need not be in ascending order.
  for (size_t star = 0; star < config.StarsEffects.size(); ++star) stars += HasStar(idCar, config, star);
  return stars;
}

bool Helpers::OpenMinusFuel(int indexCar, const CarUpgreding& config) {
  const StartItem* star = FuelStar(config);
  // The pointer's distance from the start of the list is the star's index, which works because the
  // lookup returns the element itself and not a copy.
  return star && HasStar(indexCar, config, static_cast<size_t>(star - config.StarsEffects.data()));
}

int Helpers::GetMinusFuelCar(int indexCar) {
  const CarUpgreding& config = ConfigLoader::CarUpgrade()->Cars.at(indexCar);
  // The star is looked up again only after OpenMinusFuel has found it, so the arrow cannot throw
  // here.
  return OpenMinusFuel(indexCar, config) ? TruncateToInt(FuelStar(config)->value) : 0;
}

void Helpers::SetOnGround(Ref<Node> current, Vec3 pos) {
  constexpr float kDeepestGround = 30;
  const std::vector<Ref<WheelCollider>> wheels = current->GetAllInChildren<WheelCollider>();
  if (wheels.empty()) return current->SetPosition(pos);

  float lowest = kInfinity;
  for (const Ref<WheelCollider>& wheel : wheels) {
    // The lowest point a wheel may reach: the bottom of its bounds, less the suspension travel and
    // the radius.
    lowest = std::min(lowest, wheel->WorldBounds().min.y - wheel->suspensionDistance - wheel->radius);
  }
  const auto ground =
      Physics::Linecast(pos, pos - kUp * kDeepestGround, LayerMask::Of({"Ground", "Obs", "Default"}));
  // Keeps the node's height above its lowest wheel point. With the node at 5, that point at 4 and
  // ground at 2, the node goes to 2 + 5 - 4 = 3.
  if (ground) current->SetPosition({pos.x, ground->point.y + current->Position().y - lowest, pos.z});
}

bool Helpers::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                   Vec3 lineVec2) {
  constexpr float kTolerance = 0.0001f;
  const Vec3 between = linePoint2 - linePoint1;
  const Vec3 normal = Cross(lineVec1, lineVec2);
  // The first test asks whether both lines lie in one plane, the second whether their directions
  // differ. Neither direction has to be of unit length, but longer ones make the first test
  // stricter. The lines have no ends, so they may meet behind either starting point.
  const bool meet = std::abs(Dot(between, normal)) < kTolerance && LengthSquared(normal) > kTolerance;
  // From the origin along x, against a line through (2, -1, 0) along y: the normal is (0, 0, 1),
  // the factor is 2 and the point is (2, 0, 0).
  intersection = meet
                     ? linePoint1 + lineVec1 * (Dot(Cross(between, lineVec2), normal) / LengthSquared(normal))
                     : Vec3{0};
  return meet;
}

bool Helpers::HasParentTag(std::string_view tag, Ref<Node> node) {
  while (node && node->tag != tag) node = node->Parent();
  return static_cast<bool>(node);
}

bool Helpers::HasLayerMask(LayerMask layermask, int layer) {
  return layermask.Contains(layer & (Layers::kCount - 1));
}

Routine Helpers::SetPosition(Ref<Node> node, Vec3 destination, float needHeight, float time) {
  const Vec3 start = node->Position();
  // The node is tested again after each wait, since it may be destroyed between frames. The sine
  // adds no height at the start and all of `needHeight` halfway.
  for (float t = 0; t <= 1 && node;) {
    node->SetPosition(glm::mix(start, destination, t) + kUp * (std::sin(t * kPi) * needHeight));
    t += Time::Delta() / time;
    co_await EndOfFrame();
  }
}

std::string Helpers::GetJSON(std::string_view fileName) {
  if (std::optional<std::string> text = Resources::ReadText(fileName)) return std::move(*text);
  throw Failure("the packaged file {} is missing", fileName);
}

// Scores are not masked, so the first must lie in 0 to 255 and further ones in 0 to 15, or their
// bits run into the next place. {3, 2, 1} gives 3 + 512 + 4096 = 4611.
int Helpers::EncodeScore(const std::vector<int>& scores) {
  constexpr int kBitsOfAnInt = 32;
  int packed = 0;
  for (size_t place = 0; place < scores.size(); ++place)
    packed |= scores[place] << ScoreShift(place) % kBitsOfAnInt;
  return packed;
}

std::vector<int> Helpers::Decode(int encode) {
  std::vector<int> scores;
  for (size_t place = 0; place < kDecodedScores; ++place) {
    const int bits = place == 0 ? kFirstScoreBits : kFurtherScoreBits;
    // 4611 gives back 3, 2 and 1, then three zeros: places that were never packed can't be told
    // from scores of zero.
    scores.push_back(encode >> ScoreShift(place) & ((1 << bits) - 1));
  }
  return scores;
}

Wait WaitForEndZeroTimeScale() {
  return Until([] { return Time::Scale() != 0; });
}

}  // namespace karvoss
