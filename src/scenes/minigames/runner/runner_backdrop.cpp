// The runner's seaside backdrop: a sky that fills the view, then bands that scroll along with the ride at their own
// speeds (the sun and clouds nearly with the camera, the islands and boats a little slower, the far sea slower
// still), so the world seems to lie in depth behind the water.
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

namespace scenes::runner {
namespace rn = MiniGames::Runner;
namespace {
constexpr int kSkyOrder = -100;
struct Band {
    const char* name;
    float speed;
    int order;
    float y;
    float spacing;
    std::vector<const char*> pictures;
};
// The view is about 25 units wide at 22:9; the bands start a view to the left of the start.
constexpr float kLead = 15.0f;
constexpr float kTail = 40.0f;

void Lay(engine::Scene& scene, const Band& band, float trackLength) {
    engine::Object& holder = scene.Create(band.name);
    holder.AddComponent<rn::ScrollingBackground>().movementSpeed = band.speed;
    // The band moves with the ride, so it needs to cover only the part of the track it lags behind by.
    float span = (1.0f - band.speed) * trackLength + kTail;
    int i = 0;
    for (float x = -kLead; x < span; x += band.spacing, ++i) {
        const char* picture = band.pictures[std::size_t(i) % band.pictures.size()];
        engine::Object& piece = holder.CreateChild(std::string(picture) + "_" + std::to_string(i));
        float jitter = band.spacing > 4.0f ? engine::random::Range(-0.2f, 0.2f) * band.spacing : 0.0f;
        piece.transform().SetLocalPosition({x + jitter, band.y, 0.0f});
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprites::Find(picture);
        renderer.sortingOrder = band.order;
    }
}
}  // namespace

rn::Background& PlaceBackdrop(engine::Scene& scene, engine::Object& camera, float trackLength) {
    engine::Object& sky = camera.CreateChild("Sky");
    sky.transform().SetLocalPosition({0.0f, 0.0f, 20.0f});
    auto& picture = sky.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find("rn-sky");
    picture.sortingOrder = kSkyOrder;
    auto& background = sky.AddComponent<rn::Background>();
    background.gameCam = *camera.GetComponent<engine::Camera>();
    background.gameSprite = picture.sprite;
    background.gameOverSprite = engine::Sprites::Find("rn-sky-evening");
    const std::vector<Band> bands = {
        {"SunBand", 0.97f, -90, 5.2f, 60.0f, {"rn-sun"}},
        {"CloudBand", 0.9f, -80, 4.6f, 7.0f, {"rn-cloud-1", "rn-cloud-2"}},
        {"FarSea", 0.8f, -70, 0.35f, 7.95f, {"rn-sea-far"}},
        {"IslandBand", 0.7f, -60, 0.3f, 9.0f, {"rn-island", "rn-lighthouse", "rn-palm", "rn-sailboat", "rn-palm"}},
    };
    for (const Band& band : bands)
        Lay(scene, band, trackLength);
    return background;
}

}  // namespace scenes::runner
