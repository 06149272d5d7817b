/*
 * Turns each frame's touches into handler calls on objects. A hook in the engine's input phase
 * runs Process, which raycasts under each touch and then calls Hover, Press for a new finger,
 * Move, and Release when the touch ends. Between frames a Pointer for each finger id remembers
 * what is hovered, pressed and dragged and whether a click is still possible. These are held by
 * Ref, and SendTo resolves its target again before delivering, since an earlier handler may have
 * destroyed it.
 */
#include "engine/input/event_system.hpp"

#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

namespace engine {
namespace {
// The nearest enabled component up the hierarchy from `start` that handles H.
template <class H>
std::pair<Object*, H*> FindHandler(Object* start) {
    for (Object* object = start; object;
         object = object->transform().parent() ? &object->transform().parent()->object() : nullptr) {
        // An object being destroyed is passed over, but its ancestors are still asked.
        if (object->destroying()) continue;
        for (auto& component : object->components())
            if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->isActiveAndEnabled())
                return {object, handler};
    }
    return {nullptr, nullptr};
}

// Calls every enabled H on `object` itself; the object may be gone once the first returns.
template <class H, class Call>
void SendTo(Engine& engine, const Ref<Object>& target, Call call) {
    Object* object = target.get();
    if (!object) return;
    // Receivers are collected before the first call because a handler may add or remove
    // components, which would upset a loop over the live list. Each is checked again below, as an
    // earlier handler may have destroyed or disabled it.
    std::vector<Ref<Component>> receivers;
    for (auto& component : object->components())
        if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
            receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        engine.Guard(component->id(), [&] { call(*dynamic_cast<H*>(component)); });
    }
}

bool Better(const RaycastHit& a, const RaycastHit& b) {
    // The keys apply in strict order: a UI hit of priority 0 beats a world hit of priority 5, and
    // distance decides only between hits equal in both.
    if (a.ui != b.ui) return a.ui;
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.distance < b.distance;
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        Phase::Input, [this] { Process(); }, kHookOrder);
}

EventSystem::~EventSystem() {
    // The hook's lambda captures this, so it must not outlive the object.
    engine_.RemoveHook(hook_);
}

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screen_point) const {
    std::vector<RaycastHit> hits;
    for (Raycaster* raycaster : engine_.FindAll<Raycaster>()) {
        if (!raycaster->isActiveAndEnabled()) continue;
        Ref<Raycaster> alive(raycaster);
        engine_.Guard(raycaster->id(), [&] { raycaster->Raycast(screen_point, hits); });
    }
    // Dead hits go before the sort so that the front one can be used directly. The stable sort
    // keeps full ties in the order the raycasters reported them.
    std::erase_if(hits, [](const RaycastHit& hit) { return !hit.object || hit.object->destroying(); });
    std::stable_sort(hits.begin(), hits.end(), Better);
    return hits;
}

bool EventSystem::IsPointerOverUI(int finger) const {
    auto found = pointers_.find(finger);
    return found != pointers_.end() && found->second.overUI;
}

void EventSystem::SetSelected(Object* object) {
    Ref<Object> next(object);
    if (next == selected_) return;
    Ref<Object> previous = selected_;
    // Changed before the call, so OnDeselect already sees the new selection.
    selected_ = next;
    SendTo<DeselectHandler>(engine_, previous, [](DeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Process() {
    // Fingers that lifted last frame are forgotten now.
    std::erase_if(pointers_, [](auto& entry) { return !entry.second.live; });
    if (!enabled) {
        // A null hit finds no click handler, so held objects get their up, drag end and exit but
        // no click.
        for (auto& [finger, pointer] : pointers_)
            Release(pointer, nullptr);
        pointers_.clear();
        return;
    }
    std::vector<int> seen;
    for (const Touch& touch : Input::touches()) {
        seen.push_back(touch.fingerId);
        auto [entry, is_new] = pointers_.try_emplace(touch.fingerId);
        Pointer& pointer = entry->second;
        pointer.data.pointerId = touch.fingerId;
        pointer.data.delta = touch.position - pointer.data.position;
        // A new finger has no earlier position to measure from.
        if (is_new) pointer.data.delta = glm::vec2(0.0f);
        pointer.data.position = touch.position;
        std::vector<RaycastHit> hits = RaycastAll(touch.position);
        Object* hit = hits.empty() ? nullptr : hits.front().object.get();
        pointer.overUI = !hits.empty() && hits.front().ui;
        // Over nothing, the last world position and camera are kept, so a drag that leaves every
        // object still has them.
        if (!hits.empty()) {
            pointer.data.worldPosition = hits.front().worldPosition;
            pointer.data.camera = hits.front().camera;
        }
        // A quick tap can arrive new and already ended; it then runs through Press and Release in
        // the same pass and still clicks.
        bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (is_new) {
            pointer.live = true;
            // Hover comes before Press so that an object gets its enter before its down.
            Hover(pointer, hit);
            Press(pointer, hit);
        } else {
            Hover(pointer, hit);
        }
        Move(pointer);
        if (ending) Release(pointer, hit);
    }
    // Fingers the input lost without lifting them (a reset, a lost window) are released where they were.
    for (auto& [finger, pointer] : pointers_)
        if (pointer.live && std::find(seen.begin(), seen.end(), finger) == seen.end()) Release(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, Object* hit) {
    Ref<Object> now(hit);
    if (now == pointer.hovered) return;
    Ref<Object> before = pointer.hovered;
    pointer.hovered = now;
    pointer.data.entered = now;
    // Exit the old branch and enter the new one, but not the ancestors they share.
    auto chain = [](Object* from) {
        std::vector<Ref<Object>> objects;
        for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
            objects.emplace_back(t->object());
        return objects;
    };
    std::vector<Ref<Object>> old_chain = chain(before.get());
    std::vector<Ref<Object>> new_chain = chain(hit);
    auto shared = [](const std::vector<Ref<Object>>& in, const Ref<Object>& o) {
        return std::find(in.begin(), in.end(), o) != in.end();
    };
    // Moving from A to B under one panel sends exit to A and enter to B, and nothing to the panel.
    // Exits run from the child upwards.
    for (const Ref<Object>& object : old_chain)
        if (!shared(new_chain, object))
            SendTo<PointerExitHandler>(engine_, object, [&](PointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    // Walked in reverse so that a parent is entered before its children.
    for (auto it = new_chain.rbegin(); it != new_chain.rend(); ++it)
        if (!shared(old_chain, *it))
            SendTo<PointerEnterHandler>(engine_, *it, [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
}

void EventSystem::Press(Pointer& pointer, Object* hit) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.dragging = false;
    pointer.eligibleForClick = true;
    auto [down_object, down] = FindHandler<PointerDownHandler>(hit);
    auto [click_object, click] = FindHandler<PointerClickHandler>(hit);
    // The press belongs to what takes the down, or else to what would take the click.
    data.pressed = Ref<Object>(down_object ? down_object : click_object);
    // Looked up apart from the pressed object, so a button can take the press while a list above
    // it in the hierarchy takes the drag.
    pointer.dragTarget = Ref<Object>(FindHandler<DragHandler>(hit).first);
    Object* keep = selected();
    // The selection survives a press on the selected object or anything inside it; a press
    // elsewhere, empty space included, clears it.
    if (keep && !(hit && hit->transform().IsChildOf(keep->transform())) && hit != keep) SetSelected(nullptr);
    if (down_object)
        SendTo<PointerDownHandler>(engine_, data.pressed, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Without a drag target the press never becomes a drag, so it stays a possible click however
    // far the finger moves.
    if (!pointer.dragTarget) return;
    // The threshold is in points and positions are in pixels: 10 points at a pixel ratio of 2
    // means 20 pixels.
    float threshold = dragThreshold * Screen::pixelRatio();
    if (!data.dragging && glm::distance(data.position, data.pressPosition) >= threshold) {
        data.dragging = true;
        // A press that turned into a drag is no longer a tap.
        pointer.eligibleForClick = false;
        SendTo<DragHandler>(engine_, pointer.dragTarget, [&](DragHandler& h) { h.OnBeginDrag(data); });
    }
    // The frame that begins a drag also sends its first OnDrag if the finger moved in it.
    if (data.dragging && data.delta != glm::vec2(0.0f))
        SendTo<DragHandler>(engine_, pointer.dragTarget, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, Object* hit) {
    PointerEventData& data = pointer.data;
    // Marks the entry for removal at the next Process; until then IsPointerOverUI can still answer
    // for this finger.
    pointer.live = false;
    Ref<Object> pressed = data.pressed;
    // Up goes to the pressed object even when what lies under the finger has changed or gone.
    SendTo<PointerUpHandler>(engine_, pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the finger to lift over the object it pressed: sliding off before lifting
    // gives an up without a click.
    Object* click_object = FindHandler<PointerClickHandler>(hit).first;
    if (pointer.eligibleForClick && click_object && pressed == click_object)
        SendTo<PointerClickHandler>(engine_, pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging) SendTo<DragHandler>(engine_, pointer.dragTarget, [&](DragHandler& h) { h.OnEndDrag(data); });
    // Cleared only after the calls above, so the up, click and drag end handlers still see the
    // pressed object and whether it was a drag.
    data.dragging = false;
    data.pressed = nullptr;
    pointer.dragTarget = nullptr;
    pointer.eligibleForClick = false;
    Hover(pointer, nullptr);
}

}  // namespace engine
