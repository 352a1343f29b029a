/*
 * Gives the physics tests an exact way to run steps, a body built from JSON and a ground to stand
 * on.
 */
#pragma once

#include "platform/physics/contacts.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/scene_test.h"

namespace karvoss {

class PhysicsTest : public SceneTest {
 protected:
  // A frame is a hair longer than a step, so that rounding cannot leave a frame without its step.
  static void RunSteps(int count) { RunFrames(count, Time::kPhysicsStep + 1e-7); }

  static Ref<RigidBody> BuildBody(std::string_view json, Ref<Node> parent = {}) {
    return Build(json, parent)->Get<RigidBody>();
  }

  // A sheet of triangles from x = -50 to 150, padded with degenerate ones as the terrain is.
  static Ref<MeshCollider> BuildGround(const std::function<float(float)>& height = [](float) {
    return 0.f;
  }) {
    std::vector<Vec3> vertices;
    std::vector<int> triangles(6, 0);
    for (float x = -50; x <= 150; ++x) {
      // At the second column next is 2, which gives the triangles 0 1 2 and 2 1 3, both wound to
      // face up.
      const int next = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), {{x, height(x), -10}, {x, height(x), 10}});
      if (next > 0) triangles.insert(triangles.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
    }
    const auto ground = Build(R"({"name": "Ground", "layer": "Ground"})")->Add<MeshCollider>();
    ground->SetMesh(vertices, triangles);
    return ground;
  }
};

}  // namespace karvoss
