/*
 * Computes mapped values, arc points, changed first letters and a texture's mean colour, keeping
 * nothing between calls.
 */
#include "framework/core/extension_methods.hpp"

#include "engine/render/sprite.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {
constexpr float kByte = 255.0f;
constexpr int kChannels = 4;
constexpr float kArcFactor = 4.0f;
}  // namespace

float ExtensionMethods::Remap(float _value, float _from1, float _to1, float _from2, float _to2) {
    // `_from1` and `_to1` must differ, as their difference is the divisor. Mapping 15 from 0..10
    // to 100..200 gives 250.
    return _from2 + (_value - _from1) / (_to1 - _from1) * (_to2 - _from2);
}

glm::vec3 ExtensionMethods::Abs(glm::vec3 _vector3) {
    return glm::abs(_vector3);
}

std::string ExtensionMethods::ToUpperFirst(std::string_view _string) {
    std::string text(_string);
    // The cast matters because toupper is undefined for negative char values; only the first byte
    // changes.
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string ExtensionMethods::ToLowerFirst(std::string_view _string) {
    std::string text(_string);
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

glm::vec3 MathUtils::Math::ParabolaZ(glm::vec3 _start, glm::vec3 _end, float _height, float _t) {
    float clamped = std::clamp(_t, 0.0f, 1.0f);
    glm::vec3 point = glm::mix(_start, _end, clamped);
    // Uses `_t`, not `clamped`: at 0.5 the factor is 2 - 1 = 1, the full height, and at 1.5 it is
    // 6 - 9 = -3, below the end point.
    point.z += _height * (kArcFactor * _t - kArcFactor * _t * _t);
    return point;
}

glm::vec3 MathUtils::Math::InvertX(glm::vec3 _vectorToInvert) {
    return {-_vectorToInvert.x, _vectorToInvert.y, _vectorToInvert.z};
}

engine::Color HelperUtils::AverageColorFromTexture(const engine::Texture& _tex) {
    const auto& pixels = _tex.pixels();
    std::uint64_t sums[3] = {0, 0, 0};
    std::size_t count = pixels.size() / kChannels;
    for (std::size_t i = 0; i < count; ++i)
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += pixels[i * kChannels + channel];
    // Whole-number division drops the fraction: values 10 and 15 give 12, then 12 / 255. With no
    // pixels the mean is 0 instead of a division by zero.
    auto mean = [&](int channel) { return float(count ? sums[channel] / count : 0) / kByte; };
    return {mean(0), mean(1), mean(2), 0.0f};
}
