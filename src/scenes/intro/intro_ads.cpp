// The ad side of the intro scene, apart from the framework's objects: the ad code has its own record of an
// impression under the framework's name, so the two sets of headers stay in separate sources.
#include "ads/norva/norva_ads.hpp"
#include "scenes/intro/intro_scene.hpp"

namespace scenes {

void PlaceIntroAds(engine::Scene& scene) {
    PlaceNorvaAds(scene);
}

}  // namespace scenes
