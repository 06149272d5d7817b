// The special bear's vanishing trick, shared by the room bear and the map's bear: while invisible the bear's own
// skeleton fades to a shimmer on its invisibility track, a duplicate skeleton that follows the bear's animation, age
// blend and adult accessory shows the see-through body, and a trail of sparkles follows its steps. The subclass for
// each kind of pet answers the four questions about that pet.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
class TrackEntry;
}  // namespace engine
class AnimationsController;

class InvisibilityControllerBase : public MonoSingleton<InvisibilityControllerBase> {
public:
    static constexpr int AGE_TRACK = 6;
    static constexpr int ACCESSORY_TRACK = 7;
    static constexpr int PATTERN_TRACK = 8;
    static constexpr int INVISIBILITY_TRACK = 9;
    static constexpr const char* AGE_ANIMATION = "06age";
    static constexpr const char* ACCESSORY_ANIMATION = "07ageDiaperPacifier";
    static constexpr const char* PATTERN_ANIMATION = "08pattern";
    static constexpr const char* INVISIBILITY_ANIMATION = "09invisibility";
    static constexpr float MIX_DURATION = 0.25f;

    // The duplicate skeleton; made inactive on wake.
    engine::Ref<AnimationsController> animControlDuplicate;
    // The bear's own skeleton.
    engine::Ref<AnimationsController> animControl;
    // A successful turn to invisible, a failed attempt (the cub's), and the trail while invisible.
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::ParticleSystem> failedParticles;
    engine::Ref<engine::ParticleSystem> walkParticles;
    // Seconds of one invisibility, drawn uniformly between x and y.
    glm::vec2 invisibilityDurationRange{6.5f, 25.0f};

    bool IsInvisible() const { return isInvisible_; }
    float InvisibilityTimeLeft() const { return invisibilityTimeLeft; }

    void Awake() override;
    void Update() override;

    void EnableInvisibility();
    void DisableInvisibility();
    // Ends an invisibility whose time is up, or that the pet's state does not allow.
    void DisableInvisibilityIfNeeded();
    void SpawnInvisibilityParticles();
    void SpawnInvisibilityFailedParticles();

    // What each kind of pet answers.
    virtual bool IsBaby() const = 0;
    virtual bool IsAdult() const = 0;
    virtual bool ShouldExitInvisibilityForState() const = 0;
    virtual float GetPetAgeAlpha() const = 0;
    // Keeps the duplicate's age blend and adult accessory as the pet's.
    virtual void SyncInvisibleSkeletonParams();

protected:
    float ageAlpha = -1;
    float invisibilityTimeLeft = 0;
    bool adultTransitionMade = false;
    bool patternEnabled = false;
    engine::Ref<engine::TrackEntry> trackEntry;

private:
    bool isInvisible_ = false;
};
