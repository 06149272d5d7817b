/*
 * Stacks the background pictures and moves them with the camera, using one relation throughout: a
 * layer stands at its start position plus its multiplier times the camera position.
 * SpawnParallaxLayers solves that relation for the camera heights at which a layer's edges cross
 * the screen, and uses the results to place the next layer and to spread the decorations.
 * LateUpdate then applies it each frame. GetPlatformEnvironment reads the heights stored while
 * spawning, so it gives useful answers only after the layers exist.
 */
#include "Scripts/MiniGames/Jumper/level_background.hpp"

#include "Scripts/MiniGames/Jumper/decorations.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace MiniGames::Jumper {
namespace {
constexpr float kHighest = 0.999f;
}

std::vector<float> ParallaxMultipliers(float parallax, float increment, const std::vector<bool>& connect,
                                       bool noParallax) {
    std::size_t n = connect.size();
    std::vector<float> multipliers;
    if (n == 0) return multipliers;
    float b = noParallax ? 0.0f : parallax;
    // The increment is capped so that the last layer stays below 1 whenever the base does. With
    // base 0.75, increment 0.1 and 7 layers, the cap is 0.25 / 7, about 0.036, and the last layer
    // gets about 0.964.
    float inc = std::min(noParallax ? 0.0f : increment, (1.0f - b) / float(n));
    for (std::size_t i = 0; i < n; ++i) {
        // A connected layer moves in step with the one below. It still uses up its index, so the
        // next unconnected layer is two increments on, not one. The flag means nothing on the
        // first layer.
        if (i > 0 && connect[i]) {
            multipliers.push_back(multipliers.back());
            continue;
        }
        float m = b + float(i) * inc;
        // Reached when the base itself is 1 or more. The spawning code divides by 1 - multiplier,
        // so the value has to stay below 1.
        if (m >= 1.0f) {
            Log::Error(
                "Parallax multiplier cannot be >= 1, as the layer will 'run away' from the camera. Resetting "
                "to 0.999 ...");
            m = kHighest;
        }
        multipliers.push_back(m);
    }
    return multipliers;
}

void ParallaxLayer::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    glm::vec3 eye = camera->transform().position();
    // On screen the layer shifts by only 1 - multiplier of the camera's travel: at 0.75, a climb
    // of 4 units lowers it by 1.
    transform().SetPosition({startPos.x + multiplier * eye.x, startPos.y + multiplier * eye.y, startPos.z});
    if (additional)
        additional->transform().SetPosition({additionalStart.x + additionalMultiplier * eye.x,
                                             additionalStart.y + additionalMultiplier * eye.y, additionalStart.z});
}

void LevelBackground::SpawnParallaxLayers(float globalParallax, float globalIncrement, float screenHeight, float left,
                                          float right) {
    std::vector<bool> connect;
    for (const BackgroundParams& params : backgroundLayers)
        connect.push_back(params.connectWithPreviousLayer);
    std::vector<float> multipliers = ParallaxMultipliers(globalParallax, globalIncrement, connect, spawnWithNoParallax);
    float half = screenHeight * 0.5f;
    float previousTop = 0;
    for (std::size_t i = 0; i < backgroundLayers.size(); ++i) {
        const BackgroundParams& params = backgroundLayers[i];
        engine::Object& holder = object().CreateChild(fmt::format("Background Layer: [{}]", i));
        holder.transform().SetLocalScale({backgroundScale, backgroundScale, 1.0f});
        auto& layer = holder.AddComponent<ParallaxLayer>();
        layer.bgParams = params;
        std::string upper = params.sprite;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        engine::Object& visual = holder.CreateChild("Visual: [" + upper + "]");
        auto& renderer = visual.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprites::TryFind(params.sprite);
        float h = renderer.sprite ? renderer.bounds().size().y : 10.0f;
        float bot = h * std::clamp(params.botOffset, 0.0f, 1.0f);
        float top = h * std::clamp(params.topOffset, 0.0f, 1.0f);
        // The offsets are fractions of the height trimmed from each end, and the shift centres
        // what remains on the holder. With h = 10, botOffset = 0.2 and no top trim, the picture
        // moves down by 1 and g is 8. The division undoes the holder's scale.
        visual.transform().SetLocalPosition({0.0f, (top - bot) * 0.5f / backgroundScale, 0.0f});
        layer.layerHeight = h;
        float g = h - bot - top;
        float m = multipliers[i];
        layer.multiplier = m;
        // Puts this layer's trimmed bottom edge on the bottom of the screen at the very camera
        // height where the previous layer's top edge passes it. This holds even when the two
        // multipliers differ. The first layer is simply centred on zero.
        float y = i == 0 ? 0.0f : (1.0f - m) * previousTop + g * 0.5f - half;
        holder.transform().SetPosition({0.0f, y, 0.0f});
        layer.startPos = {0.0f, y, 0.0f};
        // Higher layers sort further back, so a lower picture covers the next until it has
        // scrolled away. Steps of two leave a free slot in front of each layer for its
        // decorations: with an addition of -10, the layers get -11 and -13, and the second's
        // decorations -12.
        layer.sortingOrder = params.sortingOrderAddition - 2 * int(i) - 1;
        renderer.sortingOrder = layer.sortingOrder;
        float a = g * 0.5f;
        // topPosition is the camera height at which the layer's top edge reaches the bottom of the
        // screen; platformTopPosition is the height at which that edge is level with the camera's
        // centre.
        layer.topPosition = (a + y + half) / (1.0f - m);
        layer.platformTopPosition = (a + y) / (1.0f - m);
        previousTop = layer.topPosition;
        if (!params.objects.empty()) {
            engine::Object& band = object().CreateChild(holder.name() + " Additional Layer");
            layer.additional = engine::Ref<engine::Object>(&band);
            layer.additionalMultiplier = m - params.additionalLayerMultDiff;
            float c = 1.0f / (1.0f - m);
            // topY and botY are the camera heights at which the layer's top edge leaves at the
            // bottom of the screen and its bottom edge enters at the top. The band moves at its
            // own multiplier, so its limits are worked out to meet the same screen edges at those
            // moments. With m = 0.75, dm = 0.65, y = 0, a = 10, half = 5 and no padding, the
            // heights are 60 and -60 and the band spans -16 to 16.
            float topY = c * (half + y + a);
            float botY = c * (y - a - half);
            float dm = layer.additionalMultiplier;
            float bandTop = topY - dm * topY - half - params.topPadding;
            float bandBottom = botY - dm * botY + half + params.botPadding;
            for (const AdditionalObject& extra : params.objects) {
                if (!extra.objectTemplate) continue;
                // A particle field is made once and given the amount to spread itself; other
                // decorations are copied that many times.
                if (extra.objectTemplate->GetComponent<ParticleBackgroundObject>()) {
                    engine::Object& field = engine::Instantiate(*extra.objectTemplate, &band.transform());
                    field.SetActive(true);
                    auto* made = field.GetComponent<ParticleBackgroundObject>();
                    made->Initialize(left, right, bandTop, bandBottom, extra.amount);
                    if (made->particles) made->particles->sortingOrder = layer.sortingOrder + 1;
                    continue;
                }
                for (int k = 0; k < extra.amount; ++k) {
                    engine::Object& made = engine::Instantiate(*extra.objectTemplate, &band.transform());
                    made.transform().SetLocalPosition(
                        {engine::random::Range(left, right),
                         engine::random::Range(std::min(bandBottom, bandTop), std::max(bandBottom, bandTop)), 0.0f});
                    made.SetActive(true);
                    if (auto* decoration = made.GetComponent<BackgroundObject>()) {
                        decoration->leftMaxBound = left;
                        decoration->rightMaxBound = right;
                        decoration->sortingOrder = layer.sortingOrder + 1;
                    }
                }
            }
        }
        parallaxLayers.emplace_back(&layer);
    }
}

// Takes the first match, which relies on the layers being stored from the ground up. A height
// above every layer, or a call before spawning, gives Dirt.
Environment LevelBackground::GetPlatformEnvironment(float platformY) const {
    for (const auto& layer : parallaxLayers)
        if (layer && platformY <= layer->platformTopPosition + layer->bgParams.environmentExtendHeight)
            return layer->bgParams.environment;
    return Environment::Dirt;
}

}  // namespace MiniGames::Jumper
