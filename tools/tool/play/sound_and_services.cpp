/*
 * Adds script commands and queries for sound, reminders, service settings and the cloud copy.
 * `listen` leaves its recording in a variable that `heard` reads, so a script must listen before
 * it asks; the other functions keep nothing here between calls.
 */
#include "platform/scene/search.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/sound_source.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/storage/service_settings.h"
#include "services/game_wrapper.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

SoundRecording heard;

void Listen(Words& words) {
  const double seconds = words.Number();
  SoundOutput::StartRecording();
  Playthrough::Wait(seconds);
  heard = SoundOutput::TakeRecording();
  SoundOutput::Close();
  // The file name is optional: `listen 2` only keeps the recording, `listen 2 out.wav` writes it
  // as well.
  if (!words.IsEmpty()) heard.SaveWav(words.Text());
}

Json Heard(Words& words) {
  if (heard.samples.empty()) throw Failure("nothing has been listened to");
  // Takes just its own keyword and leaves the comparison to the caller, as in `expect heard peak >
  // 0.1`.
  if (words.Skip("peak")) return heard.Peak();
  if (words.Skip("level")) return heard.Level();
  throw Failure("\"level\" or \"peak\" must follow");
}

Json Playing(Words& words) {
  const std::string name = words.Text();
  return !SoundListener::IsPaused() &&
         std::ranges::any_of(FindAll<SoundSource>(), [&](const Ref<SoundSource>& source) {
           return source->IsPlaying() && source->clip && source->clip->Name() == name;
         });
}

Json Reminders(Words&) {
  // A file that cannot be read counts as an empty list, which gives an empty text. The answer is
  // one text, so `length` counts its bytes, not the reminders.
  const Json pending = Json::Parse(ReadWholeFile(Profile::File("notifications.json")).value_or("[]"));
  std::string list;
  for (const Json& reminder : pending.Items()) {
    list += fmt::format("{} {}\n", reminder.At("channel").AsString(), reminder.At("localTime").AsString());
  }
  return list;
}

// An entry of services.json in the profile, as a player would write it.
void SetServiceSetting(Words& words) {
  // Taken in a statement of its own, because C++ does not fix the order in which the arguments of
  // one call are evaluated, and name and value could change places.
  const std::string name = words.Text();
  ServiceSettings::Set(name, words.Text());
}

KV_SCRIPT_COMMAND("listen", &Listen);
KV_SCRIPT_COMMAND("service-setting", &SetServiceSetting);
KV_SCRIPT_COMMAND("write-cloud-copy", [](Words&) { GameWrapper::SaveGameSave(); });
KV_SCRIPT_QUERY("heard", &Heard);
KV_SCRIPT_QUERY("playing", &Playing);
KV_SCRIPT_QUERY("reminders", &Reminders);

}  // namespace
}  // namespace karvoss
