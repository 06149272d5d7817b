/*
 * Connects a skeleton player to rendering: it registers for updates, lets drivers adjust bones,
 * and builds a mesh that it submits run by run. The mesh is shared by culling and drawing within
 * one gathered frame, with mesh_frame_ telling whether it is still current. The skeleton is set up
 * on demand, so the drawing paths call Initialize before touching it.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_service.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_service.hpp"

namespace engine {

void SkeletonAnimation::Awake() {
    Engine::Current().Get<SkeletonService>().Add(*this);
    if (!rigName.empty()) Initialize();
}

void SkeletonAnimation::DriveBones(Skeleton& skeleton) {
    bool driven = false;
    for (Ref<BoneDriver>& driver : drivers_) {
        BoneDriver* live = driver.get();
        if (!live || !live->isActiveAndEnabled()) continue;
        // World transforms are refreshed once, before the first active driver, so that it reads
        // the current pose; with no active driver the work is skipped.
        if (!driven) skeleton.UpdateWorldTransform();
        driven = true;
        live->Drive(skeleton, transform());
    }
    // Disabled drivers stay for later; only references whose driver is gone are dropped, after the
    // loop so that its iteration is not disturbed.
    std::erase_if(drivers_, [](const Ref<BoneDriver>& driver) { return !driver; });
}

void SkeletonAnimation::AddDriver(BoneDriver& driver) {
    for (Ref<BoneDriver>& known : drivers_)
        if (known == &driver) return;
    drivers_.emplace_back(driver);
}

glm::mat4 SkeletonAnimation::placement() const {
    return transform().localToWorld();
}

Bounds SkeletonAnimation::bounds() const {
    auto& self = const_cast<SkeletonAnimation&>(*this);
    // Without a rig the bounds shrink to a single point at the object's position.
    if (!self.Initialize()) return {transform().position(), transform().position()};
    if (!meshOfThisFrame()) {
        self.mesh_.Build(self.skeleton(), placement(), color);
        // Culling asks for the bounds just before the drawing, with nothing moving in between: the mesh serves both.
        self.mesh_frame_ = RenderService::gathering() ? RenderService::drawnFrames() : 0;
    }
    return mesh_.bounds();
}

bool SkeletonAnimation::ReadyToPrepare() {
    if (!Initialize()) return false;
    // What the building would otherwise work out on first use, and share with others, is worked out here.
    prepared_placement_ = placement();
    for (const Slot* slot : skeleton().drawOrder())
        if (const Attachment* attachment = slot->attachment(); attachment && attachment->kind == AttachmentKind::Region)
            attachment->sprite();
    return true;
}

// ReadyToPrepare must have answered true first: this uses the placement stored there and does not
// check for a skeleton.
void SkeletonAnimation::Prepare() {
    mesh_.Build(skeleton(), prepared_placement_, color);
    mesh_frame_ = RenderService::drawnFrames();
}

bool SkeletonAnimation::meshOfThisFrame() const {
    return RenderService::gathering() && mesh_frame_ != 0 && mesh_frame_ == RenderService::drawnFrames();
}

void SkeletonAnimation::Draw(DrawContext& context) {
    if (!Initialize()) return;
    // Covers a draw for which neither Prepare nor bounds built this frame's mesh.
    if (!meshOfThisFrame()) mesh_.Build(skeleton(), placement(), color);
    for (const SkeletonRun& run : mesh_.runs()) {
        DrawItem item;
        item.texture = run.texture;
        item.material = material;
        item.mask = maskInteraction;
        item.key.layer = sortingLayer();
        item.key.order = sortingOrder;
        item.vertices = mesh_.Vertices(run);
        item.indices = mesh_.Indices(run);
        context.Submit(item);
    }
}

}  // namespace engine
