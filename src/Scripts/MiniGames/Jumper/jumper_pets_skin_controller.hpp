// Dresses the jumper's pet: the skin of the pet the player came with, the hat of the environment it is climbing
// through, and the magnet gear once the magnet has been picked up (on the world rig only, never on the UI ones).
#pragma once

#include "shell/skins/base_pets_skin_controller.hpp"

#include <string>

class JumperPetsSkinController : public BasePetsSkinController {
public:
    static constexpr const char* MAGNET_POWERUP_SKIN = "MinigameJumperMagnet";
    static constexpr const char* HAT_SKIN_PREFIX = "MinigameHat";

    bool magnetIsActive = false;
    std::string latestEnvironmentName;

    void Awake() override;
    void SetHatSkin(const std::string& environmentName);
    void SetMagnetSkin();
    void RemoveMagnetSkin();
    const std::string& GetCurrentSkin() const { return petSkin; }

private:
    void Rebuild(bool graphics);
    void Combine(engine::SkeletonPlayer& skeleton, bool withMagnet);
};
