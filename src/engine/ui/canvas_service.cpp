#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// Before the frame's own drawing, so that the overlay is in place when the frame asks for it.
constexpr int kAttachHookOrder = -1000;
}  // namespace

CanvasService::CanvasService(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        Phase::Draw, [this] { Attach(); }, kAttachHookOrder);
    // Elements are laid out every frame whether or not it is drawn, so that game code and pointer picking read
    // where things really are.
    layout_hook_ = engine_.AddHook(Phase::LateUpdate, [this] {
        for (const Ref<Canvas>& ref : std::vector<Ref<Canvas>>(canvases_))
            if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled()) canvas->Rebuild();
    });
    Attach();
}

CanvasService::~CanvasService() {
    engine_.RemoveHook(hook_);
    engine_.RemoveHook(layout_hook_);
    if (auto* render = engine_.Find<RenderService>(); render && overlay_) render->RemoveOverlay(overlay_);
}

void CanvasService::Attach() {
    auto* render = engine_.Find<RenderService>();
    if (overlay_ || !render) return;
    overlay_ = render->AddOverlay(kOverlayOrder, [this](DrawContext& context) {
        int order = 0;
        for (Canvas* canvas : screenCanvases())
            canvas->DrawOverlay(context, order);
    });
}

void CanvasService::Add(Canvas& canvas) {
    Remove(canvas);
    canvases_.emplace_back(canvas);
}

void CanvasService::Remove(Canvas& canvas) {
    Ref<Canvas> gone(canvas);
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c == gone || !c; });
}

std::vector<Canvas*> CanvasService::screenCanvases() const {
    std::vector<Canvas*> screen;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->renderMode == CanvasMode::ScreenSpaceOverlay)
            screen.push_back(canvas);
    }
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return screen;
}

const Texture* CanvasService::whiteTexture() {
    static constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    if (!white_) white_ = Sprites::FromPixels(1, 1, kWhite, "white");
    return white_.get();
}

}  // namespace engine
