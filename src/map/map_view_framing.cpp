#include "map/map_view_framing.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "shell/camera/camera_movement_controller.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The camera counts as unmoved by the player while it stays this close to where it was framed.
constexpr float kUnmoved = 0.01f;
constexpr int kLooks = 2;
}  // namespace

float MapViewFraming::FramedX(float _screenWidth, float _screenHeight) const {
    float x = transform().position().x;
    if (!cam) return x;
    // Each house's left and right edge on the screen as the camera stands now.
    std::vector<glm::vec3> lefts;
    std::vector<float> rights;
    std::vector<float> roofRights;
    for (const engine::Ref<engine::Object>& house : houses) {
        if (!house) continue;
        glm::vec3 middle = house->transform().position();
        lefts.push_back(cam->WorldToScreenPoint(middle - glm::vec3(houseHalfWidth, 0.0f, 0.0f)));
        rights.push_back(cam->WorldToScreenPoint(middle + glm::vec3(houseHalfWidth, 0.0f, 0.0f)).x);
        roofRights.push_back(cam->WorldToScreenPoint(middle + glm::vec3(roofHalfWidth, 0.0f, 0.0f)).x);
    }
    if (lefts.empty()) return x;
    float scale = _screenHeight / REFERENCE_LINES;
    float freeFrom = leftClearance * scale;
    float freeTo = _screenWidth - rightClearance * scale;
    // As many houses from the left as fit between the buttons and the counter, in the middle of that room...
    std::size_t shown = 1;
    while (shown < lefts.size() && rights[shown] - lefts.front().x <= freeTo - freeFrom)
        ++shown;
    float span = rights[shown - 1] - lefts.front().x;
    float wanted = freeFrom + std::max(0.0f, freeTo - freeFrom - span) * 0.5f;
    // ...and the next one wholly past the window's edge, where there is room to push it there.
    // The roofs' tops keep clear of the counter while the houses make way: where the next house cannot go wholly
    // past the edge, it peeks in at the edge rather than a roof under the counter.
    if (shown < lefts.size()) {
        float nextOff = _screenWidth - (lefts[shown].x - lefts.front().x);
        float eavesLimit = _screenWidth - rightEavesClearance * scale - span;
        float roofLimit = freeTo - (roofRights[shown - 1] - lefts.front().x);
        if (nextOff <= eavesLimit) wanted = std::max(wanted, std::min(nextOff, roofLimit));
    }
    // A sideways move of the camera moves every point at one depth by the same amount.
    const glm::vec3& first = lefts.front();
    glm::vec3 now = cam->ScreenToWorldPoint(first);
    glm::vec3 there = cam->ScreenToWorldPoint({wanted, first.y, first.z});
    return x + now.x - there.x;
}

void MapViewFraming::LateUpdate() {
    if (!pan) return;
    glm::ivec2 size{engine::Screen::width(), engine::Screen::height()};
    if (size == framedFor_ || size.x <= 0 || size.y <= 0) return;
    bool first = framedFor_ == glm::ivec2(0);
    framedFor_ = size;
    if (!first && std::abs(transform().position().x - framedX_) > kUnmoved) return;
    // Houses stand at slightly different depths, which a sideways move shifts by different amounts: a second look
    // from where the first one put the camera settles them.
    for (int look = 0; look < kLooks; ++look)
        pan->UpdateHorizontalPosition(FramedX(float(size.x), float(size.y)));
    framedX_ = transform().position().x;
}
