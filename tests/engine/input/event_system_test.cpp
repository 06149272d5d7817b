// Pointer routing: order of events, where they go, UI over the world, drags, several fingers, and handlers that
// destroy what they touch.
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <functional>

using namespace engine;

namespace {
// Stands for a physics collider: a screen rectangle that a world raycaster can hit while enabled.
struct Collider : Component {
    glm::vec4 screen{0.0f};  // x, y, width, height in pixels
    float distance = 10;
};

// A world raycaster over the colliders of the layers in its mask.
struct WorldRaycaster : Raycaster {
    std::uint32_t layerMask = 0xffffffffu;
    void Raycast(glm::vec2 p, std::vector<RaycastHit>& hits) override {
        for (Collider* c : Engine::Current().FindAll<Collider>()) {
            if (!c->isActiveAndEnabled() || !((layerMask >> c->object().layer()) & 1u)) continue;
            if (p.x < c->screen.x || p.y < c->screen.y || p.x > c->screen.x + c->screen.z ||
                p.y > c->screen.y + c->screen.w)
                continue;
            RaycastHit hit;
            hit.object = Ref<Object>(c->object());
            hit.distance = c->distance;
            hits.push_back(hit);
        }
    }
};

std::vector<std::string> journal;

struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  DragHandler {
    std::function<void(const std::string&)> on;
    void Note(const char* what) {
        journal.push_back(object().name() + ":" + what);
        if (on) on(what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class Pointers : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        journal.clear();
        Screen::SetSize(1280, 720);
        events = &engine().Get<EventSystem>();
        raycaster = &scene().Create("Camera").AddComponent<WorldRaycaster>();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    Recorder& WorldObject(const std::string& name, glm::vec4 screen, float distance = 10) {
        Object& object = scene().Create(name);
        auto& collider = object.AddComponent<Collider>();
        collider.screen = screen;
        collider.distance = distance;
        return object.AddComponent<Recorder>();
    }
    void Finger(int finger, glm::vec2 at, bool down) {
        Input::FeedPointer(finger, at, down);
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        Finger(0, at, true);
        Finger(0, at, false);
    }
    EventSystem* events = nullptr;
    WorldRaycaster* raycaster = nullptr;
};

using Journal = std::vector<std::string>;
}  // namespace

TEST_F(Pointers, TapSendsDownUpClickInOrderToTheNearestHandlerUp) {
    Recorder& near = WorldObject("Near", {0, 0, 100, 100}, 5);
    WorldObject("Far", {0, 0, 100, 100}, 20);
    // A child without handlers passes the events to its parent.
    Object& child = scene().Create("Child", &near.transform());
    child.AddComponent<Collider>().screen = {200, 0, 50, 50};
    child.GetComponent<Collider>()->distance = 1;

    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"Near:enter", "Near:down", "Near:up", "Near:click", "Near:exit"}));
    journal.clear();
    Tap({220, 20});
    EXPECT_EQ(journal, (Journal{"Near:enter", "Near:down", "Near:up", "Near:click", "Near:exit"}));
}

TEST_F(Pointers, ClickOnlyWhenReleasedOverThePressedObjectWithoutDragging) {
    WorldObject("A", {0, 0, 100, 100});
    WorldObject("B", {200, 0, 100, 100});
    events->dragThreshold = 10000;
    Finger(0, {50, 50}, true);
    Finger(0, {250, 50}, true);
    Finger(0, {250, 50}, false);
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));

    // Back over the pressed object, it is a click again; past the threshold, it is a drag and not a click.
    journal.clear();
    Finger(0, {50, 50}, true);
    Finger(0, {250, 50}, true);
    Finger(0, {60, 50}, false);
    EXPECT_EQ(journal.back(), "A:exit");
    EXPECT_EQ(journal[journal.size() - 2], "A:click");
    journal.clear();
    events->dragThreshold = 10;
    Finger(0, {50, 50}, true);
    Finger(0, {90, 50}, true);
    Finger(0, {90, 50}, false);
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "A:begin", "A:drag", "A:up", "A:end", "A:exit"}));
}

TEST_F(Pointers, UpReachesThePressedObjectAfterItsColliderWentOff) {
    Recorder& button = WorldObject("Button", {0, 0, 100, 100});
    button.on = [&](const std::string& what) {
        if (what == "down") button.object().GetComponent<Collider>()->SetEnabled(false);
    };
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"Button:enter", "Button:down", "Button:exit", "Button:up"}));
}

TEST_F(Pointers, DragStartsPastTheThresholdAndSurvivesAMaskChange) {
    Recorder& pet = WorldObject("Pet", {0, 0, 100, 100});
    pet.object().SetLayer(3);
    Finger(0, {50, 50}, true);
    Finger(0, {55, 50}, true);
    EXPECT_EQ(journal, (Journal{"Pet:enter", "Pet:down"}));
    // The game stops picking pets mid-drag; the drag goes on and ends where it should.
    raycaster->layerMask = ~(1u << 3);
    Finger(0, {80, 50}, true);
    Finger(0, {400, 300}, true);
    Finger(0, {400, 300}, false);
    EXPECT_EQ(journal,
              (Journal{"Pet:enter", "Pet:down", "Pet:exit", "Pet:begin", "Pet:drag", "Pet:drag", "Pet:up", "Pet:end"}));
}

TEST_F(Pointers, FingersAreIndependent) {
    WorldObject("A", {0, 0, 100, 100});
    WorldObject("B", {200, 0, 100, 100});
    Input::FeedPointer(0, {50, 50}, true);
    Input::FeedPointer(1, {250, 50}, true);
    Frames(1);
    Finger(1, {250, 50}, false);
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit"}));
    journal.clear();
    Finger(0, {50, 50}, false);
    EXPECT_EQ(journal, (Journal{"A:up", "A:click", "A:exit"}));
}

TEST_F(Pointers, UiBlocksTheWorldBeneathIt) {
    WorldObject("Floor", {0, 0, 1280, 720});
    Canvas& canvas = CreateCanvas(scene(), "Canvas");
    // A 200 x 100 panel in the middle of the screen: x 540..740, y 310..410.
    RectTransform& panel = CreateElement(canvas, "Panel", {200, 100});
    panel.object().AddComponent<Image>();
    panel.object().AddComponent<Recorder>();
    Frames(1);

    Tap({640, 360});
    EXPECT_EQ(journal, (Journal{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));
    journal.clear();
    Finger(0, {100, 100}, true);
    EXPECT_FALSE(events->IsPointerOverUI(0));
    Finger(0, {100, 100}, false);
    EXPECT_EQ(journal, (Journal{"Floor:enter", "Floor:down", "Floor:up", "Floor:click", "Floor:exit"}));

    // A panel that is not a raycast target lets touches through; one without handlers still blocks.
    journal.clear();
    panel.object().GetComponent<Image>()->raycastTarget = false;
    Tap({640, 360});
    EXPECT_EQ(journal.front(), "Floor:enter");
    journal.clear();
    panel.object().GetComponent<Image>()->raycastTarget = true;
    panel.object().GetComponent<Recorder>()->SetEnabled(false);
    Finger(0, {640, 360}, true);
    EXPECT_TRUE(events->IsPointerOverUI(0));
    Finger(0, {640, 360}, false);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Pointers, HandlersMayDestroyWhatTheyTouch) {
    Recorder& a = WorldObject("A", {0, 0, 100, 100});
    Recorder& b = WorldObject("B", {200, 0, 100, 100});
    // Destroyed at the end of the frame: the press's own up still arrives on the next.
    a.on = [&](const std::string& what) {
        if (what == "down") Destroy(a.object());
    };
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"A:enter", "A:down"}));
    EXPECT_EQ(engine().Find("A"), nullptr);

    // Gone at once, inside the click: exit and anything later are skipped without a fault.
    journal.clear();
    b.on = [&](const std::string& what) {
        if (what == "click") engine().DestroyImmediate(b.object());
    };
    Tap({250, 50});
    EXPECT_EQ(journal, (Journal{"B:enter", "B:down", "B:up", "B:click"}));

    // A handler that throws is reported, and the routing goes on.
    journal.clear();
    Recorder& c = WorldObject("C", {400, 0, 100, 100});
    c.on = [](const std::string& what) {
        if (what == "down") throw std::runtime_error("boom");
    };
    ExpectErrors(1);
    Tap({450, 50});
    EXPECT_EQ(journal, (Journal{"C:enter", "C:down", "C:up", "C:click", "C:exit"}));
}

TEST_F(Pointers, WorldCanvasesArePickedThroughTheCamera) {
    Object& eye = scene().Create("Eye");
    eye.transform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    Canvas& canvas = CreateCanvas(scene(), "Sign", CanvasMode::WorldSpace);
    canvas.worldCamera = &camera;
    canvas.transform().SetLocalScale(0.01f);
    // A 200 x 200 unit board: two world units across, in the middle of the view.
    RectTransform& board = CreateElement(canvas, "Board", {200, 200});
    board.object().AddComponent<Image>();
    board.object().AddComponent<Recorder>();
    WorldObject("Behind", {0, 0, 1280, 720}, 1);
    Frames(1);

    Tap({640, 360});
    EXPECT_EQ(journal, (Journal{"Board:enter", "Board:down", "Board:up", "Board:click", "Board:exit"}));
    journal.clear();
    Tap({100, 100});
    EXPECT_EQ(journal.front(), "Behind:enter");
}
