// The skip panels of the pet's canvas and the canvas's own placement above the pet.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/ui/pet_ui_module.hpp"

#include <fmt/format.h>

namespace {
// The age blend gets a track of its own, so replacing the body animation on track 0 leaves it
// playing. The same holds for the accessories on track 7.
constexpr std::string_view kAgeBlend = "06age";
constexpr int kAgeTrack = 6;
// A grown pet has put away its diaper and pacifier; its pictures show it as the room does.
constexpr std::string_view kAdultAccessories = "07ageDiaperPacifier";
constexpr int kAccessoriesTrack = 7;
constexpr int kBodyTrack = 0;

// The stage's name as skins spell it after the breed: tigerCatChild, tigerCatAdult.
std::string_view StageSkinWord(Pet::Stage _stage) {
    // Adult leaves the switch for the return below it, which also answers a value outside the
    // enum, so no path ends without a word.
    switch (_stage) {
        case Pet::Stage::Baby:
            return "Baby";
        case Pet::Stage::Child:
            return "Child";
        case Pet::Stage::Adult:
            break;
    }
    return "Adult";
}

// The pet picture starts from its first idle, posed at once so that it never shows a frame of its setup pose.
void StartIdle(engine::SkeletonGraphic& _graphic, const Pet::PetBehaviour& _pet) {
    _graphic.state().SetAnimation(kBodyTrack, _pet.animNames.idle.idle1, true);
    _graphic.Advance(0);
}
}  // namespace

void PetUiModule::OpenSkipHatchPanel() {
    if (skipHatchTimePanel) skipHatchTimePanel->SetActive(true);
    // The cradle skins are named by breed alone, without a stage word. With no pet the panel still
    // opens and the cradles keep the skin they had.
    if (petBehaviour) SetSkins(cradles, Pet::BreedName(petBehaviour->breed));
}

void PetUiModule::OpenSkipSleepPanel() {
    if (skipSleepTimePanel) skipSleepTimePanel->SetActive(true);
    if (!petBehaviour) return;
    const Pet::PetBehaviour& pet = *petBehaviour;
    // A breed named tigerCat at stage Child gives the skin tigerCatChild.
    std::string skin = fmt::format("{0}{1}", Pet::BreedName(pet.breed), StageSkinWord(pet.currentStage));
    for (engine::SkeletonGraphic* graphic : {skipSleepSleepingPet.get(), skipSleepAwakePet.get()}) {
        if (!graphic) continue;
        // The skin comes before the tracks because SetSkin puts the skeleton back in its setup
        // pose.
        SetSkin(*graphic, skin);
        SetAgeAlpha(*graphic, pet);
        // The same picture is reused each time the panel opens, so a young pet has to clear the
        // looping track that an earlier adult may have left on it.
        if (pet.IsAdult())
            graphic->state().SetAnimation(kAccessoriesTrack, kAdultAccessories, true);
        else
            graphic->state().ClearTrack(kAccessoriesTrack);
        // Runs last so that its zero-length Advance poses the skin, age and accessories together
        // with the idle.
        StartIdle(*graphic, pet);
    }
    // The sleeping picture then lies down as its pet does in bed.
    if (skipSleepSleepingPet) skipSleepSleepingPet->state().SetAnimation(kBodyTrack, pet.animNames.sleep.sleep1, true);
}

void PetUiModule::AddHatchTimeButtonListener(float _reduceValue) {
    if (!hatchSkipTimeButton) return;
    PrepareSkipButtonVisuals(hatchSkipTimeButton->object());
    hatchTimeReduceValue = _reduceValue;
    selectedPet = correspondingPet;
    // Without this a second call would stack a second listener, and one click would then cut the
    // timer twice.
    hatchSkipTimeButton->onClick.DisconnectAll();
    engine::Ref<PetUiModule> self(this);
    // The pet and the amount are read from the module at the click, not captured here, so a later
    // change to either one counts. The panel closes even when there is no pet.
    hatchSkipTimeButton->onClick.Connect(self, [self] {
        PlayClick();
        if (self->correspondingPet) self->correspondingPet->ReduceHatchTimeForAd(self->hatchTimeReduceValue);
        if (self->skipHatchTimePanel) self->skipHatchTimePanel->SetActive(false);
    });
}

void PetUiModule::AddSleepTimeButtonListener(float _reduceValue) {
    if (!sleepSkipTimeButton) return;
    PrepareSkipButtonVisuals(sleepSkipTimeButton->object());
    selectedPet = correspondingPet;
    sleepSkipTimeButton->onClick.DisconnectAll();
    engine::Ref<PetUiModule> self(this);
    // Unlike the hatch listener, this one captures the amount by value: a click cuts what this
    // call was given until the method is called again.
    sleepSkipTimeButton->onClick.Connect(self, [self, _reduceValue] {
        PlayClick();
        if (self->correspondingPet) self->correspondingPet->ReduceSleepTimeForAd(_reduceValue);
        if (self->skipSleepTimePanel) self->skipSleepTimePanel->SetActive(false);
    });
}

void PetUiModule::PrepareSkipButtonVisuals(engine::Object& _buttonGO) {
    // A button without the icon child is left as it is.
    if (engine::Transform* icon = _buttonGO.transform().Find(SKIP_BUTTON_ICON)) icon->object().SetActive(true);
}

// Swaps the skin without clearing the old one or resetting the pose, which is what SetSkin does
// for a single graphic.
void PetUiModule::SetSkins(const std::vector<engine::Ref<engine::SkeletonGraphic>>& _graphics,
                           std::string_view _skinName) {
    for (const auto& graphic : _graphics) {
        if (!graphic) continue;
        graphic->object().SetActive(true);
        graphic->Initialize();
        graphic->skeleton().SetSkin(_skinName);
    }
}

void PetUiModule::SetSkin(engine::SkeletonGraphic& _graphic, std::string_view _skinName) {
    _graphic.object().SetActive(true);
    _graphic.Initialize();
    // The typed null pointer picks the overload that takes a skin object instead of a name.
    // Dropping the old skin and returning to the setup pose first keeps the previous breed's or
    // stage's attachments from staying on under the new skin.
    _graphic.skeleton().SetSkin(std::shared_ptr<const engine::Skin>());
    _graphic.skeleton().SetToSetupPose();
    _graphic.skeleton().SetSkin(_skinName);
}

void PetUiModule::SetAgeAlpha(engine::SkeletonGraphic& _graphic, const Pet::PetBehaviour& _pet) {
    _graphic.Initialize();
    // The alpha belongs to the entry that SetAnimation returns, so it has to be set again each
    // time the blend is started.
    if (engine::TrackEntry* entry = _graphic.state().SetAnimation(kAgeTrack, kAgeBlend, true))
        entry->alpha = _pet.GetAgeAlpha(false);
}

void PetUiModule::ResetPosition() {
    // Both tweens stop first, or they would go on moving the canvas away from the position set
    // here.
    engine::tween::Cancel(repositionTweenIdX);
    engine::tween::Cancel(repositionTweenIdY);
    transform().SetLocalPosition(initialLocalPos);
}

void PetUiModule::OffsetZPosition(float _zOffset) {
    glm::vec3 local = transform().localPosition();
    // The offset counts from the initial z, not the current one, so repeated calls don't add up:
    // from an initial z of 1, an offset of -0.5 gives 0.5 however often it is applied. Keeping x
    // and y lets a running MoveTo carry on.
    local.z = initialLocalPos.z + _zOffset;
    transform().SetLocalPosition(local);
}

void PetUiModule::ResetZPosition() {
    glm::vec3 local = transform().localPosition();
    if (local.z == initialLocalPos.z) return;
    local.z = initialLocalPos.z;
    transform().SetLocalPosition(local);
}

void PetUiModule::AdjustPosition(glm::vec2 _adjustment) {
    // Also measured from the initial position: from (10, 20), an adjustment of (0, 5) leads to
    // (10, 25), even when asked for twice.
    MoveTo(glm::vec2(initialLocalPos) + _adjustment);
}

void PetUiModule::AdjustToInitialPosition() {
    MoveTo(glm::vec2(initialLocalPos));
}

void PetUiModule::MoveTo(glm::vec2 _local) {
    // A tween still running from an earlier call would pull the same axis towards its old target.
    // One tween per axis leaves z to OffsetZPosition and ResetZPosition.
    engine::tween::Cancel(repositionTweenIdX);
    engine::tween::Cancel(repositionTweenIdY);
    repositionTweenIdX = engine::tween::MoveLocalX(*this, _local.x, UI_ADJUSTMENT_SPEED);
    repositionTweenIdY = engine::tween::MoveLocalY(*this, _local.y, UI_ADJUSTMENT_SPEED);
}
