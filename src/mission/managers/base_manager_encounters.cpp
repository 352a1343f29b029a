// What the mission manager does when the level brings pick-ups, enemies and dialogues.
#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/ghost_actor.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

constexpr float kRemarkSeconds = 1.5f;

void ResumeTime() { Time::SetScale(1); }

}  // namespace

void MANBaseManager::Booster(ACTBooster::eTypeBooster type, float value, Ref<CONDamageActor> actor) {
  // The cast is empty for actors that are not a CONPlayerControlls. Health works on other damage
  // actors too, while fuel and rockets need this type and are otherwise ignored.
  const Ref<CONPlayerControlls> car = actor.As<CONPlayerControlls>();
  if (type == ACTBooster::eTypeBooster::Health && actor) {
    HealWithBooster(value, actor);
  } else if (type == ACTBooster::eTypeBooster::Benzine && car) {
    RefuelWithBooster(value, *car);
  } else if (type == ACTBooster::eTypeBooster::Rockets && car) {
    // The fraction is cut off, so a value of 2.9 adds two rockets.
    car->SetRockets(car->Rockets() + TruncateToInt(value));
    PlayerBoosterRocket();
  }
}

void MANBaseManager::HealWithBooster(float value, Ref<CONDamageActor> actor) {
  // Taken before SetDamage changes the health, because the surplus and the event below both depend
  // on the sum of old health and value.
  const float healed = actor->Health() + value;
  actor->SetDamage(-value, eTypeDamage::None);
  if (healed > actor->MaxHealth()) {
    // What does not fit under the maximum goes to the booster health, up to startHpBoost. With
    // health 90 of 100 and a value of 30, the surplus of 20 is added; with a startHpBoost of 0
    // nothing is kept.
    actor->boosterHp = Clamp(healed - actor->MaxHealth() + actor->boosterHp, 0.f, actor->startHpBoost);
  }
  if (healed > 0 && actor == playerControlls) PlayerBooster();
}

void MANBaseManager::RefuelWithBooster(float value, CONPlayerControlls& car) {
  car.benzineCapacity += value;
  if (car.benzineCapacity > car.startCapacity) {
    // Fuel above startCapacity is credited to the booster tank in the same way: 80 of 100 plus 50
    // adds 30, limited by startFuelBoost.
    car.boosterFuel =
        Clamp(car.benzineCapacity - car.startCapacity + car.boosterFuel, 0.f, car.startFuelBoost);
  }
  PlayerBoosterFuel();
}

// Puts the enemy on both managers' lists; a race takes it off the wish list again in OnEnemyDie.
void MANBaseManager::EnemyAdded(Ref<CONEnemyControllerBase> controller, bool isBoss) {
  enemyManager->AddEnemy(controller->node, isBoss);
  playerManager->AddEnemyToWishList(controller->node);
}

void MANBaseManager::RegisterEnemy(Ref<CONEnemyControllerBase> controller, bool isBoss) {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  if (!display) return;
  display->SetEnemyProgress(ProgressAt(controller->node->Position().x));
  if (isBoss) {
    // bossOrder counts from 1 and the display's index from 0, so boss 1 uses entry 0. The
    // dialogue's name below keeps the number from 1.
    display->CreateBossPbr(task->bossOrder - 1, controller);
    Start(ShowDialogBossTalk());
  }
  display->RegisterProgress(controller);
}

void MANBaseManager::RegisterGhost(Ref<CONGhostActor> ghost) {
  enemyManager->AddGhost(ghost);
  // The player's car must exist by now, since its node is what the ghost gets to follow.
  ghost->followTransform = playerControlls->node;
}

Routine MANBaseManager::ShowDialogBossTalk() {
  if (taskManager_.currentTask != MANTaskManager::eTypeTask::KillBoss) co_return;
  if (typeGamePlay == MANLevelBuilder::ETypeConfigLevel::zovorevad) co_return;
  // Waiting for the end of the frame lets RegisterEnemy finish with the display before game time
  // stops.
  co_await EndOfFrame();
  HoldForDialogue(fmt::format("boss {}", task->bossOrder));
}

bool MANBaseManager::OpenDialogue(const std::string& dialogue, Callback<> onClose) {
  const Found<const SCRDialogueBase> found = ConfigLoader::Dialogue(dialogue);
  if (found) {
    LogicHUDController::Instance()->SetDialogueWindow(found, std::move(onClose));
  } else {
    Log::Error("there is no dialogue \"{}\"", dialogue);
  }
  // The result tells the caller whether a window opened, and so whether onClose was handed over.
  return found;
}

void MANBaseManager::HoldForDialogue(const std::string& dialogue) {
  // Time stops only if the dialogue has opened. Without a window nothing would call ResumeTime,
  // and the game would stay frozen.
  if (OpenDialogue(dialogue, &ResumeTime)) Time::SetScale(0);
}

void MANBaseManager::ForceDialogue(const std::string& dialogue) {
  // No callback is needed, since this path leaves game time alone; the routine hides the window
  // instead.
  if (OpenDialogue(dialogue, nullptr)) Start(HideDialogueSoon());
}

Routine MANBaseManager::HideDialogueSoon() {
  // Counted in real time, so the remark also goes away while game time is stopped.
  co_await RealSeconds(kRemarkSeconds);
  LogicHUDController::Instance()->HideDialogue();
}

}  // namespace karvoss
