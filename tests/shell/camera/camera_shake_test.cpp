// The shake: it stays within its magnitude on a flat plane, holds while time stands still, and comes back to rest.
#include "shell/camera/camera_shake.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "support/engine_test.hpp"

#include <cmath>

namespace {

class CameraShakeTest : public testing_support::EngineTest {
protected:
    CameraShake& Rig() {
        engine::Object& rig = scene().Create("CameraRig");
        auto& shake = rig.AddComponent<CameraShake>();
        Frames(1);
        return shake;
    }

    // Runs until the shake ends and checks every frame's offset on the way.
    int RunOut(CameraShake& shake, float magnitude) {
        int frames = 0;
        while (shake.shaking() && frames < 1000) {
            Frames(1);
            ++frames;
            glm::vec3 at = shake.transform().localPosition();
            EXPECT_LE(std::abs(at.x), magnitude + 1e-6f);
            EXPECT_LE(std::abs(at.y), magnitude + 1e-6f);
            EXPECT_EQ(at.z, 0.0f);
        }
        return frames;
    }
};

TEST_F(CameraShakeTest, ShakesOnAFlatPlaneWithinItsMagnitudeAndComesBackToRest) {
    CameraShake& shake = Rig();
    // Starts off the plane on purpose: the shake must pull Z from 0.3 to 0 and leave it there.
    shake.transform().SetLocalPosition({0.0f, 0.0f, 0.3f});
    shake.Shake(0.5f, 0.08f);
    float moved = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Keeps the largest distance from rest, since a single frame may happen to land close to
        // the middle.
        moved = std::max(moved, glm::length(shake.transform().localPosition() - glm::vec3(0, 0, 0)));
    }
    EXPECT_GT(moved, 0.02f) << "it jumps about during its first sixth";
    int frames = 10 + RunOut(shake, 0.08f);
    EXPECT_GE(frames, 30) << "at least its duration";
    EXPECT_EQ(shake.transform().localPosition(), glm::vec3(0.0f)) << "at rest, on the plane";
}

// The second shake begins while the first has the rig off centre. If it took that position as its
// rest, the rig would end there instead of at zero.
TEST_F(CameraShakeTest, HoldsWhileTimeStandsStillAndAShakeOnAShakeReturnsToTheFirstRest) {
    CameraShake& shake = Rig();
    shake.Shake();
    Frames(3);
    engine::Time::SetScale(0.0f);
    glm::vec3 held = shake.transform().localPosition();
    Frames(120);
    EXPECT_TRUE(shake.shaking());
    EXPECT_EQ(shake.transform().localPosition(), held);
    engine::Time::SetScale(1.0f);
    Frames(10);
    shake.Shake(0.3f, 0.05f);
    // Checked against 0.08, although the second shake asks for only 0.05.
    RunOut(shake, 0.08f);
    EXPECT_EQ(shake.transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
