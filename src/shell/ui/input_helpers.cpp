/*
 * Small components between the engine's pointer events and the interface. The scroll views either
 * pass drag events on as signals or jump to a fixed position on enabling. The input module
 * registers itself as the shared instance in Awake, and the static pointer query uses that
 * instance's map and camera. The tap component compares the times of press and release.
 */
#include "shell/ui/input_helpers.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"

void ScrollRectExtended::SubscribeToOnBeginDrag(std::function<void()> action) {
    // Clears the whole signal, so listeners connected to it directly go as well.
    onBeginDrag.DisconnectAll();
    onBeginDrag.Connect(std::move(action));
}

void ScrollRectExtended::SubscribeToOnEndDrag(std::function<void()> action) {
    onEndDrag.DisconnectAll();
    onEndDrag.Connect(std::move(action));
}

void ScrollRectExtended::OnBeginDrag(engine::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    onBeginDrag.Emit();
}

void ScrollRectExtended::OnEndDrag(engine::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    onEndDrag.Emit();
}

void ScrollRectResetOnEnable::Awake() {
    if (!myScrollRect) myScrollRect = object().GetComponent<engine::ScrollRect>();
}

void ScrollRectResetOnEnable::OnEnable() {
    // Looks again in case Awake found no scroll view.
    if (!myScrollRect) myScrollRect = object().GetComponent<engine::ScrollRect>();
    if (myScrollRect) myScrollRect->SetNormalizedPosition({1.0f, 1.0f});
}

void ExtendedStandaloneInputModule::Awake() {
    instance = engine::Ref<ExtendedStandaloneInputModule>(this);
}

engine::PointerEventData& ExtendedStandaloneInputModule::GetPointerEventData(int pointerId) {
    // Serves calls made while no module is registered. Map entries stay in place as others are
    // added, so a returned reference stays usable, but the next query for the same id overwrites
    // its contents.
    static std::map<int, engine::PointerEventData> without_module;
    auto& pointers = instance ? instance->pointers_ : without_module;
    engine::PointerEventData& data = pointers[pointerId];
    data.pointerId = pointerId;
    data.position = engine::Input::mousePosition();
    auto hits = engine::Engine::Current().Get<engine::EventSystem>().RaycastAll(data.position);
    data.entered = hits.empty() ? engine::Ref<engine::Object>() : hits.front().object;
    data.camera = hits.empty() ? nullptr : hits.front().camera;
    // A canvas drawn over the screen has no camera of its own: the interface's camera draws it.
    if (!hits.empty() && hits.front().ui && !data.camera && instance) data.camera = instance->uiCamera.get();
    return data;
}

bool ExtendedStandaloneInputModule::IsPointerOverUI() {
    // The query raycasts at the current mouse position, so the answer belongs to the moment of the
    // call.
    const engine::PointerEventData& data = GetPointerEventData(LEFT_BUTTON_POINTER);
    return data.camera == uiCamera.get();
}

void OnPointerUpCustomEvent::OnPointerDown(engine::PointerEventData&) {
    pointerDownTime = float(engine::Time::time());
}

void OnPointerUpCustomEvent::OnPointerUp(engine::PointerEventData&) {
    // The comparison is strict: with a cooldown of 0.2, a press at 10.0 s emits on release at 10.1
    // s but not at 10.3 s.
    if (float(engine::Time::time()) < pointerDownTime + cooldown) onPointerUp.Emit();
}
