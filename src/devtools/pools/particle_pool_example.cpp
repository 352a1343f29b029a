/*
 * Plays pooled effects and flies pooled debris. An effect is only looked up by name and spawned,
 * while debris is taken from the pool, given a velocity and put on a shared list. One routine
 * moves the whole list once per physics step, switches off pieces whose time is up and ends when
 * the list is empty; the next launch starts it again. ParticlePoolExampleCall fills the pool
 * through Init at its start, before its buttons use it.
 */
#include "devtools/pools/particle_pool_example.h"

#include "platform/maths/random.h"
#include "platform/panels/panels.h"

namespace karvoss {
namespace {

// Spawning asks for this name while Init adds the template by its path, whose last part is the
// same, so change both together.
constexpr std::string_view kParticle = "ParticlePoolExampleParticle";
constexpr std::string_view kParticleTemplate = "samples/developer/Pools/ParticlePoolExampleParticle";
constexpr int kPooledParticles = 5;

constexpr float kStrongestSpread = 3;  // The launch speed is multiplied by 1 up to this on each axis.
constexpr float kGravityShare = 0.1f;
constexpr float kLeastFall = 0.05f;  // Taken from the vertical speed in every step, also without gravity.

}  // namespace

KV_REGISTER(ParticlePoolExample, ParticlePoolExampleCall);

Ref<ParticlePoolExample> ParticlePoolExample::instance() {
  if (!instance_) {
    const Ref<Node> object = Node::Create("ParticlePoolExample");
    instance_ = object->Add<ParticlePoolExample>();
    instance_->CreatePool(object);
  }
  return instance_;
}

// Covers exp1 and scrup1 only; the names of the other values are not added here.
void ParticlePoolExample::Init() { Add(kParticleTemplate, kPooledParticles); }

std::string ParticlePoolExample::getParticleName(Explosion explosion) {
  switch (explosion) {
    case Explosion::exp1: return std::string(kParticle);
    case Explosion::exp2: return "TurboParticle";
  }
  return {};
}

std::string ParticlePoolExample::getScrapName(Scrups scrap) {
  switch (scrap) {
    case Scrups::scrup1: return std::string(kParticle);
    case Scrups::scrup2: return "effect1_4";
    case Scrups::scrup3: return "Spark";
    case Scrups::scrup4: return "effect3_2";
    case Scrups::scrup5: return "Sprite0";
    case Scrups::scrup6: return "playrturbo";
    case Scrups::scrup7: return "enemyturbo";
  }
  return {};
}

Ref<Node> ParticlePoolExample::Animate(Explosion explosion, Vec3 position, int /*layer*/) {
  return spawnAtPoint(getParticleName(explosion), position);
}

Ref<Node> ParticlePoolExample::Animate(Scrups scrap, Vec3 position, int /*layer*/) {
  return spawnAtPoint(getScrapName(scrap), position);
}

Ref<Node> ParticlePoolExample::Scrup(Scrups scrap, Vec2 start, float angle, float force, float lifeTime,
                                     bool rotate, float gravity, int /*layer*/) {
  const Ref<Node> object = GetObject(getScrapName(scrap));
  return object ? _animateScrap(object, start, angle, force, lifeTime, rotate, gravity) : nullptr;
}

Ref<Node> ParticlePoolExample::_animateScrap(Ref<Node> object, Vec2 start, float angle, float force,
                                             float lifeTime, bool rotate, float gravity) {
  // A piece that is still flying is returned as it is, because a second entry in the list would
  // move the same node twice in a step.
  if (!object->IsActive()) {
    ScrapObject scrap(object);
    scrap.gravity = gravity;
    scrap.lifeTime = lifeTime;
    scrap.rotate = rotate;
    // The angle turns the diagonal (force, force): 90 with a force of 5 gives about (-5, 5), and
    // the random factors then stretch each axis to a size between 5 and 15.
    scrap.force = AngleAxis(angle, kForward) * Vec3{force, force, 1};
    scrap.force.z = object->Position().z;
    scrap.force.x *= Random::Range(1.f, kStrongestSpread);
    scrap.force.y *= Random::Range(1.f, kStrongestSpread);
    scrap.iter = gravity * kGravityShare;
    object->SetLocalPosition({start.x, start.y, 0});
    object->SetActive(true);
    activeScraps.push_back(scrap);
  }
  // The piece is listed before the routine starts, since the routine ends at the first empty list.
  if (!isUpdate) Start(updateScraps());
  return object;
}

Routine ParticlePoolExample::updateScraps() {
  isUpdate = true;
  while (true) {
    std::erase_if(activeScraps, [this](ScrapObject& scrap) {
      // Flying comes before the test, so even a lifeTime of 0 gives one step of movement.
      Fly(scrap);
      if (scrap.time < scrap.lifeTime) return false;
      if (scrap.transform) scrap.transform->SetActive(false);
      return true;
    });
    if (activeScraps.empty()) break;
    co_await NextPhysicsStep();
  }
  isUpdate = false;
}

void ParticlePoolExample::Fly(ScrapObject& scrap) const {
  const float step = Time::kPhysicsStep;
  // A piece destroyed in flight still ages below and so leaves the list.
  if (scrap.transform) {
    scrap.transform->SetPosition(scrap.transform->Position() + scrap.force * step);
    if (scrap.rotate) scrap.transform->Rotate({0, 0, scrap.transform->Rotation().z + scrap.force.x});
  }
  // With a gravity of 0.1, iter starts at 0.01: the first step takes 0.06 from the vertical speed,
  // the next 0.07, the one after 0.08.
  scrap.force.y -= scrap.iter + kLeastFall;
  scrap.iter += scrap.gravity * kGravityShare;
  scrap.time += step;
}

void ParticlePoolExampleCall::OnStart() { ParticlePoolExample::instance()->Init(); }

void ParticlePoolExampleCall::OnFrame() {
  const Ref<ParticlePoolExample> pool = ParticlePoolExample::instance();
  if (Panels::Button({0, 0, 100, 75}, "Animate")) pool->Animate(ParticlePoolExample::Explosion::exp1, {}, 0);
  if (Panels::Button({0, 100, 100, 75}, "Animate"))
    pool->Scrup(ParticlePoolExample::Scrups::scrup1, {0, 0}, 90, 5, 2, true, 0.1f, 0);
}

}  // namespace karvoss
