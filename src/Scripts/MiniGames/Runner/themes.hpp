// How the runner's track changes its look with distance: each stretch has a theme, a set of pictures from a distance
// on. Obstacles dress in the theme of the place they stand (and may carry one of its extra pieces), the water pieces
// take their stretch's water with a single seam picture where the look first changes, and an obstacle that the pet
// runs into is knocked away a moment later.
#pragma once

#include "engine/core/component.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::Runner {

struct Theme {
    std::vector<const engine::Sprite*> sprites;
    // From which travelled distance the theme applies.
    float distance = 0;
    // A uniformly random entry of `sprites`; null when there is none.
    const engine::Sprite* GetSprite() const;
    float GetDistance() const { return distance; }
};

// A theme for obstacles: besides the pictures, extra pieces (a crab on a rock, a gull) of which one shows, and whether
// a hit there splashes.
struct ObstacleTheme : Theme {
    std::vector<engine::Ref<engine::Object>> mainObject;
    bool playSplash = false;
    bool ObjectAvailable() const;
    // Shows one uniformly random entry of `mainObject`.
    void EnableObject() const;
    bool GetPlaySplash() const { return playSplash; }
};

namespace Themes {
// A theme for the water pieces, with the picture that joins it to the look before.
struct GroundTheme : Theme {
    const engine::Sprite* transitionSprite = nullptr;
    std::string themeName;
    // The seam picture is handed out once in a run of the game.
    static inline bool transitionSpriteSet = false;
    const engine::Sprite* GetGroundSprite() const;
};
}  // namespace Themes

// The first theme, in list order, whose distance is reached at `travelled`; null when none is. Lists run by
// descending distance.
template <class T>
const T* ThemeAt(const std::vector<T>& themes, float travelled) {
    for (const T& theme : themes)
        if (theme.distance <= travelled) return &theme;
    return nullptr;
}

class Obstacle : public engine::Component {
public:
    static constexpr const char* SPLASH_SOUND = "QV-runner-splash";
    std::vector<ObstacleTheme> themesData;
    std::vector<engine::Ref<engine::SpriteRenderer>> srs;
    // Shared by every obstacle and kept for the whole run of the game: a stretch without a theme of its own keeps the
    // look of the one before.
    static inline std::optional<ObstacleTheme> currentTheme;
    void Start() override;
    // Whether a hit on this obstacle splashes (its theme stands in the water).
    bool PlaysSplash() const { return splash_; }

private:
    bool splash_ = false;
};

// An obstacle that a vehicle (the pet on its board) runs into goes a little later.
class DestroyAfterCollision : public engine::Component {
public:
    engine::Ref<engine::Collider2D> obstacleCollider;
    std::vector<engine::Ref<engine::Object>> vehicles;
    float timeToDestroy = 2.0f;
    bool touched = false;
    void FixedUpdate() override;
};

}  // namespace MiniGames::Runner
