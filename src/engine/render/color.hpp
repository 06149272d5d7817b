// Colours as game code writes them: straight (not premultiplied) RGBA floats in 0..1.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA written as in a picture editor.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
                alpha};
    }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 vec() const { return {r, g, b, a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Premultiplied 8-bit colour, as vertices carry it.
inline glm::u8vec4 PremultipliedBytes(const Color& c) {
    auto byte = [](float v) { return std::uint8_t(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    float a = glm::clamp(c.a, 0.0f, 1.0f);
    return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
