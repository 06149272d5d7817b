// The developer's level jump: the number typed in its field (counted from 1) becomes the stored level, and the
// game starts again there.
#pragma once

#include "engine/core/component.hpp"

#include <optional>
#include <string_view>

namespace engine {
class InputField;
}  // namespace engine

namespace MiniGames::BubbleShooter {

class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;

    void SpawnLevel();
    // The stored level for a typed text, or nothing when the text is not a whole number.
    static std::optional<int> LevelForText(std::string_view text);
};

}  // namespace MiniGames::BubbleShooter
