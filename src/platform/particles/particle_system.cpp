/*
 * Runs the life of particles, from emission through motion to removal. AdvanceAll steps the
 * playing systems once a frame; Advance first moves and removes the old particles, then lets
 * RunEmitter add new ones through Spawn. The public controls mostly set flags on a system and
 * those below it, which the next Advance acts on. Positions are in the world, or in the node's
 * space when `local` is set, and Spawn and the drawing code must agree on which.
 */
#include "platform/particles/particle_system.h"

#include "platform/render/running.h"
#include "platform/scene/frames.h"

namespace karvoss {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 30;
constexpr float kWobblesPerSecond = 0.4f;
// A node that moves further in one frame was put there, and leaves no particles along the way.
constexpr float kLongestTravel = 10;

struct Seeds {
  static inline RandomStream stream;
  KV_RESETS(stream);
};

// Evenly over the cap of that half-angle.
Vec3 WithinCone(RandomStream& random, Vec3 axis, float degrees) {
  // An even choice of the cosine, not of the angle, spreads directions evenly over a sphere. 90
  // degrees gives 0 to 1, half the sphere.
  const float along = random.Range(std::cos(degrees * kDegreesToRadians), 1.f);
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  const float angle = random.Range(0.f, 2 * kPi);
  return FromToRotation(kForward, axis) * Vec3{across * std::cos(angle), across * std::sin(angle), along};
}

std::vector<Ref<ParticleSystem>> Family(const ParticleSystem& system) {
  return system.node->GetAllInChildren<ParticleSystem>();
}

}  // namespace

KV_REGISTER(ParticleSystem);
KV_SYSTEM(Phase::Effects, &ParticleSystem::AdvanceAll);

ValueRange ValueRange::FromJson(const Json& json) {
  // A single number leaves `most` to its default, which is `least`: 2 becomes 2 to 2.
  if (json.IsNumber()) return {json.AsFloat()};
  const Vec2 ends = karvoss::FromJson<Vec2>(json);
  return {ends.x, ends.y};
}

Json ValueRange::ToJson() const { return Json::Array{least, most}; }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Running<ParticleSystem>::Add(this);
  random_ = RandomStream(Seeds::stream.Next());
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Running<ParticleSystem>::Remove(this);
  particles_.clear();
  emitting_ = paused_ = false;
}

void ParticleSystem::Play() {
  for (const auto& system : Family(*this)) {
    // A paused system only resumes, and one that is emitting is left alone. Only one that is
    // neither begins anew, keeping its living particles.
    if (!std::exchange(system->paused_, false) && !system->emitting_) system->Begin();
  }
}

void ParticleSystem::Pause() {
  for (const auto& system : Family(*this)) system->paused_ = true;
}

void ParticleSystem::Stop() {
  for (const auto& system : Family(*this)) system->emitting_ = system->paused_ = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : Family(*this)) system->particles_.clear();
}

void ParticleSystem::Replay() {
  // Without Stop, Play would let an emitting system go on in the middle of its round.
  Stop();
  Clear();
  Play();
}

void ParticleSystem::Simulate(float seconds) {
  for (const auto& system : Family(*this)) {
    // Marks the frame as done, so that AdvanceAll does not add the game's time on top.
    system->simulatedFrame_ = Time::Frame();
    system->Advance(seconds);
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn({}, 0);
}

void ParticleSystem::AdvanceAll() {
  for (const Ref<ParticleSystem>& system : Running<ParticleSystem>::All()) {
    if (system->IsPlaying() && system->simulatedFrame_ != Time::Frame()) system->Advance(Time::Delta());
  }
}

// Nothing is emitted yet: pooled effects are shown first and put in their place afterwards.
void ParticleSystem::Begin() {
  emitting_ = burstDue_ = fresh_ = true;
  paused_ = false;
  clock_ = -delay;
  owed_ = 0;
}

void ParticleSystem::Advance(float seconds) {
  // Returning before `fresh_` is used up lets a system begun in a frozen game still start properly
  // later.
  if (seconds <= 0) return;
  // The flag is cleared before the loop, since the warming steps call Advance again and must not
  // warm up themselves.
  if (std::exchange(fresh_, false)) {
    lastPosition_ = node->Position();
    const float warming = prewarm ? std::min(lifetime.most, kLongestPrewarm) : 0;
    for (float time = 0; time < warming; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  Vec3 travel = node->Position() - std::exchange(lastPosition_, node->Position());
  if (Length(travel) > kLongestTravel) travel = {};
  // A frozen game has steps so short that dividing by them overflows.
  nodeVelocity_ = travel / std::max(seconds, 1e-4f);

  // Old particles move before new ones appear, because Spawn already moves each new one by its own
  // share of the frame.
  for (Particle& particle : particles_) Move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) RunEmitter(seconds, travel);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.rotation += particle.spin * seconds;
  particle.velocity.y -= gravity * seconds;
  // Dividing, unlike subtracting a share, cannot reverse the velocity in a long step. A drag of 2
  // over 0.5 seconds halves it.
  particle.velocity /= 1 + drag * seconds;
  Vec3 drift = wind;
  if (wobble != 0) {
    const float angle = particle.phase + particle.age * kWobblesPerSecond * 2 * kPi;
    drift += Vec3{std::sin(angle), std::sin(angle * 1.7f) / 2, std::cos(angle * 0.8f)} * wobble;
  }
  particle.position += (particle.velocity + drift) * seconds;
}

void ParticleSystem::RunEmitter(float seconds, Vec3 travel) {
  clock_ += seconds;
  if (clock_ < 0) return;
  if (std::exchange(burstDue_, false) && emission) Emit(burst);

  // When the delay ends within the frame, only the time after it counts: a clock going from -0.01
  // to 0.02 yields 0.02 seconds of particles.
  if (emission) owed_ += rate * std::min(seconds, clock_) + ratePerUnit * Length(travel);
  const int count = std::min(FloorToInt(owed_), maxParticles);
  // Only the fraction is carried over: 2.7 emits 2 and keeps 0.7. Whole particles above the limit
  // are dropped, not saved up.
  owed_ -= std::floor(owed_);
  // Spread over the frame's path and time, so that a fast emitter leaves no clumps.
  for (int i = count - 1; i >= 0; --i) {
    // For 4 particles this runs 0.75, 0.5, 0.25, 0, the oldest first.
    const float ago = static_cast<float>(i) / count;
    Spawn(-travel * ago, seconds * ago);
  }

  if (clock_ < duration) return;
  emitting_ = burstDue_ = loop;
  // The overrun counts towards the next round, so rounds keep their pace. A duration of 0 must not
  // reach fmod.
  clock_ = duration > 0 ? std::fmod(clock_, duration) : 0;
}

void ParticleSystem::Spawn(Vec3 shift, float age) {
  if (ParticleCount() >= maxParticles) return;
  const Color variety = colors.empty() ? kWhite : colors[random_.Range(0, static_cast<int>(colors.size()))];
  Particle particle{
      .position = area * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f),
      .velocity = WithinCone(random_, direction, spread) * speed.Pick(random_),
      .color = color * variety,
      .age = 0,
      .lifetime = lifetime.Pick(random_),
      .size = size.Pick(random_),
      .rotation = rotation.Pick(random_),
      .spin = spin.Pick(random_),
      .phase = random_.Range(0.f, 2 * kPi),
  };
  // Local particles ride along with the node, so neither its path nor its velocity is added to
  // them.
  if (!local) {
    particle.position = node->PointToWorld(particle.position) + shift;
    particle.velocity = node->DirectionToWorld(particle.velocity) * Scale() + nodeVelocity_ * inheritVelocity;
    particle.size *= Scale();
  }
  Move(particle, age);
  particles_.push_back(particle);
}

float ParticleSystem::Scale() const {
  // The largest axis stands for all three, and abs keeps mirrored nodes from giving a negative
  // size.
  const Vec3 scale = glm::abs(node->WorldScale());
  return std::max({scale.x, scale.y, scale.z});
}

}  // namespace karvoss
