// The clothes rows: arrows that step whole cards, the right arrow's jump to a new item, the snap after a flick, and
// a row let go without a flick that stays where it is and steps on from there.
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_objects.hpp"
#include "shell/ui/input_helpers.hpp"
#include "support/engine_test.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_notification_hint_controller.hpp"

#include <gtest/gtest.h>

namespace {

using DressUp::DressupController;

constexpr int kSlots = 9;
constexpr float kSlotWidth = 100.0f;
// Three of the nine 100-wide slots fit the 300-wide view, so six stay out of sight and spot s sits
// at position s / 6, showing slots s to s + 2.
constexpr float kStep = 1.0f / 6.0f;
// Simulated seconds given to a snap before its result is read; it has to outlast the slide, or
// Position() would be read halfway.
constexpr double kSnap = 1.5;

class ClothesRows : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        engine::RectTransform& view = engine::CreateElement(canvas, "View", {kSlotWidth * 3, 120});
        engine::RectTransform& content = engine::CreateElement(view, "Content", {kSlotWidth * kSlots, 120});
        content.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        content.pivot = {0.0f, 0.5f};
        for (int i = 0; i < kSlots; ++i)
            slots.push_back(&engine::CreateElement(content, "Slot", {kSlotWidth, 120}));
        row = &view.object().AddComponent<ScrollRectExtended>();
        row->viewport = engine::Ref<engine::RectTransform>(&view);
        row->content = engine::Ref<engine::RectTransform>(&content);
        row->vertical = false;
        // With inertia off, a velocity set by a test does not carry the row along by itself, so
        // the movement measured is the wardrobe's own.
        row->inertia = false;
        engine::Object& holder = scene().Create("Wardrobe");
        // The holder stays inactive while the lists are filled, so the controller wakes with its
        // row and hints already in place. Both go in at index 0, the row number passed in all the
        // calls below.
        holder.SetActive(false);
        wardrobe = &holder.AddComponent<DressupController>();
        wardrobe->scrollRects.emplace_back(row);
        hints = &view.object().AddComponent<DressUp::DressupNotificationHintController>();
        wardrobe->hintControllers.emplace_back(hints);
        holder.SetActive(true);
        engine().FlushWakes();
        Frames(2);
        row->SetHorizontalNormalizedPosition(0);
        Frames(1);
    }

    float Position() const { return row->normalizedPosition().x; }
    // The spot is the controller's own record and can differ from the position: a row resting at
    // 0.55 has spot 3, although spot 3 lies at 0.5.
    int Spot() const { return wardrobe->currentScrollRectIndices[0]; }
    void At(int spot) {
        wardrobe->Scroll(spot, 0);
        Run(kSnap);
    }

    ScrollRectExtended* row = nullptr;
    DressupController* wardrobe = nullptr;
    DressUp::DressupNotificationHintController* hints = nullptr;
    std::vector<engine::RectTransform*> slots;
};

TEST_F(ClothesRows, ArrowsStepWholeCardsAndStopAtTheEnds) {
    ASSERT_FLOAT_EQ(wardrobe->scrollRectStep, kStep) << "nine slots scroll over six steps";
    wardrobe->ScrollLeft(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 0);
    At(5);
    wardrobe->ScrollRight(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 6);
    EXPECT_NEAR(Position(), 1.0f, 1e-3f);
    wardrobe->ScrollRight(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 6) << "the last spot is shown";
}

TEST_F(ClothesRows, TheRightArrowBringsTheFirstNewItemIntoView) {
    // Slot 4 belongs to spot 3 because the jump puts it in the middle of slots 3, 4 and 5. Spot 5
    // shows slots 5 to 7, so the right arrow has to move the row left here.
    engine::Object& cell = slots[4]->object().CreateChild("Cell");
    cell.SetActive(false);
    hints->clothesPurchasables.emplace_back(&cell.AddComponent<Purchases::ClothesPurchasable>());
    At(5);
    wardrobe->ScrollRight(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 3) << "a new item in slot 4 shows from spot 3, even from further right";
    EXPECT_NEAR(Position(), 3 * kStep, 1e-3f);
}

TEST_F(ClothesRows, AFlickSnapsToTheNextCardAndALetGoWithoutOneStaysPut) {
    struct Case {
        float from;
        float velocity;
        float landsAt;
        int spot;
    };
    // Position 0.55 is 3.3 steps. A negative velocity takes the row on to spot 4, a positive one
    // back to spot 3, and none leaves it at 0.55 while the spot is recorded as 3. The case without
    // velocity must stay last, since the arrows after the loop start from where it leaves the row.
    for (Case c : {Case{0.9f, -300.0f, 1.0f, 6}, Case{0.55f, -300.0f, 4 * kStep, 4}, Case{0.55f, 300.0f, 3 * kStep, 3},
                   Case{0.55f, 0.0f, 0.55f, 3}}) {
        SCOPED_TRACE(testing::Message() << c.from << " at " << c.velocity);
        row->SetHorizontalNormalizedPosition(c.from);
        Frames(1);
        // Set after the frame and right before the call that reads it, so no frame can change the
        // velocity in between.
        row->velocity.x = c.velocity;
        wardrobe->UpdateScrollRectPosition(0);
        Run(kSnap);
        EXPECT_NEAR(Position(), c.landsAt, 1e-3f);
        EXPECT_EQ(Spot(), c.spot);
    }
    // From where it stayed, the arrows step on: the left one is not dead and the right one does not jump back.
    wardrobe->ScrollRight(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 4);
    wardrobe->ScrollLeft(0);
    Run(kSnap);
    EXPECT_EQ(Spot(), 3);
}

}  // namespace
