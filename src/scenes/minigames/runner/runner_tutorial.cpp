// The tutorial's triggers on the first stretch of every level: the ride stops and a hand points at the jump button,
// then, a little further on, at the crouch button, until the child has pressed each once.
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

namespace scenes::runner {
namespace {
namespace rn = MiniGames::Runner;
struct StepPlace {
    const char* name;
    rn::TutorialController::Actions action;
    float x;
};
constexpr float kTriggerHeight = 3.0f;
constexpr float kTriggerWidth = 0.5f;
}  // namespace

void PlaceTutorialSteps(engine::Scene& scene) {
    engine::Object& holder = scene.Create("TutorialSteps");
    for (const StepPlace& place : {StepPlace{"jump", rn::TutorialController::Actions::Jump, 9.0f},
                                   StepPlace{"crouch", rn::TutorialController::Actions::Crouch, 22.0f}}) {
        engine::Object& trigger = holder.CreateChild(std::string("Step_") + place.name);
        trigger.transform().SetPosition({place.x, 0.0f, 0.0f});
        auto& box = trigger.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize({kTriggerWidth, kTriggerHeight});
        box.offset = {0.0f, kTriggerHeight * 0.5f};
        auto& step = trigger.AddComponent<rn::TutorialCollider>();
        step.stepName = place.name;
        step.requiredAction = place.action;
        step.col = box;
    }
}

}  // namespace scenes::runner
