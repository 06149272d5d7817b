/*
 * Builds the mesh of a picture in one of three ways: a single quad, a nine-slice grid or a partial
 * fill. Populate picks the way, and the helpers work in fractions from 0 to 1 across the picture,
 * y up, which Uv turns into texture points. Positions and texture points are cut at matching
 * fractions, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/image.hpp"

#include "engine/core/object.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kCornerAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};

// Shrinks one side and centres the result. A square picture in a 200 by 100 rectangle becomes 100
// wide and moves 50 to the right. Empty sizes return the rectangle unchanged, which also avoids
// dividing by zero.
Rect KeepAspect(const Rect& rect, glm::vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = picture.x / picture.y;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

// Angles are in degrees, counterclockwise from the right.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return 270.0f;
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
    }
    return 0.0f;
}

// Where a ray from the centre at `degrees` leaves the unit square, in 0..1 coordinates.
glm::vec2 SquareEdge(float degrees) {
    float radians = glm::radians(degrees);
    glm::vec2 direction{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its longer component is 0.5. At 0 degrees this gives (1, 0.5),
    // at 45 degrees the corner (1, 1). The longer component of a unit vector is at least about
    // 0.7, so the division holds for any angle.
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
}

float Wrap(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    float wrapped = std::fmod(degrees, kFullTurn);
    return wrapped < 0 ? wrapped + kFullTurn : wrapped;
}
}  // namespace

glm::vec2 Image::Uv(glm::vec2 t) const {
    if (!sprite) return {t.x, 1 - t.y};
    // Texture rows run from the top, so the picture's bottom is at uvMax.y.
    return {glm::mix(sprite->uvMin.x, sprite->uvMax.x, t.x), glm::mix(sprite->uvMax.y, sprite->uvMin.y, t.y)};
}

const Texture* Image::texture() const {
    return sprite && sprite->texture ? sprite->texture.get() : WhiteTexture();
}

glm::vec2 Image::preferredSize() const {
    if (!sprite) return glm::vec2(-1.0f);
    // A sprite 200 pixels wide at 50 pixels per unit asks for 200 * (100 / 50) = 400 canvas units.
    return sprite->pixelSize * (kReferencePixelsPerUnit / sprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(0, preferredSize().x);
    rect.SetSizeWithCurrentAnchors(1, preferredSize().y);
}

void Image::Populate(UiMesh& mesh, const Rect& rect, float) {
    glm::u8vec4 tint = PremultipliedColor(color);
    bool sliced = type == ImageType::Sliced && sprite && sprite->sliced();
    // Slicing takes the full rectangle and ignores preserveAspect. A Sliced image whose sprite has
    // no slices falls through to the plain quad.
    if (sliced) return PopulateSliced(mesh, rect, tint);
    Rect area = preserveAspect && sprite ? KeepAspect(rect, sprite->pixelSize) : rect;
    if (type == ImageType::Filled) return PopulateFilled(mesh, area, tint);
    mesh.AddQuad(area.min(), area.max(), Uv({0, 0}), Uv({1, 1}), tint);
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& rect, glm::u8vec4 tint) const {
    // Borders: left, bottom, right, top, in sprite pixels and then in canvas units.
    glm::vec4 pixels = sprite->border;
    float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // A 20 pixel border at 100 pixels per unit with a multiplier of 2 becomes 10 canvas units.
    glm::vec4 units = pixels * (kReferencePixelsPerUnit / sprite->pixelsPerUnit) / multiplier;
    // A rectangle smaller than its corners shrinks them alike rather than turning them inside out.
    glm::vec2 needed{units.x + units.z, units.y + units.w};
    float shrink = 1.0f;
    // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each. One factor serves both
    // axes, so corners keep their proportions.
    if (needed.x > rect.width && needed.x > 0) shrink = std::min(shrink, rect.width / needed.x);
    if (needed.y > rect.height && needed.y > 0) shrink = std::min(shrink, rect.height / needed.y);
    units *= shrink;
    float xs[4] = {rect.x, rect.x + units.x, rect.x + rect.width - units.z, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + units.y, rect.y + rect.height - units.w, rect.y + rect.height};
    glm::vec2 size = sprite->pixelSize;
    // Texture cuts come from the unshrunk pixel borders, so a shrunken corner still shows its
    // whole picture.
    float us[4] = {0, pixels.x / size.x, 1 - pixels.z / size.x, 1};
    float vs[4] = {0, pixels.y / size.y, 1 - pixels.w / size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Skips pieces with no area, such as the middle column when the borders use up the
            // full width.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, Uv({us[column], vs[row]}),
                         Uv({us[column + 1], vs[row + 1]}), tint);
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& rect, glm::u8vec4 tint) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto place = [&](glm::vec2 t) { return rect.min() + rect.size() * t; };
    if (fillMethod != FillMethod::Radial360) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Any origin other than the far end counts as the near one, so a vertical fill left at the
        // default Left origin grows from the bottom.
        bool from_far_end = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
        glm::vec2 low{0.0f};
        glm::vec2 high{1.0f};
        if (from_far_end)
            low[axis] = 1 - amount;
        else
            high[axis] = amount;
        mesh.AddQuad(place(low), place(high), Uv(low), Uv(high), tint);
        return;
    }
    // A complete turn would start and end the fan at the same edge point, so it is drawn as a
    // plain quad.
    if (amount >= 1) {
        mesh.AddQuad(rect.min(), rect.max(), Uv({0, 0}), Uv({1, 1}), tint);
        return;
    }
    // A fan from the centre along the edge of the square, through every corner the sweep passes.
    float start = StartAngle(fillOrigin);
    float sweep = amount * kFullTurn;
    float sign = fillClockwise ? -1.0f : 1.0f;
    std::vector<glm::vec2> points{glm::vec2(0.5f), SquareEdge(start)};
    std::vector<std::pair<float, float>> corners;
    for (float corner : kCornerAngles) {
        // How far the sweep travels before it reaches this corner. Starting at the top, clockwise,
        // with amount 0.5, the corner at 45 degrees is 45 along and the one at 315 is 135 along,
        // both within 180. The other two lie at 315 and 225 and are left out, so the fan covers
        // the right half.
        float along = Wrap(sign * (corner - start));
        if (along > 0 && along < sweep) corners.emplace_back(along, corner);
    }
    // The corner table is in angle order, which is not the order in which a sweep meets them, so
    // they are sorted by distance travelled.
    std::sort(corners.begin(), corners.end());
    for (auto [along, corner] : corners)
        points.push_back(SquareEdge(corner));
    points.push_back(SquareEdge(start + sign * sweep));
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    for (glm::vec2 t : points) {
        positions.push_back(place(t));
        uvs.push_back(Uv(t));
    }
    // Wind the fan as quads wind (clockwise with y up), whichever way the fill sweeps.
    if (!fillClockwise) {
        // The centre stays in front, because AddFan joins its triangles at the first point.
        std::reverse(positions.begin() + 1, positions.end());
        std::reverse(uvs.begin() + 1, uvs.end());
    }
    mesh.AddFan(positions, uvs, tint);
}

}  // namespace engine
