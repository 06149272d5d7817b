// A pet's birthday party, from its birthday button to its first moments as a grown-up: the screen wipes closed, the
// room's other hatched pets gather on their spots in guest hats, the birthday pet (the jubilee) wears its own hat, a
// cake comes in, the pet grows up, blows out the candle and eats the cake, and after a short close-up the room
// returns to normal. Only the growing up is kept; the hats live in the pets' previews alone. One per room.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
struct Sprite;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}
class AnimationsController;
class BirthdaySpot;

class BirthdaySequenceController : public MonoSingleton<BirthdaySequenceController> {
public:
    static constexpr int TRACK = 0;
    static constexpr int HAPPY_VARIANTS = 3;
    static constexpr float ADULT_TRANSITION_DELAY = 0.5f;
    static constexpr float BLOW_DELAY = 1.0f;
    static constexpr float CLOSE_UP_DURATION = 3.0f;
    static constexpr float MUSIC_FADE = 1.0f;
    static constexpr float MUSIC_FADE_AT_END = 2.0f;
    static constexpr const char* SURPRISED = "adult00birthdaySurprised2";
    static constexpr const char* HAPPY = "adult00birthdayHappy";
    static constexpr const char* HAPPY_THIRD = "adult00birthdayHappy3";
    static constexpr const char* APPEAR = "adult00birthdayAppear";
    static constexpr const char* JUBILEE = "adult00birthdayJubilee";
    static constexpr const char* BLOW = "adult00birthdayBlow";
    static constexpr const char* EAT = "adult00birthdayEat";
    static constexpr const char* CAKE_SOUND = "QV-cakeAppear";

    const engine::Sprite* fadeSprite = nullptr;
    glm::vec3 jubileePos{0.0f};
    glm::vec3 cameraPos{0.0f};
    std::vector<engine::Ref<BirthdaySpot>> spots;
    engine::Ref<AnimationsController> cakeAnimationsController;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    SkeletonSlotAttachment jubileeHat;
    SkeletonSlotAttachment attendeeHat;
    engine::Ref<engine::ParticleSystem> birthdayIdleParticles;
    engine::Ref<engine::AudioSource> mainSoundtrackSource;
    engine::Ref<engine::AudioSource> birthdaySoundtrackSource;

    void Awake() override;
    // The developer keys: up starts the party of the room's first pet, down finishes it.
    void Update() override;

    void StartBirthdaySequence(Pet::PetBehaviour& _jubilee);
    void FinishBirthdaySequence(Pet::PetBehaviour& _jubilee);
    // From the start's wipe until the finish's wipe has opened again.
    bool IsRunning() const { return running_; }
    // The party's steps go on: it runs and is not finishing.
    bool Staged() const { return running_ && !finishing_; }

private:
    // The party once the screen is closed, then each step after the jubilee's animation.
    void Stage(engine::Ref<Pet::PetBehaviour> _jubilee);
    void PlayJubilee(engine::Ref<Pet::PetBehaviour> _jubilee, const char* _animation, std::function<void()> _then);
    void CakeArrives(engine::Ref<Pet::PetBehaviour> _jubilee);
    void GrowUp(engine::Ref<Pet::PetBehaviour> _jubilee);
    void LeaveParty(engine::Ref<Pet::PetBehaviour> _jubilee);
    void ReturnToRoom(engine::Ref<Pet::PetBehaviour> _jubilee);
    void CloseScreen(std::function<void()> _then);
    void OpenScreen();
    void ShowRoom(bool _show);

    // The party's guests (birthday_guests.cpp).
    void PreparePets(Pet::PetBehaviour& _jubilee);
    void GuestsStep(const Pet::PetBehaviour& _jubilee, int _step);
    void ReturnPets(const Pet::PetBehaviour& _jubilee);
    BirthdaySpot* GetFreeSpot();

    bool running_ = false;
    bool finishing_ = false;
};
