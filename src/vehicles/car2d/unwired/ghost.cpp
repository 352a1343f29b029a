/*
 * Samples a car's pose into text records, stores them as one string, and reads such a string back
 * to move a body and its wheels. StartRecording and StartPlay enable the module and pick the
 * direction through isWrite, and one Sampling loop then calls Record or Play at each time step.
 * Pausing only makes the loop skip its work, so playback goes on from the same i. The loop ends
 * when the module is no longer inited, so Init has to come before either start.
 */
#include "vehicles/car2d/unwired/ghost.h"

#include "platform/storage/settings.h"
#include "platform/text/format.h"

namespace karvoss::Norvane::Car2D::Modules {
namespace {

constexpr size_t kBodyFields = 3;

std::string Number(float value) { return fmt::format("{:.2f}", value); }

float NumberAt(const std::vector<std::string>& fields, size_t index) {
  const std::optional<float> number = ParseFloat(fields.at(index));
  if (!number) throw Failure("The stored run holds \"{}\", which is no number", fields.at(index));
  return *number;
}

}  // namespace

KV_REGISTER(Ghost);

void Ghost::Init() {
  if (Wheels.empty() || !Body) {
    return Log::Error(
        "To init this module you need to select wheels and body in inspector ,or set them as parameters of "
        "Init "
        "method");
  }
  SetModuleInited(true);
}

void Ghost::Init(std::vector<Ref<Node>> wheels, Ref<Node> body, std::string ghostRecName) {
  Wheels = std::move(wheels);
  Body = body;
  _recordName = std::move(ghostRecName);
  Init();
}

void Ghost::StartRecording() {
  SetModuleEnabled(true);
  if (_recordName.empty()) return;
  isWrite = true;
  StartSampling();
}

void Ghost::StartPlay() {
  SetModuleEnabled(true);
  if (!Settings::HasKey(_recordName)) return;
  _alllineReaded = Settings::GetString(_recordName);
  _lineReaded = Split(_alllineReaded, _separatorS);
  _arraySplited = Split(_lineReaded.front(), _separator);
  isWrite = false;
  StartSampling();
}

void Ghost::SaveRecord(float delay) { Start(SaveLater(delay)); }

Routine Ghost::SaveLater(float delay) {
  co_await Seconds(delay);
  SaveRecord();
}

// The key of the run before, as it is named by the record name's stem and the number of the record in play.
void Ghost::SaveRecord() {
  if (shadowList.empty()) return;
  const std::string older =
      _recordName.substr(0, _recordName.empty() ? 0 : _recordName.size() - 1) + std::to_string(i);
  // Removed before the new run is written, since both keys can be the same: "run3" with i at 3
  // gives "run3" again, and removing it later would lose the new run.
  if (Settings::HasKey(older)) Settings::Remove(older);
  std::string run = tempShadowCar;
  for (const std::string& record : shadowList) run += record;
  Settings::SetString(_recordName, std::move(run));
}

void Ghost::StartSampling() {
  // Without this, starting again would leave two loops, each of them recording or advancing i.
  sampling_.Stop();
  sampling_ = Start(Sampling());
}

Routine Ghost::Sampling() {
  while (moduleInited()) {
    co_await Seconds(TIME_STEP);
    if (!moduleInited()) break;
    if (!moduleEnabled()) continue;
    if (!isWrite) {
      Play();
    } else if (Body) {
      Record();
    } else {
      SaveRecord();
    }
  }
}

void Ghost::Record() {
  tempShadow = Number(Body->Position().x) + _separator + Number(Body->Position().y) + _separator +
               Number(Body->Euler().z) + _separator;
  for (const Ref<Node>& wheel : Wheels) {
    tempShadow +=
        Number(wheel->LocalPosition().x) + _separator + Number(wheel->LocalPosition().y) + _separator;
  }
  shadowList.push_back(tempShadow + _separatorS);
}

void Ghost::Play() {
  const std::vector<std::string> fields = Split(_lineReaded.at(static_cast<size_t>(i)), _separator);
  for (size_t wheel = 0; wheel < Wheels.size(); ++wheel) {
    Wheels[wheel]->SetRotation(FromEuler({0, 0, rotZ * static_cast<float>(i)}));
    // Wheel 0 takes fields 3 and 4 and wheel 1 takes 5 and 6, so a record must cover as many
    // wheels as Wheels holds, or the lookup throws.
    Wheels[wheel]->SetLocalPosition(
        {NumberAt(fields, kBodyFields + 2 * wheel), NumberAt(fields, kBodyFields + 2 * wheel + 1), 0});
  }
  Body->SetPosition({NumberAt(fields, 0), NumberAt(fields, 1), 0});
  Body->SetEuler({0, 0, NumberAt(fields, 2)});
  // From 0, with 100 parts, i climbs to 90 and stays there, so that pose is held; with 10 or fewer
  // it stays at 0.
  if (static_cast<size_t>(i) + kUnplayedEnd < _lineReaded.size()) ++i;
}

}  // namespace karvoss::Norvane::Car2D::Modules
