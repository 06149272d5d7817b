// The raccoon's visit: whether it comes at all, its four scenes, the jump into the trashcan, and the pause.
#include "map/raccoon/racoon_behaviour.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/map_manager.hpp"
#include "map/raccoon/trashcan_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <array>

namespace {
constexpr const char* kCatsRoomVisits = "cats_room_enter_times";
constexpr const char* kIdle = "idle1";
constexpr const char* kJumpIn = "sideTrashcan";
constexpr const char* kJumpInSound = "QV-map-racoon-sideTrashcan";
constexpr const char* kPlaceholderBone = "placeholder";
// These strings are message names: Awake registers a handler for each and Start invokes one by
// name, so a new scene needs both an entry here and a registration.
constexpr std::array<const char*, 4> kScenes{"StartTrashcanJumpSequence1", "StartTrashcanJumpSequence2",
                                             "StartTrashcanJumpSequence3", "StartTrashcanJumpSequence4"};
constexpr float kTreeTilt = 10.0f;
constexpr float kTreeMoveSeconds = 1.0f;
constexpr float kTreeWaitSeconds = 2.0f;
constexpr float kFrontRiseSeconds = 0.5f;
constexpr float kFrontSinkSeconds = 0.2f;
}  // namespace

void RacoonBehaviour::Awake() {
    // The raccoon moves in once the cats room has had its first visit.
    if (SavedStats::GetStat(kCatsRoomVisits, 0) == 0) object().SetActive(false);
    // Registered in Awake so that the handlers exist before Start picks a scene.
    RegisterMessage(kScenes[0], [this] { StartTrashcanJumpSequence1(); });
    RegisterMessage(kScenes[1], [this] { StartTrashcanJumpSequence2(); });
    RegisterMessage(kScenes[2], [this] { StartTrashcanJumpSequence3(); });
    RegisterMessage(kScenes[3], [this] { StartTrashcanJumpSequence4(); });
}

void RacoonBehaviour::Start() {
    agent = object().GetComponent<engine::NavMeshAgent>();
    obstacle = object().GetComponent<engine::NavMeshObstacle>();
    if (PetsActionManager* places = PetsActionManager::instance()) walkBounds = places->GetWalkBounds();
    // Done before the draw below, so the map is told of the raccoon on visits where it stays away
    // too.
    if (MapManager* map = MapManager::instance()) map->AssignPet(*this);
    // Draws 0 or 1, so about half of the visits go without the raccoon; otherwise the four scenes
    // are equally likely.
    if (engine::random::Range(0, 2) == 0) {
        EmptySequence();
        return;
    }
    Invoke(kScenes[std::size_t(engine::random::Range(0, int(kScenes.size())))], 0.0f);
}

void RacoonBehaviour::EmptySequence() {
    Log::Message("Empty racoon sequence", CustomColors::cyan);
    // Makes IsInTrashcan report the visit as over, just as it does after a played scene.
    isInTrashcan = true;
    object().SetActive(false);
}

void RacoonBehaviour::StartTrashcanJumpSequence1() {
    PlaceAt(behindTreePos);
    GoToTrashcanAndJumpIn(GetRandomWalkType());
}

// Up the tree, a reaction, down again, a pause, then a crawl to the house wall and a run to the
// can. Each step starts from the completion of the one before, so the scene has no clock of its
// own to keep in step.
void RacoonBehaviour::StartTrashcanJumpSequence2() {
    SetToIdle();
    PlaceAt(treeTopPos);
    // The tween and animation callbacks may fire after the raccoon is gone, so they hold this
    // reference and test it before use.
    engine::Ref<RacoonBehaviour> self(this);
    if (visualTransform) engine::tween::RotateLocal(*visualTransform, {0.0f, 0.0f, kTreeTilt}, kTreeMoveSeconds);
    // Lasts as long as the tilt started above, so both are finished when the reaction begins.
    Rise(TREE_TOP_RISE, kTreeMoveSeconds, [self] {
        if (!self) return;
        self->React([self] {
            if (!self) return;
            if (self->visualTransform)
                engine::tween::RotateLocal(*self->visualTransform, {0.0f, 0.0f, 0.0f}, kTreeMoveSeconds);
            self->Rise(-TREE_TOP_RISE, kTreeMoveSeconds, [self] {
                if (!self) return;
                // The delay hangs on the raccoon's own object, which lets Pause hold it and
                // ResetBehaviour cancel it.
                engine::tween::DelayedCall(self->object(), kTreeWaitSeconds, [self] {
                    if (!self) return;
                    self->PlaceAt(self->behindTreePos);
                    self->GoToHouse(WalkTypeEnum::Crawl, [self] { self->GoToTrashcanAndJumpIn(WalkTypeEnum::Run); });
                });
            });
        });
    });
}

void RacoonBehaviour::StartTrashcanJumpSequence3() {
    PlaceAt(behindTreePos);
    SetToIdle();
    // Drawn once and handed through the callbacks, so the raccoon keeps one gait for the whole
    // scene.
    WalkTypeEnum gait = GetRandomWalkType();
    engine::Ref<RacoonBehaviour> self(this);
    GoToRightFront(gait, [self, gait] {
        self->GoToMiddleFront(gait, [self, gait] {
            // The walks across the front do not ask for idle at their end, so the stop in the
            // middle sets it before the figure pops up.
            self->SetToIdle();
            self->Rise(FRONT_RISE, kFrontRiseSeconds, [self, gait] {
                if (!self) return;
                self->React([self, gait] {
                    if (!self) return;
                    self->Rise(-FRONT_RISE, kFrontSinkSeconds, [self, gait] {
                        if (!self) return;
                        self->GoToLeftFront(gait, [self, gait] { self->GoToTrashcanAndJumpIn(gait); });
                    });
                });
            });
        });
    });
}

// The short scene: the raccoon starts at the can's walk position and jumps without walking there.
void RacoonBehaviour::StartTrashcanJumpSequence4() {
    if (trashcanController) transform().SetPosition(trashcanController->GetWalkPosition());
    ExecuteTrashcanJumpSequence();
}

// An unset spot leaves the raccoon where it stands, and the scene goes on from there.
void RacoonBehaviour::PlaceAt(const engine::Ref<engine::Object>& _spot) {
    if (_spot) transform().SetPosition(_spot->transform().position());
}

// Moves relative to the present height, so a rise must be finished before its opposite starts:
// from 0, +10 and then -10 ends at 0 again. Without a figure the step is skipped and _onDone runs
// at once, which keeps the scene going.
void RacoonBehaviour::Rise(float _height, float _duration, std::function<void()> _onDone) {
    if (!visualTransform) {
        if (_onDone) _onDone();
        return;
    }
    float to = visualTransform->transform().localPosition().y + _height;
    engine::tween::MoveLocalY(*visualTransform, to, _duration).OnComplete(std::move(_onDone));
}

void RacoonBehaviour::React(std::function<void()> _onDone) {
    if (!animControl) {
        if (_onDone) _onDone();
        return;
    }
    const std::string& reaction = GetRandomReactionAnimName();
    // The sound's name is built from the animation's: "laugh1" plays "QV-racoon-laugh1". A new
    // reaction therefore needs a sound named to match.
    animControl->SetAnimation(reaction, 0)
        .PlaySound(false, REACTION_SOUND_PREFIX + reaction)
        .SetOnComplete([_onDone](engine::TrackEntry&) {
            if (_onDone) _onDone();
        });
}

void RacoonBehaviour::GoToTrashcanAndJumpIn(WalkTypeEnum _walkType) {
    if (!trashcanController) return;
    engine::Ref<RacoonBehaviour> self(this);
    WalkToTarget(trashcanController->GetWalkPosition(), _walkType, true, [self] {
        if (self) self->ExecuteTrashcanJumpSequence();
    });
}

// With the spot unset there is no walk and _onFinish is not called, so the scene goes no further.
// The three walks below work the same way.
void RacoonBehaviour::GoToHouse(WalkTypeEnum _walkType, std::function<void()> _onFinish) {
    if (rightHouseWallPos) WalkToTarget(rightHouseWallPos->transform().position(), _walkType, true, _onFinish);
}

void RacoonBehaviour::GoToRightFront(WalkTypeEnum _walkType, std::function<void()> _onFinish) {
    if (rightFrontPos) WalkToTarget(rightFrontPos->transform().position(), _walkType, false, _onFinish);
}

void RacoonBehaviour::GoToMiddleFront(WalkTypeEnum _walkType, std::function<void()> _onFinish) {
    if (middleFrontPos) WalkToTarget(middleFrontPos->transform().position(), _walkType, false, _onFinish);
}

void RacoonBehaviour::GoToLeftFront(WalkTypeEnum _walkType, std::function<void()> _onFinish) {
    if (leftFrontPos) WalkToTarget(leftFrontPos->transform().position(), _walkType, false, _onFinish);
}

// The can's skeleton carries the raccoon during the jump: the follower ties it to the placeholder
// bone, and the new parent puts it in the can's sorting group. Two endings are tracked apart: the
// can's animation releases the bone, and the raccoon's own marks it as inside.
void RacoonBehaviour::ExecuteTrashcanJumpSequence() {
    if (!trashcanController) return;
    if (engine::SkeletonAnimation* can = trashcanController->GetSkeletonRenderer()) EnableBoneFollower(*can);
    if (engine::Object* group = trashcanController->GetSortingGroupTransform()) SetParent(group->transform());
    engine::Ref<RacoonBehaviour> self(this);
    trashcanController->PlayJumpInAnim([self] {
        if (self) self->DisableBoneFollower();
    });
    // With no animation to wait for, the raccoon counts as inside straight away.
    if (!animControl) {
        isInTrashcan = true;
        return;
    }
    animControl->SetAnimation(kJumpIn, 0).PlaySound(false, kJumpInSound).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->isInTrashcan = true;
    });
}

void RacoonBehaviour::SetPetAlpha(float _value) {
    if (animControl) animControl->SetAlpha(std::clamp(_value, 0.0f, 1.0f));
}

float RacoonBehaviour::GetPetAlpha() {
    // Without an animation controller the raccoon reports itself as fully opaque.
    return animControl ? animControl->GetAlpha() : 1.0f;
}

// Renderer and bone are set before Initialize, and the follower is enabled last, so it does not
// start out on an earlier target.
void RacoonBehaviour::EnableBoneFollower(engine::SkeletonAnimation& _renderer) {
    if (!boneFollower) return;
    boneFollower->skeletonRenderer = &_renderer;
    boneFollower->SetBone(kPlaceholderBone);
    boneFollower->Initialize();
    boneFollower->SetEnabled(true);
}

void RacoonBehaviour::DisableBoneFollower() {
    if (boneFollower) boneFollower->SetEnabled(false);
}

void RacoonBehaviour::SetParent(engine::Transform& _parent) {
    transform().SetParent(&_parent);
}

void RacoonBehaviour::ResetParent() {
    if (racoonContainer) transform().SetParent(&racoonContainer->transform());
}

// Update calls this on every paused frame; the flag lets the work happen once per pause.
void RacoonBehaviour::Pause() {
    if (isPaused) return;
    isPaused = true;
    if (agent && agent->enabled() && object().activeInHierarchy()) agent->isStopped = true;
    if (animControl) animControl->PauseAnimations();
    if (trashcanController) trashcanController->PauseAnimations();
    // Tweens hang on two objects: delays on the raccoon itself, rises and tilts on the figure.
    // Both must be held, here and in Resume.
    engine::tween::Pause(object());
    if (visualTransform) engine::tween::Pause(*visualTransform);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PauseEffectsSources();
}

void RacoonBehaviour::Resume() {
    if (!isPaused) return;
    isPaused = false;
    // Just a raccoon that was walking is set moving again; one that stood when the pause came
    // stays put.
    if (agent && agent->enabled() && isWalking) agent->isStopped = false;
    if (animControl) animControl->UnpauseAnimations();
    if (trashcanController) trashcanController->ResumeAnimations();
    engine::tween::Resume(object());
    if (visualTransform) engine::tween::Resume(*visualTransform);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->UnPauseEffectsSources();
}

// Tweens and routines end first, since one still running could move the figure after it has been
// put back or continue the old scene.
void RacoonBehaviour::ResetBehaviour() {
    engine::tween::Cancel(object());
    if (visualTransform) engine::tween::Cancel(*visualTransform);
    StopAllRoutines();
    walkRoutine_ = {};
    SetToIdle();
    DisableBoneFollower();
    // Takes the raccoon out of the can's sorting group, where the jump had put it.
    ResetParent();
    if (visualTransform) {
        visualTransform->transform().SetLocalPosition(glm::vec3(0.0f));
        // glm's constructor takes w first, so this is the identity rotation.
        visualTransform->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    // The stored yaw and the container's angles are reset together, as turning relies on the
    // stored value matching what is shown.
    containerYaw_ = 0;
    if (visualContainerTransform) visualContainerTransform->transform().SetLocalEulerAngles({BODY_TILT, 0.0f, 0.0f});
}

void RacoonBehaviour::Update() {
    if (GameManager::IsGamePaused())
        Pause();
    else
        Resume();
    // Tested after the pause state is brought up to date, so the walk halts in the very frame in
    // which the game pauses.
    if (!isPaused) WalkStep();
}
