// The developer's level jump of the tile game: the level number typed in its field (counted from 1) is generated
// afresh in place and becomes the stored level.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class InputField;
}  // namespace engine

namespace MiniGames::Match2 {

class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;

    void SpawnLevel();
};

}  // namespace MiniGames::Match2
