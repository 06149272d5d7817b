// Ready-made looks for the common small effects. Each sets up a system's numbers for one picture; the caller places
// the object, picks the sorting and may tune the result.
#pragma once

#include "engine/particles/particle_system.hpp"

namespace engine::particles {
// Twinkling stars that grow, turn and fade where they are; additive.
void Sparkles(ParticleSystem& system, const Sprite* star);
// Hearts that rise slowly, sway apart and fade.
void Hearts(ParticleSystem& system, const Sprite* heart);
// Bubbles that drift upwards and vanish.
void Bubbles(ParticleSystem& system, const Sprite* bubble);
// One burst of coloured paper thrown up, tumbling down under gravity.
void Confetti(ParticleSystem& system, const Sprite* piece);
// One soft ring of dust that spreads, grows and fades, as under a landing foot.
void DustPuff(ParticleSystem& system, const Sprite* puff);
}  // namespace engine::particles
