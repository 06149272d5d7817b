// The developer's level jump: the number typed in its field (counted from 1) becomes the stored level, and the
// game starts again there.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class InputField;
}  // namespace engine

namespace MiniGames::BubbleShooter {

class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;

    void SpawnLevel();
};

}  // namespace MiniGames::BubbleShooter
