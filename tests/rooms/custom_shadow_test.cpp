// The blob shadow: it pales as its owner rises (full strength when the owner rests on it), stays on the shelf where
// the shelf puts it, and fades out and back in.
#include "rooms/custom_shadow.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A toy holds a body as the shadow's owner, a blob with the CustomShadow, and a rim sprite that
// shares the blob's alpha. The tests move the body, let a frame pass for the shadow to follow,
// then read the colour and position. The shelf and the fade change this: OnEnterShelf holds the
// blob at shelfOffset until OnExitShelf, and FadeOut cuts the alpha loose from the height until
// FadeIn.
class ShadowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        item = &scene().Create("Toy");
        owner = &item->CreateChild("Body");
        // The blob is the body's sibling, so moving the body does not carry it; only CustomShadow
        // makes it follow.
        engine::Object& blob = item->CreateChild("Shadow");
        sprite = &blob.AddComponent<engine::SpriteRenderer>();
        extra = &item->CreateChild("Rim").AddComponent<engine::SpriteRenderer>();
        shadow = &blob.AddComponent<CustomShadow>();
        shadow->parentTransform = engine::Ref<engine::Object>(owner);
        shadow->optionalExtraRenderers.emplace_back(extra);
        shadow->alphaModifier = 0.3f;
        shadow->minAlpha = 0.1f;
        shadow->maxAlpha = 0.45f;
        engine().FlushWakes();
    }

    engine::Object* item = nullptr;
    engine::Object* owner = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteRenderer* extra = nullptr;
    CustomShadow* shadow = nullptr;
};

TEST_F(ShadowTest, PalesAsTheOwnerRisesAndIsFullUnderAResting) {
    struct Case {
        float height;
        float alpha;
    };
    // The alphas fit alphaModifier / height held between minAlpha and maxAlpha: 0.3 / 2 gives
    // 0.15, 0.3 / 10 gives 0.03 and is raised to 0.1, and height 0 takes the maximum 0.45.
    for (Case c : {Case{0.0f, 0.45f}, Case{1.0f, 0.3f}, Case{2.0f, 0.15f}, Case{10.0f, 0.1f}}) {
        SCOPED_TRACE(c.height);
        owner->transform().SetPosition({1.5f, c.height, -2.0f});
        Frames(1);
        EXPECT_TRUE(std::isfinite(sprite->color.a));
        EXPECT_NEAR(sprite->color.a, c.alpha, 1e-4f);
        EXPECT_NEAR(extra->color.a, c.alpha, 1e-4f) << "the extra renderers share the alpha";
        glm::vec3 at = shadow->transform().position();
        EXPECT_NEAR(at.x, 1.5f, 1e-4f);
        EXPECT_NEAR(at.y, 0.0f, 1e-4f) << "the shadow stays on the floor";
        EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    }
}

TEST_F(ShadowTest, OnTheShelfItKeepsTheShelfPlaceWhateverTheOwnerDoes) {
    shadow->shelfOffset = {0.0f, 0.2f, 0.1f};
    shadow->OnEnterShelf();
    for (glm::vec3 at : {glm::vec3(3.0f, 1.0f, 0.0f), glm::vec3(-4.0f, 2.5f, 1.0f)}) {
        owner->transform().SetPosition(at);
        Frames(1);
        glm::vec3 local = shadow->transform().localPosition();
        EXPECT_NEAR(local.y, 0.2f, 1e-4f);
        EXPECT_NEAR(local.z, 0.1f, 1e-4f);
        EXPECT_NEAR(local.x, 0.0f, 1e-4f);
    }
    shadow->OnExitShelf();
    Frames(1);
    // The owner has stood at x = -4 since the last pass of the loop, so one frame off the shelf is
    // enough to reach it.
    EXPECT_NEAR(shadow->transform().position().x, -4.0f, 1e-4f) << "off the shelf it follows again";
}

TEST_F(ShadowTest, FadesOutWhileFollowingAndBackToFullStrength) {
    owner->transform().SetPosition({0.0f, 1.0f, 0.0f});
    Frames(1);
    shadow->FadeOut(0.2f);
    Run(0.3);
    EXPECT_TRUE(shadow->fadeOut);
    // At height 0 the usual rule would give 0.45, so an alpha still at 0 proves that following no
    // longer sets it.
    owner->transform().SetPosition({2.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f) << "a fading shadow keeps its colour while it follows";
    EXPECT_NEAR(shadow->transform().position().x, 2.0f, 1e-4f);
    shadow->FadeIn(0.2f);
    Run(0.3);
    EXPECT_FALSE(shadow->fadeOut);
    // The fade ends at the strength for the owner's present height, not at the 0.3 it had at
    // height 1 before fading.
    EXPECT_NEAR(sprite->color.a, 0.45f, 1e-4f);
}

}  // namespace
