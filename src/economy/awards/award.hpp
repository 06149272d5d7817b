// One award of the room's awards list: a picture that stands for some of the room's level gifts and is earned once
// all of them are open. A picture not yet revealed is tinted; revealing it wipes it in with a sparkle.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
}
class GiftItem;

class Award : public engine::Component {
public:
    // What the seen-state stat holds.
    static constexpr int NEVER_SEEN = 0;
    static constexpr int SEEN_LOCKED = 1;
    static constexpr int SEEN_UNBOXED = 2;
    static constexpr const char* SEEN_SUFFIX = "_award_item_seen";

    engine::Color inactiveColor = engine::Color::Hex(0x6f5a8a);
    engine::Ref<engine::Image> visualImage;
    std::vector<engine::Ref<GiftItem>> correspondingItems;
    // Gifts named by their objects, found in the scene when first asked about (the room's gifts may be placed after
    // the awards list). A name not found counts as a gift not yet open.
    std::vector<std::string> correspondingItemNames;
    engine::Ref<engine::Object> awardRevealEffect;
    engine::Ref<engine::Object> itemRevealContainer;
    std::string savedStatKey;

    void Awake() override;
    void OnEnable() override;

    // Every gift of the award is open; an award without gifts is earned.
    bool GetUnboxed();
    // Earned, and seen since it was earned.
    bool SeenUnboxed();
    void Reveal(float _duration);
    // The seen-state stat's key: the room's name, the award's object name and the suffix; built once.
    const std::string& StatKey();

private:
    void FindNamedItems();
};
