#pragma once

namespace karvoss {

class RigidBody;

// Nothing rights a car that lies on its roof; this tells when it has lain there long enough to be given up.
class RoofTimer {
 public:
  // For every report of a lasting contact.
  void NoteContact(const RigidBody& car);
  bool HasRunOut() const { return instantDeath > kPatience; }

 private:
  static constexpr float kPatience = 1;  // Seconds.
  float instantDeath = 0;
};

}  // namespace karvoss
