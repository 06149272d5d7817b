/*
 * Rebuilds the text's mesh and then moves each visible letter's four corners by one matrix, taken
 * from the curve's height and slope at the letter's centre. Mesh() finds which kind of text is
 * attached and notes the text and style it was built from. LateUpdate compares those notes with
 * the present values and bends again when they differ or when a change was flagged.
 */
#include "shell/ui/warp_text.hpp"

#include "engine/core/object.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/ui/text.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kSampleStep = 0.0001f;
constexpr float kHeightScale = 5.0f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFullTurn = 360.0f;
constexpr int kCorners = 4;

void Transform(std::vector<engine::Vertex>& vertices, int first, glm::vec2 mid, const glm::mat4& matrix) {
    // A negative index means there is no quad to move, so callers can pass a letter's outline
    // index unchecked.
    if (first < 0) return;
    for (int k = 0; k < kCorners; ++k) {
        glm::vec3& p = vertices[std::size_t(first + k)].position;
        glm::vec4 local(p.x - mid.x, p.y - mid.y, p.z, 1.0f);
        glm::vec4 moved = matrix * local;
        p = glm::vec3(moved.x + mid.x, moved.y + mid.y, p.z);
    }
}
}  // namespace

void WarpText::Awake() {
    if (auto* text = object().GetComponent<engine::Text>())
        textComponent = engine::Ref<engine::Component>(text);
    else if (auto* world = object().GetComponent<engine::TextRenderer>())
        textComponent = engine::Ref<engine::Component>(world);
}

void WarpText::OnEnable() {
    CurveText();
}

engine::TextMesh* WarpText::Mesh() {
    if (!textComponent) return nullptr;
    if (auto* text = dynamic_cast<engine::Text*>(textComponent.get())) {
        // Noted together with the rebuild, so LateUpdate compares against what this mesh was laid
        // out from.
        bentText_ = text->text;
        bentStyle_ = text->style;
        return &text->ForceMeshUpdate();
    }
    if (auto* world = dynamic_cast<engine::TextRenderer*>(textComponent.get())) {
        bentText_ = world->text;
        bentStyle_ = world->style;
        return &world->ForceMeshUpdate();
    }
    return nullptr;
}

void WarpText::LateUpdate() {
    bool changed = propertiesChanged_;
    if (auto* text = dynamic_cast<engine::Text*>(textComponent.get()))
        changed = changed || text->text != bentText_ || !(text->style == bentStyle_);
    else if (auto* world = dynamic_cast<engine::TextRenderer*>(textComponent.get()))
        changed = changed || world->text != bentText_ || !(world->style == bentStyle_);
    if (changed) CurveText();
}

void WarpText::SetPropertiesChangedOnNextFrame(bool value) {
    // The lambda captures nothing: its parameters are copied into the routine and outlive the
    // wait, while captures would be lost with the temporary lambda.
    StartRoutine([](WarpText* self, bool flag) -> engine::Routine {
        co_await engine::EndOfFrame();
        self->SetPropertiesChanged(flag);
    }(this, value));
}

void WarpText::CurveText() {
    propertiesChanged_ = false;
    vertexCurve.preWrapMode = engine::WrapMode::Clamp;
    vertexCurve.postWrapMode = engine::WrapMode::Clamp;
    // Starts from a newly laid out mesh, so that bends do not add up.
    engine::TextMesh* mesh = Mesh();
    if (!mesh || mesh->characters.empty()) return;

    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const engine::Vertex& vertex : mesh->vertices) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
    }
    float width = maxX - minX;
    // Guards the division by width below. A mesh without vertices gives a negative width and also
    // ends here.
    if (!(width > 0.0f)) return;

    for (const engine::TextCharacter& character : mesh->characters) {
        if (!character.visible()) continue;
        const auto& vertices = mesh->vertices;
        std::size_t first = std::size_t(character.vertexIndex);
        // The pivot is halfway between two opposite corners in x and at the letter's origin in y.
        glm::vec2 mid((vertices[first].position.x + vertices[first + 2].position.x) / 2.0f, character.origin.y);
        float x0 = (mid.x - minX) / width;
        float x1 = x0 + kSampleStep;
        // With the default curve and scale, a letter at the middle (x0 = 0.5) reads 2 and is
        // lifted by 2 * 1 * 5 = 10 units.
        float y0 = vertexCurve.Evaluate(x0) * curveScale * kHeightScale;
        float y1 = vertexCurve.Evaluate(x1) * curveScale * kHeightScale;
        glm::vec2 tangent(minX + x1 * width - mid.x, y1 - y0);
        glm::vec2 direction = glm::normalize(tangent);
        float angle = std::acos(std::clamp(direction.x, -1.0f, 1.0f)) * kDegreesPerRadian;
        // acos gives no sign, so the slope's direction decides: a 30 degree fall becomes a turn of
        // 330. A flat stretch gives 360, which is no turn.
        float turn = direction.y > 0.0f ? angle : kFullTurn - angle;
        // Applied right to left: the letter turns about its pivot first and is lifted afterwards.
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y0, 0.0f)) *
                           glm::rotate(glm::mat4(1.0f), glm::radians(turn), glm::vec3(0.0f, 0.0f, 1.0f));
        Transform(mesh->vertices, character.vertexIndex, mid, matrix);
        // The outline shares the letter's pivot and matrix, so the two stay aligned.
        Transform(mesh->vertices, character.outlineVertexIndex, mid, matrix);
    }
}
