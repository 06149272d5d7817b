// The cats room as it opens: a cat put down in the middle of a toy's play area is taken by that toy alone. Where two
// play areas reach over each other both offer their play, and the wardrobe, or the chimes whose arm hangs over the
// fan, took the cat from the fan. Cats that stand together and ask for something show their bubbles apart.
#include "cats_room_fixture.hpp"

#include "engine/ui/rect_transform.hpp"
#include "pets/pet_need.hpp"
#include "pets/ui/pet_ui_module.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"

#include <string>
#include <vector>

namespace {

class CatsRoomLayout : public pets_testing::CatsRoomTest {
protected:
    // The floor of every play area of the room (toys, care furniture and the wardrobe), seen from above.
    struct Area {
        std::string owner;
        engine::Bounds bounds;
    };

    std::vector<Area> Areas() {
        std::vector<Area> areas;
        for (engine::Collider* collider : engine().FindAll<engine::Collider>())
            if (collider->isTrigger && collider->object().name() == "ActionArea")
                areas.push_back({collider->object().transform().parent()->object().name(), collider->bounds()});
        return areas;
    }

    static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
    }
};

TEST_F(CatsRoomLayout, TheMiddleOfEachToysPlayAreaIsThatToysAlone) {
    // Dropped toys are pushed apart once the room has started.
    Run(1);
    std::vector<Area> areas = Areas();
    // A cat put down there, as wide and deep as the box it takes plays with.
    engine::Transform* box = Pet("tigerCat").transform().Find("Colliders/Highlighter");
    ASSERT_TRUE(box);
    glm::vec3 half = box->object().GetComponent<engine::Collider>()->bounds().size() * 0.5f;
    for (const char* toy : {"Fan", "Chimes", "Pinata", "MouseHouse", "HidingBush"}) {
        SCOPED_TRACE(toy);
        const Area* own = nullptr;
        for (const Area& area : areas)
            if (area.owner == toy) own = &area;
        ASSERT_TRUE(own);
        glm::vec3 middle = own->bounds.center();
        engine::Bounds cat{middle - half, middle + half};
        for (const Area& other : areas) {
            if (&other == own) continue;
            EXPECT_FALSE(Overlap(cat, other.bounds)) << other.owner;
        }
    }
}

TEST_F(CatsRoomLayout, CatsAskingSideBySideShowTheirBubblesApart) {
    const char* names[] = {"tigerCat", "lynxCat", "leopardCat", "lionCat"};
    std::vector<Pet::PetBehaviour*> cats;
    for (const char* name : names)
        cats.push_back(&Pet(name));
    SendOthersAway({cats[0], cats[1], cats[2], cats[3]});
    for (std::size_t i = 0; i < cats.size(); ++i) {
        HoldIdleLife(*cats[i]);
        StandAt(*cats[i], {-1.0f + 0.6f * float(i), 0, 2.5f});
        cats[i]->unlockedNeed->SetValue(0);
        cats[i]->unlockedNeed->SetLock(false);
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Pet::PetBehaviour* cat : cats)
                if (!cat->GetUiModule()->NeedTagIsActive()) return false;
            return true;
        },
        5));
    Frames(3);
    std::vector<engine::Rect> bubbles;
    for (Pet::PetBehaviour* cat : cats)
        bubbles.push_back(cat->GetUiModule()->needTagHolder->GetComponent<engine::RectTransform>()->screenRect());
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Rect& a = bubbles[i];
            const engine::Rect& b = bubbles[j];
            const bool overlap =
                a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << names[i] << "'s bubble lies on " << names[j] << "'s";
        }
}

}  // namespace
