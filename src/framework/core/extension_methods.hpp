// Small stateless helpers on numbers, vectors, texts and pictures that game code calls everywhere.
#pragma once

#include "engine/render/color.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class Texture;
}

struct ExtensionMethods {
    // Maps `_from1`..`_to1` onto `_from2`..`_to2` linearly, without clamping.
    static float Remap(float _value, float _from1, float _to1, float _from2, float _to2);
    static glm::vec3 Abs(glm::vec3 _vector3);
    // The first character in upper or lower case; the rest is unchanged. Empty text stays empty.
    static std::string ToUpperFirst(std::string_view _string);
    static std::string ToLowerFirst(std::string_view _string);
};

namespace MathUtils {
struct Math {
    // A point on an arc from `_start` to `_end` that rises by `_height` half-way; x and y stop at the ends while z
    // follows the parabola for any `_t`.
    static glm::vec3 ParabolaZ(glm::vec3 _start, glm::vec3 _end, float _height, float _t);
    static glm::vec3 InvertX(glm::vec3 _vectorToInvert);
};
}  // namespace MathUtils

struct HelperUtils {
    // The mean red, green and blue of every pixel, each truncated to a byte, with alpha 0. The texture has pixels.
    static engine::Color AverageColorFromTexture(const engine::Texture& _tex);
};
