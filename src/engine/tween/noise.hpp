// Smooth, repeatable 2D gradient noise for drifting and floating motion. The same point always gives the same value.
#pragma once

namespace engine::noise {
// In 0..1; 0.5 at whole-number points; changes smoothly between neighbouring points.
float Perlin(float x, float y);
}  // namespace engine::noise
