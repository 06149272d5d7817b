// The ad and privacy panels, made from the UI kit: the no-ads panel, the privacy popup and the parental gate, and
// the lock that puts a button behind the gate. Scenes call these when they are built.
#pragma once

#include <functional>

namespace engine {
class Button;
class Canvas;
class Scene;
}  // namespace engine

class NoAdsPanel;
class ParentalGate;
class ParentalGateButtonLock;

namespace scenes::prefabs {

// A screen canvas above the scene's own interface, for panels that cover everything.
engine::Canvas& CreatePanelCanvas(engine::Scene& scene, int sorting_order);

// The closed panel, under `canvas`; its green button closes it again.
NoAdsPanel& BuildNoAdsPanel(engine::Canvas& canvas);

// The panels' buttons click once: where the scene's sound manager clicks every button, the panels add no sound of
// their own; in a scene without one they keep theirs. The game calls this once at start.
void ClickPanelsOnce();

// The popup on a canvas of its own (it outlives scene loads). It tells whether the policy will open online or from
// the copy kept in the game; its try-again button opens the policy.
engine::Canvas& BuildPrivacyPopup(engine::Scene& scene);

// The hidden gate, under `canvas`.
ParentalGate& BuildParentalGate(engine::Canvas& canvas);

// Puts `button` behind the scene's parental gate: a press shows the gate, and `on_correct` runs once the sum is
// answered right.
ParentalGateButtonLock& LockBehindGate(engine::Button& button, std::function<void()> on_correct);

}  // namespace scenes::prefabs
