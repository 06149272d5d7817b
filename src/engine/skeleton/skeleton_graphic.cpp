/*
 * Draws a skeleton into a canvas element's mesh. Awake registers it with the service that advances
 * its pose; Populate builds the posed mesh, placed by the setup pose's bounds, and copies the runs
 * of one atlas into the canvas mesh. texture() reports the atlas chosen by the latest Populate, so
 * the two have to be used in that order.
 */
#include "engine/skeleton/skeleton_graphic.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_service.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
// The atlas that holds most of the picture: a figure whose floor shadow comes from another atlas still shows whole,
// without its shadow, rather than as a lone shadow.
const Texture* MainTexture(const SkeletonMesh& mesh) {
    // Needs at least one run, since the maximum of an empty list is its end iterator, which must
    // not be read; Populate checks this beforehand. Vertices add up over runs: an atlas with runs
    // of 8 and 4 beats one with a single run of 10. On a tie the atlas met first wins.
    std::vector<std::pair<const Texture*, std::size_t>> counts;
    for (const SkeletonRun& run : mesh.runs()) {
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == run.texture; });
        if (found == counts.end())
            counts.emplace_back(run.texture, run.vertexCount);
        else
            found->second += run.vertexCount;
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most->first;
}
}  // namespace

void SkeletonGraphic::Awake() {
    Engine::Current().Get<SkeletonService>().Add(*this);
    if (!rigName.empty()) Initialize();
}

const Bounds& SkeletonGraphic::SetupBounds() {
    Skeleton& live = skeleton();
    glm::vec2 scale{live.scaleX, live.scaleY};
    if (measured_rig_ == &live.data() && measured_skin_ == live.skin() && measured_scale_ == scale)
        return setup_bounds_;
    // Measuring on a skeleton of its own leaves the live one's animated pose untouched.
    Skeleton probe(live.shareData());
    probe.scaleX = live.scaleX;
    probe.scaleY = live.scaleY;
    if (live.shareSkin()) probe.SetSkin(live.shareSkin());
    probe.UpdateWorldTransform();
    SkeletonMesh measure;
    measure.Build(probe, glm::mat4(1.0f), Color::White());
    setup_bounds_ = measure.bounds();
    measured_rig_ = &live.data();
    measured_skin_ = live.skin();
    measured_scale_ = scale;
    return setup_bounds_;
}

std::optional<glm::mat4> SkeletonGraphic::Placement(const Rect& rect) {
    const Bounds& setup = SetupBounds();
    glm::vec2 size = glm::vec2(setup.size());
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return std::nullopt;
    // The smaller ratio lets both sides fit: a 50 by 100 setup in a 200 by 100 rectangle gives
    // min(4, 1) = 1.
    float scale = std::min(rect.width / size.x, rect.height / size.y);
    glm::vec2 offset = rect.center() - glm::vec2(setup.center()) * scale;
    glm::mat4 place(scale);
    // The constructor put `scale` on the whole diagonal; depth goes back to 1 here, and the next
    // line does the same for w.
    place[2][2] = 1.0f;
    place[3] = glm::vec4(offset, 0.0f, 1.0f);
    return place;
}

void SkeletonGraphic::Populate(UiMesh& mesh, const Rect& rect, float) {
    // Cleared first, so that an early return leaves texture() on the white fallback and not on the
    // previous atlas.
    texture_ = nullptr;
    if (!Initialize()) return;
    std::optional<glm::mat4> place = Placement(rect);
    if (!place) return;
    mesh_.Build(skeleton(), *place, color);
    if (mesh_.runs().empty()) return;
    texture_ = MainTexture(mesh_);
    for (const SkeletonRun& run : mesh_.runs()) {
        if (run.texture != texture_) {
            if (!reported_atlases_) log::Warning("{}: a skeleton on a canvas draws from one atlas", object().path());
            reported_atlases_ = true;
            continue;
        }
        // A run's indices count from its own first vertex, so they move up by what the canvas mesh
        // already holds: with 8 vertices there, index 2 becomes 10.
        auto base = std::uint16_t(mesh.vertices.size());
        for (const Vertex& vertex : mesh_.Vertices(run))
            mesh.vertices.push_back({{vertex.position.x, vertex.position.y, 0.0f}, vertex.uv, vertex.color});
        for (std::uint16_t index : mesh_.Indices(run))
            mesh.indices.push_back(std::uint16_t(base + index));
    }
}

const Texture* SkeletonGraphic::texture() const {
    return texture_ ? texture_ : WhiteTexture();
}

}  // namespace engine
